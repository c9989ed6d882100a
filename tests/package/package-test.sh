#!/usr/bin/env bash
# The Debian package as a player gets it: built with CPack from the build
# directory, its control data and dependencies checked, unpacked into a clean
# root, and the installed programs run from there with nothing of the build
# around them: --help and --version of both, the replay tool on the title
# screen, the game in a window under Xvfb (found by its title, closed like a
# player closes it) and in a terminal inside tmux (the title, a key, Ctrl+\).
# Usage: package-test.sh BUILD-DIR
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ok() { echo "ok: $*"; }
. "$(dirname "$0")/../window/x-session.sh"

# The window part runs inside xvfb-run; see the end of the file.
if [ "${1:-}" = "--in-x-server" ]; then
  mode=window
  shift
else
  mode=main
fi

build=$(cd "$1" && pwd)
out=$build/package-test
root=$out/root
# Nothing from the build may leak into the installed programs.
run() { env -u LD_LIBRARY_PATH -u LD_PRELOAD "$@"; }

window_part() {
  local game=$root/usr/bin/orvokki
  start_window_manager "$out/openbox.log"
  pid=
  trap 'kill $pid $wm 2>/dev/null || true' EXIT

  # As the menu starts it: no option, no terminal.
  run "$game" </dev/null >"$out/window.stdout" 2>"$out/window.stderr" &
  pid=$!
  local wid
  wid=$(find_game_window)
  [ -n "$wid" ] || fail "the installed orvokki showed no window ($(cat "$out/window.stderr"))"
  ok "the installed orvokki opened its window: $(xdotool getwindowname "$wid")"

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

# Every library the programs are linked with must come from a package in
# Depends, or the game would not start on a machine without the build tools.
dpkg -x "$deb" "$root"
for bin in orvokki orvokki-replay; do
  [ -x "$root/usr/bin/$bin" ] || fail "the package has no usr/bin/$bin"
  libraries=$(run ldd "$root/usr/bin/$bin")
  for soname in $(readelf -d "$root/usr/bin/$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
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
for pkg in libsdl2-2.0-0 libpng16-16 libc6; do
  depends_on "$pkg" || fail "Depends lacks $pkg: $depends"
done
ok "Depends covers every library linked: $depends"

# --- What the desktop needs: the menu entry, the icons it names, the manuals.
desktop=$root/usr/share/applications/orvokki.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
for line in 'Exec=orvokki' 'Icon=orvokki' 'Terminal=false' 'Categories=Game;AdventureGame;'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
grep -q '^Comment=' "$desktop" && grep -q '^Comment\[fi\]=' "$desktop" ||
  fail "the desktop entry needs a Comment in English and in Finnish"
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/orvokki.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "the ${size}x${size} icon is $(file -b "$icon")"
done
ok "desktop entry and icons at 16 ... 256"

for page in man6/orvokki.6.gz man1/orvokki-replay.1.gz; do
  file=$root/usr/share/man/$page
  [ -f "$file" ] || fail "no manual page $page"
  warnings=$(zcat "$file" | groff -t -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
  zcat "$file" | groff -t -man -Tutf8 -P-cbou 2>/dev/null | grep -q 'EXIT STATUS' ||
    fail "$page renders without its EXIT STATUS section"
done
ok "manual pages render without warnings"

# --- The installed programs on their own.
for bin in orvokki orvokki-replay; do
  got=$(run "$root/usr/bin/$bin" --version) || fail "$bin --version failed"
  [ "$got" = "$bin $version" ] || fail "$bin --version says '$got', the package is $version"
done
help=$(run "$root/usr/bin/orvokki" --help) || fail "orvokki --help failed"
for want in 'Alt+Enter' 'Ctrl+Break' 'Ctrl+Scroll Lock' 'closing the window' 'Ctrl+\' \
  '--window' '--fullscreen' '--terminal' '--plain' '--help' '--version'; do
  grep -qF -- "$want" <<<"$help" || fail "orvokki --help does not mention '$want'"
done
replay_help=$(run "$root/usr/bin/orvokki-replay" --help) || fail "orvokki-replay --help failed"
for want in '--png' '--every' '--keys-file' '--version' '{break}'; do
  grep -qF -- "$want" <<<"$replay_help" || fail "orvokki-replay --help does not mention '$want'"
done
ok "--help and --version of both programs"

title=$(run "$root/usr/bin/orvokki-replay" --text '') || fail "the installed replay tool failed"
grep -q '^end: waiting$' <<<"$title" && grep -q 'Tervetuloa peliin O R V O K K I' <<<"$title" ||
  fail "the installed replay tool does not show the title: $title"
ok "the installed replay tool plays the title screen"

# --- In a window, as the desktop's menu starts it.
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --in-x-server "$build" ||
  fail "the window part failed"

# --- In a terminal.
socket=orvokki-package-$$
cat >"$out/tmux.conf" <<'EOF'
set -g remain-on-exit on
EOF
tmux_() { tmux -L "$socket" -f "$out/tmux.conf" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true' EXIT
# The shell reports the game's exit status after the game has given the
# terminal back.
tmux_ -u new-session -d -x 80 -y 25 \
  "env -u LD_LIBRARY_PATH LC_ALL=C.UTF-8 '$root/usr/bin/orvokki' --terminal; echo \"orvokki ended: \$?\""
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
ok "the installed orvokki --terminal shows the title in tmux"
tmux_ send-keys k
expect_pane 'Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi'
ok "a key leads on to the briefing"
tmux_ send-keys 'C-\'
expect_pane 'orvokki ended: 0'
ok "Ctrl+\\ ended the game with status 0"
echo "the package works: $(basename "$deb")"
