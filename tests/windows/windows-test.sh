#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows build under Wine, on an X server (run inside xvfb-run with a
# 1920x1080 screen started with -noreset, so that the keyboard layout set here
# stays) with no window manager: Wine then places and sizes its windows
# itself, as Windows does, and the keyboard focus follows the pointer. The
# ZIP's texts have CR LF line ends; orvokki.exe, which players start, is a
# Windows (GUI) program and orvokki.com, for command prompts, a console one.
# orvokki-replay.exe reports and saves what the
# Linux replay tool does, byte for byte; orvokki.exe --plain and orvokki.com
# --plain write through a pipe the transcript the Linux plain host writes;
# and orvokki.exe plays in its window:
# the window's icon, the title at two window sizes and full screen as the
# screenshot check judges it, no CPU use
# while it waits, a cover name with ä and ö typed on a Finnish layout, Alt+Enter
# to full screen and back, the whole happy road to its end, and the ends by
# closing the window and by Ctrl+Break, each with status 0.
# Usage: windows-test.sh WINDOWS-BUILD-DIR LINUX-BUILD-DIR OUTPUT-DIR
set -euo pipefail
windows=$1
linux=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

exe=$windows/app/windows/orvokki.exe
com=$windows/app/windows/orvokki.com
replay_exe=$windows/tools/replay/orvokki-replay.exe
replay=$linux/tools/replay/orvokki-replay
check=$linux/tests/window/window-shot-check
road_tool=$linux/tools/road/orvokki-road
for f in "$exe" "$com" "$replay_exe" "$replay" "$check" "$road_tool"; do
  [ -f "$f" ] || fail "$f is not built"
done

# A prefix of this run's own: never shared with another test running at the
# same time, and made afresh, so nothing of an earlier run counts.
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine wineboot --init >"$out/wineboot.log" 2>&1 || fail "wine cannot make a prefix: $(tail -3 "$out/wineboot.log")"
wineserver --wait || true

# --- The ZIP: one program that needs nothing beside it, and the README.
zip=$(ls "$windows"/orvokki-*-windows-x86_64.zip)
mkdir "$out/unzipped"
(cd "$out/unzipped" && unzip -q "$zip")
folder=$(basename "$zip" .zip)
contents=$(cd "$out/unzipped" && find . -type f | sort | tr '\n' ' ')
[ "$contents" = "./$folder/COPYING.txt ./$folder/README.txt ./$folder/orvokki.com ./$folder/orvokki.exe " ] ||
  fail "the ZIP holds $contents"
# The same ZIP from any packer: entries in name order, and nothing of the
# packer's (a uid, a gid, a time zone's times) in an extra field.
names=$(zipinfo -1 "$zip")
[ "$names" = "$(LC_ALL=C sort <<<"$names")" ] || fail "the ZIP's entries are not in name order: $names"
extras=$(zipinfo -v "$zip" | grep 'length of extra field:' | grep -vc ' 0 bytes' || true)
[ "$extras" = 0 ] || fail "$extras of the ZIP's entries carry an extra field"
grep -q 'SUOMEKSI' "$out/unzipped/$folder/README.txt" && grep -q 'IN ENGLISH' "$out/unzipped/$folder/README.txt" ||
  fail "the ZIP's README is not in Finnish and English"
# The licence: the project's notice, where the source archive is, and the
# full text of the GNU General Public License, version 2.
licence=$out/unzipped/$folder/COPYING.txt
tr -d '\r' <"$licence" >"$out/COPYING.txt"
grep -qF 'GPL-2.0-or-later' "$out/COPYING.txt" || fail "the ZIP's COPYING.txt does not name GPL-2.0-or-later"
grep -qF "${folder%-windows-x86_64}.tar.gz" "$out/COPYING.txt" ||
  fail "the ZIP's COPYING.txt does not name the source archive ${folder%-windows-x86_64}.tar.gz"
gpl2_lines=$(wc -l </usr/share/common-licenses/GPL-2)
tail -n "$gpl2_lines" "$out/COPYING.txt" | cmp -s - /usr/share/common-licenses/GPL-2 ||
  fail "the ZIP's COPYING.txt does not end with the full text of the GPL, version 2"
version=$(cd "$out/unzipped/$folder" && wine ./orvokki.exe --version 2>&1 | head -1 | tr -d '\r')
[[ $version == "orvokki "[0-9]* ]] || fail "the unzipped orvokki.exe --version says: $version"
echo "ok: the ZIP holds orvokki.exe, orvokki.com, README.txt and COPYING.txt (the notice, the source archive, the GPL-2 text); unzipped alone it runs: $version"

# --- Notepad before Windows 10 1809 shows LF-only text as one line: every
# line of the ZIP's texts ends with CR LF, the last one too.
for text in "$out/unzipped/$folder"/*.txt; do
  bare=$(grep -c -v $'\r$' "$text" || true)
  [ "$bare" -eq 0 ] || fail "$(basename "$text") has $bare lines without CR LF"
  [ "$(tail -c 2 "$text" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
    fail "$(basename "$text") does not end with CR LF"
done
echo "ok: the ZIP's texts have CR LF line ends"

# --- What a player double-clicks starts no console: orvokki.exe is a Windows
# (GUI) program; orvokki.com, which a command prompt finds first, is a console
# program.
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem\s*[0-9a-f]*\s*//p'; }
for program in "$exe" "$out/unzipped/$folder/orvokki.exe"; do
  [ "$(subsystem "$program")" = "(Windows GUI)" ] ||
    fail "$(basename "$program") is a $(subsystem "$program") program, not a Windows GUI one"
done
for program in "$com" "$out/unzipped/$folder/orvokki.com"; do
  [ "$(subsystem "$program")" = "(Windows CUI)" ] ||
    fail "$(basename "$program") is a $(subsystem "$program") program, not a console one"
done
echo "ok: orvokki.exe is a Windows GUI program, orvokki.com a console one"

# --- The statically linked programs import Windows' own DLLs only.
for program in "$exe" "$com" "$replay_exe" "$out/unzipped/$folder/orvokki.exe"; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  others=$(grep -vxE 'kernel32.dll|user32.dll|gdi32.dll|shell32.dll|msvcrt.dll' <<<"$dlls" || true)
  [ -z "$others" ] || fail "$(basename "$program") needs $others"
done
echo "ok: the programs import only $(echo $dlls)"

# --- The replay tool: the same report and the same PNG as on Linux.
"$road_tool" kHappyEnding >"$out/road.keys"
"$replay" --trace --text --keys-file "$out/road.keys" --png "$out/linux-end.png" >"$out/linux-replay.txt"
wine "$replay_exe" --trace --text --keys-file "$(winepath -w "$out/road.keys")" \
  --png "$(winepath -w "$out/windows-end.png")" >"$out/windows-replay.txt" 2>"$out/replay.stderr" ||
  fail "orvokki-replay.exe failed: $(cat "$out/replay.stderr")"
cmp -s "$out/linux-replay.txt" "$out/windows-replay.txt" ||
  fail "orvokki-replay.exe reports otherwise: $(diff "$out/linux-replay.txt" "$out/windows-replay.txt" | head -5)"
cmp -s "$out/linux-end.png" "$out/windows-end.png" || fail "orvokki-replay.exe saves another PNG"
grep -qx 'end: finished' "$out/windows-replay.txt" || fail "the happy road does not finish"
wine "$replay_exe" --text 'xÄijä{enter}' >"$out/windows-name.txt" 2>&1
"$replay" --text 'xÄijä{enter}' >"$out/linux-name.txt"
cmp -s "$out/linux-name.txt" "$out/windows-name.txt" || fail "orvokki-replay.exe reads ä from its command line otherwise"
echo "ok: orvokki-replay.exe reports and saves the happy road as on Linux, ä in its arguments too"

# --- --plain from a pipe: the Linux plain host's transcript, in each language
# (the host's own request for a key too), from the same bytes: line ends of
# every kind, DEL, a control byte, a byte that is no UTF-8 and a character the
# code page lacks.
printf 'x\r\nÄijä Öö\n\x7f\x01\xff€2\r1\n' >"$out/plain.keys"
for language in fi en; do
  status=0
  "$linux/app/orvokki" --plain --language "$language" <"$out/plain.keys" \
    >"$out/linux-plain-$language.txt" 2>&1 || status=$?
  for program in "$exe" "$com"; do
    name=$(basename "$program")
    wstatus=0
    wine "$program" --plain --language "$language" <"$out/plain.keys" \
      >"$out/windows-plain-$language-$name.txt" 2>"$out/plain.stderr" || wstatus=$?
    [ "$wstatus" -eq "$status" ] || fail "$name --plain ($language) ended with $wstatus, on Linux with $status"
    cmp -s "$out/linux-plain-$language.txt" "$out/windows-plain-$language-$name.txt" ||
      fail "$name --plain ($language) writes otherwise: $(diff "$out/linux-plain-$language.txt" \
        "$out/windows-plain-$language-$name.txt" | head -5)"
    grep -q 'Äijä Öö' "$out/windows-plain-$language-$name.txt" || fail "$name --plain ($language) lost the name"
  done
done
echo "ok: orvokki.exe --plain and orvokki.com --plain write the Linux transcript through a pipe in Finnish and English, the name with ä and ö in UTF-8"

# --- Output that cannot be written is said, with a status that is not 0; a
# picture of a bad run is never made.
for run in "--plain" "--help" "--version"; do
  status=0
  wine "$exe" $run <"$out/plain.keys" >/dev/full 2>"$out/full.err" || status=$?
  [ "$status" -eq 1 ] || fail "orvokki.exe $run to a full disk ended with status $status"
  grep -q '^orvokki: cannot write' "$out/full.err" || fail "orvokki.exe $run to a full disk: $(cat "$out/full.err")"
done
status=0
wine "$replay_exe" --png "$(winepath -w "$out/bad-run.png")" 'x{bogus}' >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "orvokki-replay.exe with a bad script ended with status $status"
[ ! -e "$out/bad-run.png" ] || fail "orvokki-replay.exe made a picture of a bad run"
echo "ok: a full disk is said and status 1; a bad run makes no picture"

# --- A bad command line, from a console or a pipe: one line on standard error.
for program in "$exe" "$com"; do
  status=0
  wine "$program" --frobnicate >"$out/usage.out" 2>"$out/usage.crlf" || status=$?
  [ "$status" -eq 2 ] || fail "$(basename "$program"): a bad option ended with status $status"
  tr -d '\r' <"$out/usage.crlf" >"$out/usage.err"  # standard error in text mode, as on Windows
  grep -qx "orvokki: unknown option '--frobnicate' (try --help)" "$out/usage.err" ||
    fail "$(basename "$program"): a bad option: $(cat "$out/usage.err")"
done
echo "ok: a bad option, from orvokki.exe and orvokki.com: $(cat "$out/usage.err")"

# --- Started with no console and no stream to read (as from Explorer), the
# same error comes in a message box named after the program; OK ends it.
wine "$exe" --frobnicate </dev/null >/dev/null 2>/dev/null &
boxed=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^orvokki$' | head -1 || true)
[ -n "$box" ] || fail "no message box for a bad option started without a console"
import -window "$box" "$out/message-box.png" 2>/dev/null || true
# The keyboard focus follows the pointer, which Wine can take a while to see
# on a busy machine: Return is pressed until the box has taken it and the
# program has ended (the bound only tells a hang from a busy machine).
status=0
for _ in $(seq 30); do
  # Once Return has closed the box, the program may not have ended yet: the
  # box's window is gone then, and moving the pointer there fails.
  xdotool mousemove --window "$box" 20 20 2>/dev/null || true
  xdotool key Return
  for _ in $(seq 10); do kill -0 "$boxed" 2>/dev/null || break 2; sleep 0.1; done
done
wait "$boxed" || status=$?
[ "$status" -eq 2 ] || fail "after the message box the program ended with status $status"
echo "ok: without a console a bad option is told in a message box, and OK ends the program with status 2"

# --- orvokki.exe --plain started with no console and nothing redirected (a
# shortcut's way) plays in a console window of its own, and Ctrl+C there
# ends it like the game's break. Without that console it would have nowhere
# to write, and no window would show.
wine start /wait /unix "$exe" --plain </dev/null >/dev/null 2>"$out/own-console.stderr" &
owned=$!
console=$(timeout 20 xdotool search --sync --onlyvisible --name 'orvokki\.exe$' | head -1 || true)
[ -n "$console" ] || fail "orvokki.exe --plain without a console showed no console of its own"
xdotool mousemove --window "$console" 20 20
xdotool key x
import -window "$console" "$out/own-console.png" 2>/dev/null || true
xdotool key ctrl+c
status=0
for _ in $(seq 300); do kill -0 "$owned" 2>/dev/null || break; sleep 0.1; done
kill -0 "$owned" 2>/dev/null && fail "orvokki.exe --plain in its own console is still running 30 s after Ctrl+C"
wait "$owned" || status=$?
[ "$status" -eq 0 ] || fail "orvokki.exe --plain in its own console ended with status $status"
echo "ok: orvokki.exe --plain without a console plays in a console of its own, and Ctrl+C ends it with status 0"

# --- The window.
. "$here/../window/x-session.sh"
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT
setxkbmap fi

start() {
  wine "$exe" "$@" 2>"$out/stderr" &
  game=$!
  wid=$(find_game_window)
  [ -n "$wid" ] || fail "no window appeared"
  xdotool mousemove --window "$wid" 20 20
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}


# The processor time of the game's own process, found by its program name.
cpu_ticks() {
  local pid
  pid=$(pgrep -x orvokki.exe | head -1)
  awk '{print $14 + $15}' "/proc/$pid/stat"
}

start
expect_size 1352x1014
expect_screen title ""
# The icon of the program's resources is the window's, for the title bar and
# the task bar: Wine hands it on to X, where its 32-pixel picture must be the
# icon tool's, pixel for pixel.
xprop -id "$wid" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$out/icon.txt"
convert "$linux/tools/icon/hicolor/32x32/apps/orvokki.png" "rgba:$out/icon32.rgba"
python3 - "$out/icon.txt" "$out/icon32.rgba" <<'PY' || fail "the window's icon is not the game's"
import sys
numbers = [int(x) for x in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
rgba = open(sys.argv[2], "rb").read()
want = [rgba[4 * k + 3] << 24 | rgba[4 * k] << 16 | rgba[4 * k + 1] << 8 | rgba[4 * k + 2]
        for k in range(32 * 32)]
at = 0
while at + 2 <= len(numbers):
    width, height = numbers[at], numbers[at + 1]
    if width == 32 and height == 32 and numbers[at + 2:at + 2 + 1024] == want:
        sys.exit(0)
    at += 2 + width * height
sys.exit(1)
PY
echo "ok: the window has the game's icon"
xdotool windowsize "$wid" 1000 600
expect_size 1000x600
expect_screen title-wide ""
xdotool windowsize "$wid" 1352 1014
expect_size 1352x1014

# The redraw that follows the resize is let finish first: the window shows
# the title at its size. Then the game's use of the processor is measured
# over 3 s: a game that polls instead of sleeping in the message wait uses a
# whole core (about 300 ticks in 3 s); a few dozen ticks are what a loaded
# machine adds to a sleeping one.
expect_screen title-again-size ""
before=$(cpu_ticks)
sleep 3
used=$(($(cpu_ticks) - before))
[ "$used" -le 30 ] || fail "waiting at the title used $used CPU ticks in 3 s"
echo "ok: waiting for a key used $used CPU ticks in 3 s"

xdotool key space
xdotool type --delay 40 'Äijä Öö'
expect_screen typed-name " Äijä Öö"
# Alt+1,3,2 on the keypad types ä.
xdotool key BackSpace
xdotool keydown Alt_L key KP_1 KP_3 KP_2 keyup Alt_L
expect_screen alt-code " Äijä Öä"

xdotool key alt+Return
expect_size 1920x1080
expect_screen fullscreen " Äijä Öä"
xdotool key alt+Return
expect_size 1352x1014
expect_screen window-again " Äijä Öä"

# Alt+F4 closes the window, by Windows' own way to do it.
xdotool key alt+F4
expect_clean_end "closing the window"

# --- The whole happy road, typed a line at a time; its last key ends it.
# After each line the window shows the screen the story shows there, so that
# the keys never outrun the game's queue of 15 on a busy machine.
start
expect_screen road-title ""
road=$(cat "$out/road.keys")
mapfile -t lines <<<"$road"
# Judged by the screen's colours alone: a screen of a few words has too few
# edges for the check's judgement of sharpness.
shows_colours() {
  local name=$1 keys=$2
  for _ in $(seq 150); do
    if import -window "$wid" "$out/$name.png" 2>/dev/null; then
      "$check" "$out/$name.png" "$keys" >"$out/$name.txt" 2>&1 || true
      grep -qx 'screen pixels in the wrong colour: 0' "$out/$name.txt" && return 0
    fi
    sleep 0.2
  done
  cat "$out/$name.txt" >&2
  fail "screen $name"
}
typed=
for ((i = 0; i < ${#lines[@]} - 1; i++)); do
  [ -z "${lines[i]}" ] || xdotool type --delay 30 "${lines[i]}"
  xdotool key Return
  typed+=${lines[i]}$'\n'
  shows_colours "road-$i" "$typed"
done
# The screen before the last line's keys, which lead through the end screens.
expect_screen road-last-scene "${road%$'\n'*}"$'\n'
xdotool type --delay 30 "${lines[${#lines[@]} - 1]}"
expect_clean_end "the happy road"

# --- Ctrl+Break ends the game.
start
expect_screen title-again ""
xdotool key ctrl+Pause
expect_clean_end "Ctrl+Break"

# --- Started full screen.
start --fullscreen
expect_size 1920x1080
expect_screen fullscreen-title ""
xdotool key ctrl+Scroll_Lock
expect_clean_end "Ctrl+Scroll Lock"
