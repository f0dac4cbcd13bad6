#!/usr/bin/env bash
# Writes the default HALCYON.CFG next to halcyon.exe: $1 is the output path, HELPERS_DIR the
# folder of the helper programs built beside it, HELPERS_NAMED the folder the file names for
# them when that differs (an installation staged under DESTDIR). Only helpers that exist are named, so the
# program starts without the "Press any key to continue..." pause.
set -eu
out=$1
helpers=${HELPERS_DIR:-}
named=${HELPERS_NAMED:-$helpers}

# A value for HALCYON.CFG: the path when it is a file on this machine, else "none".
existing() {
  local path
  for path in "$@"; do
    if [ -n "$path" ] && [ -f "$path" ] && [[ "$path" != *'"'* ]]; then
      printf '%s' "$path"
      return
    fi
  done
  printf 'none'
}

# A path inside the helpers' folder as the configuration names it.
as_named() {
  local path
  path=$(cat)
  if [ -n "$helpers" ] && [[ "$path" == "$helpers"/* ]]; then path=$named${path#"$helpers"}; fi
  printf '%s' "$path"
}

helper() { existing "${helpers:+$helpers/$1}" | as_named; }

# The first program of the list found on the PATH, or nothing.
program() {
  local name
  for name in "$@"; do
    command -v "$name" 2>/dev/null | grep '^/' && return
  done
  return 0
}

shell=$(existing "${helpers:+$helpers/shell}" "${SHELL:-}" /bin/bash | as_named)

# A desktop program for a kind of file: the first of the list on the PATH, started through the
# helper "open" by a link named after it (helpers/with/NAME), so it gets host paths rather than
# the DOS names the file manager passes. Prints the link's path, or nothing.
opener() {
  local name
  [ -n "$helpers" ] && [ -f "$helpers/open" ] || return 0
  for name in "$@"; do
    if command -v "$name" >/dev/null 2>&1; then
      mkdir -p "$helpers/with"
      ln -sfn ../open "$helpers/with/$name"
      printf '%s' "$named/with/$name"
      return
    fi
  done
  return 0
}

viewer=$(opener feh eog ristretto gpicview display xdg-open)
player=$(opener mpv cvlc ffplay paplay aplay xdg-open)
movie=$(opener mpv vlc ffplay totem xdg-open)
reader=$(opener evince okular zathura mupdf atril qpdfview xdg-open)

# Extensions as the panels show them: the 8.3 name's, at most three letters (a long name's
# extension is cut to its first three: .jpeg is JPE, .flac FLA).
text_types="MD RST TEX C H CC CPP CXX HPP HH PY PL RB LUA SH JS TS GO RS JAV KT CS PHP SQL CSS HTM XML JSO YAM YML TOM CSV TSV CON MAK CMA DIF PAT"
picture_types="JPG JPE PNG GIF BMP PCX TIF ICO SVG PPM PGM XPM"
sound_types="WAV MP3 OGG OGA OPU FLA M4A AAC MID MOD VOC"
movie_types="MP4 MKV AVI MOV MPG MPE WMV OGV"
document_types="PDF PS EPS DJV"

{
cat <<'EOF'
# HALCYON.CFG - configuration of Kestrel Manager
#
# The program reads this file at start-up and again after OPTIONS; it never writes it.
# Keys stand at the very start of a line; letters may be in any case.
# A line starting with '#' is a comment (inside a list it ends the list).
# Any other line that starts with no key is ignored as well.
#
# ---------------------------------------------------------------------------------------
# Helper programs: KEY="command". The command is a full path (a host path such as
# /usr/bin/nano, or a DOS path such as C:\TOOLS\EDIT.EXE). The value "none" declares a
# helper as not installed and silences its warning at start-up. When a key appears twice,
# its first line counts.
# ---------------------------------------------------------------------------------------
#
# Zip unpacker (lists and extracts .ZIP) and zip packer.
EOF
echo "PKUNZIP=\"$(helper unzip)\""
echo "PKZIP=\"$(helper zip)\""
echo "#"
echo "# Packers and unpackers for .ARJ, .RAR and .LHA/.LZH archives."
echo "P_ARJ=\"$(helper arj)\""
echo "P_RAR=\"$(helper rar)\""
echo "P_LHA=\"$(helper lha)\""
echo "#"
echo "# Text editor (EDIT TEXT, OPTIONS) and hex editor (EDIT BINARY)."
echo "TEXT_EDIT=\"$(helper edit)\""
echo "HEX_EDIT=\"$(helper hex)\""
echo "#"
echo "# Volume label program (RELABEL) and disk formatter (FORMAT)."
echo "RELABEL=\"$(helper label)\""
echo "FORMAT=\"$(helper format)\""
echo "#"
echo "# Command interpreter started by SHELL."
echo "SHELL=\"$shell\""
cat <<'EOF'
#
# ---------------------------------------------------------------------------------------
# Settings: key=number; (the number ends at the semicolon). When a key appears twice, its
# last line counts.
# ---------------------------------------------------------------------------------------
#
# Separator between day, month and year in the panels' date column.
date_bchar='/'
#
# Largest number of entries one panel lists (read once, at start-up).
max_DIR_size=3000;
#
# Double-click window and the time a status message stays, in display frames (1/60 s).
Double_click_time=16;
status_delay=220;
#
# DELETE asks before deleting: 1 yes, 0 no.
ask_delete=1;
#
# Mark in ticked check boxes: 1 cross, 2 tick.
check_shape=1;
#
# Initial state of the FORMAT dialog's boxes: quick format, transfer system,
# unconditional format, bad cluster test (1 ticked, 0 not).
quick=0;
system=0;
unconditional=1;
check_bad_clusters=0;
#
# Long file names: 1 on (when the system offers them), 0 only 8.3 names.
win_long_names=1;
#
# Text viewer waits for the display's frame before each scroll step: 1 yes, 0 no.
smooth_scroll=1;
#
# Mouse sensitivity, horizontal and vertical.
xspeed=102;
yspeed=102;
#
# ---------------------------------------------------------------------------------------
# File types. A list starts with its header line and ends at the next line that starts
# with '#'; a header may appear again and its entries are added to the list.
#
# FILETYPES: one EXT=ACTION a line, the extension without the dot. The action is READ
# (the built-in viewer), TEXT_EDIT, HEX_EDIT, LIST_ZIP, LIST_ARJ, LIST_RAR, LIST_LHA, or
# the full path of a program, in double quotes when it holds blanks. An unquoted action
# ends at the first blank. The first entry of an extension counts.
# ---------------------------------------------------------------------------------------
FILETYPES:
TXT=READ
DOC=READ
ME=READ
1ST=READ
LOG=READ
NFO=READ
DIZ=READ
LST=READ
INI=TEXT_EDIT
CFG=TEXT_EDIT
BAT=TEXT_EDIT
BIN=HEX_EDIT
DAT=HEX_EDIT
ZIP=LIST_ZIP
ARJ=LIST_ARJ
RAR=LIST_RAR
LHA=LIST_LHA
LZH=LIST_LHA
EOF
for ext in $text_types; do echo "$ext=READ"; done
# A program's path in double quotes: it may hold blanks.
typed() { local program=$1 ext; shift; [ -n "$program" ] && for ext in "$@"; do echo "$ext=\"$program\""; done; return 0; }
typed "$viewer" $picture_types
typed "$player" $sound_types
typed "$movie" $movie_types
typed "$reader" $document_types
cat <<'EOF'
# end of FILETYPES
#
# ---------------------------------------------------------------------------------------
# SHOW and PLAY: one extension a line (one to three characters, without the dot). The
# SHOW and PLAY buttons start, for each selected file whose extension is listed here, the
# program that FILETYPES gives for that extension.
# ---------------------------------------------------------------------------------------
SHOW:
EOF
listed() { local program=$1 ext; shift; [ -n "$program" ] && for ext in "$@"; do echo "$ext"; done; return 0; }
listed "$viewer" $picture_types
listed "$reader" $document_types
echo "# end of SHOW"
echo "#"
echo "PLAY:"
listed "$player" $sound_types
listed "$movie" $movie_types
echo "# end of PLAY"
} > "$out.part"
mv "$out.part" "$out"
