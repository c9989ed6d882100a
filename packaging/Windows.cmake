# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows download: a ZIP made by CPack (`cpack` in the cross build's
# folder, or `cmake --workflow --preset windows`) holding orvokki.exe, which
# needs nothing beside it, and orvokki.com, the same game for command prompts
# (app/windows/CMakeLists.txt tells why there are two), a short README in Finnish and English, and the
# licence: COPYING, where the source archive is, and the full text of the GNU
# General Public License, version 2, as Debian's base-files installs it.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/windows/README.txt DESTINATION .)

set(ORVOKKI_GPL2_TEXT /usr/share/common-licenses/GPL-2 CACHE FILEPATH
  "The full text of the GNU General Public License, version 2")
if(NOT EXISTS "${ORVOKKI_GPL2_TEXT}")
  message(FATAL_ERROR "${ORVOKKI_GPL2_TEXT} is missing: it is the licence's text that the ZIP carries")
endif()
set(ORVOKKI_SOURCE_ARCHIVE orvokki-${PROJECT_VERSION}.tar.gz)
set(ORVOKKI_ZIP orvokki-${PROJECT_VERSION}-windows-x86_64.zip)
file(READ ${PROJECT_SOURCE_DIR}/COPYING _copying)
file(READ ${CMAKE_CURRENT_LIST_DIR}/windows/source.txt _source)
string(CONFIGURE "${_source}" _source @ONLY)
file(READ "${ORVOKKI_GPL2_TEXT}" _gpl2)
file(WRITE ${PROJECT_BINARY_DIR}/COPYING.txt.new "${_copying}\n${_source}${_gpl2}")
configure_file(${PROJECT_BINARY_DIR}/COPYING.txt.new ${PROJECT_BINARY_DIR}/COPYING.txt COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/COPYING
  ${CMAKE_CURRENT_LIST_DIR}/windows/source.txt "${ORVOKKI_GPL2_TEXT}")
install(FILES ${PROJECT_BINARY_DIR}/COPYING.txt DESTINATION .)

# Windows' own editors (Notepad before Windows 10 1809 among them) show a text
# with bare LF line ends as one long line: every text file of the ZIP gets CR
# LF as it is packed, whatever the sources' line ends.
install(CODE [[
  file(GLOB _texts "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.txt")
  foreach(_text IN LISTS _texts)
    file(READ "${_text}" _content)
    string(REPLACE "\r\n" "\n" _content "${_content}")
    string(REPLACE "\n" "\r\n" _content "${_content}")
    file(WRITE "${_text}" "${_content}")
  endforeach()
]])

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME orvokki)
set(CPACK_PACKAGE_VENDOR "R&V-SOFTWARE")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME orvokki-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(${CMAKE_CURRENT_LIST_DIR}/CPackShared.cmake)
include(CPack)
