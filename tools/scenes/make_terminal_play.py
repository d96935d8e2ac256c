#!/usr/bin/env python3
"""Writes tests/fixtures/input/terminal_play.json, one scripted visit of the terminal: a
suitcase weighed and taken off, a fish weighed, a suitcase picked up again while it was still
travelling onto the scale, then over to security: a bag through the x-ray belt, a backpack
with scissors in it sent back, and Lily through the body scanner and out again."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from visit import BAR_CHILD_Y, BAR_BUTTON, Visit  # noqa: E402

WALL = 950
v = Visit()
v.tap_pixel(5, [960, WALL])                     # the view holds still until a first tap
v.drag(20, (-1.9, -2.65), (-0.6, -1.2))          # the blue suitcase onto the luggage scale
v.drag(420, (-0.61, -1.23), (-2.5, -3.0))       # taken off once the needle is out
v.drag(500, (-10.15, -1.7), (-11.2, 0.0))         # a fish onto the fish scale
# The red suitcase let go beside the scale's spot, and caught again while it slides there.
v.drag(880, (-6.2, -2.75), (-0.1, -1.1))
v.drag(907, (-0.1, -1.1), (-3.0, -3.4))
v.pan(960, WALL, 1800, 100)                     # over to security
v.pan(1000, WALL, 1800, 100)
v.drag(1040, (7.2, -2.9), (8.3, -0.5))          # the yellow bag onto the x-ray belt
v.drag(1360, (4.2, -2.75), (8.3, -0.5))          # the backpack with scissors in it
v.tap_pixel(1700, BAR_BUTTON)                   # open the bar
v.drag(1760, (6.6, BAR_CHILD_Y), (15.8, -0.6))        # Lily into the body scanner
v.drag(1900, (15.8, -0.6), (14.0, -3.0))        # and out again
v.write("terminal_play.json")
