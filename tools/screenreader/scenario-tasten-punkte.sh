# Coordinate window by keyboard alone: Funktionen > Koordinatensystem, a new system, a point
# (announced), the cursor moved there with the arrow keys and pressed with Space (the verdict),
# one press beside it (the wrong verdict names the point), then Negative Zahlen > Punkte im
# Koordinatensystem in the four quadrants, reached with Shift+arrows.
. "$here/lib.sh"
command_path f
key alt+k
key alt+p
x=$(texts | grep '^Punktkoordinaten, x' | cut -f2); y=$(texts | grep '^Punktkoordinaten, y' | cut -f2)
note "point $x $y"
for _ in $(seq 1 "$x"); do key Right; done
for _ in $(seq 1 "$y"); do key Up; done
key space
key Right
key space
key alt+a
command_path n Down Down
key alt+k
key alt+p
x=$(texts | grep '^Punktkoordinaten, x' | cut -f2); y=$(texts | grep '^Punktkoordinaten, y' | cut -f2)
note "point $x $y"
# from the origin in the middle: whole units, Shift for five
step() { local n=$1 plus=$2 minus=$3; local k
  if [ "$n" -lt 0 ]; then n=$(( -n )); k=$minus; else k=$plus; fi
  while [ "$n" -ge 5 ]; do key "shift+$k"; n=$((n - 5)); done
  for _ in $(seq 1 "$n"); do key "$k"; done; }
step "$x" Right Left
step "$y" Up Down
key Return
key alt+a
