#!/usr/bin/env python3
"""Writes tests/fixtures/input/island_play.json, one scripted visit of the island: the campfire
lit, the sand castle patted up twice, a shell put in the bucket, a coconut dropped from a
palm, then into the hut: the lantern lit, the chest opened and its map put on the shelf, Lily
onto the bed, and out again by the hut's back button, where a second coconut drops."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_island import HUT_BED_X, HUT_CHEST_X  # noqa: E402
from visit import BAR_CHILD_Y, BAR_BUTTON, BAR_BUTTON_RAISED, Visit  # noqa: E402

SKY = 950
# The hut's back button: fourth from the right along the bottom edge (shell_ui.location_overlay).
HUT_BACK = [1920 - 24 - 150 - 3 * 174 + 75, 24 + 75]

v = Visit()
v.tap_pixel(5, [960, SKY])                      # the view holds still until a first tap
v.tap(20, (-10.8, -1.6))                        # the campfire lit
v.tap(40, (-6.8, -2.05))                        # the sand castle patted up
v.tap(70, (-6.8, -2.05))                        # and up again
v.pan(100, SKY, 1500, 528)                      # along the beach
v.drag(140, (-8.9, -3.0), (-4.2, -2.0))         # a shell into the bucket
v.tap(180, (-1.9, 2.1))                         # a coconut from the palm by the hut
v.pan(220, SKY, 1500, 500)                      # on to the hut
v.tap(260, (4.5, -0.5))                         # in through the door
v.tap(540, (28.55, -0.6))                       # the lantern lit
v.tap(570, (HUT_CHEST_X, -1.6))                 # the chest opened
v.drag(600, (HUT_CHEST_X - 0.4, -1.2), (25.4, 2.0))  # its map onto the shelf
v.tap_pixel(640, BAR_BUTTON)                    # open the bar
v.drag(700, (20.4, BAR_CHILD_Y), (HUT_BED_X - 0.5, -0.45))  # Lily onto the bed
v.tap_pixel(760, BAR_BUTTON_RAISED)             # close the bar
v.tap_pixel(830, HUT_BACK)                      # out again, once the bar has closed
v.tap(1070, (-1.9, 2.1))                        # a second coconut
v.write("island_play.json")
