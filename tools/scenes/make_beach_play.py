#!/usr/bin/env python3
"""Writes the scripted visit of the beach (tests/fixtures/input/beach_play.json): the parasol
folded, the sand castle patted into shape, the beach hut opened and its swim ring laid on a towel, an ice cream from the cart
into the lifeguard's hand, the kite pulled past the end of its string and let go (it glides
back), then given to the lifeguard; over to the rack, Ravi onto a towel and into his trunks,
and the beach shower turned on.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from visit import BAR_CHILD_Y, BAR_BUTTON, Visit  # noqa: E402

SKY = 1000  # pixel height of the sky, clear of everything tappable
v = Visit()
v.tap_pixel(5, [960, SKY])                       # the view holds still until a first tap
v.tap(20, (-10.0, 1.1))                          # the parasol folds
v.tap(40, (-5.2, -2.75))                         # the sand castle is patted into shape
v.tap(60, (-16.4, -0.35))                        # the beach hut opens
v.drag(100, (-16.9, 0.14), (-11.3, -2.5))        # its swim ring onto the pink towel
v.pan(126, SKY, 1300, 950)                       # a little way along, to the ice-cream cart
v.drag(152, (-0.5, -0.65), (-13.6, -2.17))       # an ice cream into the lifeguard's hand
# The kite pulled towards the right, past the end of its string, held there, let go in the sky.
v.down(210, (-4.6, 2.45))
for i in range(1, 21):
    v.events.append({"frame": 210 + i, "touch": "move",
                     "world": [round(-4.6 + 7.6 * i / 20, 3), 2.45]})
v.events.append({"frame": 252, "touch": "up", "world": [3.0, 2.45]})
v.drag(300, (-4.6, 2.45), (-12.8, -2.17))        # the kite into the lifeguard's other hand
v.pan(360, SKY, 1800, 100)                       # over to the rack
v.pan(400, SKY, 1800, 100)
v.tap_pixel(450, BAR_BUTTON)                     # open the bar
v.drag(510, (12.6, BAR_CHILD_Y), (7.6, -1.54))         # Ravi onto the yellow towel
v.drag(600, (12.0, -1.29), (7.6, -1.2))          # the trunks from the rack onto Ravi
v.tap(680, (16.6, -0.35))                        # the beach shower runs
v.write("beach_play.json")
