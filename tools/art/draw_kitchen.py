#!/usr/bin/env python3
"""Draws the art of "1_kitchen & lounge" into assets/kitchen/ (see assets/ART.md for where
each piece goes). Run from anywhere: python3 tools/art/draw_kitchen.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from digits import draw_number  # noqa: E402
from svgkit import CREAM, WHITE, Svg, dark, light, mixc  # noqa: E402

K = "kitchen/"

# Palette shared with the bedroom.
TEAL, MINT, PINK, MUSTARD, CORAL, WOOD = "#6FBFB0", "#BFE6D6", "#F3B7B0", "#F2C14E", "#E8665A", "#D9A167"
LILAC, SKY, RED, GREEN = "#B9A3DB", "#7BA7D9", "#E8665A", "#8CC97A"


# ------------------------------------------------------------------------------------------
# Backgrounds (each 2000 x 1000: 20 x 10 world units, floor line at SVG y 650 = world -1.5)
# ------------------------------------------------------------------------------------------

def window(s, x0, y0, w, h, sky="#CFEAF2"):
    """A painted window with a sunny view, sill and frame."""
    s.rect(x0 - 26, y0 - 26, w + 52, h + 52, "#FFF8EC", "#D8C7AE", rx=10)
    g = s.vgrad("#BFE3F2", "#E6F5F7")
    s.rect(x0, y0, w, h, g, None)
    s.circle(x0 + w * 0.78, y0 + h * 0.22, 34, "#FBE3A0", None)
    for cx, cy, k in ((0.25, 0.2, 1.0), (0.55, 0.32, 0.7)):
        for dx, r in ((-30, 22), (0, 30), (30, 22)):
            s.circle(x0 + w * cx + dx * k, y0 + h * cy, r * k, WHITE, None, opacity=0.95)
    s.path("M%d %d Q%d %d %d %d Q%d %d %d %d L%d %d L%d %d Z" % (
        x0, y0 + h * 0.72, x0 + w * 0.3, y0 + h * 0.55, x0 + w * 0.55, y0 + h * 0.7,
        x0 + w * 0.8, y0 + h * 0.58, x0 + w, y0 + h * 0.68, x0 + w, y0 + h, x0, y0 + h),
        "#A9D88F", None)
    s.path("M%d %d Q%d %d %d %d L%d %d L%d %d Z" % (
        x0, y0 + h * 0.85, x0 + w * 0.5, y0 + h * 0.72, x0 + w, y0 + h * 0.86, x0 + w, y0 + h,
        x0, y0 + h), "#8CC97A", None)
    s.rect(x0 + w / 2 - 8, y0, 16, h, "#FFF8EC", "#D8C7AE", sw=3)
    s.rect(x0, y0 + h * 0.45 - 8, w, 16, "#FFF8EC", "#D8C7AE", sw=3)
    s.rect(x0 - 40, y0 + h + 14, w + 80, 22, "#FFF8EC", "#D8C7AE", rx=6)


def tiles(s, x0, y0, x1, y1, a, b, size=50):
    s.rect(x0, y0, x1 - x0, y1 - y0, a, None)
    row = 0
    for y in range(y0, y1, size):
        for i, x in enumerate(range(x0, x1, size)):
            if (i + row) % 2:
                s.rect(x + 3, y + 3, size - 6, size - 6, b, None, rx=6)
            else:
                s.rect(x + 3, y + 3, size - 6, size - 6, light(a, 0.35), None, rx=6)
        row += 1
    for x in range(x0, x1 + 1, size):
        s.line(x, y0, x, y1, "#E8DCC8", 3)
    for y in range(y0, y1 + 1, size):
        s.line(x0, y, x1, y, "#E8DCC8", 3)


def kitchen_bg():
    s = Svg(2000, 1000)
    s.rect(0, 0, 2000, 650, s.vgrad("#FDF3D6", "#F7E3BC"), None)
    # A soft diamond pattern on the wall.
    for y in range(70, 420, 80):
        for x in range((y // 80 % 2) * 50, 2000, 100):
            s.poly([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], "#F3D9A8", None, opacity=0.8)
    s.rect(0, 0, 2000, 34, "#FFF8EC", None)
    s.line(0, 34, 2000, 34, "#E9D6B5", 4)
    # Tiled splashback behind the counter, the stove and the fridge.
    tiles(s, 0, 420, 1200, 650, "#CFEBE0", "#FFFFFF")
    s.rect(0, 410, 1200, 12, "#9FD0C0", "#6E9E90", sw=3)
    s.rect(1196, 410, 12, 240, "#9FD0C0", "#6E9E90", sw=3)
    # Window over the sink.
    window(s, 330, 135, 300, 230)
    # Painted café curtain valance.
    s.path("M300 112 L660 112 L660 150 Q645 168 630 150 Q615 168 600 150 Q585 168 570 150 "
           "Q555 168 540 150 Q525 168 510 150 Q495 168 480 150 Q465 168 450 150 Q435 168 420 150 "
           "Q405 168 390 150 Q375 168 360 150 Q345 168 330 150 Q315 168 300 150 Z", PINK, True, sw=3)
    for x in range(315, 660, 30):
        s.circle(x, 128, 5, WHITE, None, opacity=0.9)
    s.rect(292, 104, 376, 10, "#C98F5E", True, sw=3, rx=5)
    # Dining corner: a wainscot like the lounge's.
    s.rect(1208, 470, 792, 180, "#F6E2C6", None)
    s.line(1208, 470, 2000, 470, "#E2C59E", 5)
    for x in range(1230, 2000, 110):
        s.rect(x, 500, 80, 120, "#F9EAD3", "#E6CDA8", sw=3, rx=6)
    # Skirting and floor: warm checker tiles.
    s.rect(0, 632, 2000, 22, "#E9D3B2", "#C9AE88", sw=3)
    s.rect(0, 654, 2000, 346, s.vgrad("#E9C89E", "#F3D7B0"), None)
    for j, y in enumerate(range(654, 1000, 58)):
        for i, x in enumerate(range(-60 + (j % 2) * 60, 2000, 120)):
            s.poly([(x, y), (x + 60, y), (x + 60, y + 58), (x, y + 58)], "#F8E5C6", None, opacity=0.75)
        s.line(0, y, 2000, y, "#D8B58A", 2, opacity=0.7)
    s.rect(1985, 640, 15, 360, "#C9AE88", None)
    # The doorway between the kitchen and the lounge: half a pillar on each side of the seam.
    s.rect(1968, 30, 40, 626, "#F6E7D2", "#D8C1A0", sw=4)
    s.save(K + "bg_left.svg")


def lounge_bg():
    s = Svg(2000, 1000)
    s.rect(0, 0, 2000, 650, s.vgrad("#E6EEF8", "#DCE6F3"), None)
    for x in range(0, 2000, 100):
        s.rect(x + 40, 34, 20, 440, "#D3DFEF", None, opacity=0.7)
    for y in range(90, 460, 90):
        for x in range((y // 90 % 2) * 50 + 25, 2000, 100):
            s.star(x, y, 8, "#F6E7A8", None, inner=0.5)
    s.rect(0, 0, 2000, 34, "#FFF8EC", None)
    s.line(0, 34, 2000, 34, "#D6DCE8", 4)
    # Wainscot.
    s.rect(0, 470, 2000, 180, "#F6E9D8", None)
    s.line(0, 470, 2000, 470, "#D9C6AE", 5)
    for x in range(30, 2000, 110):
        s.rect(x, 500, 80, 120, "#FAF1E4", "#E3D1B9", sw=3, rx=6)
    # Window with a view (curtains are separate sprites).
    window(s, 1520, 120, 360, 260)
    s.rect(1495, 88, 410, 10, "#C98F5E", True, sw=3, rx=5)
    s.circle(1490, 93, 12, "#E2AC74", True, sw=3)
    s.circle(1910, 93, 12, "#E2AC74", True, sw=3)
    # Skirting and a wooden floor like the bedroom's.
    s.rect(0, 632, 2000, 22, "#E9D3B2", "#C9AE88", sw=3)
    s.rect(0, 654, 2000, 346, s.vgrad("#C98E58", "#E3AE75"), None)
    for j, y in enumerate(range(654, 1000, 50)):
        s.line(0, y, 2000, y, "#B27A48", 3, opacity=0.6)
        for x in range(((j * 137) % 300) - 300, 2000, 300):
            s.line(x, y, x, y + 50, "#B27A48", 3, opacity=0.5)
    s.rect(0, 640, 15, 360, "#C9AE88", None)
    s.rect(-8, 30, 40, 626, "#F6E7D2", "#D8C1A0", sw=4)
    s.save(K + "bg_right.svg")


# ------------------------------------------------------------------------------------------
# Kitchen furniture
# ------------------------------------------------------------------------------------------

def fridge(open_):
    s = Svg(220, 420)
    s.shadow(110, 414, 104, 6)
    body = "#F4F8F8"
    s.rect(8, 6, 204, 402, body, "#9DB3B3", rx=24)
    if not open_:
        s.rect(18, 16, 184, 120, "#FBFDFD", "#A9BDBD", rx=16)
        s.rect(18, 146, 184, 252, "#FBFDFD", "#A9BDBD", rx=16)
        s.rect(170, 50, 14, 60, "#CFDCDC", "#8FA5A5", rx=7, sw=3)
        s.rect(170, 180, 14, 90, "#CFDCDC", "#8FA5A5", rx=7, sw=3)
        # Magnets and a child's drawing.
        s.rect(46, 190, 80, 64, WHITE, "#CFC6B6", sw=3, rx=4)
        s.circle(70, 215, 12, MUSTARD, None)
        s.path("M52 248 Q70 228 86 244 Q100 230 120 248 Z", GREEN, None)
        s.circle(86, 190, 7, CORAL)
        s.heart(60, 300, 16, PINK)
        s.star(110, 310, 13, MUSTARD)
        s.shine(30, 26, 10, 90)
        s.shine(30, 160, 10, 200)
    else:
        s.rect(18, 16, 156, 382, "#E8F3F5", "#A9BDBD", rx=14)
        s.rect(28, 26, 136, 362, s.vgrad("#F6FCFF", "#DCEFF4"), None, rx=10)
        for y in (112, 212, 312):
            s.rect(24, y, 144, 10, "#CFE7EE", "#93B8C2", sw=3, rx=4)
        s.rect(24, 352, 144, 40, "#D6ECF2", "#93B8C2", sw=3, rx=8)
        s.circle(96, 40, 12, "#FFF6C8", None, opacity=0.9)
        # The door, swung open, seen edge-on at the right.
        s.path("M176 12 L212 0 L212 420 L176 404 Z", "#FBFDFD", "#A9BDBD", sw=4)
        for y in (90, 190, 290):
            s.rect(182, y, 24, 8, "#CFE7EE", "#93B8C2", sw=2, rx=3)
    s.save(K + ("fridge_open.svg" if open_ else "fridge_closed.svg"))


def counter():
    s = Svg(400, 190)
    s.shadow(200, 184, 196, 6)
    s.rect(8, 30, 384, 152, "#8FCFC0", True, rx=8)
    for x0 in (18, 146, 274):
        s.rect(x0, 44, 108, 126, "#A8DCCF", True, rx=8, sw=3)
        s.circle(x0 + 54, 64, 6, CREAM, "#6E9E90", sw=3)
    s.rect(0, 10, 400, 26, s.vgrad("#F7F1E6", "#E6DCCB"), "#B5A78F", rx=8)
    # The sink basin, set into the worktop.
    s.rect(48, 14, 130, 14, "#C9D6DA", "#8FA3AA", rx=7, sw=3)
    s.shine(14, 14, 30, 5, 0.7)
    s.save(K + "counter.svg")


def faucet():
    s = Svg(70, 80)
    s.rect(20, 60, 30, 16, "#CFDCE2", "#7F959C", rx=5)
    s.path("M30 62 L30 22 Q30 8 44 8 L58 8 Q64 8 64 16 L64 22", None, "#7F959C", sw=14)
    s.path("M30 62 L30 22 Q30 8 44 8 L58 8 Q64 8 64 16 L64 22", None, "#DCE7EB", sw=8)
    s.circle(14, 50, 8, "#E8665A", True, sw=3)
    s.circle(56, 50, 8, SKY, True, sw=3)
    s.save(K + "faucet.svg")


def water_stream():
    s = Svg(24, 80)
    s.rect(6, 0, 12, 70, "#9ED3F0", None, rx=6, opacity=0.85)
    s.rect(9, 4, 4, 60, WHITE, None, rx=2, opacity=0.7)
    s.ellipse(12, 72, 11, 6, "#BFE3F7", None, opacity=0.9)
    s.save(K + "water_stream.svg")


def stove():
    s = Svg(220, 200)
    s.shadow(110, 194, 106, 6)
    s.rect(8, 22, 204, 170, "#F4EFE8", "#B7A892", rx=10)
    s.rect(4, 8, 212, 22, "#5D5A66", True, rx=6)
    for cx in (60, 160):
        s.ellipse(cx, 14, 34, 5, "#3E3C46", None)
    s.rect(20, 40, 180, 22, "#E7DFD3", "#B7A892", rx=6, sw=3)
    for cx in (48, 86, 134, 172):
        s.circle(cx, 51, 8, "#F2C14E", True, sw=3)
        s.line(cx, 45, cx, 51, "#8E7030", 3)
    s.rect(24, 72, 172, 106, "#E7DFD3", "#B7A892", rx=10)
    s.rect(44, 86, 132, 70, "#4D4A57", True, rx=10)
    s.rect(54, 94, 40, 8, WHITE, None, rx=4, opacity=0.35)
    s.rect(60, 76, 100, 8, "#CDBFA9", True, rx=4, sw=3)
    s.save(K + "stove.svg")


def stove_fire():
    s = Svg(220, 40)
    for cx in (60, 160):
        for dx, h in ((-20, 22), (-7, 30), (7, 30), (20, 22)):
            x = cx + dx
            s.path("M%d 36 Q%d %d %d %d Q%d %d %d 36 Z" % (x - 7, x - 8, 36 - h * 0.5, x, 36 - h,
                                                           x + 8, 36 - h * 0.5, x + 7),
                   "#6FB6F2", None, opacity=0.9)
            s.path("M%d 36 Q%d %d %d %d Q%d %d %d 36 Z" % (x - 4, x - 4, 36 - h * 0.3, x, 36 - h * 0.6,
                                                           x + 4, 36 - h * 0.3, x + 4),
                   "#D9F0FF", None, opacity=0.9)
    s.save(K + "stove_fire.svg")


def pan():
    s = Svg(170, 60)
    s.rect(100, 22, 66, 12, "#4D4A57", True, rx=6)
    s.path("M8 18 L112 18 L104 50 Q100 56 92 56 L28 56 Q20 56 16 50 Z", "#5D5A66", True)
    s.ellipse(60, 18, 52, 7, "#7C7986", True, sw=3)
    # Two eggs sunny side up.
    for cx in (40, 78):
        s.ellipse(cx, 16, 16, 5, WHITE, "#D8D1C4", sw=2)
        s.circle(cx, 15, 5, MUSTARD, None)
    s.save(K + "pan.svg")


def steam_puff():
    s = Svg(40, 40)
    for cx, cy, r in ((14, 24, 11), (24, 16, 12), (27, 27, 9)):
        s.circle(cx, cy, r, WHITE, None, opacity=0.8)
    s.save(K + "steam_puff.svg")


def hood():
    s = Svg(240, 130)
    s.rect(90, 0, 60, 50, "#E3E6EA", "#9AA2AA")
    s.path("M20 120 L60 46 L180 46 L220 120 Z", "#EEF1F4", "#9AA2AA")
    s.rect(10, 112, 220, 16, "#D5DADF", "#9AA2AA", rx=6)
    s.circle(190, 120, 4, "#F2C14E", None)
    s.save(K + "hood.svg")


def coffee_machine():
    s = Svg(110, 140)
    s.shadow(55, 136, 50, 4)
    s.rect(10, 8, 90, 36, CORAL, True, rx=12)
    s.rect(18, 40, 74, 70, "#F1E6D8", "#B7A892", rx=6)
    s.rect(10, 108, 90, 26, CORAL, True, rx=8)
    s.rect(24, 114, 62, 6, "#B84F45", None, rx=3)
    s.rect(42, 40, 26, 18, "#5D5A66", True, rx=4, sw=3)
    s.rect(50, 58, 10, 8, "#5D5A66", None)
    s.circle(80, 24, 9, MUSTARD, True, sw=3)
    s.circle(30, 24, 5, "#9BE37A", True, sw=2)
    s.shine(18, 12, 40, 6)
    s.save(K + "coffee_machine.svg")


def coffee_cup():
    s = Svg(50, 50)
    s.shadow(24, 46, 20, 3)
    s.path("M38 18 Q48 18 47 27 Q46 35 38 35", None, dark(PINK), sw=7)
    s.path("M38 18 Q48 18 47 27 Q46 35 38 35", None, PINK, sw=3)
    s.path("M6 12 L42 12 L38 42 Q38 46 33 46 L15 46 Q10 46 10 42 Z", PINK, True, sw=3)
    s.ellipse(24, 12, 18, 4, "#8A5A34", True, sw=2.5)
    s.curve("M18 6 Q14 0 18 -4 M28 6 Q24 0 28 -4", WHITE, 2.5, 0.8)
    s.heart(24, 30, 7, WHITE, None)
    s.save(K + "coffee_cup.svg")


def table(name, top, legs):
    s = Svg(300, 150)
    s.shadow(150, 144, 140, 6)
    for x in (28, 254):
        s.rect(x, 30, 18, 112, legs, True, rx=5)
    s.rect(40, 34, 220, 18, legs, True, rx=4)
    s.rect(4, 10, 292, 24, top, True, rx=8)
    s.line(16, 16, 284, 16, light(top, 0.5), 3)
    s.save(K + name)


def tablecloth():
    s = Svg(310, 70)
    s.path("M4 8 L306 8 L300 52 Q290 66 280 52 Q268 66 256 52 Q244 66 232 52 Q220 66 208 52 "
           "Q196 66 184 52 Q172 66 160 52 Q148 66 136 52 Q124 66 112 52 Q100 66 88 52 Q76 66 64 52 "
           "Q52 66 40 52 Q28 66 16 52 Q6 66 4 52 Z", "#FFF4F0", "#D9A6A0", sw=3)
    for x in range(24, 300, 48):
        s.rect(x, 16, 24, 24, "#F6B8B0", None, opacity=0.7, rx=3)
    s.save(K + "tablecloth.svg")


def sideboard():
    s = Svg(220, 110)
    s.shadow(110, 104, 104, 5)
    s.rect(14, 20, 192, 80, "#B9A3DB", True, rx=8)
    for x0 in (24, 114):
        s.rect(x0, 32, 82, 58, "#CDBBE8", True, rx=8, sw=3)
        s.circle(x0 + 41, 61, 6, CREAM, True, sw=3, base="#B9A3DB")
    s.rect(4, 6, 212, 18, "#E2AC74", True, rx=6)
    for x in (28, 186):
        s.rect(x, 98, 10, 10, "#8A5A34", None, rx=2)
    s.save(K + "sideboard.svg")


def boombox():
    s = Svg(160, 110)
    s.shadow(80, 106, 74, 4)
    s.path("M40 24 L40 10 Q40 4 46 4 L114 4 Q120 4 120 10 L120 24", None, "#4D4A57", sw=8)
    s.rect(6, 22, 148, 82, CORAL, True, rx=14)
    for cx in (38, 122):
        s.circle(cx, 66, 26, "#4D4A57", True, sw=3)
        s.circle(cx, 66, 16, "#6E6A7A", None)
        s.circle(cx, 66, 6, MUSTARD, None)
    s.rect(60, 44, 40, 28, "#FFF4E0", True, rx=5, sw=3)
    s.circle(72, 58, 5, "#4D4A57", None)
    s.circle(88, 58, 5, "#4D4A57", None)
    s.rect(60, 80, 40, 14, MUSTARD, True, rx=5, sw=3)
    s.poly([(76, 83), (76, 91), (84, 87)], "#4D4A57", None)
    for x in (24, 40, 120, 136):
        s.rect(x - 5, 30, 10, 6, "#FFE08A", None, rx=3)
    s.shine(14, 26, 50, 6)
    s.save(K + "boombox.svg")


# ------------------------------------------------------------------------------------------
# Food and kitchen things (loose items)
# ------------------------------------------------------------------------------------------

def food():
    s = Svg(60, 60)
    s.shadow(30, 56, 20, 3)
    s.path("M30 16 Q44 6 52 20 Q60 38 44 52 Q36 58 30 52 Q24 58 16 52 Q0 38 8 20 Q16 6 30 16 Z",
           "#E8483E", True)
    s.curve("M30 16 Q30 8 34 4", "#6B4226", 4)
    s.path("M33 9 Q44 2 48 10 Q40 14 33 9 Z", GREEN, True, sw=2)
    s.shine(14, 22, 7, 16, 0.5)
    s.save(K + "apple.svg")

    s = Svg(80, 50)
    s.shadow(40, 46, 30, 3)
    s.path("M8 12 Q20 40 46 40 Q66 40 74 24 Q70 22 66 26 Q56 32 44 30 Q24 28 14 8 Z",
           "#F7D64A", True, sw=3)
    s.path("M6 8 L14 6 L16 12 Z", "#6B4226", True, sw=2)
    s.save(K + "banana.svg")

    s = Svg(56, 70)
    s.shadow(28, 66, 18, 3)
    s.path("M28 12 Q38 12 38 26 Q50 36 48 50 Q46 64 28 64 Q10 64 8 50 Q6 36 18 26 Q18 12 28 12 Z",
           "#B6D65A", True)
    s.curve("M28 12 Q28 6 32 2", "#6B4226", 4)
    s.shine(16, 36, 6, 14, 0.5)
    s.save(K + "pear.svg")

    s = Svg(56, 56)
    s.shadow(28, 52, 20, 3)
    s.circle(28, 30, 22, "#F59A3A", True)
    s.path("M28 8 Q36 2 42 8 Q34 12 28 8 Z", GREEN, True, sw=2)
    for a in range(0, 360, 60):
        s.circle(28 + 12 * math.cos(math.radians(a)), 30 + 12 * math.sin(math.radians(a)), 1.6,
                 "#D47A22", None)
    s.shine(14, 20, 6, 12, 0.5)
    s.save(K + "orange.svg")

    s = Svg(80, 40)
    s.shadow(36, 36, 28, 3)
    s.path("M10 20 Q14 10 24 12 L70 18 Q76 20 70 24 L24 30 Q14 30 10 20 Z", "#F28C38", True, sw=3)
    for x in (30, 44, 58):
        s.line(x, 17, x + 2, 22, "#C96A22", 2)
    for dy in (-8, 0, 8):
        s.path("M10 20 Q0 %d -4 %d" % (20 + dy, 16 + dy), None, "#5FA85A", sw=4)
    s.save(K + "carrot.svg")

    s = Svg(50, 90)
    s.shadow(25, 86, 20, 3)
    s.path("M8 30 L16 14 L34 14 L42 30 L42 82 Q42 86 38 86 L12 86 Q8 86 8 82 Z", WHITE, "#A9B6C0")
    s.rect(16, 6, 18, 10, SKY, True, sw=3, rx=2)
    s.rect(8, 44, 34, 26, SKY, True, sw=3)
    s.path("M14 62 Q20 52 26 60 Q32 52 38 62 Z", WHITE, None)
    s.save(K + "milk.svg")

    s = Svg(70, 50)
    s.shadow(35, 46, 28, 3)
    s.path("M6 40 L6 24 L62 10 L64 40 Z", "#F7CF4A", True)
    s.path("M6 24 L62 10 L64 14 L8 28 Z", "#FBE07A", None)
    for cx, cy, r in ((20, 32, 5), (40, 28, 4), (52, 34, 3), (30, 22, 3)):
        s.circle(cx, cy, r, "#E0AE2E", None)
    s.save(K + "cheese.svg")

    s = Svg(50, 80)
    s.shadow(25, 76, 20, 3)
    s.rect(8, 14, 34, 62, "#F59A3A", True, rx=4)
    s.poly([(8, 14), (25, 4), (42, 14)], "#F7B864", True, sw=3)
    s.rect(30, 0, 5, 14, "#E8665A", None)
    s.circle(25, 46, 12, "#FBE07A", True, sw=2, base="#F59A3A")
    s.save(K + "juice.svg")

    s = Svg(80, 50)
    s.shadow(40, 46, 34, 3)
    s.rect(6, 22, 68, 22, "#D9B98C", True, rx=4)
    for cx in (18, 32, 46, 60):
        s.ellipse(cx, 20, 7, 9, "#FFF8EC", "#CFC3AE", sw=2)
    s.rect(6, 28, 68, 6, "#C9A574", None)
    s.save(K + "egg_box.svg")

    s = Svg(90, 56)
    s.shadow(45, 52, 38, 3)
    s.path("M8 44 Q4 18 26 12 Q45 4 64 12 Q86 18 82 44 Q82 50 76 50 L14 50 Q8 50 8 44 Z",
           "#E3A35E", True)
    for x in (28, 45, 62):
        s.curve("M%d 18 Q%d 26 %d 34" % (x, x + 6, x + 2), "#F7D6A8", 4)
    s.save(K + "bread.svg")

    s = Svg(56, 64)
    s.shadow(28, 60, 20, 3)
    s.path("M12 34 L44 34 L40 58 L16 58 Z", "#7BC4E0", True, sw=3)
    for x in (20, 28, 36):
        s.line(x, 36, x - 1, 56, "#5AA4C0", 2)
    s.path("M8 36 Q6 20 20 18 Q24 6 34 10 Q48 12 48 24 Q52 36 46 36 Z", "#F8B4C8", True, sw=3)
    for cx, cy, c in ((20, 26, MUSTARD), (30, 20, "#7BC4E0"), (38, 28, WHITE), (26, 32, "#9BE37A")):
        s.rect(cx - 3, cy - 1.5, 6, 3, c, None, rx=1.5)
    s.circle(32, 8, 6, "#E8483E", True, sw=2)
    s.save(K + "cupcake.svg")

    s = Svg(90, 70)
    s.shadow(42, 66, 32, 3)
    s.path("M66 30 Q84 26 84 14", None, dark(TEAL), sw=8)
    s.path("M66 30 Q84 26 84 14", None, TEAL, sw=4)
    s.path("M18 28 Q4 28 6 44 Q8 54 18 52", None, dark(TEAL), sw=8)
    s.path("M18 28 Q4 28 6 44 Q8 54 18 52", None, TEAL, sw=4)
    s.ellipse(42, 44, 28, 22, TEAL, True)
    s.rect(28, 18, 28, 8, "#5EA295", True, rx=4, sw=3)
    s.circle(42, 14, 5, MUSTARD, True, sw=2)
    s.heart(42, 46, 9, WHITE, None)
    s.save(K + "teapot.svg")

    for name, rim, spot in (("plate_pink.svg", PINK, "#E8858A"), ("plate_teal.svg", MINT, TEAL)):
        s = Svg(90, 30)
        s.shadow(45, 27, 40, 3)
        s.ellipse(45, 15, 42, 11, WHITE, "#C9BFAE")
        s.ellipse(45, 15, 30, 7, rim, None)
        for a in range(0, 360, 45):
            s.circle(45 + 36 * math.cos(math.radians(a)), 15 + 9 * math.sin(math.radians(a)), 2,
                     spot, None)
        s.save(K + name)

    s = Svg(56, 66)
    s.shadow(28, 62, 22, 3)
    s.rect(8, 20, 40, 42, "#F7B733", "#B9852A", rx=10)
    s.rect(10, 8, 36, 14, "#E8665A", True, rx=4, sw=3)
    s.path("M10 10 Q14 16 18 10 Q22 16 26 10 Q30 16 34 10 Q38 16 42 10 Q46 16 46 10", None,
           "#FFF4E0", sw=2)
    s.circle(28, 40, 10, "#FFE08A", None)
    s.save(K + "honey_jar.svg")

    s = Svg(50, 56)
    s.shadow(25, 52, 18, 3)
    s.path("M8 14 L42 14 L38 50 Q38 52 34 52 L16 52 Q12 52 12 50 Z", "#FFF4F7", "#C9AEB8", sw=3)
    s.rect(6, 8, 38, 8, "#F3B7B0", True, rx=4, sw=3)
    s.circle(25, 34, 8, "#E8858A", None)
    s.save(K + "yogurt.svg")


# ------------------------------------------------------------------------------------------
# Lounge furniture and toys
# ------------------------------------------------------------------------------------------

def sofa():
    s = Svg(420, 190)
    s.shadow(210, 184, 200, 7)
    c = "#8FB8E8"
    s.rect(30, 20, 360, 100, c, True, rx=30)
    for x0 in (44, 160, 276):
        s.rect(x0, 30, 100, 80, light(c, 0.25), True, rx=22, sw=3, base=c)
    s.rect(20, 104, 380, 56, c, True, rx=18)
    for x0 in (34, 148, 262):
        s.rect(x0, 96, 124, 30, light(c, 0.35), True, rx=14, sw=3, base=c)
    s.rect(0, 70, 54, 100, light(c, 0.1), True, rx=24, base=c)
    s.rect(366, 70, 54, 100, light(c, 0.1), True, rx=24, base=c)
    for x in (40, 370):
        s.rect(x, 160, 14, 24, "#8A5A34", None, rx=4)
    s.rect(182, 44, 60, 44, MUSTARD, True, rx=14, sw=3)
    s.star(212, 66, 12, WHITE, None)
    s.save(K + "sofa.svg")


def floor_lamp(on):
    s = Svg(140, 420)
    s.shadow(70, 414, 50, 5)
    s.rect(30, 398, 80, 16, "#C98F5E", True, rx=8)
    s.rect(64, 100, 12, 300, "#C98F5E", True, rx=6)
    shade = "#FFE08A" if on else "#F3B7B0"
    s.path("M30 104 L48 14 L92 14 L110 104 Z", shade, dark("#F3B7B0") if not on else "#C9A24A")
    for x in range(44, 100, 14):
        s.line(x + 4, 22, x + (x - 70) * 0.25 + 4, 98, WHITE, 3, opacity=0.4)
    if on:
        s.ellipse(70, 110, 26, 8, "#FFF6C8", None, opacity=0.9)
    s.save(K + ("floor_lamp_on.svg" if on else "floor_lamp_off.svg"))


def tv():
    s = Svg(260, 120)
    s.shadow(130, 114, 124, 5)
    s.rect(10, 10, 240, 100, "#E2AC74", True, rx=10)
    for x0 in (22, 136):
        s.rect(x0, 22, 102, 76, "#EDC08C", True, rx=8, sw=3, base="#E2AC74")
        s.circle(x0 + 51, 60, 6, CREAM, True, sw=3, base="#E2AC74")
    s.save(K + "tv_cabinet.svg")

    s = Svg(220, 160)
    s.rect(96, 130, 28, 22, "#6E6A7A", True, rx=4)
    s.rect(60, 148, 100, 10, "#6E6A7A", True, rx=5)
    s.rect(6, 6, 208, 130, "#4D4A57", True, rx=14)
    s.rect(18, 16, 184, 108, "#3A3944", None, rx=8)
    s.rect(28, 22, 60, 10, WHITE, None, rx=5, opacity=0.15)
    s.circle(196, 128, 3, "#9BE37A", None)
    s.save(K + "tv.svg")

    s = Svg(184, 108)
    s.rect(0, 0, 184, 108, s.vgrad("#9ED3F0", "#D8F0FA"), None, rx=8)
    s.circle(146, 28, 16, "#FBE07A", None)
    s.path("M0 80 Q40 60 80 76 Q120 58 184 78 L184 108 L0 108 Z", "#8CC97A", None)
    # A cartoon bunny hopping.
    s.ellipse(80, 70, 16, 14, WHITE, "#C9BFC9", sw=3)
    s.circle(96, 56, 11, WHITE, "#C9BFC9", sw=3)
    s.ellipse(92, 38, 4, 12, WHITE, "#C9BFC9", sw=2)
    s.ellipse(102, 38, 4, 12, WHITE, "#C9BFC9", sw=2)
    s.circle(100, 55, 2, "#3A2A20", None)
    s.circle(62, 70, 5, WHITE, "#C9BFC9", sw=2)
    for x, y in ((30, 20), (60, 30), (120, 16)):
        s.star(x, y, 5, WHITE, None)
    s.save(K + "tv_screen.svg")


def side_table():
    s = Svg(170, 120)
    s.shadow(85, 114, 76, 5)
    for x in (26, 132):
        s.rect(x, 20, 12, 94, "#C98B55", True, rx=4)
    s.rect(20, 56, 130, 12, "#D29A62", True, rx=4, sw=3)
    s.rect(4, 8, 162, 18, "#E2AC74", True, rx=6)
    s.save(K + "side_table.svg")


def record_player():
    s = Svg(170, 150)
    s.shadow(85, 146, 78, 4)
    body = "#2FA59A"
    s.rect(10, 6, 150, 138, body, True, rx=16)
    s.rect(22, 16, 126, 92, light(body, 0.15), True, rx=12, sw=3, base=body)
    s.circle(85, 60, 44, "#2F3A3A", True, sw=4)
    s.circle(85, 60, 6, "#9AA2AA", None)
    for x in range(30, 145, 12):
        s.line(x, 116, x, 134, dark(body, 0.2), 4)
    s.circle(140, 126, 7, MUSTARD, True, sw=3)
    s.circle(30, 126, 7, CORAL, True, sw=3)
    # The tone arm.
    s.curve("M150 22 L150 52 L122 84", "#D5DADF", 6)
    s.circle(150, 22, 7, "#D5DADF", "#8E98A2", sw=3)
    s.save(K + "record_player.svg")


DISKS = {"yellow": ("#F2C14E", "#E8665A"), "pink": ("#F3A7C0", "#7BA7D9"), "blue": ("#7BA7D9", "#F2C14E")}


def disks():
    for name, (label, mark) in DISKS.items():
        for playing in (False, True):
            s = Svg(90, 90)
            if playing:
                s.circle(45, 45, 43, "#FFF6C8", None, opacity=0.55)
                for a in (35, 215):
                    r = math.radians(a)
                    s.curve("M%s %s A40 40 0 0 1 %s %s" % (
                        45 + 40 * math.cos(r), 45 + 40 * math.sin(r),
                        45 + 40 * math.cos(r + 0.9), 45 + 40 * math.sin(r + 0.9)), WHITE, 4)
            s.circle(45, 45, 36, "#2B2B33", "#15151A", sw=3)
            for r in (30, 24):
                s.circle(45, 45, r, None, "#46464F", sw=2)
            s.circle(45, 45, 15, label if not playing else light(label, 0.25), True, sw=3, base=label)
            if playing:
                s.star(45, 45, 9, mark, None)
            else:
                s.circle(45, 45, 6, mark, None)
            s.circle(45, 45, 2.5, "#2B2B33", None)
            s.curve("M22 30 A28 28 0 0 1 36 18", WHITE, 3, 0.45)
            s.save(K + "disk_%s%s.svg" % (name, "_playing" if playing else ""))


def music_note():
    s = Svg(36, 40)
    s.ellipse(12, 32, 9, 7, "#7B5BC4", None)
    s.rect(18, 4, 4, 30, "#7B5BC4", None, rx=2)
    s.path("M20 4 Q32 6 32 16 Q28 10 20 12 Z", "#7B5BC4", None)
    s.save(K + "music_note.svg")


def dart_board():
    s = Svg(140, 140)
    s.circle(70, 70, 66, "#4D4A57", True)
    colours = ["#E8665A", "#FFF4E0"]
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians((i + 1) * 22.5)
        s.path("M70 70 L%s %s A56 56 0 0 1 %s %s Z" % (70 + 56 * math.cos(a0), 70 + 56 * math.sin(a0),
                                                       70 + 56 * math.cos(a1), 70 + 56 * math.sin(a1)),
               colours[i % 2], None)
    for r, c in ((40, "#8CC97A"), (34, "#FFF4E0"), (16, "#8CC97A"), (8, "#E8665A")):
        s.circle(70, 70, r, c, None if r != 40 else None)
    s.circle(70, 70, 56, None, "#3A3944", sw=3)
    s.save(K + "dart_board.svg")


def instruments():
    s = Svg(120, 110)
    s.shadow(60, 104, 54, 5)
    s.rect(12, 34, 96, 64, "#E8665A", True, rx=10)
    for x in range(20, 110, 18):
        s.path("M%d 38 L%d 94" % (x, x + 9), None, "#FFF4E0", sw=3)
    s.ellipse(60, 34, 50, 14, "#FFF8EC", "#C9BFAE")
    s.ellipse(60, 98, 50, 8, "#C94F45", True, sw=3)
    s.line(30, 4, 52, 30, "#C98F5E", 5)
    s.circle(30, 4, 5, "#FFF4E0", True, sw=2, base="#C98F5E")
    s.line(96, 8, 70, 30, "#C98F5E", 5)
    s.circle(96, 8, 5, "#FFF4E0", True, sw=2, base="#C98F5E")
    s.save(K + "drum.svg")

    s = Svg(180, 90)
    s.shadow(90, 84, 84, 5)
    s.poly([(8, 30), (172, 44), (172, 70), (8, 84)], "#C98F5E", True)
    bars = ["#E8665A", "#F59A3A", "#F2C14E", "#8CC97A", "#6FBFB0", "#7BA7D9", "#B9A3DB"]
    for i, c in enumerate(bars):
        x = 18 + i * 22
        h = 56 - i * 4
        s.rect(x, 56 - h / 2 - (6 - i) * 0.6, 18, h, c, True, rx=5, sw=3)
        s.circle(x + 9, 56 - h / 2 + 6, 2.5, WHITE, None)
    s.line(60, 10, 96, 40, "#8A5A34", 4)
    s.circle(60, 10, 7, "#F3B7B0", True, sw=3)
    s.save(K + "xylophone.svg")

    s = Svg(100, 210)
    s.shadow(50, 206, 40, 4)
    s.path("M30 204 L50 150 L70 204", None, "#6E6A7A", sw=5)
    s.rect(44, 10, 12, 96, "#8A5A34", True, rx=4)
    s.rect(38, 0, 24, 20, "#6B4226", True, rx=5, sw=3)
    for y in (4, 12):
        s.circle(36, y + 2, 3, MUSTARD, None)
        s.circle(64, y + 2, 3, MUSTARD, None)
    s.path("M50 96 Q20 92 20 120 Q20 136 30 142 Q14 154 18 174 Q24 196 50 196 Q76 196 82 174 "
           "Q86 154 70 142 Q80 136 80 120 Q80 92 50 96 Z", "#F59A3A", True)
    s.circle(50, 140, 12, "#6B4226", True, sw=3)
    s.rect(36, 168, 28, 8, "#6B4226", None, rx=3)
    for x in (46, 50, 54):
        s.line(x, 10, x, 170, "#FFF4E0", 1.2)
    s.save(K + "guitar.svg")

    s = Svg(150, 70)
    s.shadow(70, 66, 60, 3)
    gold, outline = "#F2C14E", "#A98736"
    s.path("M100 20 Q130 4 144 8 L144 56 Q130 60 100 44 Z", gold, outline)
    s.rect(20, 26, 84, 12, gold, outline, rx=6)
    s.rect(34, 38, 50, 10, gold, outline, rx=5, sw=3)
    for x in (48, 60, 72):
        s.rect(x, 12, 7, 16, light(gold, 0.2), outline, rx=3, sw=2.5)
    s.rect(4, 26, 20, 12, "#D9D2C4", "#8E877A", rx=4, sw=3)
    s.save(K + "trumpet.svg")

    s = Svg(90, 90)
    s.shadow(45, 86, 36, 3)
    s.circle(45, 45, 38, "#C98F5E", True)
    s.circle(45, 45, 28, "#FFF4E0", True, sw=3, base="#C98F5E")
    for a in range(0, 360, 60):
        r = math.radians(a)
        s.rect(45 + 33 * math.cos(r) - 6, 45 + 33 * math.sin(r) - 4, 12, 8, "#D5DADF", "#8E98A2",
               sw=2, rx=3)
    s.star(45, 45, 12, PINK, None)
    s.save(K + "tambourine.svg")

    s = Svg(190, 160)
    s.shadow(95, 154, 88, 5)
    s.rect(8, 20, 174, 80, "#E8665A", True, rx=14)
    s.rect(18, 50, 154, 46, WHITE, "#B9AEA0", sw=3, rx=4)
    for i in range(11):
        s.line(18 + 14 * i, 50, 18 + 14 * i, 96, "#C9BFAE", 2)
    for i in (0, 1, 3, 4, 5, 7, 8):
        s.rect(27 + 14 * i, 50, 9, 26, "#3A3944", None, rx=2)
    for x in (26, 160):
        s.rect(x - 6, 100, 12, 52, "#C94F45", True, rx=4)
    s.rect(40, 26, 110, 16, "#F3B7B0", True, rx=6, sw=3)
    for i, c in enumerate((MUSTARD, "#8CC97A", "#7BA7D9")):
        s.circle(64 + 30 * i, 34, 5, c, None)
    s.save(K + "toy_piano.svg")


def numbers():
    colours = [CORAL, "#F59A3A", "#8CC97A", "#6FBFB0", "#7BA7D9", "#B9A3DB"]
    for n in range(1, 7):
        s = Svg(80, 80)
        c = colours[n - 1]
        s.star(40, 42, 38, MUSTARD, True, inner=0.72, points=8)
        s.circle(40, 42, 26, c, True, sw=3)
        draw_number(s, str(n), 40, 42, 28, WHITE, 6)
        s.save(K + "number_%d.svg" % n)


def rug():
    s = Svg(440, 100)
    s.ellipse(220, 52, 214, 44, "#B9A3DB", True)
    s.ellipse(220, 52, 176, 34, "#FFF4E0", None)
    s.ellipse(220, 52, 136, 25, "#8FB8E8", None)
    s.ellipse(220, 52, 90, 16, "#FFF4E0", None)
    for a in range(0, 360, 20):
        r = math.radians(a)
        s.circle(220 + 196 * math.cos(r), 52 + 39 * math.sin(r), 4, WHITE, None)
    s.save(K + "rug.svg")


def plant():
    s = Svg(110, 180)
    s.shadow(55, 176, 40, 4)
    for a, l, c in ((-40, 80, "#6FAF5E"), (-15, 100, "#8CC97A"), (15, 96, "#7BBD6A"), (40, 78, "#8CC97A"),
                    (0, 110, "#6FAF5E")):
        r = math.radians(a - 90)
        x, y = 55 + l * math.cos(r), 120 + l * math.sin(r)
        s.path("M55 120 Q%s %s %s %s Q%s %s 55 120 Z" % (
            55 + l * 0.5 * math.cos(r) - 16, 120 + l * 0.5 * math.sin(r), x, y,
            55 + l * 0.5 * math.cos(r) + 16, 120 + l * 0.5 * math.sin(r)), c, True, sw=3)
    s.path("M24 116 L86 116 L78 172 Q76 176 70 176 L40 176 Q34 176 32 172 Z", CORAL, True)
    s.rect(20, 108, 70, 14, "#F08A7E", True, rx=5, sw=3, base=CORAL)
    s.save(K + "plant.svg")


def build():
    kitchen_bg()
    lounge_bg()
    fridge(False)
    fridge(True)
    counter()
    faucet()
    water_stream()
    stove()
    stove_fire()
    pan()
    steam_puff()
    hood()
    coffee_machine()
    coffee_cup()
    table("table.svg", "#E2AC74", "#C98B55")
    tablecloth()
    sideboard()
    boombox()
    food()
    sofa()
    floor_lamp(False)
    floor_lamp(True)
    tv()
    side_table()
    record_player()
    disks()
    music_note()
    dart_board()
    instruments()
    numbers()
    rug()
    plant()


if __name__ == "__main__":
    build()
