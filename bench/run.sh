#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ombrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every measurement against a bare web view program with the same engine
# flags, in the same run, and prints each figure beside its baseline: the
# cold start, and what the program costs while it idles (CPU of its whole
# process tree, wake-ups of its GUI thread, memory), three ways: under a
# virtual X server without a window manager, on a desktop (the same X server
# with openbox, where the program's frame and the bare view really open
# maximised), and offscreen. The ratios of the three are printed side by side
# at the end.
#
# Usage: bench/run.sh [build folder]
# Environment: RUNS cold starts of each program, alternating (9), ROUNDS of
# each idle measurement, medians printed (1), IDLE_SECONDS watched (10),
# SETTLE_SECONDS after a program has gone quiet (2), SIZE of both windows at
# the cold start without a window manager ("1280x900"), SCREEN of the virtual
# X servers ("1920x1080"), TIMELINE=1 prints the timeline of the last
# desktop start of each program, DETAIL=1 the memory of each process of each
# idle program; PASSES chooses among "xvfb desktop offscreen", ONLY_PASSES=1
# leaves out the tools' own measurements; HISTORY_PAGES the size of the
# history measured (100000). The scale table (bench/scale.sh: SCALE_WINDOWS,
# SCALE_ROUNDS) runs as a pass of its own, "scale", after the others unless
# PASSES names it or leaves it out.
set -euo pipefail
BUILD="$(cd "${1:-build}" && pwd)"
BIN="$BUILD/bin"
RUNS=${RUNS:-9}
SCREEN=${SCREEN:-1920x1080}
ROUNDS=${ROUNDS:-1}
IDLE_SECONDS=${IDLE_SECONDS:-10}
SETTLE_SECONDS=${SETTLE_SECONDS:-2}
SIZE=${SIZE:-1280x900}
PAGE="$BIN/SysFiles/Welcome.htm"

if [ "${2:-}" != "--pass" ]; then
  echo "Ombrano beside a bare web view program (same engine, same flags), in one run."
  RESULTS=$(mktemp -d)
  export RESULTS
  : >"$RESULTS/ratios"
  case " ${PASSES:-xvfb desktop offscreen} " in *" xvfb "*)
    xvfb-run -a -s "-screen 0 ${SCREEN}x24" env QT_QPA_PLATFORM=xcb "$0" "$BUILD" --pass "Xvfb (xcb), no window manager"
  esac
  case " ${PASSES:-xvfb desktop offscreen} " in *" desktop "*)
    xvfb-run -a -s "-screen 0 ${SCREEN}x24" env QT_QPA_PLATFORM=xcb DESKTOP=1 "$0" "$BUILD" --pass \
      "desktop: Xvfb (xcb) with openbox, both maximised"
  esac
  case " ${PASSES:-xvfb desktop offscreen} " in *" offscreen "*)
    env QT_QPA_PLATFORM=offscreen "$0" "$BUILD" --pass "offscreen"
  esac
  case " ${PASSES:-scale} " in *" scale "*)
    env QT_QPA_PLATFORM=offscreen "$0" "$BUILD" --pass scale
  esac
  [ -n "${ONLY_PASSES:-}" ] && { cat "$RESULTS/ratios"; exit 0; }
  echo
  echo "Ratios ombrano / bare, side by side (medians; start: to the start page loaded; PSS: idle on it, 1 window):"
  printf '  %-52s %-8s %-8s %s\n' "" "start" "PSS" "anonymous"
  awk -F'\t' '{ printf "  %-52s %-8s %-8s %s\n", $1, $2, $3, $4 }' "$RESULTS/ratios"
  rm -rf "$RESULTS"
  # The tools' own measurements, once, offscreen: each beside its reference
  # measured in the same run.
  echo
  echo "Password list cipher on a 1 MiB list, arithmetic form beside literal rotations:"
  "$BIN/bench_cipher"
  echo
  echo "Preencher on a served page of 1,000 fields, beside the per-name setter and a bare round trip:"
  QT_QPA_PLATFORM=offscreen "$BIN/bench_fill" 2>/dev/null
  echo
  echo "Pop-up blocker tick with the windows a served page opened by script, beside an empty event-loop turn:"
  QT_QPA_PLATFORM=offscreen "$BIN/bench_popups" "${POPUP_WINDOWS:-50}" 2>/dev/null | sed 's/^/  /'
  echo
  echo "Keeping the open windows: one write beside an empty event-loop turn; the restore beside the same windows opened afresh:"
  QT_QPA_PLATFORM=offscreen "$BIN/bench_session" "${SESSION_WINDOWS:-20}" 2>/dev/null | sed 's/^/  /'
  echo
  echo "The history of ${HISTORY_PAGES:-100000} pages: recording, searching and the window, each beside its baseline:"
  QT_QPA_PLATFORM=offscreen "$BIN/bench_history" "${HISTORY_PAGES:-100000}" 2>/dev/null
  exit 0
fi

nanos() { date +%s%N; }
median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

descendants() {
  local pid=$1 child
  echo "$pid"
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null || true); do
    descendants "$child"
  done
}

# "process/thread nanoseconds" for every thread of the tree: the time each
# has run, from the scheduler.
tree_runtimes() {
  local pid task ns rest
  for pid in $(descendants "$1"); do
    for task in /proc/"$pid"/task/*; do
      read -r ns rest <"$task/schedstat" 2>/dev/null && echo "$pid/${task##*/} $ns"
    done
  done
}

tree_nanos() { tree_runtimes "$1" | awk '{ n += $2 } END { printf "%.0f\n", n }'; }

# Proportional set size of the tree and its anonymous part, in MB. The
# file-backed part (the libraries) is shared with every other process that
# maps the same files, so it falls when another engine program runs: the
# anonymous part is the figure that compares like with like.
tree_pss() {
  local pid
  for pid in $(descendants "$1"); do
    awk '/^Pss:/ { p = $2 } /^Pss_Anon:/ { a = $2 } END { print p, a }' /proc/"$pid"/smaps_rollup 2>/dev/null || true
  done | awk '{ kb += $1; anon += $2 } END { printf "%.0f %.0f\n", kb / 1024, anon / 1024 }'
}

# Each process of the tree: its name, PSS, and the anonymous and file-backed
# parts of it, in MB.
tree_pss_detail() {
  local pid
  for pid in $(descendants "$1"); do
    awk -v name="$(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null | cut -c1-60)" '
      /^Pss:/ { p = $2 } /^Pss_Anon:/ { a = $2 } /^Pss_File:/ { f = $2 }
      END { printf "      %6.1f MB (anon %6.1f, file %6.1f)  %s\n", p / 1024, a / 1024, f / 1024, name }
    ' /proc/"$pid"/smaps_rollup 2>/dev/null || true
  done
}

# Context switches of the main (GUI) thread: each is a wake-up.
switches() {
  awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }' /proc/"$1"/task/"$1"/status \
    2>/dev/null || echo 0
}

# The engine's zygote processes fork the page renderers, so a grandchild of
# the program is a renderer.
has_renderer() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null || true); do
    [ -n "$(cat /proc/"$child"/task/*/children 2>/dev/null || true)" ] && return 0
  done
  return 1
}

# Waits until the tree has a page renderer and then uses less than 2 % of a
# core over half a second; at most 60 s.
wait_quiet() {
  local pid=$1 a b
  for _ in $(seq 120); do
    kill -0 "$pid" 2>/dev/null || return 1
    if has_renderer "$pid"; then
      a=$(tree_nanos "$pid"); sleep 0.5; b=$(tree_nanos "$pid")
      [ $((b - a)) -lt 10000000 ] && return 0
    else
      sleep 0.5
    fi
  done
  return 1
}

stop_tree() {
  local pid=$1 tree
  tree=$(descendants "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Engine processes that outlive their parent for a moment.
  for pid in $tree; do kill "$pid" 2>/dev/null || true; done
}

# Waits up to TENTHS tenths of a second for the program writing to OUT to
# print ready; fails if it has not, or has gone.
wait_ready() {
  local out=$1 pid=$2 tenths=$3
  for _ in $(seq "$tenths"); do
    grep -q ready "$out" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q ready "$out"
}

# Watches a tree that has gone quiet, SETTLE_SECONDS on for IDLE_SECONDS,
# and prints "cpu-percent wake-ups-per-second pss-MB anonymous-MB".
watch_idle() {
  local pid=$1 t0 t1 s0 s1 before after pss
  sleep "$SETTLE_SECONDS"
  before=$(tree_runtimes "$pid"); s0=$(switches "$pid"); t0=$(nanos)
  sleep "$IDLE_SECONDS"
  after=$(tree_runtimes "$pid"); s1=$(switches "$pid"); t1=$(nanos)
  pss=$(tree_pss "$pid")
  # Threads that appeared meanwhile count from 0.
  awk -v span=$((t1 - t0)) -v s0="$s0" -v s1="$s1" -v pss="$pss" '
    NR == FNR { start[$1] = $2; next }
    { used += $2 - start[$1] }
    END { printf "%.3f %.1f %s\n", 100 * used / span, (s1 - s0) / (span / 1e9), pss }
  ' <(echo "$before") <(echo "$after")
}

# Prints "cpu-percent wake-ups-per-second pss-MB anonymous-MB" for one
# program, given as "wait command...": wait is "ready" (the program prints
# ready when its pages are there), "quiet" (it prints nothing; wait till it
# goes quiet) or "loading" (it prints ready while its pages load; they never
# go quiet).
measure_once() {
  local how=$1 out pid figures
  shift
  out=$(mktemp)
  "$@" >"$out" 2>/dev/null &
  pid=$!
  if { [ "$how" != quiet ] && ! wait_ready "$out" "$pid" 600; } || { [ "$how" != loading ] && ! wait_quiet "$pid"; }; then
    stop_tree "$pid"; rm -f "$out"
    echo "nan nan nan nan"; return
  fi
  figures=$(watch_idle "$pid")
  if [ -n "${DETAIL:-}" ]; then
    echo "    the tree of $1:" >&2
    tree_pss_detail "$pid" >&2
  fi
  stop_tree "$pid"; rm -f "$out"
  echo "$figures"
}

# The medians of ROUNDS measurements.
measure() {
  local results
  results=$(for _ in $(seq "$ROUNDS"); do measure_once "$@"; done)
  for column in 1 2 3 4; do
    awk -v c="$column" '{ print $c }' <<<"$results" | median
  done | paste -sd' '
}

# A fresh user for the program a user starts: its settings, profile and
# cookies all under this home.
run_ombrano() {
  local home
  home="$SCRATCH/home-$(date +%s%N)/$(id -un)"
  mkdir -p "$home"
  exec env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" "$BIN/ombrano"
}

report() {
  local label=$1 o=$2 b=$3
  read -r oc ow op oa <<<"$o"
  read -r bc bw bp ba <<<"$b"
  awk -v l="$label" -v oc="$oc" -v ow="$ow" -v op="$op" -v oa="$oa" -v bc="$bc" -v bw="$bw" -v bp="$bp" -v ba="$ba" '
    function times(a, b) { return (b > 0) ? sprintf("x%.2f", a / b) : "n/a" }
    BEGIN {
      printf "  %s\n", l
      printf "    CPU of the tree   %7.3f %% of a core   bare %7.3f %%   %s\n", oc, bc, times(oc, bc)
      printf "    GUI wake-ups      %7.1f /s            bare %7.1f /s   %+.1f /s\n", ow, bw, ow - bw
      printf "    PSS of the tree   %7d MB            bare %7d MB   %s\n", op, bp, times(op, bp)
      printf "      anonymous       %7d MB            bare %7d MB   %s\n", oa, ba, times(oa, ba)
    }'
}

SCRATCH=$(mktemp -d)
# The engine may still write into a harness's temporary profile as it
# leaves, so that its own clean-up misses it: they all go with this folder.
export TMPDIR="$SCRATCH"
SERVER_PID=""
WM_PID=""
cleanup() {
  [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

# The scale table, offscreen: a pass of its own (bench/scale.sh).
if [ "$3" = scale ]; then
  echo
  echo "== scale, offscreen =="
  # shellcheck source=bench/scale.sh
  source "$(dirname "$0")/scale.sh"
  exit 0
fi

echo
echo "== $3 =="
if [ -n "${DESKTOP:-}" ]; then
  command -v openbox >/dev/null || { echo "openbox is missing (./dev.sh bench installs it)" >&2; exit 1; }
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  sleep 1
fi

millis() { echo $(( $(date +%s%N) / 1000000 )); }
# "LOADED EXIT": milliseconds from the start to the page loaded (the moment
# the program prints) and to the process gone.
time_once() {
  local start loaded end
  start=$(millis)
  loaded=$("$@" 2>/dev/null | awk '$1 == "loaded" { print $2 }')
  end=$(millis)
  if [ -z "$loaded" ]; then
    echo "$1 did not report its start page loaded" >&2
    return 1
  fi
  echo "$((loaded - start)) $((end - start))"
}

# "LOADED CPU": milliseconds from the start of the program a user starts,
# with a fresh HOME, to its start page loaded, and its main thread's own
# processor time until then, from its own timeline.
time_program_once() {
  local home start loaded cpu pid fifo=$SCRATCH/timeline-fifo timeline=$SCRATCH/timeline-ombrano
  home="$SCRATCH/home-$(date +%s%N)/$(id -un)"
  mkdir -p "$home"
  rm -f "$fifo"; mkfifo "$fifo"
  start=$(millis)
  # Started by the shell itself, as the bare view is: through env(1) the
  # program would pay for one more process started before it.
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$DESKTOP_CACHE" OMBRANO_TIMELINE=cpu "$BIN/ombrano" >"$fifo" 2>/dev/null &
  pid=$!
  # Read line by line as the program writes: it goes on running afterwards.
  loaded=""
  : >"$timeline"
  while IFS=' ' read -r word ms what; do
    [ "$word" = timeline ] || continue
    echo "$((ms - start)) $what" >>"$timeline"
    if [ "${what% \[cpu *}" = "page loaded" ]; then
      loaded=$ms
      cpu=${what##*\[cpu }
      cpu=${cpu%]}
      break
    fi
  done <"$fifo"
  stop_tree "$pid"
  if [ -z "$loaded" ]; then
    echo "ombrano did not report its start page loaded" >&2
    return 1
  fi
  echo "$((loaded - start)) $cpu"
}

# The same for the bare view, opened maximised.
time_bare_maximised_once() {
  local start loaded
  start=$(millis)
  loaded=$(XDG_CACHE_HOME="$DESKTOP_CACHE" OMBRANO_TIMELINE=cpu "$BIN/bench_start_bare" maximised 2>/dev/null |
    awk -v out="$SCRATCH/timeline-bare" -v s="$start" '$1 == "timeline" { print $2 - s, substr($0, index($0, $3)) > out }
                                                      $1 == "timeline" && $3 == "page" && $4 == "loaded" { cpu = $6 + 0 }
                                                      $1 == "loaded" { print $2, cpu }')
  [ -n "$loaded" ] || { echo "the bare view did not report its page loaded" >&2; return 1; }
  echo "$((${loaded% *} - start)) ${loaded#* }"
}

# The harnesses: column 1 to the page loaded, 2 to the process gone; the
# program a user starts and the bare view: 1 to the page loaded, 2 the main
# thread's own CPU until then.
nth_column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }'; }
start_ratio=""
if [ -n "${DESKTOP:-}" ]; then
  # Both programs share one cache folder, fresh for this run: the graphics
  # library keeps its compiled shaders there, which a user's second start
  # finds, and neither program may start with a cache the other lacks.
  DESKTOP_CACHE="$SCRATCH/cache"
  mkdir -p "$DESKTOP_CACHE"
  echo "Cold start to the start page loaded, both maximised by the window manager, $RUNS runs each, alternating"
  echo "(fresh settings and profile each time; one shared cache folder, so the first round of each warms it):"
  ombrano=(); bare=()
  for _ in $(seq "$RUNS"); do
    ombrano+=("$(time_program_once)") || exit 1
    bare+=("$(time_bare_maximised_once)") || exit 1
  done
  mo=$(nth_column 1 "${ombrano[@]}" | median)
  mb=$(nth_column 1 "${bare[@]}" | median)
  echo "    build/bin/ombrano ms: $(nth_column 1 "${ombrano[@]}" | tr '\n' ' ')median $mo"
  echo "    bare view         ms: $(nth_column 1 "${bare[@]}" | tr '\n' ' ')median $mb"
  start_ratio=$(awk -v a="$mo" -v b="$mb" 'BEGIN { printf "%.2f", a / b }')
  echo "    ratio ombrano / bare: $start_ratio"
  # The main thread's own processor time to the page loaded: the engine's
  # load waits on that thread, and a busy machine blurs it less than
  # the time on the clock.
  co=$(nth_column 2 "${ombrano[@]}" | median)
  cb=$(nth_column 2 "${bare[@]}" | median)
  echo "  the main thread's own CPU until then, ms: build/bin/ombrano $(nth_column 2 "${ombrano[@]}" | tr '\n' ' ')median $co;" \
       "bare $(nth_column 2 "${bare[@]}" | tr '\n' ' ')median $cb; ratio $(awk -v a="$co" -v b="$cb" 'BEGIN { printf "%.2f", a / b }')"
  if [ -n "${TIMELINE:-}" ]; then
    echo "  Timeline of the last start of build/bin/ombrano (ms from the start):"
    sed 's/^/    /' "$SCRATCH/timeline-ombrano"
    echo "  Timeline of the last start of the bare view:"
    sed 's/^/    /' "$SCRATCH/timeline-bare"
  fi
else
  echo "Cold start, both windows $SIZE, $RUNS runs each, alternating (harnesses):"
  ombrano=(); bare=()
  for _ in $(seq "$RUNS"); do
    ombrano+=("$(time_once "$BIN/bench_start_ombrano" "$SIZE")") || exit 1
    bare+=("$(time_once "$BIN/bench_start_bare" "$SIZE")") || exit 1
  done
  for what in "1 to the welcome page loaded" "2 to the process gone (the start and leaving)"; do
    c=${what%% *}
    mo=$(nth_column "$c" "${ombrano[@]}" | median)
    mb=$(nth_column "$c" "${bare[@]}" | median)
    echo "  ${what#* }:"
    echo "    ombrano ms: $(nth_column "$c" "${ombrano[@]}" | tr '\n' ' ') median $mo"
    echo "    bare    ms: $(nth_column "$c" "${bare[@]}" | tr '\n' ' ') median $mb"
    ratio=$(awk -v a="$mo" -v b="$mb" 'BEGIN { printf "%.2f", a / b }')
    echo "    ratio ombrano / bare: $ratio"
    [ "$c" = 1 ] && start_ratio=$ratio
  done
fi

# The bare views open at the size the program's frame takes here on its own,
# so that both show pages of like size.
FRAME=$("$BIN/bench_start_ombrano" --frame-size 2>/dev/null | tail -1)
echo
echo "Idle: watched ${IDLE_SECONDS} s once quiet plus ${SETTLE_SECONDS} s; medians of $ROUNDS;" \
     "bare views at the frame's own size, $FRAME:"

# On the desktop the bare views open maximised, as the program's frame does.
MAXIMISED=()
[ -n "${DESKTOP:-}" ] && MAXIMISED=(--maximised)
bare1=$(measure ready "$BIN/bench_idle_bare" 1 "$PAGE" 600 "$FRAME" "${MAXIMISED[@]}")
ombrano1=$(measure quiet run_ombrano)
report "1 window on the welcome page: build/bin/ombrano, fresh HOME" "$ombrano1" "$bare1"
if [ -n "${RESULTS:-}" ]; then
  pss_ratios=$(awk -v a="$ombrano1" -v b="$bare1" 'BEGIN {
    split(a, o, " "); split(b, r, " ")
    printf "%.2f\t%.2f", (r[3] > 0) ? o[3] / r[3] : 0, (r[4] > 0) ? o[4] / r[4] : 0 }')
  printf '%s\t%s\t%s\n' "$3" "$start_ratio" "$pss_ratios" >>"$RESULTS/ratios"
fi
report "10 windows on the welcome page: in-process harness" \
  "$(measure ready "$BIN/bench_idle_ombrano" 10 "$PAGE" 600 "$FRAME")" \
  "$(measure ready "$BIN/bench_idle_bare" 10 "$PAGE" 600 "$FRAME" "${MAXIMISED[@]}")"
report "1 window and the date and time window open: in-process harness (bare: 1 view, as above)" \
  "$(measure ready "$BIN/bench_idle_ombrano" 1 "$PAGE" 600 "$FRAME" --clock)" "$bare1"

coproc SERVER { exec "$BIN/bench_slow_server"; }
read -r PORT <&"${SERVER[0]}"
SLOW="http://127.0.0.1:$PORT/"
report "1 window loading a page that never ends (a line a second): in-process harness" \
  "$(measure loading "$BIN/bench_idle_ombrano" 1 "$SLOW" 600 "$FRAME" --loading)" \
  "$(measure loading "$BIN/bench_idle_bare" 1 "$SLOW" 600 "$FRAME" --loading "${MAXIMISED[@]}")"
