# SPDX-License-Identifier: GPL-2.0-or-later
# The date every packed file carries, as seconds since 1970 (SOURCE_DATE_EPOCH):
# one that explicitly set in the environment wins; else, in a git checkout, the
# date of the last commit; else, in a tree unpacked from the source archive,
# the date that archive keeps in packaging/source-date-epoch (the commit's it
# was made from). Included by cpack through packaging/CPackPerGenerator.cmake,
# so that the date is the one of the tree as it is when packed.
# Usage: orvokki_source_date_epoch(OUT SOURCE-DIR); OUT is empty when none of
# the three is there.
set(ORVOKKI_SOURCE_DATE_FILE packaging/source-date-epoch)

function(orvokki_source_date_epoch out source)
  set(epoch "")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  else()
    find_program(_orvokki_git git)
    if(_orvokki_git)
      execute_process(COMMAND ${_orvokki_git} -C ${source} rev-parse --show-toplevel
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
      if(status EQUAL 0)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH "${source}" real_source)
      endif()
      if(status EQUAL 0 AND top STREQUAL real_source)
        execute_process(COMMAND ${_orvokki_git} -C ${source} log -1 --format=%ct
          OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endif()
    if(epoch STREQUAL "" AND EXISTS ${source}/${ORVOKKI_SOURCE_DATE_FILE})
      file(STRINGS ${source}/${ORVOKKI_SOURCE_DATE_FILE} epoch LIMIT_COUNT 1)
    endif()
  endif()
  if(NOT epoch STREQUAL "" AND NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${epoch}', not a number of seconds")
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
