# SPDX-License-Identifier: GPL-2.0-or-later
# Cross build for 64-bit IBM Z, big-endian (Debian's g++-s390x-linux-gnu; the
# tests run under qemu-user's qemu-s390x); see tools/linux-cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ORVOKKI_CROSS_TRIPLET s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
