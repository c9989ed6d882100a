# SPDX-License-Identifier: GPL-2.0-or-later
# What every package cpack makes here shares (the Debian package, the Windows
# ZIP and the source archive): the same bytes from every build of a commit,
# and the source archive's contents. Included before include(CPack).
set(CPACK_ORVOKKI_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPerGenerator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackStaging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackPackaged.cmake)
# Folders that cpack makes itself (a .deb's usr/, share/ ...) as the staging
# script leaves the others.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
