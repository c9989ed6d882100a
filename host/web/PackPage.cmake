# SPDX-License-Identifier: GPL-2.0-or-later
# Writes FILE.gz and, where Debian's brotli is installed, FILE.br beside each
# of the page's files, for a server that sends precompressed files and for the
# page's own unpacking of orvokki.js and orvokki.wasm (index.html). The gzip
# is Debian's zopfli's where it is installed (5 % smaller than gzip -9, which
# is used otherwise); neither writes a name or a time into it. Run by the
# build once the page is in place:
#   cmake -DWEB_DIR=... -DFILES="a;b;c" -P PackPage.cmake
find_program(_zopfli zopfli)
find_program(_gzip gzip)
find_program(_brotli brotli)
if(_zopfli)
  set(_pack_gzip "${_zopfli}" -c)
elseif(_gzip)
  set(_pack_gzip "${_gzip}" -9 -n -c)
else()
  message(FATAL_ERROR "neither zopfli nor gzip is installed")
endif()
foreach(_file IN LISTS FILES)
  set(_path "${WEB_DIR}/${_file}")
  # Written new, with the folder's modes rather than an earlier file's.
  file(REMOVE "${_path}.gz" "${_path}.br")
  execute_process(COMMAND ${_pack_gzip} "${_path}" OUTPUT_FILE "${_path}.gz" RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "gzip ${_path}: ${_status}")
  endif()
  if(_brotli)
    execute_process(COMMAND "${_brotli}" -q 11 -c "${_path}" OUTPUT_FILE "${_path}.br"
                    RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
      message(FATAL_ERROR "brotli ${_path}: ${_status}")
    endif()
  endif()
endforeach()
