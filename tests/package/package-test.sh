#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package as a player gets it: built with CPack from the build
# directory and its control data and dependencies checked, then installed with
# apt-get as a player installs it (as root, or through sudo that asks no
# password) and removed and purged again at the end, however the test ends.
# Debian's package checker lintian must find no error and no warning in it,
# and its software-centre metadata must pass appstreamcli validate.
# The installed programs are run from /usr/games with nothing of the build
# around them: --help and --version of both, the replay tool on the title
# screen, the desktop entry's Exec line under Xvfb (the window found by its
# title, closed like a player closes it) and the game in a terminal inside
# tmux (the title, a key, Ctrl+\).
#
# Where the package cannot be installed and removed without touching what is
# already on the machine (no root and no password-less sudo, an orvokki package
# or one of its files already there, another run of this test installing it),
# the package is unpacked with dpkg -x into a root of its own instead and the
# same checks run there; the output says so.
# Usage: package-test.sh BUILD-DIR
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ok() { echo "ok: $*"; }
. "$(dirname "$0")/../window/x-session.sh"

# The window part runs inside xvfb-run; see below.
if [ "${1:-}" = "--in-x-server" ]; then
  mode=window
  shift
else
  mode=main
fi

build=$(cd "$1" && pwd)
out=$build/package-test
# Where the package's files are: "" once it is installed, else the unpacked root.
prefix=${2-}
# Nothing from the build may leak into the installed programs, and the
# programs are found on the path as the desktop finds them.
run() {
  env -u LD_LIBRARY_PATH -u LD_PRELOAD PATH="$prefix/usr/games:/usr/bin:/bin" "$@"
}
desktop=$prefix/usr/share/applications/orvokki.desktop

window_part() {
  start_window_manager "$out/openbox.log"
  pid=
  trap 'kill $pid $wm 2>/dev/null || true' EXIT

  # As the menu starts it: the entry's Exec line without its field codes, the
  # program looked up on the path, no terminal.
  local exec_line words=() command=() word
  exec_line=$(sed -n '/^\[Desktop Action/q; s/^Exec=//p' "$desktop")
  read -ra words <<<"$exec_line"
  for word in "${words[@]}"; do
    case $word in %[fFuUick]) ;; *) command+=("$word") ;; esac
  done
  [ ${#command[@]} -gt 0 ] || fail "the desktop entry has no Exec line"
  local found
  found=$(run sh -c 'command -v "$1"' sh "${command[0]}") || true
  [ "$found" = "$prefix/usr/games/orvokki" ] ||
    fail "the desktop entry's Exec=$exec_line finds '$found', not $prefix/usr/games/orvokki"
  run "${command[@]}" </dev/null >"$out/window.stdout" 2>"$out/window.stderr" &
  pid=$!
  local wid
  wid=$(find_game_window)
  [ -n "$wid" ] || fail "Exec=$exec_line showed no window ($(cat "$out/window.stderr"))"
  ok "the desktop entry's Exec=$exec_line opened the window: $(xdotool getwindowname "$wid")"

  # The title screen is on show: the handgun's brown and the maker's light blue.
  local shown=
  for _ in $(seq 150); do
    if import -window "$wid" "$out/window.png" 2>/dev/null &&
      convert "$out/window.png" -format %c histogram:info:- >"$out/window.colours" &&
      grep -q '(170,85,0)' "$out/window.colours" &&
      grep -q '(85,85,255)' "$out/window.colours"; then
      shown=yes
      break
    fi
    sleep 0.2
  done
  [ -n "$shown" ] || fail "the window does not show the title screen (see $out/window.png)"
  ok "the window shows the title screen"

  close_by_window_manager "$wid"
  local status=0
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end when its window was closed"
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "closing the window ended the game with status $status"
  ok "closing the window ended the game with status 0"
}

if [ "$mode" = window ]; then
  window_part
  exit 0
fi

rm -rf "$out"
mkdir -p "$out"

# --- The package.
(cd "$build" && cpack -G DEB -B "$out/cpack") >"$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$out/cpack.log")"
debs=("$out"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
ok "built $(basename "$deb")"

# cmake --install puts the same files below any prefix.
cmake --install "$build" --prefix "$out/install" >"$out/install-prefix.log" 2>&1 ||
  fail "cmake --install failed: $(tail -5 "$out/install-prefix.log")"
for file in games/orvokki games/orvokki-replay share/applications/orvokki.desktop \
  share/metainfo/example.orvokki.orvokki.metainfo.xml share/doc/orvokki/copyright \
  share/doc/orvokki/changelog.gz share/man/man6/orvokki.6.gz share/man/man1/orvokki-replay.1.gz; do
  [ -f "$out/install/$file" ] || fail "cmake --install --prefix does not install $file"
done
ok "cmake --install installs the programs in games/, the metadata, the copyright and the changelog"
# The metadata with what it refers to, as a software centre reads them from
# the installed tree: the desktop entry it launches and the icon.
appstreamcli validate-tree --no-net --explain "$out/install" >"$out/appstream-tree.txt" 2>&1 ||
  fail "appstreamcli validate-tree fails on the installed tree: $(cat "$out/appstream-tree.txt")"
! grep -q 'no-metadata-found' "$out/appstream-tree.txt" ||
  fail "appstreamcli validate-tree found no metadata in the installed tree"
ok "appstreamcli validate-tree passes the installed tree"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvokki ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Maintainer)" = "R&V-SOFTWARE <palaute@orvokki.example>" ] ||
  fail "Maintainer is '$(field Maintainer)'"
version=$(field Version)
depends=$(field Depends)
# The names of the packages in Depends, one a line.
depend_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
depends_on() { grep -qxF -- "$1" <<<"$depend_names"; }
dpkg-deb -I "$deb" >"$out/control.txt"
# The description tells every way to play, and the replay tool.
description=$(field Description)
for want in 'in a window' 'in a text terminal' 'plain lines of text for screen readers' \
  'orvokki-replay'; do
  grep -qF -- "$want" <<<"$description" || fail "the package's description does not mention '$want'"
done
ok "the description names the window, the terminal, plain text and the replay tool"

# Debian's own checker: errors and warnings fail, informational notes are shown.
if ! lintian --fail-on error,warning --display-info "$deb" >"$out/lintian.txt" 2>&1 ||
  grep -qE '^[EW]: ' "$out/lintian.txt"; then
  cat "$out/lintian.txt" >&2
  fail "lintian finds errors or warnings in $(basename "$deb") (or did not run)"
fi
# Nor any note of a program built without Debian's hardening or with the
# compiler's version strings left in.
if grep -E '^I: .*(hardening-|binary-has-unneeded-section)' "$out/lintian.txt"; then
  fail "lintian finds the programs unhardened or unstripped (above)"
fi
ok "lintian: no error, no warning, no hardening note ($(grep -c '^I: ' "$out/lintian.txt" || true) informational notes)"
# The files of the package (not its folders), as absolute paths.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|; /\/$/!p' >"$out/files.txt"

# --- Installed, or else unpacked: never anything that was here before.
sudo=()
installed_by_us=
socket=orvokki-package-$$
tmux_() { tmux -L "$socket" -f "$out/tmux.conf" "$@"; }
# What dpkg knows of a package: nothing, or "un" once it is purged.
known() {
  { dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null || true; } | sed 's/^un *$//; s/ *$//'
}
# Every package dpkg has on the machine, with its version and state.
packages() {
  dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Version}\n' | grep -v '^un' | sort
}
# Purges the package when this test installed it and checks that it left
# nothing behind; runs however the test ends.
cleanup() {
  local status=$?
  tmux_ kill-server 2>/dev/null || true
  if [ -n "$installed_by_us" ]; then
    if [ -n "$(known orvokki)" ] && ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y \
      -o DPkg::Lock::Timeout=120 orvokki >"$out/purge.log" 2>&1; then
      echo "FAIL: apt-get purge orvokki failed: $(tail -5 "$out/purge.log")" >&2
      status=1
    elif [ -n "$(known orvokki)" ]; then
      echo "FAIL: dpkg still has orvokki after the purge ($(known orvokki))" >&2
      status=1
    elif left=$(while read -r f; do [ ! -e "$f" ] || echo "$f"; done <"$out/files.txt") &&
      [ -n "$left" ]; then
      echo "FAIL: the purge left files of the package behind: $left" >&2
      status=1
    elif ! packages | diff "$out/packages-before.txt" - >"$out/packages.diff"; then
      echo "FAIL: the installed packages differ from those before the test:" >&2
      cat "$out/packages.diff" >&2
      status=1
    else
      echo "ok: the package is purged again; dpkg knows the same packages as before the test"
    fi
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

unpack_because=
if [ "$(id -u)" -eq 0 ]; then
  how="as root"
elif sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
  how="through sudo"
else
  unpack_because="not root, and sudo asks for a password"
fi
if [ -z "$unpack_because" ]; then
  # One run at a time installs it; another one meanwhile unpacks it.
  lock=${TMPDIR:-/tmp}/orvokki-package-test.lock
  if ! { exec 9>>"$lock"; } 2>/dev/null || ! flock -n 9; then
    unpack_because="another run of this test holds $lock"
  fi
fi
if [ -z "$unpack_because" ]; then
  status=$(known orvokki)
  if [ -n "$status" ]; then
    unpack_because="a package orvokki is already on this machine (dpkg status $status), and it is left as it is"
  else
    while read -r f; do
      if [ -e "$f" ] || [ -L "$f" ]; then
        unpack_because="$f is already on this machine, and the package would replace it"
        break
      fi
    done <"$out/files.txt"
  fi
fi

if [ -z "$unpack_because" ]; then
  prefix=
  packages >"$out/packages-before.txt"
  # apt-get resolves Depends as it would on any machine. Here everything the
  # package depends on is installed already: were anything else to come with
  # it, the test would change the machine, so it stops before.
  apt-get install --simulate "$deb" >"$out/install-plan.log" 2>&1 ||
    fail "apt-get cannot install $deb: $(tail -5 "$out/install-plan.log")"
  plan=$(sed -n 's/^\(Inst\|Remv\|Purg\|Conf\) \([^ ]*\).*/\1 \2/p' "$out/install-plan.log" | sort -u)
  [ "$plan" = "$(printf 'Conf orvokki\nInst orvokki')" ] ||
    fail "installing $deb would change more than orvokki: $plan"
  installed_by_us=yes
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
    -o DPkg::Lock::Timeout=120 "$deb" >"$out/install.log" 2>&1 ||
    fail "apt-get install $deb failed: $(tail -5 "$out/install.log")"
  ok "installed $(basename "$deb") with apt-get $how; it is purged again at the end"
  status=$(dpkg -s orvokki | sed -n 's/^Status: //p')
  [ "$status" = "install ok installed" ] || fail "dpkg -s orvokki says Status: $status"
  [ "$(dpkg-query -W -f='${Version}' orvokki)" = "$version" ] ||
    fail "dpkg has orvokki $(dpkg-query -W -f='${Version}' orvokki), the package is $version"
  packages | diff "$out/packages-before.txt" - | sed -n 's/^> //p' >"$out/packages-added.txt" || true
  [ "$(cat "$out/packages-added.txt")" = "ii |orvokki|$version" ] ||
    fail "installing the package changed more than orvokki: $(cat "$out/packages-added.txt")"
  dpkg -L orvokki >"$out/dpkg-L.txt"
  for file in /usr/games/orvokki /usr/games/orvokki-replay /usr/share/applications/orvokki.desktop \
    /usr/share/metainfo/example.orvokki.orvokki.metainfo.xml \
    /usr/share/doc/orvokki/copyright /usr/share/doc/orvokki/changelog.gz \
    /usr/share/man/man6/orvokki.6.gz /usr/share/man/man1/orvokki-replay.1.gz \
    /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/orvokki.png; do
    grep -qxF "$file" "$out/dpkg-L.txt" || fail "dpkg -L orvokki does not list $file"
  done
  ok "dpkg -s: installed, $version; dpkg -L: the programs, the menu entry, the metadata, the icons, the manuals, the copyright and changelog"
else
  prefix=$out/root
  echo "NOTE: not installing the package: $unpack_because."
  echo "NOTE: it is unpacked with dpkg -x into $prefix and tested there instead."
  dpkg -x "$deb" "$prefix"
fi
desktop=$prefix/usr/share/applications/orvokki.desktop

# Every library the programs are linked with must come from a package in
# Depends, or the game would not start on a machine without the build tools.
for bin in orvokki orvokki-replay; do
  [ -x "$prefix/usr/games/$bin" ] || fail "the package has no usr/games/$bin"
  libraries=$(run ldd "$prefix/usr/games/$bin")
  for soname in $(readelf -d "$prefix/usr/games/$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(awk -v so="$soname" '$1 == so && $2 == "=>" { print $3 }' <<<"$libraries")
    [ -n "$path" ] || fail "$bin needs $soname, which is not installed"
    # /lib is /usr/lib here; the package that holds the file names one of the two.
    owner=
    for candidate in "$path" "/usr$path" "${path#/usr}"; do
      owner=$(dpkg -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1) || true
      [ -n "$owner" ] && break
    done
    [ -n "$owner" ] || fail "no installed package holds $path ($soname), needed by $bin"
    depends_on "$owner" ||
      fail "$bin needs $soname from $owner, which Depends lacks: $depends"
  done
done
# Built as Debian builds its programs (dpkg-buildflags): Debian's own check
# of the hardening finds it all, and nothing of the compiler's is left. Its
# control-flow check is not asked for: Debian 12's C library start files carry
# no CET marks, so no program linked here has them (not even /usr/bin/ls), and
# dpkg-buildflags gives no such flag.
for bin in orvokki orvokki-replay; do
  hardening-check --nocfprotection "$prefix/usr/games/$bin" >"$out/hardening-$bin.txt" 2>&1 ||
    fail "hardening-check fails for $bin: $(cat "$out/hardening-$bin.txt")"
  ! readelf -S "$prefix/usr/games/$bin" | grep -qF '.comment' || fail "$bin keeps a .comment section"
done
ok "hardening-check passes both programs; neither has a .comment section"
for pkg in libsdl2-2.0-0 libtinfo6 libc6; do
  depends_on "$pkg" || fail "Depends lacks $pkg: $depends"
done
ok "Depends covers every library linked: $depends"

# --- What the desktop needs: the menu entry, the icons it names, the manuals,
# where the menu, the icon theme and man look for them.
[ -f "$desktop" ] || fail "no desktop entry $desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
# The software centre's metadata: valid offline, and the entry it launches is
# the one installed.
metainfo=$prefix/usr/share/metainfo/example.orvokki.orvokki.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata $metainfo"
appstreamcli validate --no-net --explain "$metainfo" >"$out/appstream.txt" 2>&1 ||
  fail "appstreamcli validate fails on the metadata: $(cat "$out/appstream.txt")"
grep -qF '<launchable type="desktop-id">orvokki.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not launch orvokki.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" ||
  fail "the metadata's releases do not name version $version"
for element in name summary p caption; do
  grep -q "<$element>" "$metainfo" && grep -q "<$element xml:lang=\"fi\">" "$metainfo" ||
    fail "the metadata lacks <$element> in English or in Finnish"
done
ok "appstreamcli validate passes the metadata ($(grep -c '^I: ' "$out/appstream.txt" || true) notes)"
# The licence notice, as Debian's policy wants it: machine-readable, pointing
# at the system's copy of the licence; the changelog compressed.
copyright=$prefix/usr/share/doc/orvokki/copyright
head -1 "$copyright" | grep -qF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
grep -qxF 'License: GPL-2+' "$copyright" && grep -qF '/usr/share/common-licenses/GPL-2' "$copyright" ||
  fail "the copyright file does not give GPL-2+ and the system's copy of it"
# The glyphs come from console-data under version 2 alone: a stanza of their
# own names them, their authors and their licence.
glyphs=$(awk '/^Files: / { on = /FontData/ } on' "$copyright")
for want in 'cp865-8x14' 'cp850-8x14' 'console-data' 'H. Peter Anvin' 'kbd'; do
  grep -qF -- "$want" <<<"$glyphs" || fail "the copyright file's glyph stanza does not name '$want': $glyphs"
done
grep -qxF 'License: GPL-2' <<<"$glyphs" || fail "the copyright file's glyph stanza is not License: GPL-2"
grep -qxF 'License: GPL-2' "$copyright" && [ "$(grep -c '^License: GPL-2$' "$copyright")" -eq 2 ] ||
  fail "the copyright file does not give the text of GPL-2 in a stanza of its own"
! grep -q 'GPL-3' "$copyright" || fail "the copyright file still names GPL-3"
zcat "$prefix/usr/share/doc/orvokki/changelog.gz" | head -1 | grep -qF "orvokki ($version)" ||
  fail "the changelog does not begin with version $version"
zcat "$prefix/usr/share/doc/orvokki/changelog.gz" | grep -qF 'GPL-2.0-or-later' ||
  fail "the changelog does not name the licence GPL-2.0-or-later"
grep -qF '<project_license>GPL-2.0-or-later</project_license>' "$metainfo" ||
  fail "the metadata does not give the licence GPL-2.0-or-later"
for page in man6/orvokki.6 man1/orvokki-replay.1; do
  zcat "$prefix/usr/share/man/$page.gz" | grep -qF 'GPL\-2.0\-or\-later' ||
    fail "the manual page $page does not give the licence GPL-2.0-or-later"
done
ok "the copyright file with the glyphs' stanza, the changelog, the metadata and the manuals: GPL-2.0-or-later"
for line in 'Exec=orvokki' 'Icon=orvokki' 'Terminal=false' 'Categories=Game;AdventureGame;'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
grep -q '^Comment=' "$desktop" && grep -q '^Comment\[fi\]=' "$desktop" ||
  fail "the desktop entry needs a Comment in English and in Finnish"
for size in 16 32 48 64 128 256; do
  icon=$prefix/usr/share/icons/hicolor/${size}x${size}/apps/orvokki.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "the ${size}x${size} icon is $(file -b "$icon")"
done
ok "desktop entry and icons at 16 ... 256"

for page in 6/orvokki 1/orvokki-replay; do
  section=${page%/*}
  name=${page#*/}
  file=$prefix/usr/share/man/man$section/$name.$section.gz
  [ -f "$file" ] || fail "no manual page $file"
  found=$(MANPATH=$prefix/usr/share/man man -w "$section" "$name") ||
    fail "man -w $section $name finds nothing"
  [ "$found" = "$file" ] || fail "man -w $section $name finds $found, not $file"
  warnings=$(zcat "$file" | groff -t -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$file: $warnings"
  zcat "$file" | groff -t -man -Tutf8 -P-cbou 2>/dev/null | grep -q 'EXIT STATUS' ||
    fail "$file renders without its EXIT STATUS section"
done
ok "man finds both manual pages, and they render without warnings"

# --- The installed programs on their own.
for bin in orvokki orvokki-replay; do
  got=$(run "$prefix/usr/games/$bin" --version) || fail "$bin --version failed"
  [ "$(head -1 <<<"$got")" = "$bin $version" ] ||
    fail "$bin --version says '$(head -1 <<<"$got")', the package is $version"
  grep -qF 'GPL-2.0-or-later' <<<"$got" || fail "$bin --version does not name the licence: $got"
done
help=$(run "$prefix/usr/games/orvokki" --help) || fail "orvokki --help failed"
for want in 'Alt+Enter' 'Ctrl+Break' 'Ctrl+Scroll Lock' 'closing the window' 'Ctrl+\' \
  '--window' '--fullscreen' '--terminal' '--plain' '--help' '--version'; do
  grep -qF -- "$want" <<<"$help" || fail "orvokki --help does not mention '$want'"
done
replay_help=$(run "$prefix/usr/games/orvokki-replay" --help) || fail "orvokki-replay --help failed"
for want in '--png' '--every' '--keys-file' '--version' '{break}'; do
  grep -qF -- "$want" <<<"$replay_help" || fail "orvokki-replay --help does not mention '$want'"
done
ok "--help and --version of both programs"

title=$(run "$prefix/usr/games/orvokki-replay" --text '') || fail "the installed replay tool failed"
grep -q '^end: waiting$' <<<"$title" && grep -q 'Tervetuloa peliin O R V O K K I' <<<"$title" ||
  fail "the installed replay tool does not show the title: $title"
ok "the installed replay tool plays the title screen"

# --- In a window, as the desktop's menu starts it.
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --in-x-server "$build" "$prefix" ||
  fail "the window part failed"

# --- In a terminal.
cat >"$out/tmux.conf" <<'EOF'
set -g remain-on-exit on
EOF
# The shell reports the game's exit status after the game has given the
# terminal back.
tmux_ -u new-session -d -x 80 -y 25 \
  "env -u LD_LIBRARY_PATH LC_ALL=C.UTF-8 '$prefix/usr/games/orvokki' --terminal; echo \"orvokki ended: \$?\""
# The pane with its history: the last lines may have scrolled off.
expect_pane() {
  for _ in $(seq 300); do
    tmux_ capture-pane -p -S - >"$out/pane.txt" 2>/dev/null && grep -qF -- "$1" "$out/pane.txt" &&
      return 0
    sleep 0.1
  done
  fail "the terminal does not show '$1':
$(cat "$out/pane.txt")"
}
expect_pane 'Tervetuloa peliin O R V O K K I'
expect_pane 'R&V-SOFTWARE'
ok "orvokki --terminal shows the title in tmux"
tmux_ send-keys k
expect_pane 'Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi'
ok "a key leads on to the briefing"
tmux_ send-keys 'C-\'
expect_pane 'orvokki ended: 0'
ok "Ctrl+\\ ended the game with status 0"
if [ -z "$unpack_because" ]; then
  echo "the package works installed: $(basename "$deb")"
else
  echo "the package works unpacked (not installed: $unpack_because): $(basename "$deb")"
fi
