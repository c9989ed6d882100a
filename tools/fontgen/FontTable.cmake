# SPDX-License-Identifier: GPL-2.0-or-later
# Turns Debian's 8 x 14 console fonts into the compiled-in glyph table.
# The code page 865 font is code page 437 apart from three glyphs, which come
# from the code page 850 font.
set(ORVOKKI_FONT_DIR "/usr/share/consolefonts" CACHE PATH "Where the console-data fonts are")
set(_base "${ORVOKKI_FONT_DIR}/cp865-8x14.psf.gz")
set(_patch "${ORVOKKI_FONT_DIR}/cp850-8x14.psf.gz")
if(NOT EXISTS "${_base}" OR NOT EXISTS "${_patch}")
  message(FATAL_ERROR "The 8x14 console fonts are missing: install Debian's console-data package "
                      "(DEBIAN_FRONTEND=noninteractive apt-get install console-data)")
endif()
set(_out "${CMAKE_BINARY_DIR}/generated/FontData.cpp")
add_custom_command(
  OUTPUT "${_out}"
  COMMAND ${CMAKE_COMMAND} -DBASE=${_base} -DPATCH=${_patch} -DOUT=${_out}
          -DWORK=${CMAKE_BINARY_DIR}/generated -P ${CMAKE_SOURCE_DIR}/tools/fontgen/fontgen.cmake
  DEPENDS "${_base}" "${_patch}" "${CMAKE_SOURCE_DIR}/tools/fontgen/fontgen.cmake"
  COMMENT "Building the code page 437 glyph table"
  VERBATIM)
set(ORVOKKI_FONT_CPP "${_out}")
