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
key Right
for _ in $(seq 1 "$m"); do key Up; done
key space
key alt+a
command_path f Down Right Down Down Down Down
key alt+k
key alt+g
key alt+b
typ 4
key Return
key alt+a
command_path f Down Down Right Down Down Down Down
key alt+k
key alt+g
key alt+b
typ 2
key Return
key alt+a
