#!/usr/bin/env bash
# Plays the scenarios of this folder, or the harness's own, with Orca against a build, through
# the screen-reader harness beside the project (../shared/screenreader, README.md there), and
# copies what Orca said into ${OUT:-screenreader-results}/NAME.speech.txt (and .spoken.txt).
# usage, from the project's root:
#   NUMEROBIL=build/test/numerobil tools/screenreader/run.sh [DISPLAY] NAME...
# NAME is a scenario of this folder (tasten-punkte) or of the harness (percent2); HARNESS names
# the harness's folder where it is not ../shared/screenreader beside the project.
set -u
here=$(cd "$(dirname "$0")" && pwd)
harness=${HARNESS:-$here/../../../shared/screenreader}
[ -d "$harness" ] || { echo "no harness at $harness: set HARNESS"; exit 1; }
num=${1:-77}; shift || true
out=${OUT:-screenreader-results}
mkdir -p "$out"
for name in "$@"; do
  scenario=$here/scenario-$name.sh
  [ -f "$scenario" ] || scenario=$harness/scenario-$name.sh
  line=$(timeout 1500 "$harness/desktop.sh" "$num" -- "$harness/session.sh" "$scenario" | tail -n 1)
  work=${line#results in }
  cp "$work/speech.txt" "$out/$name.speech.txt"
  grep -v '^=== (focus' "$work/spoken.log" >"$out/$name.spoken.txt"
  [ -f "$work/tree.txt" ] && cp "$work/tree.txt" "$out/$name.tree.txt"
  echo "$name: $out/$name.speech.txt"
done
