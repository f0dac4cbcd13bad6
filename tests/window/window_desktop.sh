#!/usr/bin/env bash
# The window as a desktop user sizes it, under Xvfb with xdotool: at several window sizes a click
# on a window pixel reaches the picture pixel under it (the recording says which pixel), F11 and
# Alt+Enter switch full screen, and the recorded session replayed headless gives the screen the
# window showed.
set -u
exe=$1
out=${2:-/tmp/halcyon-window-desktop}
rm -rf "$out" && mkdir -p "$out"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v compare >/dev/null ||
   ! command -v xwininfo >/dev/null; then
  echo "window desktop test skipped: Xvfb, xdotool, xwininfo or imagemagick missing"; exit 0
fi
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 2000x1500x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display
fail() { echo "FAIL: $*"; [ -n "${app:-}" ] && kill "$app" 2>/dev/null; exit 1; }

mkdir -p "$work/c"
for name in alpha beta gamma delta epsilon zeta; do echo "$name" > "$work/c/$name.txt"; done
export XDG_DATA_HOME=$work/xdg XDG_CONFIG_HOME=$work/config HALCYON_DRIVES="C=$work/c"
cd "$work/c"
HALCYON_RECORD=$out/session.txt "$exe" </dev/null >"$out/console.txt" 2>&1 &
app=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name "Kestrel Manager" 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || fail "no window appeared"
sleep 1
title=$(xdotool getwindowname "$win")
[ "$title" = 'C:\ - Kestrel Manager' ] || fail "title is '$title'"

geometry() { xwininfo -id "$win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }

# Window size, then the picture pixel (x,y) clicked through window pixel
# offset + scale*(x,y) + k: the last window pixel of the picture pixel when k = scale-1.
n=0
while read -r w h scale ox oy k px py; do
  xdotool windowsize "$win" "$w" "$h"; sleep 0.7
  [ "$(geometry)" = "${w}x${h}" ] || fail "window is $(geometry), not ${w}x${h}"
  xdotool mousemove --window "$win" $((ox + scale * px + k)) $((oy + scale * py + k))
  sleep 0.3
  xdotool click 1; sleep 1
  n=$((n + 1))
  import -window "$win" "$out/size-$n-${w}x${h}.png" 2>/dev/null
  # The last move of the recording is the picture pixel the system saw.
  last=$(grep '^move' "$out/session.txt" | tail -n1)
  [ "$last" = "move $px $py" ] || fail "at ${w}x${h}: clicked ($px,$py), the system saw '$last'"
done <<'SIZES'
640 480 1 0 0 0 100 69
1280 960 2 0 0 1 100 81
1500 1100 2 110 70 0 120 93
1500 1100 2 110 70 1 120 105
1920 1500 3 0 30 2 639 117
SIZES

# Full screen and back, by F11 and by Alt+Enter: a desktop's window manager does it, so one
# takes over the window here.
xdotool windowsize "$win" 1280 960; sleep 0.7
wm_keys="F11 alt+Return"
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
  sleep 1.5
else
  echo "full screen not tested: no window manager (openbox) installed"; wm_keys=""
fi
for keys in $wm_keys; do
  xdotool key --window "$win" "$keys"; sleep 1
  [ "$(geometry)" = "2000x1500" ] || fail "$keys: full screen is $(geometry)"
  import -window root "$out/full-screen-$keys.png" 2>/dev/null
  xdotool key --window "$win" "$keys"; sleep 1
  [ "$(geometry)" = "1280x960" ] || fail "$keys: back from full screen is $(geometry)"
done
grep -q 'key F11\|0x' "$out/session.txt" && fail "the full-screen keys reached the system"

# The screen now, then the end of the session (SIGTERM closes the window as its close button).
sleep 2
import -window "$win" "$out/window-last.png" 2>/dev/null
kill -TERM "$app"
for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end"
app=""
tail -n1 "$out/session.txt" | grep -q '^shot session.png$' || fail "no shot at the end"

# The window at 1280x960 shows the picture at twice its size: sampled down it is the picture.
convert "$out/window-last.png" -sample 640x480 "$out/window-picture.png"
# Replayed where it was recorded, with the same drives; the shot lands there.
(HALCYON_VIDEO=headless HALCYON_SCRIPT=$out/session.txt "$exe" >"$out/replay.txt" 2>&1)
mv "$work/c/session.png" "$out/session.png" 2>/dev/null || fail "the replay wrote no shot"
# The free-space figures of the path lines change with the machine's disk: they are left out.
for f in window-picture session; do
  convert "$out/$f.png" -fill black -draw 'rectangle 150,20 300,32' \
    -draw 'rectangle 480,20 640,32' "$out/$f-compared.png"
done
diff=$(compare -metric AE "$out/window-picture-compared.png" "$out/session-compared.png" \
  "$out/difference.png" 2>&1)
[ "$diff" = 0 ] || fail "the replay differs from the window in $diff pixels"
echo "window desktop test passed"
