#!/usr/bin/env bash
# Start-up time and peak memory of the program beside a bare Qt Widgets window, and the length
# of the intro window's loading animation, on an X server of its own (Xvfb, 1024x768x24).
#   bench/startup/run.sh <build dir> [rounds]
# The build dir must hold a Release build with the targets Solidos, bare_window, startup_probe,
# startup_stages, startup_parts and animation_bench; this script builds nothing.
set -euo pipefail

if (($# < 1)); then
  echo "usage: $0 <build dir> [rounds]" >&2
  exit 2
fi
build=$(realpath "$1")
rounds=${2:-20}
program=$build/app/Solidos
bare=$build/bench/startup/bare_window
probe=$build/bench/startup/startup_probe
stages=$build/bench/startup/startup_stages
parts=$build/bench/startup/startup_parts
animation=$build/bench/startup/animation_bench
for file in "$program" "$bare" "$probe" "$stages" "$parts" "$animation"; do
  [[ -x $file ]] || { echo "missing $file: build it first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
stop() {
  if [[ -n $xvfb ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# A black root (-br), so that the probe can tell a painted window from an unpainted one; the
# server picks a free display number and writes it to the pipe.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.05
done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores"
echo "Qt: $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)," \
  "build type: $(grep -m1 '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt" | cut -d= -f2)"
echo "X server: Xvfb $DISPLAY 1024x768x24, rounds: $rounds"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# A run that fails leaves no line and is not counted; the messages say why.
run_bare() { "$probe" --name Bare -- "$bare" 2>>"$work/stderr" >>"$work/bare" || true; }
run_program() {
  "$probe" --name Quorvane -- "$program" 2>>"$work/stderr" >>"$work/program" || true
}

: >"$work/bare"
: >"$work/program"
# One warm-up of each, not counted: it fills the page and font caches.
"$probe" --name Bare -- "$bare" >/dev/null 2>>"$work/stderr" || true
"$probe" --name Quorvane -- "$program" >/dev/null 2>>"$work/stderr" || true
for round in $(seq "$rounds"); do
  if ((round % 2)); then run_bare; run_program; else run_program; run_bare; fi
done

# Reads lines "label<TAB>value[<TAB>value...]" and prints, for each label in the order first
# seen, "label<TAB>median<TAB>min<TAB>q1<TAB>q3<TAB>max" for every column of values.
statistics() {
  awk -F'\t' '
    {
      if (!($1 in count)) { order[++labels] = $1; columns[$1] = NF - 1 }
      ++count[$1]
      for (c = 2; c <= NF; ++c) value[$1, c, count[$1]] = $c
    }
    END {
      for (l = 1; l <= labels; ++l) {
        label = order[l]; n = count[label]; line = label
        for (c = 2; c <= columns[label] + 1; ++c) {
          for (i = 1; i <= n; ++i) v[i] = value[label, c, i]
          for (i = 2; i <= n; ++i)
            for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
          median = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
          line = line "\t" median "\t" v[1] "\t" v[int((n + 3) / 4)] "\t" v[int((3 * n + 3) / 4)] "\t" v[n]
        }
        print line
      }
    }'
}

# One figure of every counted run, leaving out unknowns (-1), as "figure, who<TAB>value".
figure() { sed -n "s/.*\\b$1=\\([0-9][0-9.]*\\).*/$1, $3\\t\\1/p" "$2"; }

for name in mapped_ms painted_ms cpu_ms runq_ms vmhwm_kb maxrss_kb; do
  figure "$name" "$work/bare" "bare window"
  figure "$name" "$work/program" Solidos
done | statistics >"$work/table"
median() { awk -F'\t' -v label="$1" '$1 == label { print $2 }' "$work/table"; }

echo
echo "runs counted: bare window $(wc -l <"$work/bare"), Solidos $(wc -l <"$work/program")"
awk -F'\t' 'BEGIN { printf "%-28s %10s %10s %10s %10s %10s\n", "figure", "median", "min", "q1", "q3", "max" }
  { printf "%-28s %10s %10s %10s %10s %10s\n", $1, $2, $3, $4, $5, $6 }' "$work/table"

echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v b="$(median "mapped_ms, bare window")" -v p="$(median "mapped_ms, Solidos")" \
  -v bp="$(median "painted_ms, bare window")" -v pp="$(median "painted_ms, Solidos")" \
  -v bc="$(median "cpu_ms, bare window")" -v pc="$(median "cpu_ms, Solidos")" \
  -v bm="$(median "vmhwm_kb, bare window")" -v pm="$(median "vmhwm_kb, Solidos")" 'BEGIN {
    ratio = p / b
    printf "start-up (mapped): %.1f ms vs %.1f ms = %.2fx the bare window (target 1.3x): %s\n",
      p, b, ratio, ratio <= 1.3 ? "met" : "MISSED"
    painted = pp / bp
    printf "start-up (painted): %.1f ms vs %.1f ms = %.2fx the bare window (target 1.3x): %s\n",
      pp, bp, painted, painted <= 1.3 ? "met" : "MISSED"
    printf "processor time to the mapping: %.1f ms vs %.1f ms = %.2fx the bare window\n",
      pc, bc, pc / bc
    extra = (pm - bm) / 1024
    printf "peak memory: %.1f MB vs %.1f MB = %+.1f MB over the bare window (target 15 MB): %s\n",
      pm / 1024, bm / 1024, extra, extra <= 15 ? "met" : "MISSED"
  }'

# Desktop calculators from Debian, where installed, started and probed the same way: "command
# window-title". Their medians stand beside the program's for scale, not as a target.
peers=(
  "xcalc Calculator"
  "galculator galculator"
  "speedcrunch SpeedCrunch"
  "qalculate-gtk Qalculate!"
  "gnome-calculator Calculator"
)
peer_rounds=$(((rounds + 1) / 2))
echo
echo "beside desktop calculators: medians over $peer_rounds runs each (after one warm-up)"
printf '  %-20s %10s %10s %10s\n' "program" "mapped" "painted" "peak"
for peer in "${peers[@]}"; do
  command=${peer%% *} title=${peer#* }
  if ! command -v "$command" >/dev/null; then
    printf '  %-20s not installed\n' "$command"
    continue
  fi
  : >"$work/peer"
  "$probe" --name "$title" -- "$command" >/dev/null 2>>"$work/stderr" || true
  for _ in $(seq "$peer_rounds"); do
    "$probe" --name "$title" -- "$command" 2>>"$work/stderr" >>"$work/peer" || true
  done
  for name in mapped_ms painted_ms vmhwm_kb; do figure "$name" "$work/peer" "$command"; done |
    statistics | awk -F'\t' -v who="$command" '
      { median[$1] = $2 }
      END {
        if (!length(median)) { printf "  %-20s no window came\n", who; exit }
        painted = ("painted_ms, " who) in median ? sprintf("%7.1f ms", median["painted_ms, " who]) : "    n/a   "
        printf "  %-20s %7.1f ms %s %7.1f MB\n", who, median["mapped_ms, " who], painted,
          median["vmhwm_kb, " who] / 1024
      }'
done
printf '  %-20s %7.1f ms %7.1f ms %7.1f MB\n' Solidos "$(median "mapped_ms, Solidos")" \
  "$(median "painted_ms, Solidos")" "$(awk -v kb="$(median "vmhwm_kb, Solidos")" 'BEGIN { print kb / 1024 }')"

echo
echo "where the program's start-up goes: medians over 5 runs of its entry with time stamps"
printf '  %-26s %10s %12s\n' "step" "since start" "processor"
for _ in 1 2 3 4 5; do
  "$probe" --name Quorvane --settle-ms 200 -- "$stages" 2>&1 >/dev/null |
    sed -n 's/^stage \(.*[^ ]\) \+\([0-9][0-9.]*\) ms, processor \+\([0-9][0-9.]*\) ms$/\1\t\2\t\3/p' || true
done | statistics | awk -F'\t' '{ printf "  %-26s %7.1f ms %9.1f ms\n", $1, $2, $7 }'

echo
echo "the same start-up piece by piece: processor time, medians over 5 runs"
for _ in 1 2 3 4 5; do
  "$parts" 2>>"$work/stderr" | sed -n 's/^ *\(.*[^ ]\) \+\([0-9][0-9.]*\) ms$/\1\t\2/p' || true
done | statistics | awk -F'\t' '{ printf "  %-44s %6.1f ms\n", $1, $2 }'

echo
echo "loading animation, timed inside the program (std::chrono around a click on \"Avançar\"):"
"$animation" 5 2>>"$work/stderr" || echo "  the animation could not be timed"

echo
echo "loading animation, from outside: xdotool clicks \"Avançar\" until the home window is mapped:"
for _ in 1 2 3; do
  # The button's centre: panel at (1, 2), button at (289, 536), 110 x 27.
  "$probe" --name Quorvane --settle-ms 500 --click 345,551 -- "$program" 2>>"$work/stderr" |
    sed -n 's/.*\(click_ms=[0-9.]*\) \(xdotool_ms=[0-9.]*\).*/  \1 (\2)/p' || true
done

if [[ -s $work/stderr ]]; then
  echo
  echo "messages from the programs (first lines):"
  sort "$work/stderr" | uniq -c | sort -rn | head -n 10
fi
