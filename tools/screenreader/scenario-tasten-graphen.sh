# Graphs by keyboard alone: Proportionale Funktionen > Graphen zeichnen (the rule announced, two
# points of its graph pressed with the cursor), then Zuordnungsvorschrift von Graphen (the graph
# described by Alt+B, the factor typed, Return), the antiproportional rule mode likewise.
. "$here/lib.sh"
command_path f Down Right Down Down Down
key alt+k
key alt+n
m=$(texts | grep '^Funktionsvorschrift, Faktor' | cut -f2)
note "factor $m"
key Right
for _ in $(seq 1 "$m"); do key Up; done
key space
# the second point: back to the origin, which every such graph passes through
key Left
for _ in $(seq 1 "$m"); do key Down; done
key space
key alt+a
command_path f Down Right Down Down Down Down
key alt+k
key alt+g
key alt+b
# the factor as the pupil reads it from the two points heard: y over x of the second
faktor() { "$A11Y_PYTHON" "$here/a11y.py" tree 2>/dev/null | python3 -c '
import re, sys
t = sys.stdin.read()
t = re.sub(r"(\d+) Komma ((?:\d ?)+)", lambda m: m.group(1) + "." + m.group(2).replace(" ", ""), t)
m = re.findall(r"x ([\d.]+), y ([\d.]+)", t[t.rfind("Der Graph geht durch"):])
x, y = (float(v) for v in m[-1]) if m else (1, 0)
f = x * y if sys.argv[1] == "anti" else y / x
print(("%g" % f).replace(".", ","))' "$1"; }
f=$(faktor prop); note "factor $f"
typ "$f"
key Return
key alt+a
command_path f Down Down Right Down Down Down Down
key alt+k
key alt+g
key alt+b
f=$(faktor anti); note "factor $f"
typ "$f"
key Return
key alt+a
