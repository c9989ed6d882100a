# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows download: a ZIP made by CPack (`cpack` in the cross build's
# folder, or `cmake --workflow --preset windows`) holding orvokki.exe, which
# needs nothing beside it, a short README in Finnish and English, and the
# licence notice.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/windows/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/COPYING DESTINATION . RENAME COPYING.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME orvokki)
set(CPACK_PACKAGE_VENDOR "R&V-SOFTWARE")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME orvokki-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
