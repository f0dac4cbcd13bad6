#!/usr/bin/env bash
# The real window host under Xvfb: the window opens, a screenshot is taken, EXIT is clicked
# with xdotool and the program says goodbye.
set -u
exe=$1
out=${2:-/tmp/halcyon-window-smoke}
mkdir -p "$out"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "window smoke test skipped: Xvfb or xdotool missing"; exit 0
fi
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display
work=$(mktemp -d)
export XDG_DATA_HOME=$work/xdg HALCYON_DRIVES="C=$work"
cd "$work"
"$exe" </dev/null >"$out/console.txt" 2>&1 &
app=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name "Kestrel Manager" 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { echo "no window appeared"; cat "$out/console.txt"; kill $app; exit 1; }
sleep 1
# CPU use while idle: a few percent of one core, never a busy loop.
t0=$(awk '{print $14+$15}' /proc/$app/stat); sleep 2; t1=$(awk '{print $14+$15}' /proc/$app/stat)
echo "idle CPU over 2 s: $(( (t1 - t0) / 2 ))% of one core"
if command -v import >/dev/null; then import -window "$win" "$out/window.png" 2>/dev/null; fi
xdotool mousemove --window "$win" 60 468 click 1
for _ in $(seq 1 200); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then echo "EXIT did not end the program"; kill $app; exit 1; fi
grep -q "Thank You for using Kestrel Manager." "$out/console.txt" || { echo "no farewell"; cat "$out/console.txt"; exit 1; }
[ $(( (t1 - t0) / 2 )) -le 25 ] || { echo "window host busy while idle"; exit 1; }
echo "window smoke test passed"
