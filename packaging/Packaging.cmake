# SPDX-License-Identifier: GPL-2.0-or-later
# Installing the game as a desktop program: the desktop entry that puts it in
# the menu, the software-centre metadata, the manual pages, the copyright file
# and the changelog, and the Debian package built by CPack (`cpack -G DEB` in
# the build directory), and the source archive (`cpack --config
# CPackSourceConfig.cmake`). The programs go to ORVOKKI_GAMES_DIR (see the
# top-level CMakeLists.txt); the icon is installed by tools/icon.
if(EMSCRIPTEN OR ORVOKKI_CORE_ONLY)
  return()
endif()
include(GNUInstallDirs)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/orvokki.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.orvokki.orvokki.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvokki)

# Manual pages and the changelog, compressed as Debian installs them.
find_program(ORVOKKI_GZIP gzip REQUIRED)
set(manual_pages orvokki.6 orvokki-replay.1)
set(compressed_files)
function(orvokki_compressed source compressed destination)
  get_filename_component(folder ${compressed} DIRECTORY)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ORVOKKI_GZIP} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  install(FILES ${compressed} DESTINATION ${destination})
  set(compressed_files ${compressed_files} ${compressed} PARENT_SCOPE)
endfunction()
foreach(page IN LISTS manual_pages)
  string(REGEX MATCH "[0-9]$" section ${page})
  orvokki_compressed(${PROJECT_SOURCE_DIR}/man/${page} ${PROJECT_BINARY_DIR}/man/${page}.gz
    ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
orvokki_compressed(${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  ${PROJECT_BINARY_DIR}/doc/changelog.gz ${CMAKE_INSTALL_DATADIR}/doc/orvokki)
add_custom_target(orvokki_manual_pages ALL DEPENDS ${compressed_files})

# The compiler's and the C library's version strings (.comment) are of no use
# in an installed program; Debian's own packages leave them out.
if(CMAKE_OBJCOPY)
  foreach(program orvokki orvokki-replay)
    if(TARGET ${program})
      install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ORVOKKI_GAMES_DIR}/${program}\"
        COMMAND_ERROR_IS_FATAL ANY)")
    endif()
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvokki)
set(CPACK_PACKAGE_VENDOR "R&V-SOFTWARE")
set(CPACK_PACKAGE_CONTACT "R&V-SOFTWARE <palaute@orvokki.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "secret-agent story game in Finnish, also in English")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "R&V-SOFTWARE <palaute@orvokki.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvokki.example/")
# dpkg-shlibdeps (from dpkg-dev) works out Depends from the libraries the
# programs are linked with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The direct-colour terminal descriptions: with them a terminal that says it
# has 24-bit colour shows the game's exact colours.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ncurses-term)
set(CPACK_PACKAGE_DESCRIPTION
  "You are a secret agent. Stop the neighbour from peeking into the letterbox of\n\
the flea-market keeper before the keeper closes the world's most famous flea\n\
market. Read the narration, type the number of your choice and press Enter;\n\
four episodes lead from your block of flats to the neighbour's house.\n\
\n\
There are three ways to play:\n\
 * in a window, the game's 640 x 350, 16-colour screen (full screen with\n\
   Alt+Enter);\n\
 * in a text terminal, also over ssh (orvokki --terminal);\n\
 * as plain lines of text for screen readers and braille displays, or from a\n\
   pipe (orvokki --plain).\n\
\n\
The package also holds orvokki-replay, which plays the game from a key script\n\
and reports or saves the screen.")

include(${CMAKE_CURRENT_LIST_DIR}/CPackShared.cmake)
include(CPack)
