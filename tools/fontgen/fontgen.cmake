# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DBASE=cp865.psf.gz -DPATCH=cp850.psf.gz -DOUT=FontData.cpp -DWORK=dir -P fontgen.cmake
#
# Reads two PSF1 fonts of 256 glyphs, 14 rows each, and writes the glyph table
# for code page 437: the base font, with bytes 155, 157 and 175 taken from the
# patch font's glyphs 189, 190 and 175.
file(MAKE_DIRECTORY "${WORK}")

function(unpack gz out)
  execute_process(COMMAND gzip -dc "${gz}" OUTPUT_FILE "${out}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot unpack ${gz}")
  endif()
  file(READ "${out}" header LIMIT 4 HEX)
  if(NOT header STREQUAL "3604000e" AND NOT header STREQUAL "3604020e")
    message(FATAL_ERROR "${gz} is not a PSF1 font of 14-pixel glyphs (header ${header})")
  endif()
endfunction()

function(glyph_hex file index outvar)
  math(EXPR offset "4 + ${index} * 14")
  file(READ "${file}" hex OFFSET ${offset} LIMIT 14 HEX)
  string(LENGTH "${hex}" len)
  if(NOT len EQUAL 28)
    message(FATAL_ERROR "${file} is too short for glyph ${index}")
  endif()
  set(${outvar} "${hex}" PARENT_SCOPE)
endfunction()

unpack("${BASE}" "${WORK}/base.psf")
unpack("${PATCH}" "${WORK}/patch.psf")

set(body "")
foreach(code RANGE 0 255)
  if(code EQUAL 155)
    glyph_hex("${WORK}/patch.psf" 189 hex)
  elseif(code EQUAL 157)
    glyph_hex("${WORK}/patch.psf" 190 hex)
  elseif(code EQUAL 175)
    glyph_hex("${WORK}/patch.psf" 175 hex)
  else()
    glyph_hex("${WORK}/base.psf" ${code} hex)
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "    {${bytes}},\n")
endforeach()

file(WRITE "${OUT}.tmp"
"// Generated at build time from the console fonts; do not edit.\n"
"#include \"console/Font.h\"\n\n"
"namespace orvokki {\n\n"
"const std::array<Glyph, 256> kGlyphs = {{\n${body}}};\n\n"
"}  // namespace orvokki\n")
file(RENAME "${OUT}.tmp" "${OUT}")
