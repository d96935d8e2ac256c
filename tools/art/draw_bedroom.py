#!/usr/bin/env python3
"""Draws the bedroom's pieces that come from code (the rest of assets/bedroom/ is drawn by
hand, see assets/ART.md): the hall seen through the open door. Flat shapes only, soft light
from stacked low-opacity shapes (the rasteriser draws a gradient in one colour).
Run from anywhere: python3 tools/art/draw_bedroom.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import CREAM, Svg, dark, light  # noqa: E402

B = "bedroom/"
WOOD = "#C99A6E"
HALL_WALL = "#F3DDBF"
MINT = "#A9D8C6"


def door_way():
    """The hall behind the door, in the door's opening (226 x 466, the leaf's frame): its
    wallpaper and wainscot in the bedroom's colours a shade deeper, the floor going away to
    a far wall, a runner on it, a lamp glowing on the wall and a little picture."""
    w, h = 226, 466
    s = Svg(w, h)
    floor_top = 330  # where the far wall meets the floor
    s.rect(3, 3, w - 6, h - 6, dark(HALL_WALL, 0.08), None, rx=4)
    # Stripes of the wallpaper, as in the room.
    for x in range(18, w - 6, 40):
        s.rect(x, 3, 14, floor_top - 3, light(HALL_WALL, 0.25), None)
    # The wainscot and its rail.
    s.rect(3, 250, w - 6, floor_top - 250, dark(MINT, 0.1), None)
    s.rect(3, 244, w - 6, 10, CREAM, dark(CREAM, 0.2), sw=2)
    # The floor: boards running away from the door, a runner down the middle.
    s.poly([(3, floor_top), (w - 3, floor_top), (w - 3, h - 3), (3, h - 3)], WOOD, None)
    for x0 in (30, 75, 113, 151, 196):
        s.line(113 + (x0 - 113) * 0.55, floor_top, x0 + (x0 - 113) * 0.6, h - 3,
               dark(WOOD, 0.18), 2)
    s.poly([(92, floor_top), (134, floor_top), (170, h - 3), (56, h - 3)], "#D9736B",
           dark("#D9736B", 0.3), sw=3)
    s.poly([(100, floor_top + 8), (126, floor_top + 8), (152, h - 12), (74, h - 12)],
           None, light("#D9736B", 0.4), sw=3)
    s.rect(3, floor_top - 6, w - 6, 8, dark(WOOD, 0.25), None)
    # A wall lamp with its glow.
    for r, o in ((74, 0.12), (52, 0.16), (32, 0.22)):
        s.circle(60, 120, r, "#FFF1C8", None, opacity=o)
    s.rect(52, 104, 16, 30, "#F6C95C", dark("#F6C95C"), sw=3, rx=6)
    s.rect(57, 132, 6, 14, "#A07A4A", None, rx=2)
    # A small framed picture: a sun over a hill.
    s.rect(132, 92, 64, 52, "#B97A4E", dark("#B97A4E"), sw=3, rx=4)
    s.rect(140, 100, 48, 36, "#CFEAF6", None)
    s.ellipse(164, 138, 30, 12, "#8CC77A", None)
    s.circle(174, 112, 7, "#F6C95C", None)
    # The opening's frame line, so the hall sits inside the door's casing.
    s.rect(3, 3, w - 6, h - 6, None, "#B9774B", sw=4, rx=4)
    s.save(B + "door_way.svg")


if __name__ == "__main__":
    door_way()
