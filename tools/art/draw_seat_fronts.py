#!/usr/bin/env python3
"""Draws the seat fronts: the front edge of a chair's, a sofa's or a waiting seat's cushion,
drawn over the lap of a child sitting there, so her thighs go under it and her shins hang
below it (seen from the front she reads as sitting, not as standing on the seat). Each
picture's centre is the seat's top; it is 0.34 tall, from just above the folded thighs to
below the seat's own edge. Run from anywhere: python3 tools/art/draw_seat_fronts.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import Svg, dark, light  # noqa: E402

HEIGHT = 34


def front(path, width, colour, line=True, top=None):
    """A rounded cushion edge `width` pixels wide in `colour`, with a lighter band along its
    top as the seats themselves have; `line` is its outline (True: the colour's darker one)."""
    s = Svg(width, HEIGHT)
    s.rect(2, 2, width - 4, HEIGHT - 4, colour, line, rx=12)
    s.rect(8, 5, width - 16, 8, top or light(colour, 0.45), None, rx=4)
    s.save(path)


def main():
    # The bedroom's (and the kitchen's) chair: its seat slab's colours.
    front("bedroom/chair_front.svg", 108, "#6FBFB0", "#487C72", "#AFDBD3")
    # The lounge's sofa: one cushion's edge each seat.
    c = "#8FB8E8"
    front("kitchen/sofa_front.svg", 124, light(c, 0.35), dark(c))
    # The terminal's waiting seats: blue, teal, blue.
    for name, c in (("blue", "#7BA7D9"), ("teal", "#6FBFB0")):
        front("terminal/seat_front_%s.svg" % name, 114, light(c, 0.15))


if __name__ == "__main__":
    main()
