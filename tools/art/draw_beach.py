#!/usr/bin/env python3
"""Draws the art of "4_beach" into assets/beach/ and the beach clothes of the children and the
lifeguard into assets/characters/: the sky, the sea and the sand, the parasol (open and
closed), the ice-cream cart and its ice creams, the beach hut (closed and open) with the
swimming things, the kite, buckets, spades, the beach ball, towels, the waves and the boat,
the beach shower, the sand castle, the gulls, the clothes rack and the hung beach clothes.

Run from anywhere: python3 tools/art/draw_beach.py"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import ROOT, WHITE, Svg, dark, light  # noqa: E402

B = "beach/"
C = "characters/"
SAND, SAND_DARK, FOAM = "#F6DDA4", "#E7C688", "#E9FAFB"
CORAL, MUSTARD, TEAL, PINK, SKY = "#E8665A", "#F2C14E", "#6FBFB0", "#F3A7C0", "#7BA7D9"
GREEN = "#7BBD6A"

HORIZON = 300   # SVG y of the horizon (world y +2.0)
SHORE = 640     # where the sea meets the sand (world y -1.4)


# ------------------------------------------------------------------------------------------
# Backgrounds: sky, sea and sand, the halves joining at world x 0
# ------------------------------------------------------------------------------------------

def seaside(s, seed):
    s.rect(0, 0, 2000, HORIZON, s.vgrad("#9FD8F2", "#E2F5FB"), None)
    # Far sea, getting lighter towards the shore, with soft glints.
    s.rect(0, HORIZON, 2000, SHORE - HORIZON, s.vgrad("#3F9FC0", "#7FD3E0"), None)
    s.rect(0, HORIZON - 3, 2000, 8, "#2F8CAE", None, opacity=0.6)
    for i in range(40):
        x = (i * 211 + seed * 97) % 2000
        y = HORIZON + 30 + (i * 53 + seed * 31) % (SHORE - HORIZON - 90)
        w = 30 + (i * 17) % 50
        s.rect(x, y, w, 5, WHITE, None, rx=2.5, opacity=0.35)
    # Wet sand, then dry sand with little specks and shells.
    s.path("M0 %d Q250 %d 500 %d T1000 %d T1500 %d T2000 %d L2000 %d L0 %d Z" % (
        SHORE - 6, SHORE - 20, SHORE - 6, SHORE - 6, SHORE - 6, SHORE - 6, SHORE + 60, SHORE + 60),
        "#E9CD8F", None)
    s.rect(0, SHORE + 40, 2000, 1000 - SHORE - 40, s.vgrad("#F4D99E", "#FBE9C2"), None)
    s.path("M0 %d Q250 %d 500 %d T1000 %d T1500 %d T2000 %d" % (
        SHORE + 44, SHORE + 30, SHORE + 44, SHORE + 44, SHORE + 44, SHORE + 44), None,
        "#E2C07F", sw=4)
    for i in range(120):
        x = (i * 173 + seed * 41) % 2000
        y = SHORE + 70 + (i * 67 + seed * 13) % (1000 - SHORE - 80)
        s.circle(x, y, 2 + i % 3, SAND_DARK, None, opacity=0.7)
    for i, (x, y) in enumerate(((260 + seed * 300, 900), (1320 - seed * 200, 780), (1760, 960))):
        shell_pic(s, x % 2000, y, 0.6 + 0.15 * (i % 2))


def clouds(s, where):
    for cx, cy, k in where:
        for dx, dy, r in ((-44, 6, 26), (-10, -10, 36), (30, 0, 30), (60, 10, 20)):
            s.circle(cx + dx * k, cy + dy * k, r * k, WHITE, None, opacity=0.95)
        s.rect(cx - 60 * k, cy + 4 * k, 130 * k, 26 * k, WHITE, None, rx=13 * k)


def shell_pic(s, x, y, k):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x - 16 * k, y, x - 14 * k, y - 26 * k, x, y - 28 * k, x + 14 * k, y - 26 * k, x + 16 * k, y),
        "#F7C4B8", True, sw=3)
    for dx in (-8, 0, 8):
        s.line(x, y - 2, x + dx * k, y - 22 * k, "#D9907F", 2)


def backgrounds():
    s = Svg(2000, 1000)
    seaside(s, 1)
    # The sun over the first view, its rays soft.
    for r, o in ((120, 0.18), (90, 0.3)):
        s.circle(600, 120, r, "#FFF2B8", None, opacity=o)
    s.circle(600, 120, 64, "#FFD86A", "#F0B84A", sw=5)
    clouds(s, ((220, 150, 0.9), (1050, 110, 1.1), (1750, 170, 0.9)))
    # A green headland far away.
    s.path("M0 %d Q120 %d 260 %d Q360 %d 460 %d Z" % (HORIZON, HORIZON - 90, HORIZON - 70,
                                                       HORIZON - 40, HORIZON), "#8CC97A", True)
    s.save(B + "bg_left.svg")

    s = Svg(2000, 1000)
    seaside(s, 2)
    clouds(s, ((300, 140, 0.9), (900, 80, 1.2), (1500, 160, 0.9)))
    # A lighthouse on a rock far out, and dunes with beach grass at the right end.
    s.path("M1500 %d Q1560 %d 1640 %d Q1700 %d 1760 %d Z" % (HORIZON + 4, HORIZON - 30, HORIZON - 34,
                                                              HORIZON - 20, HORIZON + 4), "#9AA6B0", True)
    s.poly([(1610, HORIZON - 32), (1620, HORIZON - 120), (1648, HORIZON - 120),
            (1658, HORIZON - 32)], WHITE, "#9AA6B0", sw=3)
    for y in (HORIZON - 100, HORIZON - 64):
        s.rect(1614, y, 40, 14, CORAL, None)
    s.rect(1616, HORIZON - 138, 36, 20, "#FFE38A", "#9AA6B0", sw=3)
    # The dune runs down into the beach: its fill reaches the bottom in the sand's own colours,
    # only its crest is outlined.
    crest = "M1300 %d Q1600 %d 1800 %d Q1900 %d 2000 %d" % (SHORE + 150, SHORE - 40, SHORE + 10,
                                                           SHORE - 30, SHORE - 20)
    s.path(crest + " L2000 1000 L1300 1000 Z", s.vgrad("#F1D391", "#FBE9C2"), None)
    s.curve(crest, "#D9B471", 4)
    for x in range(1560, 2000, 46):
        base = SHORE - 10 + (x % 3) * 8
        for dx, h in ((-8, 38), (0, 52), (9, 40)):
            s.curve("M%d %d Q%d %d %d %d" % (x, base, x + dx, base - h * 0.6, x + dx * 2, base - h),
                    "#7FAE5E", 4)
    s.save(B + "bg_right.svg")


# ------------------------------------------------------------------------------------------
# Things on the beach
# ------------------------------------------------------------------------------------------

def parasol():
    # Open: a wide striped canopy on a pole stuck in the sand (260 x 400).
    s = Svg(260, 400)
    s.shadow(130, 392, 60, 6)
    s.rect(125, 90, 10, 300, "#EFE7DA", "#A99C88", sw=3, rx=4)
    cx, top, rim, half = 130, 30, 130, 124
    for i in range(6):
        x0 = cx - half + i * 2 * half / 6
        x1 = x0 + 2 * half / 6
        col = CORAL if i % 2 == 0 else WHITE
        s.path("M%s %s L%s %s Q%s %s %s %s Z" % (cx, top, x0, rim, (x0 + x1) / 2, rim - 16, x1, rim),
               col, dark(CORAL, 0.3), sw=3)
    s.path("M%s %s Q%s %s %s %s" % (cx - half, rim, cx, top - 50, cx + half, rim), None,
           dark(CORAL, 0.3), sw=4)
    s.circle(cx, top - 4, 8, MUSTARD, True, sw=3)
    s.save(B + "parasol_open.svg")
    # Closed: the canopy folded along the pole (same frame, so the pole stays put).
    s = Svg(260, 400)
    s.shadow(130, 392, 24, 5)
    s.rect(125, 90, 10, 300, "#EFE7DA", "#A99C88", sw=3, rx=4)
    s.path("M130 24 Q150 70 146 200 Q130 214 114 200 Q110 70 130 24 Z", CORAL, True, sw=4)
    for y in (80, 130, 176):
        s.path("M%d %d Q130 %d %d %d" % (116, y, y + 10, 144, y), None, WHITE, sw=6)
    s.rect(118, 150, 24, 10, MUSTARD, True, sw=3, rx=4)
    s.circle(130, 20, 8, MUSTARD, True, sw=3)
    s.save(B + "parasol_closed.svg")


def ice_cream_cart():
    # A little cart with a striped awning and a glass front of tubs (260 x 300).
    s = Svg(260, 300)
    s.shadow(130, 292, 110, 7)
    for x in (44, 216):
        s.circle(x, 262, 26, "#6E6A7A", True)
        s.circle(x, 262, 10, "#C9C4D4", True, sw=3)
    s.rect(16, 150, 228, 104, "#BFE6F2", "#6FA9BA", rx=14)
    s.rect(30, 162, 200, 46, "#E9F7FB", "#8CC0CF", sw=3, rx=8)
    for i, col in enumerate((PINK, "#F5E8C8", "#9B6A4A", "#A7D98C")):
        s.ellipse(58 + i * 48, 196, 18, 10, col, True, sw=3)
    s.rect(16, 214, 228, 14, "#F3B7B0", "#C98676", sw=3)
    s.rect(122, 40, 12, 112, "#D5CEC2", "#9E968A", sw=3)
    for i in range(5):
        x0 = 10 + i * 48
        s.path("M%d 60 L%d 60 L%d 96 Q%d 108 %d 96 Z" % (x0, x0 + 48, x0 + 48, x0 + 24, x0),
               PINK if i % 2 == 0 else WHITE, "#C27C8E", sw=3)
    s.path("M10 60 Q130 -6 250 60 Z", PINK, "#C27C8E", sw=4)
    # A big cone on the roof tells what is sold here.
    s.poly([(112, 26), (148, 26), (130, 60)], "#E0A15C", True, sw=3)
    s.circle(130, 18, 16, "#F7D3DC", True, sw=3)
    s.save(B + "ice_cream_cart.svg")


def ice_creams():
    for name, scoop, extra in (("ice_cream_pink", "#F3A7C0", "#E8483E"),
                               ("ice_cream_choc", "#9B6A4A", "#F7F0E2"),
                               ("ice_cream_mint", "#A7D98C", "#6B4A3A")):
        s = Svg(50, 90)
        s.poly([(10, 34), (40, 34), (25, 86)], "#E8B46A", True, sw=3)
        for i in range(3):
            s.line(14 + i * 8, 38, 24 + i * 5, 70, "#C48F4A", 2)
        s.circle(25, 24, 17, scoop, True, sw=3)
        s.path("M8 30 Q16 40 25 32 Q34 40 42 30", None, dark(scoop, 0.3), sw=3)
        for dx, dy in ((-6, -6), (5, -10), (8, 2), (-2, 4)):
            s.rect(25 + dx, 24 + dy, 6, 3, extra, None, rx=1.5)
        s.circle(32, 9, 5, "#E8483E", True, sw=2)
        s.save(B + name + ".svg")


def beach_hut():
    # A striped wooden beach hut on little stilts (320 x 420); open, its door swings aside and
    # two shelves of swimming things show (shelf tops at SVG y 236 and 356).
    def frame(s):
        s.shadow(160, 412, 140, 7)
        for x in (44, 276):
            s.rect(x - 8, 380, 16, 32, "#B98D62", True, sw=3)
        s.path("M8 104 L160 16 L312 104 Z", CORAL, True, sw=5)
        s.rect(22, 100, 276, 284, "#FDF3E2", "#B99A74", sw=5, rx=4)
        for x in range(22, 296, 40):
            s.rect(x + 2, 104, 20, 278, "#8FD3E3", None, opacity=0.9)
        s.rect(14, 378, 292, 12, "#C99E70", True, sw=3)
        s.circle(160, 70, 16, MUSTARD, True, sw=3)
    s = Svg(320, 420)
    frame(s)
    s.rect(56, 116, 208, 256, "#E8F4F7", "#6F9FAD", sw=5, rx=8)
    for y in (150, 210, 270, 330):
        s.line(68, y, 252, y, "#B9D6DE", 4)
    s.circle(240, 250, 9, MUSTARD, True, sw=3)
    s.save(B + "hut_closed.svg")
    s = Svg(320, 420)
    frame(s)
    s.rect(56, 116, 208, 256, "#6D4C3A", "#4A3226", sw=5, rx=8)
    s.rect(66, 126, 188, 236, "#8A6450", None, rx=6)
    for y in (236, 356):
        s.rect(60, y, 200, 10, "#D9B48A", "#A8845E", sw=3, rx=3)
    s.save(B + "hut_open.svg")


def swimming_things():
    s = Svg(90, 90)  # swim ring
    s.circle(45, 45, 38, CORAL, True, sw=4)
    for a in (0, 90, 180, 270):
        r = math.radians(a + 45)
        s.path("M%s %s A38 38 0 0 1 %s %s L%s %s A18 18 0 0 0 %s %s Z" % (
            45 + 38 * math.cos(r), 45 + 38 * math.sin(r), 45 + 38 * math.cos(r + 0.8),
            45 + 38 * math.sin(r + 0.8), 45 + 18 * math.cos(r + 0.8), 45 + 18 * math.sin(r + 0.8),
            45 + 18 * math.cos(r), 45 + 18 * math.sin(r)), WHITE, None)
    s.circle(45, 45, 38, None, dark(CORAL), sw=4)
    s.circle(45, 45, 18, SAND, dark(CORAL), sw=4)
    s.shine(20, 22, 18, 6)
    s.save(B + "swim_ring.svg")
    s = Svg(90, 60)  # flippers
    for x, col in ((28, TEAL), (62, "#5BA89A")):
        s.path("M%d 8 Q%d 2 %d 8 L%d 52 Q%d 58 %d 52 Z" % (x - 8, x, x + 8, x + 16, x, x - 16),
               col, True, sw=3)
        s.rect(x - 9, 10, 18, 12, dark(col, 0.2), None, rx=5)
    s.save(B + "flippers.svg")
    s = Svg(80, 44)  # goggles
    s.curve("M6 22 Q40 6 74 22", "#4D4A57", 5)
    for x in (24, 56):
        s.ellipse(x, 24, 15, 12, "#9FE0F0", "#3F5D89", sw=4)
        s.shine(x - 9, 16, 8, 4)
    s.rect(36, 20, 8, 6, "#3F5D89", None)
    s.save(B + "goggles.svg")
    s = Svg(90, 50)  # water wings
    for x in (24, 66):
        s.rect(x - 20, 6, 40, 38, MUSTARD, True, sw=4, rx=16)
        s.ellipse(x, 25, 9, 12, "#FFF7D6", True, sw=3)
    s.save(B + "water_wings.svg")


def kite():
    # A diamond kite with a bow tail; the string's knot is at the bottom of the frame.
    s = Svg(110, 160)
    s.poly([(55, 4), (104, 52), (55, 110), (6, 52)], MUSTARD, True, sw=4)
    s.poly([(55, 4), (104, 52), (55, 52)], CORAL, None)
    s.poly([(6, 52), (55, 110), (55, 52)], TEAL, None)
    s.poly([(55, 4), (104, 52), (55, 110), (6, 52)], None, dark(MUSTARD), sw=4)
    s.line(55, 8, 55, 106, "#8A6450", 3)
    s.line(10, 52, 100, 52, "#8A6450", 3)
    s.curve("M55 110 Q40 124 55 136 Q70 146 55 158", "#8A6450", 2.5)
    for y, col in ((124, CORAL), (144, "#7BA7D9")):
        s.poly([(45, y - 7), (55, y), (45, y + 7)], col, True, sw=2)
        s.poly([(65, y - 7), (55, y), (65, y + 7)], col, True, sw=2)
    s.save(B + "kite.svg")
    s = Svg(30, 50)  # the stake the string is tied to
    s.shadow(15, 46, 12, 3)
    s.rect(11, 6, 8, 40, "#B98D62", True, sw=3, rx=3)
    s.circle(15, 10, 7, CORAL, True, sw=3)
    s.save(B + "kite_stake.svg")


def buckets_and_spades():
    for name, col in (("bucket_red", CORAL), ("bucket_blue", SKY)):
        s = Svg(80, 80)
        s.shadow(40, 76, 30, 4)
        s.curve("M14 22 Q40 -8 66 22", dark(col), 4)
        s.path("M10 22 L70 22 L62 74 L18 74 Z", col, True, sw=4)
        s.ellipse(40, 22, 30, 7, dark(col, 0.15), True, sw=4)
        s.rect(16, 44, 48, 8, light(col, 0.4), None, rx=4)
        s.save(B + name + ".svg")
    for name, col in (("spade_yellow", MUSTARD), ("spade_green", GREEN)):
        s = Svg(40, 100)
        s.shadow(20, 96, 14, 3)
        s.rect(16, 4, 8, 58, "#D9B48A", "#A8845E", sw=3, rx=3)
        s.rect(10, 2, 20, 10, col, True, sw=3, rx=4)
        s.path("M6 60 L34 60 L32 84 Q20 98 8 84 Z", col, True, sw=4)
        s.save(B + name + ".svg")


def beach_ball():
    s = Svg(80, 80)
    s.shadow(40, 77, 26, 3)
    s.circle(40, 38, 34, WHITE, "#B9B2A6", sw=4)
    for a0, col in ((-90, CORAL), (30, "#7BA7D9"), (150, MUSTARD)):
        a = math.radians(a0)
        b = math.radians(a0 + 60)
        s.path("M40 38 L%s %s A34 34 0 0 1 %s %s Z" % (40 + 34 * math.cos(a), 38 + 34 * math.sin(a),
                                                     40 + 34 * math.cos(b), 38 + 34 * math.sin(b)),
               col, None)
    s.circle(40, 38, 34, None, "#8E857A", sw=4)
    s.circle(40, 38, 6, WHITE, "#8E857A", sw=3)
    s.shine(20, 18, 16, 7)
    s.save(B + "beach_ball.svg")


def towels():
    # Towels lying on the sand, seen from the front (300 x 70).
    for name, col, stripe in (("towel_pink", PINK, WHITE), ("towel_teal", TEAL, "#F7F0E2"),
                              ("towel_yellow", MUSTARD, CORAL)):
        s = Svg(300, 70)
        s.shadow(150, 64, 140, 5)
        s.path("M24 8 L276 8 L296 58 L4 58 Z", col, True, sw=4)
        for k in (0.3, 0.5, 0.7):
            x = 4 + 292 * k
            s.path("M%s 8 L%s 8 L%s 58 L%s 58 Z" % (24 + 252 * k - 8, 24 + 252 * k + 8, x + 10, x - 10),
                   stripe, None, opacity=0.9)
        for x in range(12, 296, 14):
            s.line(x, 60, x - 2, 66, dark(col), 2)
        s.save(B + name + ".svg")


def waves():
    # A strip of foam that runs up and back along the shore (1000 x 60), and a crest line.
    # Exactly 10 units wide and outlined only along its top, so neighbouring strips join
    # without a seam or a doubled edge.
    s = Svg(1000, 60)
    top = "M0 30"
    for x in range(0, 1000, 100):
        top += " Q%d 6 %d 30 T%d 30" % (x + 25, x + 50, x + 100)
    s.path(top + " L1000 60 L0 60 Z", FOAM, None, opacity=0.95)
    s.curve(top, "#BFE8EE", 4)
    for x in range(40, 1000, 100):
        s.circle(x, 40, 5, WHITE, None, opacity=0.9)
    s.save(B + "wave_foam.svg")
    s = Svg(600, 30)
    d = "M0 20"
    for x in range(0, 600, 60):
        d += " Q%d 4 %d 20" % (x + 30, x + 60)
    s.curve(d, WHITE, 5, opacity=0.8)
    s.save(B + "wave_crest.svg")


def boat():
    # A sailing boat far out (240 x 200).
    s = Svg(240, 200)
    s.rect(116, 20, 8, 140, "#8A6450", True, sw=3)
    s.poly([(124, 24), (124, 150), (214, 150)], WHITE, "#B9B2A6", sw=4)
    s.poly([(116, 40), (116, 150), (40, 150)], "#F7D3DC", "#C27C8E", sw=4)
    s.path("M20 156 L220 156 L196 192 L44 192 Z", CORAL, True, sw=4)
    s.rect(40, 164, 160, 8, WHITE, None, rx=4)
    s.poly([(124, 12), (152, 20), (124, 28)], MUSTARD, True, sw=2)
    s.save(B + "boat.svg")


def shower():
    # A beach shower: a tall post with a rose and a tap (140 x 420); its water stream apart.
    s = Svg(140, 420)
    s.shadow(70, 412, 50, 6)
    s.rect(30, 392, 80, 18, "#9AA6B0", True, sw=3, rx=4)
    s.rect(62, 40, 16, 356, "#C9D3DC", "#7F8F9C", sw=4, rx=6)
    s.path("M70 44 Q70 20 100 20 L112 20", None, "#7F8F9C", sw=16)
    s.path("M70 44 Q70 20 100 20 L112 20", None, "#C9D3DC", sw=10)
    s.ellipse(114, 34, 22, 12, "#C9D3DC", "#7F8F9C", sw=4)
    s.rect(78, 240, 26, 14, CORAL, True, sw=3, rx=6)
    s.save(B + "shower.svg")
    s = Svg(80, 320)
    for i, x in enumerate(range(14, 70, 11)):
        s.line(x, 6, x + (i - 2.5) * 5, 310, "#8FD3E3", 5, opacity=0.85)
    for y in range(30, 300, 40):
        s.circle(20 + (y * 7) % 40, y, 4, WHITE, None, opacity=0.9)
    s.save(B + "shower_water.svg")


def clothes_rack():
    # A wooden rack with a top and a lower rail (300 x 300) the beach clothes hang from.
    s = Svg(300, 300)
    s.shadow(150, 292, 130, 6)
    for x in (22, 278):
        s.rect(x - 8, 16, 16, 272, "#C99E70", True, sw=4, rx=5)
        s.rect(x - 22, 280, 44, 12, "#B98D62", True, sw=3, rx=4)
    for y in (34, 164):
        s.rect(14, y - 6, 272, 12, "#B98D62", True, sw=3, rx=6)
    s.save(B + "clothes_rack.svg")


def hung(fill, line, draw_shape):
    """A beach garment on its hanger (80 x 90): the 'folded' picture of the beach clothes."""
    s = Svg(80, 90)
    s.curve("M40 14 Q40 4 46 6", "#7F8F9C", 3)
    s.path("M40 14 L12 28 L68 28 Z", None, "#7F8F9C", sw=3)
    draw_shape(s, fill, line)
    return s


def hung_clothes():
    def swimsuit(s, fill, line):
        s.path("M26 26 L34 26 Q40 36 46 26 L54 26 L56 56 Q62 70 64 82 L16 82 Q18 70 24 56 Z",
               fill, line, sw=3)
        s.path("M18 74 Q40 86 62 74", None, WHITE, sw=3)
    def trunks(s, fill, line):
        s.path("M14 30 L66 30 L70 76 L46 76 L40 52 L34 76 L10 76 Z", fill, line, sw=3)
        s.rect(14, 30, 52, 8, dark(fill, 0.15), None, rx=3)
        for x, y in ((24, 52), (56, 58), (40, 44)):
            s.circle(x, y, 4, WHITE, None, opacity=0.85)
    def with_hat(shape):
        def draw(s, fill, line):
            shape(s, fill, line)
            s.ellipse(40, 40, 28, 7, "#F2D79A", True, sw=3)
            s.path("M26 40 Q26 26 40 26 Q54 26 54 40 Z", "#F2D79A", True, sw=3)
            s.rect(27, 34, 26, 5, CORAL, None, rx=2)
        return draw
    hung("#E8665A", "#A8483F", swimsuit).save(B + "garment_swimsuit_girl.svg")
    hung("#B9A3DB", "#7E6AA0", with_hat(swimsuit)).save(B + "garment_swimhat_girl.svg")
    hung("#5B86C4", "#3F5D89", trunks).save(B + "garment_trunks_boy.svg")
    hung("#F2C14E", "#A98736", with_hat(trunks)).save(B + "garment_trunkshat_boy.svg")


def sand_castle():
    # Three looks a tap moves through: a heap of sand, a little castle, the castle with its
    # towers and a flag (140 x 110, the heap's foot at the bottom in all three).
    def heap(s):
        s.shadow(70, 104, 62, 5)
        s.path("M8 102 Q20 70 70 64 Q120 70 132 102 Z", "#EFCB84", "#C9A25E", sw=4)
        for x, y in ((40, 90), (74, 80), (104, 92)):
            s.circle(x, y, 3, "#C9A25E", None)
    s = Svg(140, 110)
    heap(s)
    s.save(B + "castle_heap.svg")
    s = Svg(140, 110)
    heap(s)
    s.rect(42, 40, 56, 44, "#F1D391", "#C9A25E", sw=4)
    for x in range(42, 98, 14):
        s.rect(x, 32, 9, 10, "#F1D391", "#C9A25E", sw=3)
    s.path("M62 84 L62 66 Q70 58 78 66 L78 84 Z", "#C9A25E", None)
    s.save(B + "castle_small.svg")
    s = Svg(140, 110)
    heap(s)
    for x in (22, 98):
        s.rect(x, 36, 22, 50, "#F1D391", "#C9A25E", sw=4)
        s.poly([(x - 3, 38), (x + 11, 18), (x + 25, 38)], "#EFCB84", "#C9A25E", sw=3)
    s.rect(42, 40, 56, 44, "#F1D391", "#C9A25E", sw=4)
    for x in range(42, 98, 14):
        s.rect(x, 32, 9, 10, "#F1D391", "#C9A25E", sw=3)
    s.path("M62 84 L62 66 Q70 58 78 66 L78 84 Z", "#C9A25E", None)
    s.line(70, 32, 70, 4, "#8A6450", 3)
    s.poly([(70, 4), (94, 10), (70, 17)], CORAL, True, sw=2)
    for x, y in ((30, 60), (108, 62)):
        s.rect(x, y, 6, 8, "#C9A25E", None, rx=2)
    shell_pic(s, 52, 100, 0.45)
    shell_pic(s, 92, 100, 0.45)
    s.save(B + "castle_built.svg")


def gull():
    # A gull gliding far off: a soft white "m" with grey wing tips (60 x 24).
    s = Svg(60, 24)
    s.curve("M4 16 Q16 2 30 14 Q44 2 56 16", "#FFFFFF", 6)
    s.curve("M4 16 Q16 2 30 14 Q44 2 56 16", "#7F8F9C", 2)
    s.save(B + "gull.svg")


# ------------------------------------------------------------------------------------------
# The children's beach clothes and the lifeguard
# ------------------------------------------------------------------------------------------

def read(rel):
    with open(os.path.join(ROOT, "assets", rel)) as fh:
        return fh.read()


def save_text(rel, text):
    with open(os.path.join(ROOT, "assets", rel), "w") as fh:
        fh.write(text)


def skin_of(child):
    """A child's skin and skin-outline colours, read from the neck of its body picture."""
    m = re.search(r'<rect x="61" y="96"[^>]*fill="(#[0-9A-Fa-f]{6})" stroke="(#[0-9A-Fa-f]{6})"',
                  read(C + child + "_body.svg"))
    return m.group(1), m.group(2)


def bare_top(s, skin, line):
    """Skin over the body's vest: bare shoulders and tummy for swimming."""
    s.path("M56 112 L84 112 L92 120 Q96 126 94 140 L94 206 Q70 212 46 206 L46 140 Q44 126 48 120 Z",
           skin, line)


def sun_hat(s, fill, band):
    s.ellipse(70, 36, 62, 12, fill, True, sw=4)
    s.path("M38 36 Q38 6 70 6 Q102 6 102 36 Z", fill, True, sw=4)
    s.rect(38, 26, 64, 10, band, True, sw=3, rx=4)
    s.circle(92, 30, 6, "#F3B7B0", True, sw=2)


def girl_swimsuit(s, fill, line):
    s.path("M56 122 Q70 134 84 122 L92 140 L94 206 Q96 218 96 224 L44 224 Q44 218 46 206 L48 140 Z",
           fill, line)
    for x in (58, 82):
        s.line(x, 112, x + (2 if x > 70 else -2), 126, line, 5)
    s.path("M40 206 Q70 224 100 206 L104 226 Q70 240 36 226 Z", light(fill, 0.25), line, sw=3)
    for cx, cy in ((62, 160), (80, 176), (66, 192)):
        s.circle(cx, cy, 4, WHITE, None, opacity=0.85)


def boy_trunks(s, fill, line):
    s.path("M43 188 L97 188 L99 234 L74 234 L70 212 L66 234 L41 234 Z", fill, line)
    s.rect(43, 188, 54, 8, dark(fill, 0.15), line, sw=3, rx=3)
    for x, y in ((52, 212), (88, 220), (62, 200), (82, 202)):
        s.circle(x, y, 4, WHITE, None, opacity=0.85)


def beach_clothes():
    for child in ("lily", "amara"):
        skin, line = skin_of(child)
        s = Svg(140, 300)
        bare_top(s, skin, line)
        girl_swimsuit(s, "#E8665A", "#A8483F")
        s.save(C + "%s_dress6.svg" % child)
        s = Svg(140, 300)
        bare_top(s, skin, line)
        girl_swimsuit(s, "#B9A3DB", "#7E6AA0")
        sun_hat(s, "#F2D79A", CORAL)
        s.save(C + "%s_dress7.svg" % child)
    for child in ("ravi", "sam"):
        skin, line = skin_of(child)
        s = Svg(140, 300)
        bare_top(s, skin, line)
        s.circle(70, 180, 2.5, line, None)
        s.save(C + "%s_shirt6.svg" % child)
        s = Svg(140, 300)
        bare_top(s, skin, line)
        s.circle(70, 180, 2.5, line, None)
        sun_hat(s, "#F2D79A", TEAL)
        s.save(C + "%s_shirt7.svg" % child)
        s = Svg(140, 300)
        boy_trunks(s, "#5B86C4", "#3F5D89")
        s.save(C + "%s_pants4.svg" % child)
        s = Svg(140, 300)
        boy_trunks(s, "#F2C14E", "#A98736")
        s.save(C + "%s_pants5.svg" % child)


RAVI = {"#DCA57C": "#C98B5E", "#9E7659": "#8A5E40", "#C6946F": "#B57C52", "#C1916D": "#B07A52",
        "#4A2E1E": "#E3B85A", "#332015": "#A7822E", "#5B86C4": "#E8665A", "#3F5D89": "#A8483F",
        "#A4BCDE": "#F3B7B0"}


def recolour(svg, mapping):
    for a, b in mapping.items():
        svg = re.sub(a, b, svg, flags=re.IGNORECASE)
    return svg


def lifeguard():
    # The lifeguard: Ravi's frame grown up, sun-tanned and fair-haired, with a red visor, a
    # whistle on a cord, a red swimsuit top and red shorts, barefoot-red sandals.
    body = recolour(read(C + "ravi_body.svg"), RAVI)
    extra = Svg(140, 300)
    extra.path("M28 40 Q70 20 112 40 L112 50 Q70 34 28 50 Z", CORAL, True, sw=4)
    extra.path("M22 48 Q70 38 118 48 Q120 58 108 58 Q70 50 32 58 Q20 58 22 48 Z", "#F3B7B0",
               "#A8483F", sw=3)
    extra.curve("M60 92 Q58 80 62 76", "#8A5E40", 3)
    body = body.replace("</svg>", "\n".join(extra.parts) + "\n</svg>")
    save_text(C + "lifeguard_body.svg", body)
    for side in ("left", "right"):
        save_text(C + "lifeguard_%s_arm.svg" % side, recolour(read(C + "ravi_%s_arm.svg" % side), RAVI))
    s = Svg(140, 300)
    bare_top(s, "#C98B5E", "#8A5E40")
    s.path("M48 120 Q70 132 92 120 L94 206 Q70 212 46 206 Z", CORAL, "#A8483F")
    s.rect(62, 146, 16, 36, WHITE, None, rx=2)
    s.rect(52, 156, 36, 16, WHITE, None, rx=2)
    s.path("M43 196 L97 196 L99 240 L74 240 L70 216 L66 240 L41 240 Z", "#D94A40", "#A8483F")
    s.rect(43, 196, 54, 8, "#B83A32", "#A8483F", sw=3, rx=3)
    s.curve("M56 116 Q70 150 84 116", "#4D4A57", 2.5)
    s.rect(64, 146, 12, 8, MUSTARD, "#A98736", sw=2, rx=3)
    s.save(C + "lifeguard_uniform.svg")


if __name__ == "__main__":
    backgrounds()
    parasol()
    ice_cream_cart()
    ice_creams()
    beach_hut()
    swimming_things()
    kite()
    buckets_and_spades()
    beach_ball()
    towels()
    waves()
    boat()
    shower()
    clothes_rack()
    hung_clothes()
    sand_castle()
    gull()
    beach_clothes()
    lifeguard()
