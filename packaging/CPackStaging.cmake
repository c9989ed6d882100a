# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack on the files it is about to pack (CPACK_PRE_BUILD_SCRIPTS), in
# CPACK_TEMPORARY_INSTALL_DIRECTORY: the same modes whatever the packer's
# umask (folders 0755, files 0644, programs and scripts 0755), and in the
# source archive the date its files carry, for a build from it.
set(_root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE _entries LIST_DIRECTORIES true "${_root}/*")
list(APPEND _entries "${_root}")
foreach(_entry IN LISTS _entries)
  if(IS_SYMLINK "${_entry}")
    continue()
  elseif(IS_DIRECTORY "${_entry}")
    file(CHMOD "${_entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    execute_process(COMMAND test -x "${_entry}" RESULT_VARIABLE _not_executable)
    if(_not_executable EQUAL 0)
      file(CHMOD "${_entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
        GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    else()
      file(CHMOD "${_entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
  endif()
endforeach()

if(CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME AND CPACK_ORVOKKI_SOURCE_DATE_EPOCH)
  file(WRITE "${_root}/${ORVOKKI_SOURCE_DATE_FILE}" "${CPACK_ORVOKKI_SOURCE_DATE_EPOCH}\n")
  file(CHMOD "${_root}/${ORVOKKI_SOURCE_DATE_FILE}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
    WORLD_READ)
endif()
