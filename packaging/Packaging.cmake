# Installing the game as a desktop program: the desktop entry that puts it in
# the menu, the manual pages, and the Debian package built by CPack
# (`cpack -G DEB` in the build directory). The icon is installed by tools/icon.
if(EMSCRIPTEN)
  return()
endif()
include(GNUInstallDirs)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/orvokki.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Manual pages, compressed as Debian installs them.
find_program(ORVOKKI_GZIP gzip REQUIRED)
set(manual_pages orvokki.6 orvokki-replay.1)
set(compressed_pages)
foreach(page IN LISTS manual_pages)
  set(source ${PROJECT_SOURCE_DIR}/man/${page})
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${ORVOKKI_GZIP} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND compressed_pages ${compressed})
  string(REGEX MATCH "[0-9]$" section ${page})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(orvokki_manual_pages ALL DEPENDS ${compressed_pages})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvokki)
set(CPACK_PACKAGE_VENDOR "R&V-SOFTWARE")
set(CPACK_PACKAGE_CONTACT "R&V-SOFTWARE <palaute@orvokki.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "secret-agent story game in Finnish")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "R&V-SOFTWARE <palaute@orvokki.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.orvokki.example/")
# dpkg-shlibdeps (from dpkg-dev) works out Depends from the libraries the
# programs are linked with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The direct-colour terminal descriptions: with them a terminal that says it
# has 24-bit colour shows the game's exact colours.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ncurses-term)
set(CPACK_PACKAGE_DESCRIPTION
  "You are a secret agent. Stop the neighbour from peeking into the mailbox of\n\
the flea-market keeper before the keeper closes the world's most famous flea\n\
market. Read the narration, type the number of your choice and press Enter;\n\
four episodes lead from your block of flats to the neighbour's house.\n\
\n\
The game shows its 640 x 350, 16-colour screen in a window (full screen with\n\
Alt+Enter) or plays in a text terminal. The package also holds\n\
orvokki-replay, which plays the game from a key script and reports or saves\n\
the screen.")
include(CPack)
