# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the page's service worker (sw.js) from its template, named for this
# build: the digest of every file it caches. Run by the build after the page's
# files are in place:
#   cmake -DWEB_DIR=... -DTEMPLATE=.../sw.js.in -DFILES="a;b;c" -P PageVersion.cmake
set(_digests "")
set(_list "")
foreach(_file IN LISTS FILES)
  file(SHA256 "${WEB_DIR}/${_file}" _digest)
  string(APPEND _digests "${_file} ${_digest}\n")
  if(_list)
    string(APPEND _list ", ")
  endif()
  string(APPEND _list "'${_file}'")
endforeach()
string(SHA256 _version "${_digests}")
string(SUBSTRING "${_version}" 0 16 ORVOKKI_PAGE_VERSION)
# The page's address itself is the index.
set(ORVOKKI_PAGE_FILES "'./', ${_list}")
configure_file("${TEMPLATE}" "${WEB_DIR}/sw.js" @ONLY)
