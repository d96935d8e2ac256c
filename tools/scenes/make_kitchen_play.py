#!/usr/bin/env python3
"""Writes the scripted visits of the kitchen and lounge (tests/fixtures/input/):

- kitchen_play.json: over to the lounge, the yellow disk into the record player and out
  again, then three marked instruments, the unmarked piano and the drum a second time;
- kitchen_hidden_first.json and kitchen_hidden_second.json, two short visits on a 960 x 540
  screen: the drum, the xylophone, the trumpet, the piano and the drum again on the first; the
  drum once more, the guitar and the tambourine (the fourth and fifth found, which unlock the
  cassette player) on the second.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from visit import Visit  # noqa: E402

WALL = 950  # pixel height of the wall near the ceiling, clear of everything tappable


def to_the_lounge(v, frame):
    # The view holds still until the first finger has come and gone: a tap on the bare wall.
    v.tap_pixel(frame - 20, [960, WALL])
    v.pan(frame, WALL, 1800, 100)
    v.pan(frame + 40, WALL, 1800, 100)


first = Visit()
to_the_lounge(first, 30)
first.drag(110, (11.35, 2.07), (12.3, -0.1))   # the yellow disk into the player
first.drag(240, (12.3, -0.17), (11.35, 2.0))   # and back onto its shelf
first.tap(320, (16.9, -2.75))                  # drum
first.tap(420, (14.6, -2.85))                  # xylophone
first.tap(520, (10.8, -2.95))                   # trumpet
first.tap(620, (17.0, -1.4))                   # piano: not in the hidden game
first.tap(720, (16.9, -2.75))                  # drum again: counted already
first.write("kitchen_play.json")

hidden = Visit(540)
to_the_lounge(hidden, 30)
for i, spot in enumerate(((16.9, -2.75), (14.6, -2.85), (10.8, -2.95), (17.0, -1.4), (16.9, -2.75))):
    hidden.tap(110 + 30 * i, spot)             # drum, xylophone, trumpet, piano, drum again
hidden.write("kitchen_hidden_first.json")

more = Visit(540)
to_the_lounge(more, 30)
more.tap(110, (16.9, -2.75))                   # drum, counted on the first visit
more.tap(140, (19.35, -1.15))                  # guitar
more.tap(170, (7.4, -2.85))                    # tambourine: the fifth
more.write("kitchen_hidden_second.json")
