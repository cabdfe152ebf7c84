# SPDX-FileCopyrightText: 2026 Ombrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The scale table of bench/run.sh, sourced by it (it uses its helpers): the
# program with 1, 10 and 50 browser windows on the welcome page beside a
# bare program with as many web views in a multiple-document area, each
# count alternating program and bare in one run. For each: the start to all
# loaded, PSS and its growth per extra window, wake-ups of the GUI thread
# and CPU of the tree idle with all open, the frame resized and its windows
# cascaded and tiled (time to settle, and the GUI thread's processor time
# for it), and for the program the pop-up blocker's tick over as many
# windows opened by a page's script; then how each grows from the first
# count to the others, the program's growth beside the bare's.
# Environment: SCALE_WINDOWS the counts ("1 10 50"), SCALE_ROUNDS runs of
# each, medians printed (1); IDLE_SECONDS and SETTLE_SECONDS as for the
# idle measurement.

SCALE_WINDOWS=${SCALE_WINDOWS:-1 10 50}
SCALE_ROUNDS=${SCALE_ROUNDS:-1}

# One run of a harness given as "command...", printing the fields
#   start pss anon wakeups cpu resize-wall resize-cpu cascade-wall
#   cascade-cpu tile-wall tile-cpu start-cpu
# (milliseconds, MB, per second, % of a core), or "nan" fields when it fails.
scale_once() {
  local out pid start loaded cpu wakeups pss anon
  out=$(mktemp)
  start=$(($(date +%s%N) / 1000000))
  "$@" >"$out" 2>/dev/null &
  pid=$!
  if ! wait_ready "$out" "$pid" 1800 || ! wait_quiet "$pid"; then
    stop_tree "$pid"; rm -f "$out"
    echo "nan nan nan nan nan nan nan nan nan nan nan nan"; return
  fi
  read -r cpu wakeups pss anon <<<"$(watch_idle "$pid")"
  stop_tree "$pid"
  loaded=$(awk '$1 == "loaded" { print $2 }' "$out")
  awk -v start="$((loaded - start))" -v pss="$pss $anon" -v idle="$wakeups $cpu" '
    { f[$1] = $2 " " $3 }
    END { split(f["startcpu"], c, " "); print start, pss, idle, f["resize"], f["cascade"], f["tile"], c[2] }' "$out"
  rm -f "$out"
}

# The medians of SCALE_ROUNDS runs, field by field.
scale_measure() {
  local results
  results=$(for _ in $(seq "$SCALE_ROUNDS"); do scale_once "$@"; done)
  for column in $(seq 12); do
    awk -v c="$column" '{ print $c }' <<<"$results" | median
  done | paste -sd' '
}

echo "Scale: 1 to many windows on the welcome page, program (in-process harness) beside a bare program"
echo "(web views as child windows of a multiple-document area, the first maximised); counts: $SCALE_WINDOWS;"
echo "medians of $SCALE_ROUNDS; idle watched $IDLE_SECONDS s; settle: to the last work before 300 ms of quiet."
FRAME=${FRAME:-1280x900}
declare -A program bare tick
for n in $SCALE_WINDOWS; do
  program[$n]=$(scale_measure "$BIN/bench_idle_ombrano" "$n" "$PAGE" 600 "$FRAME" --scale)
  bare[$n]=$(scale_measure "$BIN/bench_idle_bare" --views "$n" "$PAGE" 600 "$FRAME" --layout mdi --scale)
  tick[$n]=$("$BIN/bench_popups" "$n" 2>/dev/null | awk '$1 == "settled" { print $4, $5 }')
  [ -n "${tick[$n]}" ] || tick[$n]="nan nan"
done

# One row per figure: the program's value at each count beside the bare's.
row() {
  local label=$1 column=$2 format=$3 n o b line=""
  for n in $SCALE_WINDOWS; do
    o=$(awk -v c="$column" '{ print $c }' <<<"${program[$n]}")
    b=$(awk -v c="$column" '{ print $c }' <<<"${bare[$n]}")
    # shellcheck disable=SC2059 # the format is the row's number format
    line+=$(printf "  $format / $format" "$o" "$b")
  done
  printf '    %-30s%s\n' "$label" "$line"
}

# A figure's growth per window added, from each count to the next,
# program / bare.
per_window() {
  local label=$1 column=$2 previous="" n line="" o b
  for n in $SCALE_WINDOWS; do
    if [ -z "$previous" ]; then
      line+=$(printf '  %17s' "")
    else
      o=$(awk -v a="${program[$previous]}" -v b="${program[$n]}" -v c="$column" -v d=$((n - previous)) \
        'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.2f", (y[c] - x[c]) / d }')
      b=$(awk -v a="${bare[$previous]}" -v b="${bare[$n]}" -v c="$column" -v d=$((n - previous)) \
        'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.2f", (y[c] - x[c]) / d }')
      line+=$(printf '  %7s / %7s' "$o" "$b")
    fi
    previous=$n
  done
  printf '    %-30s%s\n' "$label" "$line"
}

header=""
for n in $SCALE_WINDOWS; do header+=$(printf '  %17s' "$n windows"); done
echo
printf '    %-30s%s\n' "program / bare" "$header"
row "start to all loaded, ms" 1 "%7.0f"
per_window "  per window added" 1
row "  GUI thread CPU, ms" 12 "%7.0f"
per_window "    per window added" 12
row "PSS of the tree, MB" 2 "%7.0f"
per_window "  per window added" 2
row "  anonymous, MB" 3 "%7.0f"
row "GUI wake-ups idle, /s" 4 "%7.1f"
row "CPU of the tree idle, %" 5 "%7.3f"
row "resize settles, ms" 6 "%7.1f"
row "  GUI thread CPU, ms" 7 "%7.2f"
per_window "    per window added" 7
row "cascade settles, ms" 8 "%7.1f"
row "  GUI thread CPU, ms" 9 "%7.2f"
per_window "    per window added" 9
row "tile settles, ms" 10 "%7.1f"
row "  GUI thread CPU, ms" 11 "%7.2f"
per_window "    per window added" 11
line=""
# shellcheck disable=SC2086 # the two figures of the tick, split
for n in $SCALE_WINDOWS; do line+=$(printf '  %7.3f / %7.3f' ${tick[$n]}); done
printf '    %-30s%s\n' "blocker tick: own / GUI, ms" "$line"
echo "    (the tick over as many pop-ups a page opened, and the program's first window: its own time /"
echo "     the GUI thread's until every page has answered; the bare has no blocker)"

# Growth from the first count to each other, the program's beside the bare's.
first=${SCALE_WINDOWS%% *}
echo
echo "  Growth from $first window(s), program / bare (x the figure at $first):"
growth() {
  local label=$1 column=$2 n line="" o b
  for n in $SCALE_WINDOWS; do
    [ "$n" = "$first" ] && continue
    o=$(awk -v a="${program[$first]}" -v b="${program[$n]}" -v c="$column" \
      'BEGIN { split(a, x, " "); split(b, y, " "); printf (x[c] > 0) ? "x%.2f" : "n/a", y[c] / x[c] }')
    b=$(awk -v a="${bare[$first]}" -v b="${bare[$n]}" -v c="$column" \
      'BEGIN { split(a, x, " "); split(b, y, " "); printf (x[c] > 0) ? "x%.2f" : "n/a", y[c] / x[c] }')
    line+=$(printf '  %3s: %7s / %-7s' "$n" "$o" "$b")
  done
  printf '    %-30s%s\n' "$label" "$line"
}
growth "start to all loaded" 1
growth "start, GUI thread CPU" 12
growth "PSS of the tree" 2
growth "GUI wake-ups idle" 4
growth "CPU of the tree idle" 5
growth "resize, GUI thread CPU" 7
growth "cascade, GUI thread CPU" 9
growth "tile, GUI thread CPU" 11
line=""
for n in $SCALE_WINDOWS; do
  [ "$n" = "$first" ] && continue
  line+=$(awk -v a="${tick[$first]}" -v b="${tick[$n]}" -v n="$n" \
    'BEGIN { split(a, x, " "); split(b, y, " "); printf "  %3s: %7s", n, (x[2] > 0) ? sprintf("x%.2f", y[2] / x[2]) : "n/a" }')
done
printf '    %-30s%s\n' "blocker tick, GUI thread" "$line"
echo
echo "  Restoring windows after a crash, beside the same windows opened afresh:"
"$BIN/bench_session" "${SESSION_WINDOWS:-20}" 2>/dev/null | grep '^restore' | sed 's/^/    /'
