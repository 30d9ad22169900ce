# Geometry by keyboard: Geometrie > Spiegelungen, a new task, the set square shown (Alt+G) and
# moved and turned by keys, the compass shown (Tab to its button, Space), moved, turned, opened and its circle
# drawn with Space; then a mark placed with the drawing's cursor (Punkte zeichnen, Tab to the
# drawing, arrows, Space) and the check.
. "$here/lib.sh"
open_menu g
key Return
key alt+n
key alt+g
key Right
key shift+Down
key ctrl+Left
key ctrl+shift+Left
tab_until 'push button|Zirkel*' Tab 20
key space
key shift+Right
key ctrl+shift+Left
key ctrl+Up
key space
tab_until 'push button|Punkte zeichnen*' Tab 20
key space
tab_until 'canvas|Zeichnung, Zeiger*' Tab 20
key shift+Right
key shift+Down
key space
key alt+p
key alt+a
