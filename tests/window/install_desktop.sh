#!/usr/bin/env bash
# cmake --install into a scratch prefix: the installed program finds its configuration and
# helpers there, starts from its menu entry without a terminal, and OPTIONS gives an ordinary
# user an own copy of HALCYON.CFG to edit, leaving the installed one as it was.
set -u
build=$1
out=${2:-/tmp/halcyon-install}
rm -rf "$out" && mkdir -p "$out"
work=$(mktemp -d)
chmod 755 "$work"
trap 'kill ${xvfb:-} 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$out/install.txt" 2>&1 || fail "install: $(cat "$out/install.txt")"
lib=$prefix/lib/kestrel-manager
for f in bin/kestrel-manager lib/kestrel-manager/halcyon.exe lib/kestrel-manager/HALCYON.CFG \
         lib/kestrel-manager/helpers/edit lib/kestrel-manager/helpers/shell \
         share/applications/kestrel-manager.desktop \
         share/icons/hicolor/128x128/apps/kestrel-manager.png; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
grep -q "^Exec=$prefix/bin/kestrel-manager$" "$prefix/share/applications/kestrel-manager.desktop" ||
  fail "menu entry: $(grep Exec "$prefix/share/applications/kestrel-manager.desktop")"
grep -q "^TEXT_EDIT=\"$lib/helpers/edit\"" "$lib/HALCYON.CFG" || fail "HALCYON.CFG names $(grep TEXT_EDIT "$lib/HALCYON.CFG")"
grep -q "$build" "$lib/HALCYON.CFG" && fail "HALCYON.CFG names the build folder"
"$prefix/bin/kestrel-manager" --version | grep -q '^Kestrel Manager [0-9]' || fail "--version"

# The installed program, headless, as a user without write access to it.
home=$work/home
mkdir -p "$home" "$work/c"
printf '#!/bin/sh\necho "# edited" >> "$1"\n' > "$work/editor"
chmod 755 "$work/editor"
chown -R 65534:65534 "$home" "$work/c" 2>/dev/null
cat > "$work/script" <<'SCRIPT'
wait 5
read 23 3 30
click 60 449
wait 5
SCRIPT
as_user=()
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # A private root (a chroot made under a 0700 directory) lets no other user reach the libraries.
  "${as_user[@]}" "$prefix/bin/kestrel-manager" --version >/dev/null 2>&1 || as_user=()
fi
(cd "$work/c" && env -i PATH=/usr/bin:/bin HOME="$home" EDITOR="$work/editor" \
   HALCYON_DRIVES="C=$work/c" HALCYON_VIDEO=headless HALCYON_SCRIPT="$work/script" \
   "${as_user[@]}" "$prefix/bin/kestrel-manager" >"$out/headless.txt" 2>&1)
grep -q "Reading configuration file:" "$out/headless.txt" || fail "no configuration read: $(cat "$out/headless.txt")"
grep -q "not found" "$out/headless.txt" && fail "helpers missing: $(cat "$out/headless.txt")"
user_copy=$home/.config/halcyon/HALCYON.CFG
if [ ${#as_user[@]} -gt 0 ] || [ "$(id -u)" != 0 ]; then
  [ -f "$user_copy" ] || fail "OPTIONS made no copy in $user_copy"
  tail -n1 "$user_copy" | grep -q '^# edited$' || fail "OPTIONS did not edit the user's copy"
  grep -q '# edited' "$lib/HALCYON.CFG" && fail "OPTIONS changed the installed file"
else
  echo "user copy not tested: running as root, and no other user can run the program here"
fi

# Started from the menu: no terminal, the window opens.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 800x600x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/kestrel-manager.desktop")
  (cd "$home" && DISPLAY=$display HOME="$home" XDG_DATA_HOME=$work/xdg HALCYON_DRIVES="C=$work/c" \
     setsid "$exec_line" </dev/null >"$out/menu.txt" 2>&1 &)
  win=""
  for _ in $(seq 1 50); do
    win=$(DISPLAY=$display xdotool search --name "Kestrel Manager" 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || fail "the menu entry opened no window: $(cat "$out/menu.txt")"
  sleep 1
  DISPLAY=$display import -window "$win" "$out/menu-window.png" 2>/dev/null
  DISPLAY=$display xdotool mousemove --window "$win" 60 468 click 1
  sleep 2
  grep -q "Thank You for using Kestrel Manager." "$out/menu.txt" || fail "no farewell from the menu start"
fi
echo "install test passed"
