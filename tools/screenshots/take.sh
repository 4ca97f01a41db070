#!/bin/sh
# Pictures of zorvic's windows on a virtual display, for looking at their
# layout: the real program's language question, then the main window in
# Russian and in English (at the start and with a sample person's chart),
# the sex window, the About box, the whole screen with them open, and the
# main window in Russian after a rectification of a sample person.
#   tools/screenshots/take.sh <build folder> [<picture folder>]
# The pictures (PNG) go to the picture folder, by default
# <build folder>/screenshots; they are not kept in the sources.
set -eu
build=$(cd "${1:?usage: $0 <build folder> [<picture folder>]}" && pwd)
folder=${2:-$build/screenshots}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
ninja -C "$build" zorvic window_pictures >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings and working files of these runs stay in the scratch folder.
cat >"$work/take" <<SCRIPT
set -eu
cd "$work"
export XDG_CONFIG_HOME="$work"
"$build/bin/zorvic" >/dev/null 2>&1 &
program=\$!
sleep 3
import -window root "$folder/language_question.png"
kill \$program
"$build/app/window_pictures" "$folder"
SCRIPT
xvfb-run -a -s "-screen 0 1366x768x24 -dpi 96" sh "$work/take"
ls "$folder"/*.png
