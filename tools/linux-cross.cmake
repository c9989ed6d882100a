# SPDX-License-Identifier: GPL-2.0-or-later
# What the toolchain files of the Linux cross builds share (included by
# tools/s390x-linux-gnu.cmake and tools/aarch64-linux-gnu.cmake, which set
# ORVOKKI_CROSS_TRIPLET and CMAKE_SYSTEM_PROCESSOR first): Debian's cross
# compiler for the triplet, its root for libraries and headers, and qemu-user
# as the emulator that runs the target's programs for the tests, with the
# target's C library from that root. For the core-only configuration:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=tools/s390x-linux-gnu.cmake -DORVOKKI_CORE_ONLY=ON
# Without qemu-user, or with -DCMAKE_CROSSCOMPILING_EMULATOR= given empty, it
# builds just the same and the tests are left for a machine of the target's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ORVOKKI_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ORVOKKI_CROSS_TRIPLET}-g++)

set(ORVOKKI_CROSS_ROOT /usr/${ORVOKKI_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${ORVOKKI_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  string(REGEX REPLACE "-.*" "" _qemu_arch ${ORVOKKI_CROSS_TRIPLET})
  find_program(ORVOKKI_QEMU qemu-${_qemu_arch})
  if(ORVOKKI_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVOKKI_QEMU} -L ${ORVOKKI_CROSS_ROOT})
  endif()
endif()
