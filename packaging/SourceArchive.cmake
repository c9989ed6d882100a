# SPDX-License-Identifier: GPL-2.0-or-later
# The source archive: the tree as it is committed, without what .gitignore
# leaves out (build directories at the top, the browser test's node modules)
# or anything of git.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME orvokki-${PROJECT_VERSION})
# The patterns are regular expressions over absolute paths, written into
# CPackSourceConfig.cmake as CMake strings: hence a dot is written \\\\.
set(_top "^${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
  "${_top}/\\\\.git(/|$)" "${_top}/build[^/]*(/|$)" "${_top}/out(/|$)" "${_top}/Testing(/|$)"
  "/node_modules(/|$)" "\\\\.swp$" "~$" "${_top}/CMakeUserPresets\\\\.json$")
