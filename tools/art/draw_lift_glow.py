#!/usr/bin/env python3
"""Draws the glow behind a thing lifted by a tap (tap-to-lift): a soft warm disc built from
stacked low-opacity circles (the rasteriser drops fading gradients), brightest in the middle.

    python3 tools/art/draw_lift_glow.py      # writes assets/ui/lift_glow.svg
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZE = 200  # 2 x 2 world units; the game scales it to the lifted thing
RINGS = 12

def main():
    rings = []
    for i in range(RINGS):
        r = SIZE / 2 * (1 - i / RINGS)
        rings.append('<circle cx="%d" cy="%d" r="%.1f" fill="#FFD84A" fill-opacity="0.16"/>'
                     % (SIZE // 2, SIZE // 2, r))
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           % (SIZE, SIZE, SIZE, SIZE) + "\n".join(rings) + "\n</svg>\n")
    path = os.path.join(ROOT, "assets", "ui", "lift_glow.svg")
    with open(path, "w") as f:
        f.write(svg)
    print("draw_lift_glow: " + os.path.relpath(path, ROOT))

if __name__ == "__main__":
    main()
