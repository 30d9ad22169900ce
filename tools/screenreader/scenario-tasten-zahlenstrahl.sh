# Number line by keyboard alone: Negative Zahlen > Zahlen am Zahlenstrahl (the number announced,
# the cursor moved there, Return places the arrow, Alt+P judges), then Addieren am Zahlenstrahl
# (Alt+N, the hop from the first number to the result with Return at both ends, Alt+P).
. "$here/lib.sh"
command_path n
key alt+n
t=$(texts | grep '^Zahl' | cut -f2); note "number $t"
n=$(python3 -c "print(round(float('$t')))")
if [ "$n" -lt 0 ]; then for _ in $(seq 1 $(( -n ))); do key Left; done
else for _ in $(seq 1 "$n"); do key Right; done; fi
key Return
key alt+p
key alt+a
command_path n Down Down Down
key alt+n
t=$(texts | grep '^Aufgabe' | cut -f2); note "task $t"
read -r a r <<<"$(python3 -c "
import re
t='$t'
m=re.fullmatch(r'(-?[\d.]+)([+-])\(?(-?[\d.]+)\)?', t)
a=float(m.group(1)); b=float(m.group(3)); r=a+b if m.group(2)=='+' else a-b
print(round(a), round(r))")"
if [ "$a" -lt 0 ]; then for _ in $(seq 1 $(( -a ))); do key Left; done
else for _ in $(seq 1 "$a"); do key Right; done; fi
key Return
d=$((r - a))
if [ "$d" -lt 0 ]; then for _ in $(seq 1 $(( -d ))); do key Left; done
else for _ in $(seq 1 "$d"); do key Right; done; fi
key Return
key alt+p
key alt+a
