# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack on the packages it made (CPACK_POST_BUILD_SCRIPTS), so that
# two runs give the same bytes:
# - A .deb is an ar archive whose members (debian-binary, control.tar.gz,
#   data.tar.gz) cpack writes with the modes the packer's umask gives them;
#   each is set to 0644 in its member header (8 octal digits at byte 40 of
#   the 60-byte header), as every other build writes it.
# - The source archive lists its files in the order the file system gives
#   them; it is packed again from the same staged files with GNU tar, sorted
#   by name, every entry owned by 0:0 and dated SOURCE_DATE_EPOCH.
# - A ZIP, likewise in the file system's order, carries the packer's uid and
#   gid in each entry's extra field; it is packed again with Info-ZIP's zip,
#   sorted by name, every entry dated SOURCE_DATE_EPOCH in UTC and with no
#   extra field (-X).
foreach(_package IN LISTS CPACK_PACKAGE_FILES)
  if(_package MATCHES "\\.deb$")
    file(SIZE "${_package}" _size)
    file(READ "${_package}" _magic LIMIT 8)
    if(NOT _magic STREQUAL "!<arch>\n")
      message(FATAL_ERROR "${_package} is not an ar archive")
    endif()
    set(_offset 8)
    while(_offset LESS _size)
      file(READ "${_package}" _header OFFSET ${_offset} LIMIT 60)
      string(SUBSTRING "${_header}" 48 10 _length)
      string(STRIP "${_length}" _length)
      math(EXPR _mode_at "${_offset} + 40")
      execute_process(
        COMMAND printf "100644  "
        COMMAND dd of=${_package} bs=1 seek=${_mode_at} conv=notrunc status=none
        RESULTS_VARIABLE _status)
      if(NOT _status STREQUAL "0;0")
        message(FATAL_ERROR "cannot set the member modes of ${_package}")
      endif()
      # The members are padded to an even length.
      math(EXPR _offset "${_offset} + 60 + ${_length} + (${_length} % 2)")
    endwhile()
  elseif(_package MATCHES "\\.tar\\.gz$" AND CPACK_ORVOKKI_SOURCE_DATE_EPOCH
         AND CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
    get_filename_component(_top "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" NAME)
    get_filename_component(_staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" DIRECTORY)
    execute_process(
      COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
              --mtime=@${CPACK_ORVOKKI_SOURCE_DATE_EPOCH} -C ${_staged} -cf - ${_top}
      COMMAND gzip -9 -n
      OUTPUT_FILE ${_package}.sorted
      RESULTS_VARIABLE _status)
    if(NOT _status STREQUAL "0;0")
      message(FATAL_ERROR "cannot pack ${_package} again in order (GNU tar and gzip)")
    endif()
    file(RENAME ${_package}.sorted ${_package})
  elseif(_package MATCHES "\\.zip$" AND CPACK_ORVOKKI_SOURCE_DATE_EPOCH)
    get_filename_component(_top "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" NAME)
    get_filename_component(_staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" DIRECTORY)
    file(GLOB_RECURSE _entries LIST_DIRECTORIES true RELATIVE "${_staged}" "${_staged}/${_top}/*")
    list(APPEND _entries "${_top}")
    list(SORT _entries)
    foreach(_entry IN LISTS _entries)
      execute_process(COMMAND touch -h -d @${CPACK_ORVOKKI_SOURCE_DATE_EPOCH} "${_staged}/${_entry}"
                      RESULT_VARIABLE _status)
      if(NOT _status EQUAL 0)
        message(FATAL_ERROR "cannot date ${_entry} for ${_package}")
      endif()
    endforeach()
    list(JOIN _entries "\n" _names)
    file(WRITE "${_package}.names" "${_names}\n")
    file(REMOVE "${_package}.sorted")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -9 -@ "${_package}.sorted"
      WORKING_DIRECTORY "${_staged}"
      INPUT_FILE "${_package}.names"
      RESULT_VARIABLE _status)
    file(REMOVE "${_package}.names")
    if(NOT _status EQUAL 0)
      message(FATAL_ERROR "cannot pack ${_package} again in order (Info-ZIP's zip)")
    endif()
    file(RENAME ${_package}.sorted ${_package})
  endif()
endforeach()
