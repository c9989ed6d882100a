#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The README's commands for playing from a clone, run as the README writes
# them: every command of each code block marked "<!-- readme-test: clone -->"
# runs in a copy of the source tree (made as a clone would be, without build
# folders or git), where tools/play.sh builds the game in build-play/ as it
# does for a newcomer. A command plays far enough to show that the game
# starts in the language asked for and ends cleanly: a window on this X
# server (the script runs under tests/window/in-xvfb.sh), a terminal in a
# private tmux server, a pipe whose transcript must be the built game's. A
# marked command this script does not know how to run fails it, so a new one
# gets a test. play.sh's progress lines and its log on a failed build are
# checked too. With --build, only the copy is made and play.sh's first build
# run and checked (the test readme_play_build, which the build stage runs
# before the tests that wait for windows).
# Usage: readme-test.sh --build SOURCE-DIR OUTPUT-DIR
#        readme-test.sh SOURCE-DIR OUTPUT-DIR SHOT-CHECK REPLAY GAME
set -euo pipefail
build_only=false
if [ "${1:-}" = --build ]; then
  build_only=true
  shift
fi
source=$(cd "$1" && pwd)
out=$2
shot_check=${3:-}
replay=${4:-}
built_game=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
tree=$out/orvokki
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out/run"
mkdir -p "$out/run" "$tree"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- The marked blocks' commands, one a line.
mapfile -t commands < <(awk '
  /^<!-- readme-test: clone -->$/ { marked = 1; next }
  marked && /^$/ && !inblock { next }
  marked && /^    / { sub(/^    /, ""); print; inblock = 1; next }
  { marked = 0; inblock = 0 }' "$source/README.md")
[ ${#commands[@]} -gt 0 ] || fail "the README marks no block with <!-- readme-test: clone -->"

# --- The clone: the tree as it is, without build folders, git or node
# modules. build-play stays from the last run, so that play.sh builds only
# what changed; the files keep their times, so that make sees what did.
find "$tree" -mindepth 1 -maxdepth 1 ! -name build-play -exec rm -rf {} +
exclude=(--exclude=./.git --exclude='./build*' --exclude=node_modules --exclude=./Testing)
case $out/ in "$source"/*) exclude+=("--exclude=./${out#"$source"/}") ;; esac
tar -C "$source" "${exclude[@]}" -cf - . | tar -C "$tree" -xf -

unset ORVOKKI_LANGUAGE
# The window keeps its size and place for the next play: in a folder of this
# run's own, never in the home folder of whoever runs the tests, and afresh
# each time, so that every window opens as a newcomer's first one does.
rm -rf "$out/config"
export XDG_CONFIG_HOME=$out/config
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

# play.sh's own lines on standard error: the progress of its build.
not_progress() { grep -v '^Building the game in ' "$1" || true; }

# --- The first build, not on a terminal: plain progress lines, the last at
# 100 % (a build with nothing to do shows only the first), and nothing of the
# compiler's output.
status=0
(cd "$tree" && tools/play.sh --version) >"$out/run/build.out" 2>"$out/run/build.err" || status=$?
[ "$status" -eq 0 ] || fail "tools/play.sh --version: status $status: $(tail -20 "$out/run/build.err")"
grep -q '^orvokki [0-9]' "$out/run/build.out" || fail "tools/play.sh --version wrote $(head -3 "$out/run/build.out")"
[ -z "$(not_progress "$out/run/build.err")" ] ||
  fail "play.sh's build wrote more than its progress: $(not_progress "$out/run/build.err" | head -5)"
[ "$(wc -l <"$out/run/build.err")" -eq 1 ] || tail -1 "$out/run/build.err" | grep -q ': 100%$' ||
  fail "play.sh's progress ends with: $(tail -1 "$out/run/build.err")"
echo "ok: play.sh builds with progress lines alone: $(tr '\n' '|' <"$out/run/build.err")"
! $build_only || exit 0

# The language a command asks for.
language_of() {
  if [[ $1 =~ --language[[:space:]=]+([a-z]+) ]]; then
    echo "${BASH_REMATCH[1]}"
  elif [[ $1 =~ ORVOKKI_LANGUAGE=([a-z]+) ]]; then
    echo "${BASH_REMATCH[1]}"
  else
    echo fi
  fi
}
# Row ROW of the screen the story shows in LANGUAGE after KEYS, spaces trimmed.
story_row() {
  "$replay" --language "$1" --text "$3" | sed -n "s/^$2|//p" | sed 's/^ *//; s/ *$//'
}

# --- Windows: this X server, with a window manager for the focus.
. "$here/../window/x-session.sh"
wm=
tmux_socket=$out/run/tmux.socket
cleanup() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  tmux -S "$tmux_socket" kill-server 2>/dev/null || true
}
trap cleanup EXIT

# The game started by COMMAND shows its title in a window in its language,
# and ends with status 0 at Ctrl+Break, having written nothing but play.sh's
# progress.
play_in_window() {
  local command=$1 language
  language=$(language_of "$command")
  [ -n "$wm" ] || start_window_manager "$out/run/openbox.log"
  printf '#!/bin/sh\nexec "%s" --language %s "$@"\n' "$shot_check" "$language" >"$out/run/check"
  chmod +x "$out/run/check"
  check=$out/run/check
  (cd "$tree" && exec bash -c "$command") 2>"$out/run/stderr" &
  game=$!
  wid=$(find_game_window)
  [ -n "$wid" ] || fail "$command: no window appeared: $(tail -5 "$out/run/stderr")"
  [[ $command != *--fullscreen* ]] || expect_size 1920x1080
  expect_screen "window-$language" ""
  focus_game "$wid"
  xdotool key ctrl+Pause
  local status=0
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "$command: the game is still running 30 s after Ctrl+Break"
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || fail "$command: the game ended with status $status"
  [ -z "$(not_progress "$out/run/stderr")" ] || fail "$command: the game wrote: $(not_progress "$out/run/stderr")"
  echo "ok: $command: the window shows the title in '$language' and Ctrl+Break ends it with status 0"
}

# The game started by COMMAND in an 80 x 25 tmux pane shows its title in its
# language, goes on at a key, and Ctrl+\ ends it with status 0, the
# terminal's settings as they were.
play_in_tmux() {
  local command=$1 language title briefing
  language=$(language_of "$command")
  title=$(story_row "$language" 01 '' | sed 's/ *O R V O K K I.*//')
  briefing=$(story_row "$language" 01 x)
  local run=$out/run/tmux
  rm -rf "$run"
  mkdir -p "$run"
  printf '%s\n' "$command" >"$run/command"
  cat >"$run/run.sh" <<RUN
cd "$tree"
stty -g >"$run/stty.before"
bash -c "\$(cat "$run/command")"
echo \$? >"$run/status.new"
stty -g >"$run/stty.after"
mv "$run/status.new" "$run/status"
RUN
  tmx() { tmux -S "$tmux_socket" -f /dev/null "$@"; }
  tmx kill-server 2>/dev/null || true
  tmx new-session -d -x 80 -y 25 -s play \
    "env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 LC_ALL=C.UTF-8 bash --norc --noprofile $run/run.sh; sleep 600"
  pane_shows() {
    for _ in $(seq 300); do
      tmx capture-pane -p -t play | grep -qF -- "$1" && return 0
      [ ! -e "$run/status" ] || break
      sleep 0.1
    done
    tmx capture-pane -p -t play >&2
    fail "$command: the terminal never showed '$1'"
  }
  pane_shows "$title"
  tmx send-keys -t play -l x
  pane_shows "$briefing"
  tmx send-keys -t play 'C-\'
  for _ in $(seq 300); do [ -e "$run/status" ] && break; sleep 0.1; done
  [ -e "$run/status" ] || fail "$command: still running 30 s after Ctrl+\\"
  [ "$(cat "$run/status")" = 0 ] || fail "$command: ended with status $(cat "$run/status")"
  cmp -s "$run/stty.before" "$run/stty.after" || fail "$command: the terminal's settings differ afterwards"
  tmx kill-server 2>/dev/null || true
  echo "ok: $command: the terminal shows '$title', then '$briefing', and Ctrl+\\ ends it with status 0"
}

# COMMAND's standard output is what the built game writes for the same
# command line, and it ends with status 0.
same_as_game() {
  local command=$1 reference status=0
  reference=${command//tools\/play.sh/$built_game}
  (cd "$tree" && bash -c "$command") </dev/null >"$out/run/readme.out" 2>"$out/run/readme.err" || status=$?
  [ "$status" -eq 0 ] || fail "$command: status $status: $(tail -5 "$out/run/readme.err")"
  [ -z "$(not_progress "$out/run/readme.err")" ] || fail "$command: wrote $(not_progress "$out/run/readme.err")"
  (cd "$tree" && bash -c "$reference") </dev/null >"$out/run/game.out" 2>&1
  [ -s "$out/run/readme.out" ] || fail "$command wrote nothing"
  cmp -s "$out/run/game.out" "$out/run/readme.out" ||
    fail "$command writes otherwise than the game: $(diff "$out/run/game.out" "$out/run/readme.out" | head -5)"
  echo "ok: $command: $(wc -l <"$out/run/readme.out") lines, as the game writes them, status 0"
}

# COMMAND serves build-web/web (here a stand-in page) at the address the
# README gives after it, until it is stopped. Where that address is already
# taken on this machine, it cannot be run as written, and that is said.
serve_page() {
  local command=$1 url port status=0 server
  url=$(awk -v command="$command" '
    found && match($0, /http:\/\/(127\.0\.0\.1|localhost):[0-9]+\//) { print substr($0, RSTART, RLENGTH); exit }
    index($0, "    " command) == 1 { found = 1 }' "$source/README.md")
  [ -n "$url" ] || fail "$command: the README does not say which address to open after it"
  port=${url##*:}
  port=${port%/}
  # (A connection of an earlier run that is still closing does not count.)
  if ! python3 -c '
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1])))
s.listen()' "$port" 2>/dev/null; then
    echo "not run: $url is taken on this machine"
    return 0
  fi
  mkdir -p "$tree/build-web/web"
  echo "stand-in page $$" >"$tree/build-web/web/index.html"
  # A process group of its own, so that all of it stops however it is made.
  (cd "$tree" && exec setsid bash -c "$command") >"$out/run/server.out" 2>&1 &
  server=$!
  for _ in $(seq 300); do
    if ! kill -0 "$server" 2>/dev/null; then
      wait "$server" || status=$?
      fail "$command ended with status $status: $(tail -3 "$out/run/server.out")"
    fi
    # Straight to the server, past any proxy of the environment.
    if python3 -c '
import sys, urllib.request
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
sys.stdout.write(opener.open(sys.argv[1], timeout=5).read().decode())' \
      "$url" >"$out/run/served.html" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
  kill -- -"$server" 2>/dev/null || kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  grep -qx "stand-in page $$" "$out/run/served.html" || fail "$command: $url does not serve build-web/web/index.html"
  echo "ok: $command serves build-web/web at $url, as the README says to open"
}

for command in "${commands[@]}"; do
  echo "-- $command"
  case $command in
    "git clone <this repository> "*)
      # The clone itself, from this tree's repository where it is one.
      if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        rm -rf "$out/run/clone"
        mkdir "$out/run/clone"
        (cd "$out/run/clone" && bash -c "${command//<this repository>/$source} && test -x tools/play.sh") ||
          fail "$command: no clone with tools/play.sh"
        rm -rf "$out/run/clone"
        echo "ok: $command gives a clone with tools/play.sh"
      else
        echo "not run: $source is not a git repository (the rest runs in a copy of it)"
      fi
      ;;
    *tools/play.sh*--help* | *tools/play.sh*--version*) same_as_game "$command" ;;
    *"|"*tools/play.sh*) same_as_game "$command" ;;
    *tools/play.sh*--plain* | *tools/play.sh*--terminal*) play_in_tmux "$command" ;;
    tools/play.sh* | ORVOKKI_LANGUAGE=*tools/play.sh*) play_in_window "$command" ;;
    "emcmake cmake "*)
      # The page's build costs minutes of Emscripten: the browser test
      # (web_page) builds it, with these same two steps. Here: that the
      # line parses and that emcmake runs CMake.
      bash -n -c "$command" || fail "$command does not parse"
      emcmake cmake --version >"$out/run/emcmake.out" 2>&1 || fail "emcmake cannot run cmake: $(tail -3 "$out/run/emcmake.out")"
      echo "checked, not run: emcmake runs $(grep -m1 'cmake version' "$out/run/emcmake.out"); the browser test builds the page"
      ;;
    *build-web/web*) serve_page "$command" ;;
    *)
      fail "the README shows a command that $(basename "$0") cannot run yet: $command"
      ;;
  esac
done

# --- A build on a terminal: one line that changes as the build goes on,
# gone when the game starts. app/main.cpp made newer has the game compiled
# (past any compiler cache, so that the build lasts a while) and linked again.
touch "$tree/app/main.cpp"
run=$out/run/progress
rm -rf "$run"
mkdir -p "$run"
tmx() { tmux -S "$tmux_socket" -f /dev/null "$@"; }
tmx kill-server 2>/dev/null || true
tmx new-session -d -x 120 -y 25 -s play \
  "cd '$tree' && CCACHE_DISABLE=1 tools/play.sh --version; echo \$? >'$run/status'; sleep 600"
seen=
most=0
for _ in $(seq 600); do
  tmx capture-pane -p -t play >"$run/pane" 2>/dev/null || true
  lines=$(grep -c '^Building the game in ' "$run/pane" || true)
  [ "$lines" -le "$most" ] || most=$lines
  grep -q '^Building the game in build-play/: [0-9]*%' "$run/pane" && seen=yes
  [ ! -e "$run/status" ] || break
  sleep 0.05
done
[ -e "$run/status" ] || fail "play.sh on a terminal: still building 30 s later"
tmx capture-pane -p -t play >"$run/pane"
tmx kill-server 2>/dev/null || true
[ "$(cat "$run/status")" = 0 ] || fail "play.sh on a terminal ended with $(cat "$run/status"): $(cat "$run/pane")"
[ -n "$seen" ] || fail "play.sh on a terminal never showed its progress"
[ "$most" -le 1 ] || fail "play.sh on a terminal showed $most progress lines at once"
! grep -q '^Building the game in ' "$run/pane" || fail "play.sh left its progress line: $(cat "$run/pane")"
grep -q '^orvokki [0-9]' "$run/pane" || fail "play.sh on a terminal: $(cat "$run/pane")"
echo "ok: on a terminal, play.sh's progress is one changing line, gone when the game starts"

# --- A failed build: its log on standard error, and the game not started.
restore() { cp -p "$out/run/main.cpp" "$tree/app/main.cpp"; }
cp -p "$tree/app/main.cpp" "$out/run/main.cpp"
trap 'restore; cleanup' EXIT
echo '#error the build breaks here' >>"$tree/app/main.cpp"
status=0
(cd "$tree" && tools/play.sh --version) >"$out/run/broken.out" 2>"$out/run/broken.err" || status=$?
restore
[ "$status" -eq 1 ] || fail "a failed build: play.sh ended with status $status"
[ ! -s "$out/run/broken.out" ] || fail "a failed build started the game: $(head -3 "$out/run/broken.out")"
grep -q 'the build breaks here' "$out/run/broken.err" || fail "a failed build: the log is not shown"
grep -q '^The build failed; its output is above and in ' "$out/run/broken.err" ||
  fail "a failed build: $(tail -3 "$out/run/broken.err")"
echo "ok: a failed build shows its log and starts nothing"
