# SPDX-License-Identifier: GPL-2.0-or-later
# Read by cpack for each generator it runs (CPACK_PROJECT_CONFIG_FILE).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

# The same bytes from every run: each file packed carries the source's date
# (cmake/SourceDate.cmake), and a ZIP's entries, whose times are local, the
# time of that date in UTC, whatever the packer's time zone.
include(${CPACK_ORVOKKI_SOURCE_DIR}/cmake/SourceDate.cmake)
orvokki_source_date_epoch(_epoch ${CPACK_ORVOKKI_SOURCE_DIR})
if(_epoch STREQUAL "")
  message(WARNING "No date for the packed files (no git checkout, no "
                  "${ORVOKKI_SOURCE_DATE_FILE}, no SOURCE_DATE_EPOCH): they carry today's")
else()
  set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
  set(CPACK_ORVOKKI_SOURCE_DATE_EPOCH ${_epoch})
endif()
set(ENV{TZ} UTC)
