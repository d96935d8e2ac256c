#!/usr/bin/env python3
"""Draws the art of "3_island" into assets/island/ and the island's explorer into
assets/characters/ (see assets/ART.md for where each piece goes): the beach panorama in two
halves, the inside of the hut, palms and coconuts, the parrot, the hammock, the campfire, the
sand castle's three looks, the hut with its door, shells and starfish, and the furnishings of
the hut. Run from anywhere: python3 tools/art/draw_island.py"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_people import read, recolour, save_text, sleeve_caps, torso, with_parts  # noqa: E402
from svgkit import CREAM, WHITE, Svg, dark, light  # noqa: E402

I = "island/"
C = "characters/"
SAND, SAND_DARK, WET_SAND = "#F4DBA4", "#E2BF80", "#E9C98C"
GRASS, LEAF, LEAF_DARK = "#8CCB6A", "#5FAE55", "#3F8A44"
SEA, SEA_DEEP, FOAM = "#6CC8D8", "#3FA6C0", "#F4FCFD"
BAMBOO, BAMBOO_LINE, THATCH = "#E2C27A", "#A9874A", "#D9A95B"
WOOD, WOOD_LINE = "#B97A4A", "#7D4F2E"
CORAL, PINK, MUSTARD, TEAL = "#E8665A", "#F3B7B0", "#F2C14E", "#6FBFB0"

# The outside panorama: world x -32..12 (two halves of 22), y -5..5; the inside: x 12.9..36.9.
OUT_LEFT, OUT_MID, OUT_RIGHT = -32, -10, 12
INSIDE_CENTRE, INSIDE_WIDTH = 24.9, 24


class World:
    """Draws on an Svg in world units: x from `left`, y up from the file's top at y = 5."""

    def __init__(self, s, left):
        self.s, self.left = s, left

    def x(self, wx):
        return (wx - self.left) * 100

    def y(self, wy):
        return (5 - wy) * 100


# ------------------------------------------------------------------------------------------
# Outside: sky, sea, beach and the sand the children play on
# ------------------------------------------------------------------------------------------

def cloud(s, cx, cy, k=1.0):
    for dx, dy, r in ((-46, 6, 26), (-14, -10, 36), (24, -4, 30), (52, 8, 22)):
        s.circle(cx + dx * k, cy + dy * k, r * k, WHITE, None, opacity=0.92)
    s.rect(cx - 66 * k, cy + 4 * k, 134 * k, 26 * k, WHITE, None, rx=13 * k, opacity=0.92)


def far_island(s, cx, base, w):
    s.path("M%s %s Q%s %s %s %s Z" % (cx - w, base, cx, base - w * 0.35, cx + w, base), "#9ED3B5",
           "#76B394", sw=3)
    s.curve("M%s %s Q%s %s %s %s" % (cx + 10, base - w * 0.25, cx + 18, base - w * 0.55, cx + 14,
                                     base - w * 0.75), "#76B394", 5)
    for a in (-150, -110, -60, -20):
        r = math.radians(a)
        s.curve("M%s %s q%s %s %s %s" % (cx + 14, base - w * 0.75, 14 * math.cos(r), 14 * math.sin(r) - 6,
                                         30 * math.cos(r), 30 * math.sin(r)), "#76B394", 5)


def panorama(s, left, width):
    w = World(s, left)
    W = width * 100
    horizon = w.y(0.7)
    s.rect(0, 0, W, horizon, s.vgrad("#86CDEB", "#DDF3F8"), None)
    # The sun, high on the left half, with soft rings.
    sx, sy = w.x(-23), w.y(3.7)
    for r, o in ((120, 0.12), (95, 0.18), (75, 0.3)):
        s.circle(sx, sy, r, "#FFF3B0", None, opacity=o)
    s.circle(sx, sy, 56, "#FFE27A", "#F2C14E", sw=4)
    for wx, wy, k in ((-29, 3.9, 1.0), (-17, 4.2, 0.8), (-6, 3.6, 1.1), (4, 4.1, 0.9), (9, 3.3, 0.7)):
        cloud(s, w.x(wx), w.y(wy), k)
    # The sea, with a far island and gentle wave lines.
    s.rect(0, horizon, W, w.y(-0.75) - horizon, s.vgrad(SEA_DEEP, SEA), None)
    far_island(s, w.x(-13.5), horizon + 2, 130)
    for row, wy in enumerate((0.45, 0.1, -0.25, -0.55)):
        for wx in range(OUT_LEFT - 2, OUT_RIGHT + 2, 2):
            x = w.x(wx + (row % 2) * 1.0)
            s.curve("M%s %s q20 -10 40 0 q20 10 40 0" % (x, w.y(wy)), WHITE, 4, opacity=0.45)
    # Foam where the waves meet the sand, then the dry beach.
    top = w.y(-0.75)
    # Crests every 0.8 units of the world, so the two halves meet on the same crest.
    start = w.x(math.floor(left / 0.8) * 0.8)
    d = "M%s %s" % (start, top)
    for i in range(int((W - start) / 80) + 2):
        d += " q20 14 40 0 q20 -14 40 0"
    s.path(d + " L%s %s L%s %s Z" % (start + 80 * (int((W - start) / 80) + 2), top + 40, start, top + 40),
           FOAM, None)
    s.rect(0, top + 14, W, w.y(-1.5) - top - 14, WET_SAND, None)
    s.rect(0, w.y(-1.5), W, 1000 - w.y(-1.5), s.vgrad(SAND, "#F7E4B8"), None)
    # A strip of grass along the back of the play sand, with tufts.
    s.path("M0 %s L%s %s L%s %s Q%s %s 0 %s Z" % (w.y(-1.45), W, w.y(-1.45), W, w.y(-2.0), W / 2,
                                                w.y(-2.25), w.y(-2.0)), GRASS, None)
    s.line(0, w.y(-1.45), W, w.y(-1.45), dark(GRASS, 0.25), 4)
    for wx in range(OUT_LEFT, OUT_RIGHT + 1):
        x = w.x(wx + 0.3)
        base = w.y(-1.95)
        s.curve("M%s %s l-8 -26 M%s %s l0 -32 M%s %s l9 -24" % (x, base, x + 10, base, x + 20, base),
                LEAF_DARK, 4)
    # Grains, pebbles and ripples in the sand, scattered the same way every time.
    rnd = random.Random(int(left * 7 + 101))
    for i in range(int(width * 7)):
        s.circle(rnd.uniform(0, W), rnd.uniform(w.y(-2.3), 1000), rnd.uniform(2.5, 5), SAND_DARK, None,
                 opacity=0.5)
    for i in range(int(width * 1.3)):
        x, y = rnd.uniform(0, W), rnd.uniform(w.y(-2.8), 980)
        s.curve("M%s %s q30 -8 60 0" % (x, y), SAND_DARK, 4, opacity=0.55)
    # A sail boat far out at sea and two gulls.
    bx = w.x(-4.5)
    if 0 <= bx <= W:
        by = w.y(0.25)
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (bx - 60, by, bx + 60, by, bx + 44, by + 22, bx - 44, by + 22),
               CORAL, True, sw=3)
        s.line(bx, by, bx, by - 120, WOOD_LINE, 4)
        s.path("M%s %s L%s %s L%s %s Z" % (bx + 4, by - 116, bx + 4, by - 10, bx + 66, by - 10), CREAM,
               "#C9BFAE", sw=3)
        s.path("M%s %s L%s %s L%s %s Z" % (bx - 4, by - 90, bx - 4, by - 10, bx - 44, by - 10), TEAL,
               True, sw=3)
    for gx, gy in ((-20.5, 2.6), (-19.6, 2.9), (6.5, 2.2)):
        x, y = w.x(gx), w.y(gy)
        s.curve("M%s %s q14 -14 28 0 q14 -14 28 0" % (x, y), "#5A6A78", 5)
    # The jungle's edge at the far left end: big leaves behind the sand.
    jx = w.x(OUT_LEFT)
    for k, (dx, h, c) in enumerate(((40, 330, LEAF_DARK), (170, 280, LEAF), (300, 340, LEAF_DARK),
                                    (420, 250, LEAF), (80, 220, "#74BD60"), (250, 210, "#74BD60"))):
        x = jx + dx
        base = w.y(-1.5)
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (x - 90, base, x - 70, base - h, x, base - h - 30,
                                                      x + 70, base - h, x + 90, base), c, True, sw=4)
        s.curve("M%s %s L%s %s" % (x, base, x, base - h), dark(c, 0.2), 4)


# Each half reaches this far (world units) past the seam, so the two overlap a little and the
# rasteriser's soft edges never show a line where they meet.
SEAM_OVERLAP = 0.03


def outside_bg():
    for name, left in (("bg_left", OUT_LEFT), ("bg_right", OUT_MID)):
        s = Svg(2200 + 200 * SEAM_OVERLAP, 1000)
        panorama(s, left - SEAM_OVERLAP, 22 + 2 * SEAM_OVERLAP)
        s.save(I + name + ".svg")


# ------------------------------------------------------------------------------------------
# Inside the hut: bamboo walls, a window onto the sea, a woven mat floor
# ------------------------------------------------------------------------------------------

def inside_bg():
    s = Svg(INSIDE_WIDTH * 100, 1000)
    w = World(s, INSIDE_CENTRE - INSIDE_WIDTH / 2)
    W = INSIDE_WIDTH * 100
    floor = w.y(-1.5)
    s.rect(0, 0, W, floor, "#EBCF8E", None)
    for x in range(0, W, 60):
        s.rect(x + 4, 0, 52, floor, light(BAMBOO, 0.15), None)
        s.line(x + 4, 0, x + 4, floor, BAMBOO_LINE, 3, opacity=0.6)
        for y in (180 + (x % 120), 520 - (x % 180)):
            s.line(x + 6, y, x + 54, y, BAMBOO_LINE, 4, opacity=0.7)
    # Rope ties along two beams.
    for by in (w.y(1.2), w.y(3.4)):
        s.rect(0, by - 14, W, 28, WOOD, WOOD_LINE, sw=4, rx=10)
        for x in range(40, W, 240):
            s.rect(x, by - 20, 22, 40, "#E9D9B0", "#B39A6A", sw=3, rx=6)
    # The thatched ceiling.
    s.rect(0, 0, W, 90, THATCH, None)
    for x in range(-20, W + 40, 36):
        s.path("M%s 0 L%s 120 L%s 96 L%s 0 Z" % (x, x + 14, x + 30, x + 36), dark(THATCH, 0.1) if (x // 36) % 2
               else light(THATCH, 0.1), None)
    s.line(0, 96, W, 96, dark(THATCH, 0.3), 4)
    # Two windows onto the sea.
    for cx in (w.x(19.6), w.x(31.2)):
        x0, y0, ww, hh = cx - 150, w.y(3.0), 300, 210
        s.rect(x0 - 18, y0 - 18, ww + 36, hh + 36, WOOD, WOOD_LINE, sw=5, rx=20)
        s.rect(x0, y0, ww, hh * 0.55, s.vgrad("#9AD6EE", "#DDF3F8"), None)
        s.rect(x0, y0 + hh * 0.55, ww, hh * 0.45, s.vgrad(SEA_DEEP, SEA), None)
        s.curve("M%s %s q30 -10 60 0 q30 10 60 0" % (x0 + 40, y0 + hh * 0.75), WHITE, 4, opacity=0.6)
        cloud(s, x0 + 90, y0 + 50, 0.5)
        s.line(cx, y0, cx, y0 + hh, WOOD_LINE, 8)
        s.line(x0, y0 + hh / 2, x0 + ww, y0 + hh / 2, WOOD_LINE, 8)
        s.rect(x0 - 30, y0 + hh + 10, ww + 60, 22, WOOD, WOOD_LINE, sw=4, rx=8)
    # A shell garland hanging between the windows.
    gx0, gx1, gy = w.x(21.6), w.x(29.2), w.y(3.2)
    s.curve("M%s %s Q%s %s %s %s" % (gx0, gy, (gx0 + gx1) / 2, gy + 110, gx1, gy), "#B39A6A", 4)
    for i in range(1, 9):
        u = i / 9
        x = gx0 + (gx1 - gx0) * u
        y = gy + 4 * 110 * u * (1 - u) * 0.5 * 2 * 0.5 + 10
        s.circle(x, y + 16, 14, (PINK, CREAM, MUSTARD, TEAL)[i % 4], True, sw=3)
    # The floor: planks and a woven mat in the middle.
    s.rect(0, floor, W, 1000 - floor, s.vgrad("#C9925E", "#B77F4C"), None)
    s.line(0, floor, W, floor, WOOD_LINE, 6)
    for y in range(int(floor) + 70, 1000, 80):
        s.line(0, y, W, y, dark("#C9925E", 0.2), 3)
    for i, x in enumerate(range(0, W, 210)):
        for y in range(int(floor), 1000, 80):
            xx = x + (70 if (y // 80) % 2 else 0)
            s.line(xx, y, xx, y + 80, dark("#C9925E", 0.2), 3, opacity=0.6)
    mx0, mx1, my0, my1 = w.x(19.5), w.x(30.3), w.y(-2.9), w.y(-4.6)
    s.rect(mx0, my0, mx1 - mx0, my1 - my0, "#E8C77E", "#B8914B", sw=5, rx=14)
    for k, x in enumerate(range(int(mx0) + 20, int(mx1) - 20, 40)):
        s.line(x, my0 + 12, x, my1 - 12, "#CFA65E" if k % 2 else "#F2DB9E", 16, opacity=0.9)
    s.rect(mx0 + 30, my0 + 30, mx1 - mx0 - 60, my1 - my0 - 60, None, "#D2665A", sw=6, rx=8)
    s.save(I + "hut_inside.svg")


# ------------------------------------------------------------------------------------------
# Things on the beach
# ------------------------------------------------------------------------------------------

def frond(s, x, y, angle, length, c):
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a), math.cos(a)
    mx, my = x + 0.5 * length * math.cos(a) - 0.25 * length * ny * 0, y + 0.5 * length * math.sin(a)
    droop = 0.25 * length
    c1 = (mx + nx * 0.18 * length, my + ny * 0.18 * length + droop * 0.4)
    c2 = (mx - nx * 0.18 * length, my - ny * 0.18 * length + droop * 0.4)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (x, y, c1[0], c1[1], ex, ey + droop * 0.6, c2[0], c2[1],
                                                  x, y), c, True, sw=4)
    s.curve("M%s %s Q%s %s %s %s" % (x, y, mx, my + droop * 0.3, ex, ey + droop * 0.6), dark(c, 0.25), 3)


# A palm's picture is wide enough for its longest fronds on either side, however it leans
# (narrower, the crown was cut by the picture's straight edges).
PALM_W = 480


def palm(name, lean=1):
    """A palm (<name>.svg) and the fronds in front of its coconuts (<name>_front.svg, the same
    frame drawn over them)."""
    cx = PALM_W / 2
    s = Svg(PALM_W, 560)
    s.shadow(cx, 548, 120, 10)
    # The trunk: a curve of rings from the ground up to the crown.
    top = (cx + 50 * lean, 120)
    for i in range(16):
        u = i / 15
        x = cx + 50 * lean * u * u
        y = 540 - (540 - top[1]) * u
        s.ellipse(x, y, 30 - 10 * u, 22, "#B98956" if i % 2 else "#A87A48", "#7D5A34", sw=3)
    tx, ty = top
    for ang, c in ((200, LEAF_DARK), (-20, LEAF_DARK), (235, LEAF), (-55, LEAF), (270, "#74BD60"),
                   (120, "#74BD60"), (60, "#74BD60")):
        frond(s, tx, ty, ang, 165 if ang not in (270,) else 120, c)
    s.save(I + name + ".svg")
    front = Svg(PALM_W, 560)
    for ang in (160, 20):
        frond(front, tx, ty, ang, 165, LEAF)
    front.circle(tx, ty + 2, 14, "#7D5A34", "#5E3C20", sw=4)
    front.save(I + name + "_front.svg")


def coconut():
    s = Svg(60, 56)
    s.shadow(30, 52, 24, 3)
    s.ellipse(30, 28, 26, 23, "#8A5A32", "#5E3C20", sw=4)
    for x, y in ((22, 20), (32, 18), (27, 28)):
        s.circle(x, y, 3.5, "#4A2E18", None)
    s.curve("M14 36 q16 8 32 0", "#6E4626", 3)
    s.shine(12, 12, 10, 6, 0.3)
    s.save(I + "coconut.svg")


def parrot():
    s = Svg(110, 150)
    red, blue, yellow = "#E8483E", "#3F7FD1", "#F7D64A"
    # The tail, then the body, the wing and the head.
    s.path("M52 108 L40 148 L56 142 L62 148 L66 110 Z", blue, True, sw=3)
    s.ellipse(56, 82, 30, 38, red, True, sw=4)
    s.path("M62 62 Q92 78 80 116 Q66 118 58 100 Z", yellow, True, sw=3)
    s.path("M66 80 Q92 96 78 124 Q66 118 62 104 Z", blue, True, sw=3)
    s.circle(54, 40, 26, red, True, sw=4)
    s.ellipse(44, 40, 12, 12, CREAM, None)
    # The beak.
    s.path("M28 36 Q12 40 18 58 Q24 52 34 50 Z", "#F4E3C4", "#9E8A66", sw=3)
    s.path("M24 52 Q26 58 32 56", None, "#9E8A66", sw=3)
    s.path("M46 112 l-6 12 M58 114 l0 12", None, "#7D5A34", sw=5)
    s.save(I + "parrot.svg")
    eyes = Svg(24, 24)
    eyes.circle(12, 12, 8, "#2B211D", None)
    eyes.circle(9, 9, 3, WHITE, None)
    eyes.save(I + "parrot_eye_open.svg")
    lid = Svg(24, 24)
    lid.circle(12, 12, 10, CREAM, None)
    lid.curve("M5 13 Q12 18 19 13", "#2B211D", 3)
    lid.save(I + "parrot_eyelid.svg")


def perch():
    s = Svg(160, 280)
    s.shadow(80, 272, 56, 6)
    s.rect(72, 40, 16, 232, WOOD, WOOD_LINE, sw=4, rx=6)
    s.rect(20, 30, 120, 16, WOOD, WOOD_LINE, sw=4, rx=8)
    s.path("M40 262 L120 262 L110 276 L50 276 Z", dark(WOOD, 0.1), WOOD_LINE, sw=3)
    s.circle(34, 54, 10, "#F28C3A", True, sw=3)  # a slice of fruit for the parrot
    s.save(I + "perch.svg")


def hammock():
    """The posts, the ropes and the inside of the cloth (hammock.svg), and the cloth's striped
    front (hammock_front.svg, the same frame), drawn over a child lying in it."""
    s = Svg(520, 260)
    s.shadow(260, 252, 240, 8)
    for x in (30, 490):
        s.rect(x - 12, 30, 24, 222, WOOD, WOOD_LINE, sw=4, rx=8)
        s.circle(x, 30, 14, dark(WOOD, 0.1), WOOD_LINE, sw=3)
    s.curve("M30 70 L90 120 M490 70 L430 120", "#C9A56A", 5)
    # The far side of the cloth, seen over the front edge: where a child lies.
    s.path("M90 112 Q260 176 430 112 Q260 232 90 112 Z", dark(CREAM, 0.12), dark(CORAL, 0.2), sw=3)
    s.save(I + "hammock.svg")

    s = Svg(520, 260)
    stripes = (CORAL, CREAM, TEAL, CREAM, MUSTARD)
    for k, c in enumerate(stripes):
        y0 = 112 + k * 12
        s.path("M90 %s Q260 %s 430 %s L430 %s Q260 %s 90 %s Z" % (y0, y0 + 100, y0, y0 + 12, y0 + 112,
                                                                 y0 + 12), c, None)
    s.curve("M90 112 Q260 212 430 112", dark(CORAL, 0.2), 4)
    s.curve("M90 172 Q260 272 430 172", dark(MUSTARD, 0.3), 4)
    for x in range(110, 420, 30):
        u = (x - 90) / 340
        y = 172 + 200 * u * (1 - u)
        s.line(x, y, x, y + 14, dark(MUSTARD, 0.3), 3)
    s.save(I + "hammock_front.svg")


def campfire():
    s = Svg(200, 120)
    s.shadow(100, 112, 92, 6)
    for i, x in enumerate(range(20, 190, 30)):
        s.ellipse(x, 96 - (i % 2) * 4, 18, 13, "#B9B2A6" if i % 2 else "#A39C90", "#7F786D", sw=3)
    s.path("M40 92 L160 60 L166 74 L46 104 Z", "#9C6B3E", "#6E4626", sw=4)
    s.path("M160 92 L40 60 L34 74 L154 104 Z", "#B07A48", "#6E4626", sw=4)
    s.circle(160, 67, 6, "#D9B287", "#6E4626", sw=2)
    s.circle(40, 67, 6, "#D9B287", "#6E4626", sw=2)
    s.save(I + "campfire.svg")
    f = Svg(140, 150)
    f.path("M70 146 Q14 130 30 84 Q40 96 48 92 Q42 52 70 8 Q82 50 98 60 Q104 44 100 34 Q134 80 116 122 "
           "Q104 146 70 146 Z", "#F59A3A", "#D9682A", sw=4)
    f.path("M70 146 Q38 132 48 100 Q58 110 64 106 Q62 78 76 56 Q84 90 96 96 Q106 128 70 146 Z", "#F7D64A",
           None)
    f.path("M70 146 Q56 136 60 118 Q68 124 72 112 Q84 130 80 140 Z", "#FFF3B0", None)
    f.save(I + "flames.svg")
    e = Svg(20, 20)
    e.circle(10, 10, 8, "#FFB347", None)
    e.circle(10, 10, 4, "#FFF3B0", None)
    e.save(I + "ember.svg")
    p = Svg(40, 40)
    p.circle(20, 20, 18, "#C9C2B6", None, opacity=0.8)
    p.save(I + "smoke_puff.svg")


def castle():
    # Three looks: a heap of sand, a little castle, the finished castle with towers and a flag.
    s = Svg(180, 170)
    s.shadow(90, 164, 80, 6)
    s.path("M14 160 Q30 100 90 96 Q150 100 166 160 Z", SAND_DARK, True, sw=4)
    s.path("M40 150 Q60 120 92 118", light(SAND_DARK, 0.3), None, sw=4)
    for x, y in ((60, 140), (110, 130), (130, 150)):
        s.circle(x, y, 4, dark(SAND_DARK, 0.2), None)
    s.rect(120, 112, 34, 26, "#E8665A", True, sw=3, rx=4)  # a red bucket beside it
    s.save(I + "castle_heap.svg")
    s = Svg(180, 170)
    s.shadow(90, 164, 80, 6)
    s.rect(40, 90, 100, 70, SAND_DARK, True, sw=4, rx=4)
    for x in range(40, 141, 25):
        s.rect(x - 2, 78, 16, 16, SAND_DARK, True, sw=3)
    s.path("M76 160 L76 130 Q90 116 104 130 L104 160 Z", dark(SAND_DARK, 0.3), None)
    s.save(I + "castle_small.svg")
    s = Svg(180, 170)
    s.shadow(90, 164, 84, 6)
    s.rect(44, 96, 92, 64, SAND_DARK, True, sw=4, rx=4)
    for x in (14, 132):
        s.rect(x, 70, 34, 90, light(SAND_DARK, 0.1), True, sw=4, rx=3, base=SAND_DARK)
        s.path("M%s 70 L%s 40 L%s 70 Z" % (x - 4, x + 17, x + 38), "#E8665A", True, sw=3)
    for x in range(48, 130, 20):
        s.rect(x, 86, 12, 12, SAND_DARK, True, sw=3)
    s.path("M74 160 L74 128 Q90 112 106 128 L106 160 Z", dark(SAND_DARK, 0.3), None)
    s.line(90, 96, 90, 30, "#7D5A34", 4)
    s.path("M92 30 L128 40 L92 52 Z", TEAL, True, sw=3)
    for x, y in ((60, 130), (122, 140)):
        s.star(x, y, 7, "#F3A7C0", True, sw=2)
    s.save(I + "castle_big.svg")


def hut():
    s = Svg(460, 470)
    s.shadow(230, 462, 220, 8)
    # Stilts, the bamboo walls, a thatched roof; the doorway dark inside.
    for x in (60, 400):
        s.rect(x - 10, 380, 20, 82, WOOD, WOOD_LINE, sw=4, rx=4)
    s.rect(40, 200, 380, 190, BAMBOO, None)
    for x in range(40, 420, 24):
        s.rect(x + 2, 200, 20, 190, light(BAMBOO, 0.12), None)
        s.line(x + 2, 200, x + 2, 390, BAMBOO_LINE, 3)
        s.line(x + 4, 250 + (x % 48), x + 20, 250 + (x % 48), BAMBOO_LINE, 3)
    s.rect(40, 200, 380, 190, None, BAMBOO_LINE, sw=5)
    s.rect(24, 384, 412, 24, WOOD, WOOD_LINE, sw=4, rx=6)
    # Steps up to the door.
    s.rect(190, 408, 100, 18, dark(WOOD, 0.05), WOOD_LINE, sw=3, rx=4)
    s.rect(200, 426, 80, 18, dark(WOOD, 0.05), WOOD_LINE, sw=3, rx=4)
    s.path("M170 384 L170 250 Q240 206 310 250 L310 384 Z", "#5E3C20", "#3F2814", sw=5)
    s.path("M184 384 L184 262 Q240 226 296 262 L296 384 Z", "#6E4A2A", None)  # the room beyond
    s.circle(240, 320, 20, "#F7D64A", None, opacity=0.35)  # a glimmer of the lamp inside
    # A round window.
    s.circle(96, 280, 34, "#9AD6EE", WOOD_LINE, sw=5)
    s.line(62, 280, 130, 280, WOOD_LINE, 4)
    s.line(96, 246, 96, 314, WOOD_LINE, 4)
    s.circle(364, 280, 34, "#9AD6EE", WOOD_LINE, sw=5)
    s.line(330, 280, 398, 280, WOOD_LINE, 4)
    s.line(364, 246, 364, 314, WOOD_LINE, 4)
    # The roof.
    s.path("M0 214 L230 20 L460 214 Z", THATCH, dark(THATCH, 0.35), sw=5)
    for k in range(12):
        x = 20 + k * 36
        s.curve("M%s 214 L%s %s" % (x, 230 + (x - 230) * 0.35, 110), dark(THATCH, 0.2), 3)
    d = "M0 214"
    for x in range(0, 461, 23):
        d += " L%s %s" % (x, 214 + (14 if (x // 23) % 2 else 0))
    s.path(d + " L460 200 L0 200 Z", dark(THATCH, 0.1), dark(THATCH, 0.35), sw=3)
    s.star(230, 84, 20, MUSTARD, True, sw=3)
    s.save(I + "hut.svg")
    door = Svg(460, 470)
    door.path("M170 384 L170 250 Q240 206 310 250 L310 384 Z", "#C8A060", "#7D5A34", sw=5)
    for x in range(182, 306, 20):
        door.line(x, 240 if abs(x - 240) < 50 else 258, x, 380, "#A9874A", 4)
    door.line(176, 300, 304, 300, "#7D5A34", 6)
    door.circle(282, 320, 8, MUSTARD, True, sw=3)
    door.heart(240, 276, 18, CORAL, True, sw=3)
    door.save(I + "hut_door.svg")


def bucket():
    s = Svg(130, 110)
    s.shadow(65, 104, 54, 5)
    s.path("M14 30 L116 30 L102 100 L28 100 Z", "#6FBFE0", "#4A8FAE", sw=4)
    s.ellipse(65, 30, 52, 12, "#4A8FAE", "#3A7390", sw=3)
    s.curve("M18 30 Q65 -20 112 30", "#3A7390", 4)
    s.rect(28, 58, 74, 14, WHITE, None, rx=7, opacity=0.5)
    s.star(65, 84, 8, MUSTARD, True, sw=2)
    s.save(I + "bucket.svg")


def shells():
    s = Svg(70, 60)
    s.shadow(35, 56, 28, 3)
    s.path("M35 52 L6 26 Q8 4 35 4 Q62 4 64 26 Z", PINK, True, sw=4)
    for a in (-50, -25, 0, 25, 50):
        r = math.radians(a - 90)
        s.line(35, 52, 35 + 30 * math.cos(r), 52 + 44 * math.sin(r), dark(PINK, 0.25), 3)
    s.path("M27 52 L43 52 L39 58 L31 58 Z", dark(PINK, 0.1), True, sw=3, base=PINK)
    s.save(I + "shell_pink.svg")
    s = Svg(70, 60)
    s.shadow(35, 56, 28, 3)
    s.path("M8 44 Q6 14 34 10 Q62 10 62 34 Q60 50 40 50 L16 54 Z", CREAM, "#C9A56A", sw=4)
    s.curve("M40 30 m-10 0 a10 10 0 1 0 20 0 a16 16 0 1 0 -32 2", "#C9A56A", 4)
    s.save(I + "shell_spiral.svg")
    for name, c in (("starfish_orange", "#F28C3A"), ("starfish_yellow", MUSTARD)):
        s = Svg(70, 70)
        s.shadow(35, 64, 26, 3)
        s.star(35, 36, 30, c, True, sw=4, inner=0.42)
        for a in range(5):
            r = math.radians(-90 + a * 72)
            s.circle(35 + 14 * math.cos(r), 36 + 14 * math.sin(r), 3, light(c, 0.5), None)
        s.circle(35, 36, 4, light(c, 0.5), None)
        s.save(I + name + ".svg")


# ------------------------------------------------------------------------------------------
# Inside the hut
# ------------------------------------------------------------------------------------------

def hut_bed():
    s = Svg(440, 170)
    s.shadow(220, 164, 210, 6)
    for x in (30, 410):
        s.rect(x - 10, 100, 20, 64, WOOD, WOOD_LINE, sw=4, rx=4)
    s.rect(10, 96, 420, 22, BAMBOO, BAMBOO_LINE, sw=4, rx=8)
    s.rect(4, 20, 26, 110, BAMBOO, BAMBOO_LINE, sw=4, rx=10)  # the headboard post
    # A leafy blanket and a striped pillow.
    s.rect(100, 66, 320, 36, "#7BC4A0", "#4F8F72", sw=4, rx=14)
    for x in range(130, 410, 60):
        s.path("M%s 84 q12 -14 24 0 q-12 10 -24 0 Z" % x, "#BFE6D6", None)
    s.rect(34, 58, 80, 40, CREAM, "#C9BFAE", sw=4, rx=16)
    for x in range(44, 110, 16):
        s.line(x, 62, x, 94, PINK, 4, opacity=0.8)
    s.save(I + "hut_bed.svg")


def lantern():
    for lit in (False, True):
        s = Svg(90, 140)
        s.shadow(45, 134, 30, 4)
        s.rect(22, 124, 46, 12, WOOD, WOOD_LINE, sw=3, rx=4)
        s.rect(24, 44, 42, 82, "#FFF3B0" if lit else "#CFE4E8", "#7F8F9C", sw=4, rx=10,
               opacity=None)
        if lit:
            s.ellipse(45, 92, 12, 20, "#F59A3A", None)
            s.ellipse(45, 96, 6, 12, "#FFF3B0", None)
        else:
            s.line(45, 82, 45, 106, "#5E3C20", 4)
        s.rect(18, 34, 54, 14, WOOD, WOOD_LINE, sw=3, rx=5)
        s.curve("M30 34 Q45 4 60 34", "#7F8F9C", 4)
        s.shine(30, 54, 6, 30, 0.5)
        s.save(I + ("lantern_on.svg" if lit else "lantern_off.svg"))


def hut_table():
    s = Svg(220, 120)
    s.shadow(110, 114, 100, 5)
    s.rect(10, 10, 200, 22, WOOD, WOOD_LINE, sw=4, rx=8)
    for x in (36, 184):
        s.rect(x - 9, 30, 18, 84, dark(WOOD, 0.05), WOOD_LINE, sw=4, rx=4)
    s.save(I + "hut_table.svg")


def chest():
    for opened in (False, True):
        s = Svg(200, 160)
        s.shadow(100, 154, 94, 6)
        s.rect(14, 70, 172, 80, WOOD, WOOD_LINE, sw=5, rx=10)
        for x in (40, 160):
            s.rect(x - 8, 70, 16, 80, MUSTARD, "#A98736", sw=3)
        if opened:
            s.rect(24, 66, 152, 26, "#5E3C20", None, rx=6)  # inside, dark
            s.path("M14 70 L30 6 L170 6 L186 70 Z", dark(WOOD, 0.1), WOOD_LINE, sw=5)
            s.path("M40 60 L48 22 L152 22 L160 60 Z", "#8E5B36", None)
        else:
            s.path("M14 72 Q14 22 100 22 Q186 22 186 72 Z", dark(WOOD, 0.05), WOOD_LINE, sw=5)
            for x in (40, 160):
                s.path("M%s 72 L%s 28 L%s 28 L%s 72 Z" % (x - 8, x - 8, x + 8, x + 8), MUSTARD, "#A98736", sw=3)
            s.rect(88, 62, 24, 26, MUSTARD, "#A98736", sw=3, rx=4)
            s.circle(100, 74, 4, "#5E3C20", None)
        s.save(I + ("chest_open.svg" if opened else "chest_closed.svg"))


def hut_things():
    s = Svg(70, 110)
    s.shadow(35, 104, 24, 3)
    s.ellipse(35, 70, 24, 32, "#F2C14E", "#B38A2E", sw=4)
    for y in (54, 70, 86):
        s.curve("M15 %s L55 %s" % (y, y + 10), "#B38A2E", 3, opacity=0.7)
        s.curve("M15 %s L55 %s" % (y + 10, y), "#B38A2E", 3, opacity=0.7)
    for a in (-40, -15, 10, 35):
        r = math.radians(a - 90)
        s.path("M35 40 L%s %s L%s %s Z" % (35 + 34 * math.cos(r) - 6, 40 + 34 * math.sin(r),
                                         35 + 34 * math.cos(r) + 6, 40 + 34 * math.sin(r)), LEAF, True, sw=3)
    s.save(I + "pineapple.svg")
    s = Svg(70, 60)
    s.shadow(35, 56, 26, 3)
    s.path("M8 14 L62 14 Q62 54 35 54 Q8 54 8 14 Z", "#8A5A32", "#5E3C20", sw=4)
    s.ellipse(35, 14, 27, 7, "#F6EFE2", "#5E3C20", sw=3)
    s.line(46, 2, 40, 14, CORAL, 4)  # a straw
    s.save(I + "coconut_cup.svg")
    s = Svg(90, 70)
    s.shadow(45, 66, 38, 3)
    s.path("M6 10 L30 4 L60 10 L84 4 L84 58 L60 64 L30 58 L6 64 Z", "#F4E3C4", "#B39A6A", sw=4)
    s.line(30, 4, 30, 58, "#D8C39A", 3)
    s.line(60, 10, 60, 64, "#D8C39A", 3)
    s.curve("M16 48 Q30 20 48 36 T74 18", CORAL, 3)
    s.path("M68 20 l8 -8 m-8 0 l8 8", None, CORAL, sw=4)
    s.save(I + "treasure_map.svg")
    s = Svg(110, 50)
    s.shadow(55, 46, 44, 3)
    s.rect(6, 14, 40, 26, MUSTARD, "#A98736", sw=4, rx=6)
    s.rect(44, 17, 34, 20, WOOD, WOOD_LINE, sw=4, rx=4)
    s.rect(76, 20, 28, 14, MUSTARD, "#A98736", sw=4, rx=4)
    s.circle(10, 27, 6, "#9AD6EE", "#4A8FAE", sw=2)
    s.save(I + "spyglass.svg")


# ------------------------------------------------------------------------------------------
# The explorer who lives on the island (in the children's frame)
# ------------------------------------------------------------------------------------------

SAM = {"skin": "#9C6644", "hair": "#231815", "shoe": "#6FAF5E"}


def safari_hat(s):
    s.ellipse(70, 40, 60, 11, "#D9C08A", "#9E8A5A", sw=4)
    s.path("M34 40 Q34 8 70 8 Q106 8 106 40 Z", "#E6CF98", "#9E8A5A", sw=4)
    s.rect(34, 30, 72, 10, "#7D5A34", "#5E3C20", sw=3, rx=4)
    s.path("M92 30 q10 -16 18 -6 q-8 2 -18 6 Z", "#E8665A", None)  # a parrot feather


def explorer():
    body = read(C + "sam_body.svg")
    hat = Svg(140, 300)
    safari_hat(hat)
    # A bushy beard makes the explorer a grown-up.
    hat.path("M50 96 Q70 126 90 96 Q86 110 70 112 Q54 110 50 96 Z", "#4A2E1E", "#332015", sw=2)
    save_text(C + "explorer_body.svg", with_parts(recolour(body, {"#5FA86A": "#7D5A34", "#42754A": "#5E3C20"}), hat))
    for side in ("left", "right"):
        save_text(C + "explorer_%s_arm.svg" % side, read(C + "sam_%s_arm.svg" % side))
    khaki, kline = "#C9B27A", "#8F7D4E"
    s = Svg(140, 300)
    s.path("M46 196 L94 196 L95 236 L72 236 L70 220 L68 236 L45 236 Z", "#8F7D4E", "#5E5233")
    torso(s, khaki, kline, 214)
    for x in (56, 84):
        s.rect(x - 10, 146, 20, 18, light(khaki, 0.2), kline, sw=3, rx=3)
    s.line(70, 120, 70, 210, kline, 3)
    s.path("M55 112 L70 132 L85 112", None, kline, sw=4)
    s.rect(46, 196, 48, 8, "#7D5A34", "#5E3C20", sw=2, rx=3)  # the belt
    s.circle(84, 184, 8, "#9AD6EE", "#4A8FAE", sw=3)  # a compass on a string
    s.line(84, 176, 74, 120, "#5E3C20", 2)
    sleeve_caps(s, khaki, kline)
    s.save(C + "explorer_uniform.svg")


def hut_back_button():
    """The hut's back button: the place's round back button in the hut's bamboo colour, with a
    little palm beside the arrow (back out to the beach)."""
    s = Svg(100, 100)
    s.circle(50, 53, 44, "#5A3A22", None, opacity=0.18)
    s.circle(50, 49, 44, "#7CC7A0", "#4F8F72", sw=5)
    s.circle(50, 49, 36, light("#7CC7A0", 0.15), None)
    s.curve("M22 34 Q34 16 56 14", WHITE, 5, opacity=0.55)
    s.curve("M50 28 L30 49 L50 70", "#FFFBF3", 11)
    s.line(70, 72, 66, 40, "#A87A48", 6)
    for a in (200, 250, 300, 340):
        r = math.radians(a)
        s.curve("M66 40 q%s %s %s %s" % (8 * math.cos(r), 8 * math.sin(r) - 4, 16 * math.cos(r),
                                         16 * math.sin(r) + 4), "#3F8A44", 5)
    s.save("ui/hut_back_button.svg")


if __name__ == "__main__":
    outside_bg()
    inside_bg()
    for name, lean in (("palm_a", 1), ("palm_b", -1)):
        palm(name, lean)
    coconut()
    parrot()
    perch()
    hammock()
    campfire()
    castle()
    hut()
    bucket()
    shells()
    hut_bed()
    lantern()
    hut_table()
    chest()
    hut_things()
    explorer()
    hut_back_button()
