#!/usr/bin/env bash
# Started without a terminal, under Xvfb with the desktop's terminal emulator: SHELL opens a
# terminal window whose tty is the program's, the file manager's window hides meanwhile and
# comes back when the program ends, and the terminal window is gone.
set -u
exe=$(realpath "$1")
out=${2:-/tmp/halcyon-window-terminal}
mkdir -p "$out"
for tool in Xvfb xdotool x-terminal-emulator; do
  command -v $tool >/dev/null || { echo "window terminal test skipped: $tool missing"; exit 0; }
done
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display
mkdir -p "$work/prog" "$work/c"
cp "$exe" "$work/prog/halcyon.exe"
ln -s "$(dirname "$exe")/helpers" "$work/prog/helpers"
cat >"$work/shell" <<'SH'
#!/bin/sh
{ echo "tty=$(tty)"; echo "term=$TERM"; if (: </dev/tty) 2>/dev/null; then echo ctty=yes; fi; } >"$RECORD"
sleep 2
SH
chmod +x "$work/shell"
sed "s|^SHELL=.*|SHELL=\"$work/shell\"|" "$(dirname "$exe")/HALCYON.CFG" >"$work/prog/HALCYON.CFG"
export XDG_DATA_HOME=$work/xdg HALCYON_DRIVES="C=$work/c" RECORD=$work/record.txt
unset HALCYON_TERMINAL
cd "$work/c"
"$work/prog/halcyon.exe" </dev/null >"$out/console.txt" 2>&1 &
app=$!
fail() { echo "$1"; cat "$out/console.txt"; kill $app 2>/dev/null; exit 1; }
visible() { xdotool search --onlyvisible --name "Kestrel Manager" 2>/dev/null | head -n1; }
win=""
for _ in $(seq 1 100); do win=$(visible); [ -n "$win" ] && break; sleep 0.2; done
[ -n "$win" ] || fail "no window appeared"
sleep 1
xdotool mousemove --window "$win" 560 449 click 1
for _ in $(seq 1 100); do [ -s "$work/record.txt" ] && break; sleep 0.1; done
[ -s "$work/record.txt" ] || fail "the shell did not start"
terminals=$(xdotool search --onlyvisible --class xterm 2>/dev/null | wc -l)
[ -z "$(visible)" ] || fail "the window stayed while the shell ran"
if command -v import >/dev/null; then import -window root "$out/terminal.png" 2>/dev/null; fi
back=""
for _ in $(seq 1 100); do back=$(visible); [ -n "$back" ] && break; sleep 0.1; done
[ -n "$back" ] || fail "the window did not come back"
sleep 0.5
left=$(xdotool search --onlyvisible --class xterm 2>/dev/null | wc -l)
cat "$work/record.txt"
grep -q "^tty=/dev/pts/" "$work/record.txt" || fail "the shell had no tty of its own"
grep -q "^ctty=yes" "$work/record.txt" || fail "the tty is not the shell's controlling terminal"
grep -q "^term=xterm" "$work/record.txt" || fail "the shell did not get the window's TERM"
[ "$terminals" -ge 1 ] || fail "no terminal window was seen"
[ "$left" -eq 0 ] || fail "the terminal window stayed open"
xdotool mousemove --window "$back" 60 468 click 1
for _ in $(seq 1 200); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "EXIT did not end the program"
echo "window terminal test passed"
