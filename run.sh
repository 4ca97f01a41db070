#!/usr/bin/env bash
# Builds zorvic and starts it in a working folder of its own, where it keeps
# its chapter files, exchange files and reports: the folder given as the only
# argument, or ~/zorvic-charts. The folder is made when missing; the source
# tree is never used as one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd -P)"
work="$(realpath -m "${1:-$HOME/zorvic-charts}")"
case "$work/" in
  "$here/"*)
    echo "run.sh: $work lies inside the source tree; give a folder outside it" >&2
    exit 2
    ;;
esac
mkdir -p "$work"
"$here/tools/install_deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build"
echo "zorvic works in $work"
cd "$work"
exec "$here/build/bin/zorvic"
