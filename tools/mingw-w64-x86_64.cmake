# SPDX-License-Identifier: GPL-2.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 (mingw-w64 and
# g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=tools/mingw-w64-x86_64.cmake
# The posix thread model gives the standard library its threads and mutexes;
# everything is linked statically, so the programs need only Windows' own DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORVOKKI_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ORVOKKI_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVOKKI_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVOKKI_MINGW_TRIPLET}-windres)

# Libraries and headers only from the cross toolchain's own root; the build
# machine's programs (gzip, the native tools) stay usable.
set(CMAKE_FIND_ROOT_PATH /usr/${ORVOKKI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
