# SPDX-License-Identifier: GPL-2.0-or-later
# Cross build for 64-bit Arm, Debian's arm64 (g++-aarch64-linux-gnu; the tests
# run under qemu-user's qemu-aarch64); see tools/linux-cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ORVOKKI_CROSS_TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
