# SPDX-License-Identifier: GPL-2.0-or-later
# The flags of a build that makes what players get (every build but a debug
# one: the Debian package, the Windows ZIP, the page):
# - where Debian's dpkg-buildflags exists, the flags Debian builds its own
#   programs with, all hardening included (-D_FORTIFY_SOURCE=2,
#   -fstack-protector-strong, -z relro -z now and the rest it gives), ahead
#   of the build type's own flags, so that the build type's optimisation
#   stays;
# - the same bytes from every folder: the source and build folders are named
#   "." and "build" in what the compiler records (debug information, and the
#   build ID the linker computes over it);
# - no link time in a Windows program's header, so that its checksum is the
#   same from every build.
# Included once, from the top-level CMakeLists.txt, before any target.
option(ORVOKKI_DEBIAN_FLAGS "Build releases with the flags of Debian's dpkg-buildflags" ON)

if(CMAKE_BUILD_TYPE MATCHES "^[Dd]ebug$" OR ORVOKKI_SANITIZE OR ORVOKKI_FUZZ)
  return()
endif()

# The build folder's map comes last: it lies inside the source folder as a
# rule, and of two maps that match, the compiler takes the later one.
set(_prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

find_program(ORVOKKI_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(ORVOKKI_DPKG_BUILDFLAGS)
if(ORVOKKI_DEBIAN_FLAGS AND ORVOKKI_DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING)
  # Asked in the source folder: the -ffile-prefix-map Debian adds names the
  # folder it is asked in.
  function(_orvokki_dpkg_flags variable out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${ORVOKKI_DPKG_BUILDFLAGS} --get ${variable}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed")
    endif()
    set(${out} "${flags}" PARENT_SCOPE)
  endfunction()
  _orvokki_dpkg_flags(CPPFLAGS _cppflags)
  _orvokki_dpkg_flags(CFLAGS _cflags)
  _orvokki_dpkg_flags(CXXFLAGS _cxxflags)
  _orvokki_dpkg_flags(LDFLAGS _ldflags)
  string(JOIN " " CMAKE_C_FLAGS ${CMAKE_C_FLAGS} ${_cppflags} ${_cflags} ${_prefix_maps})
  string(JOIN " " CMAKE_CXX_FLAGS ${CMAKE_CXX_FLAGS} ${_cppflags} ${_cxxflags} ${_prefix_maps})
  foreach(_kind EXE SHARED MODULE)
    string(JOIN " " CMAKE_${_kind}_LINKER_FLAGS ${CMAKE_${_kind}_LINKER_FLAGS} ${_ldflags})
  endforeach()
  message(STATUS "Release flags from dpkg-buildflags: ${_cppflags} ${_cxxflags} ${_ldflags}")
else()
  string(JOIN " " CMAKE_C_FLAGS ${CMAKE_C_FLAGS} ${_prefix_maps})
  string(JOIN " " CMAKE_CXX_FLAGS ${CMAKE_CXX_FLAGS} ${_prefix_maps})
endif()

if(MINGW)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
