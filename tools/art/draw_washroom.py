#!/usr/bin/env python3
"""Draws the art of the washroom game "Basement Mini Game" into assets/washroom/: the basement
washroom, its dirt (puddles, cobwebs, grime), the tools, the loose things to tidy away, the
heater and the close-up of its repair pop-up. Run from anywhere:

    python3 tools/art/draw_washroom.py

100 SVG pixels are one world unit; each sprite's pivot is the centre of its file. The room is
22 x 10 units (x -11..11, y -5..5); the floor's back edge is at y -1.6.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import CREAM, WHITE, Svg, dark, light, mixc  # noqa: E402

W = "washroom/"

TILE, TILE2 = "#CFE8EE", "#BFDDE6"
WALL = "#F4E7CF"
FLOOR, FLOOR2 = "#C9C3D8", "#B8B1CA"
PIPE = "#9FB0BC"
BRASS = "#E2B44A"
RUST = "#B86B3C"
RED, BLUE, GREEN = "#E8665A", "#5B8FD9", "#7CC46A"
WOOD = "#D9A167"
WATER = "#8FD0F0"
MUD = "#8A6A48"


def room_bg():
    s = Svg(2200, 1000)
    # Upper wall, painted.
    s.rect(0, 0, 2200, 380, s.vgrad("#F7ECD8", WALL), None)
    # Ceiling pipes of a basement.
    s.rect(0, 30, 2200, 34, PIPE, True, sw=4)
    s.rect(0, 80, 2200, 22, light(PIPE, 0.2), True, sw=3)
    for x in range(120, 2200, 420):
        s.rect(x, 22, 26, 50, dark(PIPE, 0.15), True, sw=3, rx=4)
    # A small basement window high up in the middle, a sunny lawn seen at ground level.
    s.rect(940, 110, 320, 170, "#FFF8EC", "#CDBBA0", rx=12)
    s.rect(960, 128, 280, 134, s.vgrad("#BFE3F2", "#E6F5F7"), None)
    s.path("M960 226 Q1040 196 1110 220 Q1180 200 1240 218 L1240 262 L960 262 Z", "#8CC97A", None)
    for x in (990, 1060, 1150, 1210):
        s.circle(x, 222, 9, "#F6D5E0", None)
    s.rect(1094, 128, 12, 134, "#FFF8EC", "#CDBBA0", sw=3)
    # Tiled lower wall (world y 1.2 .. -1.6).
    x0, y0, y1 = 0, 380, 660
    s.rect(x0, y0, 2200, y1 - y0, TILE, None)
    size = 70
    for row, y in enumerate(range(y0, y1, size)):
        for i, x in enumerate(range(x0 - (row % 2) * 35, 2200, size)):
            c = TILE2 if (i + row) % 3 == 0 else light(TILE, 0.3)
            s.rect(x + 3, y + 3, size - 6, min(size, y1 - y) - 6, c, None, rx=8)
    s.rect(0, y0 - 10, 2200, 18, "#E9F4F6", "#A9C7CF", sw=3)
    # Floor (world y -1.6 .. -5), big tiles in perspective rows.
    s.rect(0, 660, 2200, 340, s.vgrad(FLOOR, mixc(FLOOR, "#9C94B4", 0.5)), None)
    for k, y in enumerate((660, 700, 752, 816, 892, 1000)):
        s.line(0, y, 2200, y, dark(FLOOR, 0.12), 3)
    for x in range(-600, 2800, 160):
        s.line(1100 + (x - 1100) * 0.55, 660, x, 1000, dark(FLOOR, 0.12), 3)
    s.rect(0, 652, 2200, 16, "#DDEBEE", "#A9C7CF", sw=3)
    # A floor drain in the middle.
    s.ellipse(1100, 930, 70, 20, dark(FLOOR, 0.2), True, sw=3)
    for dx in (-36, -12, 12, 36):
        s.line(1100 + dx, 918, 1100 + dx, 942, dark(FLOOR, 0.45), 4)
    # The tool corner at the far right: a bucket the finished tools go to.
    bucket(s, 2080, 780)
    bucket(s, 120, 800, "#F2C14E")
    return s.save(W + "bg.svg")


def bucket(s, cx, cy, colour=BLUE):
    s.shadow(cx, cy + 92, 90, 14)
    s.path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (cx - 80, cy - 70, cx - 60, cy + 80, cx, cy + 96,
                                                 cx + 60, cy + 80, cx + 80, cy - 70), colour, True)
    s.ellipse(cx, cy - 70, 80, 18, dark(colour, 0.2), True)
    s.curve("M%d %d Q%d %d %d %d" % (cx - 76, cy - 66, cx, cy - 190, cx + 76, cy - 66), "#6B7A86", 6)
    s.shine(cx - 56, cy - 44, 14, 90)


def sink():
    s = Svg(240, 300)
    s.shadow(120, 290, 70, 10)
    s.rect(92, 120, 56, 170, WHITE, "#B9C6CC", rx=20)
    s.path("M10 40 L230 40 Q226 130 120 140 Q14 130 10 40 Z", WHITE, "#B9C6CC")
    s.ellipse(120, 48, 96, 18, "#E3EEF1", "#B9C6CC", sw=3)
    s.ellipse(120, 52, 16, 6, "#9FB0BC", None)
    s.rect(100, 6, 40, 34, PIPE, True, rx=8)
    s.rect(128, 10, 50, 14, PIPE, True, rx=6)
    s.circle(120, 8, 10, RED, True, sw=3)
    s.shine(30, 60, 60, 12)
    return s.save(W + "sink.svg")


def mirror():
    s = Svg(160, 190)
    s.rect(6, 6, 148, 178, "#F8F2E6", "#C9B48F", rx=30)
    s.rect(20, 20, 120, 150, s.vgrad("#DFF1F6", "#B9DCE8"), None, rx=20)
    s.path("M40 60 L70 30 M40 100 L100 40", None, WHITE, sw=8, opacity=None)
    s.curve("M36 70 L74 34", WHITE, 8, opacity=0.7)
    s.curve("M38 112 L104 46", WHITE, 6, opacity=0.5)
    return s.save(W + "mirror.svg")


def heater():
    s = Svg(220, 330)
    s.rect(20, 10, 180, 250, s.vgrad("#FDFBF6", "#E4E0D6", x=True), "#AFA898", rx=60)
    s.rect(20, 120, 180, 18, "#E9E4DA", None)
    # Its control box and the two pipes down to the valves.
    s.rect(66, 150, 88, 62, "#5F6F7A", True, rx=10)
    s.circle(90, 180, 12, "#3B454C", None)
    for x in (70, 150):
        s.rect(x - 11, 256, 22, 74, PIPE, True, sw=3)
    s.rect(50, 288, 40, 16, RED, True, sw=3, rx=4)
    s.rect(130, 288, 40, 16, BLUE, True, sw=3, rx=4)
    s.shine(44, 40, 16, 150)
    return s.save(W + "heater.svg")


def heater_lights():
    on = Svg(40, 40)
    on.circle(20, 20, 14, GREEN, True, sw=3)
    on.circle(15, 15, 5, WHITE, None, opacity=0.8)
    on.save(W + "light_on.svg")
    off = Svg(40, 40)
    off.circle(20, 20, 14, RED, True, sw=3)
    off.circle(15, 15, 5, WHITE, None, opacity=0.6)
    off.save(W + "light_off.svg")


def leak():
    """Water dripping from the broken heater into a small pool on the floor."""
    s = Svg(160, 360)
    for y, r in ((40, 9), (120, 11), (200, 10)):
        s.path("M80 %d Q%d %d 80 %d Q%d %d 80 %d Z" % (y - r * 2, 80 + r, y, y + r, 80 - r, y,
                                                      y - r * 2), WATER, True, sw=3)
    s.ellipse(80, 320, 74, 22, WATER, True, sw=3, opacity=0.85)
    s.ellipse(62, 314, 22, 6, WHITE, None, opacity=0.6)
    return s.save(W + "leak.svg")


def warning():
    s = Svg(90, 80)
    s.poly([(45, 6), (86, 74), (4, 74)], "#F2C14E", True)
    s.rect(40, 26, 10, 28, "#5A3A22", None, rx=4)
    s.circle(45, 64, 6, "#5A3A22", None)
    return s.save(W + "warning.svg")


def washer():
    s = Svg(200, 220)
    s.shadow(100, 214, 96, 10)
    s.rect(8, 8, 184, 204, "#FBFBF8", "#B9C6CC", rx=18)
    s.rect(8, 8, 184, 44, "#EEF2F3", "#B9C6CC", rx=18)
    for x in (30, 56):
        s.circle(x, 30, 8, BLUE, True, sw=3)
    s.rect(120, 22, 54, 16, "#9FB0BC", None, rx=6)
    s.circle(100, 132, 62, "#DDE6EA", "#9FB0BC")
    s.circle(100, 132, 46, s.vgrad("#CFE8F4", "#9CCBE2"), "#7FA7BA")
    s.curve("M72 124 Q86 108 104 112", WHITE, 7, opacity=0.8)
    return s.save(W + "washer.svg")


def console():
    """The toy game that opens the little platform game: a friendly handheld."""
    s = Svg(120, 90)
    s.rect(6, 6, 108, 78, "#8E7CC3", True, rx=22)
    s.rect(30, 16, 60, 40, "#C6F0D6", "#5B4D8A", sw=3, rx=6)
    # A tiny germ on its screen.
    s.circle(60, 38, 10, GREEN, True, sw=2)
    s.circle(56, 35, 2.5, "#3A2A20", None)
    s.circle(64, 35, 2.5, "#3A2A20", None)
    s.rect(14, 40, 12, 4, WHITE, None)
    s.rect(18, 36, 4, 12, WHITE, None)
    s.circle(100, 36, 6, RED, True, sw=2)
    s.circle(98, 50, 6, "#F2C14E", True, sw=2)
    s.rect(44, 66, 32, 8, "#5B4D8A", None, rx=4)
    return s.save(W + "console.svg")


def shelf():
    s = Svg(250, 60)
    s.rect(6, 10, 238, 22, WOOD, True, rx=6)
    for x in (40, 210):
        s.path("M%d 32 L%d 58 L%d 32 Z" % (x - 14, x, x + 14), dark(WOOD, 0.15), True, sw=3)
    s.shine(20, 14, 200, 5)
    return s.save(W + "shelf.svg")


def basket():
    s = Svg(190, 140)
    s.shadow(95, 134, 90, 10)
    s.path("M10 30 L30 130 L160 130 L180 30 Z", "#E3C28E", True)
    for y in (55, 80, 105):
        s.line(18, y, 172, y, dark("#E3C28E", 0.25), 4)
    for x in range(40, 170, 30):
        s.line(x, 32, x - 4 + (x - 95) * 0.12, 128, dark("#E3C28E", 0.2), 3)
    s.rect(4, 20, 182, 20, "#D1AC72", True, rx=10)
    return s.save(W + "basket.svg")


def puddle(name, seed):
    r = random.Random(seed)
    s = Svg(190, 80)
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        k = 0.82 + 0.18 * r.random()
        pts.append((95 + 86 * k * math.cos(a), 40 + 32 * k * math.sin(a)))
    d = "M%.1f %.1f " % pts[0] + " ".join(
        "Q%.1f %.1f %.1f %.1f" % (pts[i][0], pts[i][1], (pts[i][0] + pts[(i + 1) % 14][0]) / 2,
                                  (pts[i][1] + pts[(i + 1) % 14][1]) / 2) for i in range(14)) + " Z"
    s.path(d, "#9FB7A4", "#6F8A78", sw=4)
    s.ellipse(80, 34, 44, 12, "#B9CDBB", None, opacity=0.8)
    s.ellipse(60, 30, 16, 5, WHITE, None, opacity=0.55)
    for _ in range(4):
        s.circle(30 + r.random() * 130, 26 + r.random() * 30, 3 + r.random() * 3, "#7D6A50", None,
                 opacity=0.6)
    return s.save(W + name)


def web(name, corner):
    """A cobweb spread from a corner: threads fanning out and rings between them."""
    s = Svg(170, 150)
    ox, oy = (8, 8) if corner == "left" else (162, 8)
    sign = 1 if corner == "left" else -1
    ends = []
    for k in range(6):
        a = math.radians(6 + k * 16)
        ends.append((ox + sign * 160 * math.cos(a), oy + 140 * math.sin(a)))
    for ex, ey in ends:
        s.line(ox, oy, ex, ey, "#8F8A96", 3)
    for ring in (0.3, 0.55, 0.8):
        pts = [(ox + (ex - ox) * ring, oy + (ey - oy) * ring) for ex, ey in ends]
        d = "M%.1f %.1f " % pts[0] + " ".join(
            "Q%.1f %.1f %.1f %.1f" % ((pts[i][0] + pts[i + 1][0]) / 2 + sign * 6,
                                      (pts[i][1] + pts[i + 1][1]) / 2 - 6, pts[i + 1][0],
                                      pts[i + 1][1]) for i in range(len(pts) - 1))
        s.curve(d, "#8F8A96", 2.5)
    # A little spider, smiling, hanging from its thread.
    sx, sy = ox + sign * 96, 100
    s.line(sx, oy + 40, sx, sy - 10, "#8F8A96", 2)
    for dx in (-1, 1):
        for k in range(3):
            s.curve("M%.1f %.1f q%.1f %.1f %.1f %.1f" % (sx, sy, dx * 12, -8 + 6 * k, dx * 20,
                                                        4 + 6 * k), "#4A3A44", 3)
    s.circle(sx, sy, 11, "#5A4A54", True, sw=3)
    s.circle(sx - 4, sy - 3, 2.5, WHITE, None)
    s.circle(sx + 4, sy - 3, 2.5, WHITE, None)
    return s.save(W + name)


def dirt(name, seed):
    r = random.Random(seed)
    s = Svg(120, 100)
    for _ in range(9):
        s.ellipse(20 + r.random() * 80, 18 + r.random() * 64, 14 + r.random() * 16,
                  10 + r.random() * 12, mixc(MUD, "#6E5238", r.random()), None,
                  opacity=0.75 + 0.2 * r.random())
    for _ in range(5):
        s.circle(10 + r.random() * 100, 10 + r.random() * 80, 3 + r.random() * 4, MUD, None,
                 opacity=0.7)
    return s.save(W + name)


def grime():
    """Dull smudges all over the walls, washed away when the cleaning is done."""
    r = random.Random(17)
    s = Svg(2200, 1000)
    for _ in range(70):
        x, y = r.random() * 2200, 120 + r.random() * 540
        s.ellipse(x, y, 40 + r.random() * 90, 20 + r.random() * 50, "#8A7A5E", None,
                  opacity=0.06 + 0.08 * r.random())
    for _ in range(40):
        x = r.random() * 2200
        s.ellipse(x, 700 + r.random() * 280, 60 + r.random() * 100, 14 + r.random() * 22, "#7A6A4E",
                  None, opacity=0.08 + 0.08 * r.random())
    return s.save(W + "grime.svg")


def mop():
    s = Svg(110, 320)
    s.rect(48, 6, 14, 240, WOOD, True, sw=3, rx=6)
    s.rect(40, 236, 30, 24, "#5B8FD9", True, sw=3, rx=4)
    for k in range(9):
        x = 12 + k * 10.5
        s.path("M%d 256 Q%d 290 %d 312" % (x + 18 - k * 2, x, x - 4 + k * 1.5), None,
               "#F1EBDD", sw=9)
    s.rect(20, 250, 70, 16, "#EDE5D2", True, sw=3, rx=6)
    return s.save(W + "mop.svg")


def brush():
    s = Svg(100, 270)
    s.rect(42, 60, 14, 204, "#E8665A", True, sw=3, rx=6)
    s.rect(14, 40, 72, 26, WOOD, True, sw=3, rx=8)
    for k in range(12):
        x = 18 + k * 5.8
        s.line(x, 40, x + (k - 6) * 1.5, 6, "#6B5646", 4)
    return s.save(W + "brush.svg")


def sponge(name="sponge.svg", soapy=False):
    s = Svg(100, 66)
    s.rect(6, 8, 88, 50, "#F7D54A", True, rx=14)
    s.rect(6, 8, 88, 16, "#7CC46A", True, rx=8)
    for x, y in ((28, 40), (54, 46), (74, 36), (40, 50)):
        s.circle(x, y, 4, "#E3B92E", None)
    return s.save(W + name)


def soap_bottle():
    s = Svg(70, 110)
    s.rect(30, 4, 12, 20, "#F1EBDD", True, sw=3, rx=3)
    s.rect(14, 4, 30, 10, "#F1EBDD", True, sw=3, rx=4)
    s.rect(8, 22, 54, 84, "#F3B7D0", True, rx=16)
    s.rect(16, 48, 38, 30, WHITE, None, rx=8, opacity=0.85)
    for cx, cy, rr in ((28, 60, 6), (40, 66, 5), (34, 56, 4)):
        s.circle(cx, cy, rr, "#BFE6F2", True, sw=2)
    return s.save(W + "soap_bottle.svg")


def duck():
    s = Svg(100, 90)
    s.ellipse(52, 60, 42, 24, "#F7D54A", True)
    s.circle(32, 34, 22, "#F7D54A", True)
    s.path("M10 34 L-2 40 L12 44 Z".replace("-2", "0"), "#F29A3E", True, sw=3)
    s.circle(28, 28, 4, "#3A2A20", None)
    s.curve("M56 52 Q70 44 82 54", dark("#F7D54A", 0.3), 3)
    return s.save(W + "duck.svg")


def towel():
    s = Svg(110, 80)
    s.rect(6, 10, 98, 62, "#7BC8C0", True, rx=10)
    for y in (24, 58):
        s.rect(6, y, 98, 8, WHITE, None, opacity=0.8)
    s.rect(6, 10, 98, 12, light("#7BC8C0", 0.2), True, sw=3, rx=6)
    return s.save(W + "towel.svg")


def shampoo():
    s = Svg(64, 110)
    s.rect(20, 4, 24, 18, "#5B8FD9", True, sw=3, rx=5)
    s.rect(8, 20, 48, 86, "#A6D8F5", True, rx=12)
    s.rect(14, 46, 36, 34, WHITE, None, rx=8, opacity=0.8)
    s.star(32, 63, 11, "#F2C14E", True, sw=2)
    return s.save(W + "shampoo.svg")


def cup():
    s = Svg(84, 110)
    s.rect(16, 4, 8, 46, "#E8665A", True, sw=2, rx=3)
    s.rect(46, 10, 8, 40, "#7CC46A", True, sw=2, rx=3)
    s.rect(12, 2, 16, 14, WHITE, True, sw=2, rx=4)
    s.path("M10 40 L74 40 L66 104 L18 104 Z", "#B9A3DB", True)
    s.shine(22, 50, 8, 40)
    return s.save(W + "cup.svg")


def boat():
    s = Svg(110, 90)
    s.path("M6 54 L104 54 L86 84 L22 84 Z", "#E8665A", True)
    s.rect(52, 8, 6, 48, "#8A6A48", True, sw=2)
    s.poly([(58, 10), (92, 44), (58, 44)], WHITE, True, base="#C8C8C8")
    s.circle(34, 68, 6, WHITE, True, sw=2)
    return s.save(W + "boat.svg")


def hint():
    """The hint mark: a soft golden ring with four sparkles."""
    s = Svg(140, 140)
    s.circle(70, 70, 54, "#FFE38A", None, opacity=0.22)
    s.circle(70, 70, 54, None, "#F6B93B", sw=8)
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        s.star(70 + 62 * math.cos(r), 70 + 62 * math.sin(r), 9, "#FFF1B0", True, sw=2, points=4)
    return s.save(W + "hint.svg")


def bubble():
    s = Svg(40, 40)
    s.circle(20, 20, 16, "#DFF4FB", "#9CCBE2", sw=3, opacity=0.8)
    s.circle(14, 14, 4, WHITE, None)
    return s.save(W + "bubble.svg")


def drop():
    s = Svg(30, 40)
    s.path("M15 2 Q28 22 15 36 Q2 22 15 2 Z", WATER, "#5FA8CF", sw=2)
    return s.save(W + "drop.svg")


# --- the repair pop-up: a close-up of the heater's pipes --------------------------------------

# The close-up's window (world units): x -5.5..5.5, y -4.3..4.0.
WIN = (-5.5, 5.5, -4.3, 4.0)


def closeup_bg():
    x0, x1, y0, y1 = WIN
    w, h = int((x1 - x0) * 100), int((y1 - y0) * 100)
    s = Svg(w, h)

    def px(x):
        return (x - x0) * 100

    def py(y):
        return (y1 - y) * 100
    s.rect(0, 0, w, h, "#DCEFF3", None)
    size = 90
    for row, y in enumerate(range(0, h, size)):
        for i, x in enumerate(range(-(row % 2) * 45, w, size)):
            s.rect(x + 4, y + 4, size - 8, size - 8, light(TILE, 0.25) if (i + row) % 2 else TILE,
                   None, rx=10)
    # The heater's round bottom along the top.
    s.path("M%d 0 L%d %d Q%d %d %d %d Z" % (px(-5.2), px(-5.2), py(3.0), px(0), py(2.2), px(5.2),
                                            py(3.0)) + " M%d 0 L%d %d Z" % (px(5.2), px(5.2), py(3.0)),
           "#F4F1EA", "#AFA898")
    s.rect(px(-5.2), 0, px(5.2) - px(-5.2), py(3.1), "#F4F1EA", None)
    s.line(px(-5.2), py(3.1), px(5.2), py(3.1), "#AFA898", 5)
    # Cold and hot pipes down from the heater, through their valves.
    for x, c in ((-4.3, BLUE), (-1.6, RED)):
        s.rect(px(x) - 18, py(3.1), 36, py(-3.6) - py(3.1), PIPE, True)
        s.rect(px(x) - 26, py(0.6), 52, 18, c, True, sw=3, rx=5)
    # The broken pipe on the right: two pipe ends with a gap for the joint at (1.0, 0.9).
    s.rect(px(1.0) - 18, py(3.1), 36, py(1.45) - py(3.1), PIPE, True)
    s.rect(px(1.0) - 18, py(0.35), 36, py(-3.6) - py(0.35), PIPE, True)
    s.rect(px(1.0) - 24, py(1.45) - 8, 48, 14, dark(PIPE, 0.1), True, sw=3, rx=4)
    s.rect(px(1.0) - 24, py(0.35) - 6, 48, 14, dark(PIPE, 0.1), True, sw=3, rx=4)
    # The control box with the cable's socket at (4.3, 1.6).
    s.rect(px(3.5), py(2.9), 160, 120, "#5F6F7A", True, rx=14)
    s.rect(px(4.3) - 26, py(1.6) - 24, 52, 48, "#2F373D", "#1F2529", sw=3, rx=8)
    s.circle(px(4.3) - 10, py(1.6), 6, BRASS, None)
    s.circle(px(4.3) + 10, py(1.6), 6, BRASS, None)
    # The transmitter with its two coloured sockets at (-3.0, -0.7) and (-1.8, -0.7).
    s.rect(px(-3.7), py(0.1), 260, 110, "#6F7F8B", True, rx=14)
    for x, c in ((-3.0, RED), (-1.8, BLUE)):
        s.rect(px(x) - 30, py(-0.7) - 22, 60, 44, "#2F373D", c, sw=6, rx=8)
        s.circle(px(x), py(-0.7), 8, c, None)
    # The voltmeter at (-0.2, -2.9): its display shows the count.
    s.rect(px(-1.1), py(-2.2), 180, 150, "#FBFBF8", "#8E99A1", rx=18)
    s.rect(px(-1.0), py(-2.45), 160, 70, "#203A2E", "#10201A", sw=3, rx=8)
    s.circle(px(-0.2), py(-3.4), 16, "#F2C14E", True, sw=3)
    return s.save(W + "closeup_bg.svg")


def closeup_frame():
    """A wooden frame round the close-up's window, wide enough to hide what waits outside on
    the widest phone (the pieces that slide in later)."""
    x0, x1, y0, y1 = WIN
    W2, H2 = 2400, 1200  # x -12..12, y -6..6
    s = Svg(W2, H2)
    fx0, fx1 = (x0 + 12) * 100, (x1 + 12) * 100
    fy0, fy1 = (6 - y1) * 100, (6 - y0) * 100
    band = "#8FB8C4"
    s.rect(0, 0, W2, fy0, band, None)
    s.rect(0, fy1, W2, H2 - fy1, band, None)
    s.rect(0, fy0, fx0, fy1 - fy0, band, None)
    s.rect(fx1, fy0, W2 - fx1, fy1 - fy0, band, None)
    for k in range(0, W2, 60):
        s.line(k, 0, k, fy0, light(band, 0.12), 6)
        s.line(k, fy1, k, H2, light(band, 0.12), 6)
    s.rect(fx0 - 22, fy0 - 22, fx1 - fx0 + 44, fy1 - fy0 + 44, None, "#F8F2E6", sw=26, rx=30)
    s.rect(fx0 - 36, fy0 - 36, fx1 - fx0 + 72, fy1 - fy0 + 72, None, dark("#F8F2E6", 0.3), sw=5,
           rx=40)
    # Bolts in the frame's corners.
    for x, y in ((fx0 - 22, fy0 - 22), (fx1 + 22, fy0 - 22), (fx0 - 22, fy1 + 22),
                 (fx1 + 22, fy1 + 22)):
        s.circle(x, y, 14, "#D9DEE2", True, sw=3)
        s.line(x - 7, y - 7, x + 7, y + 7, "#8E99A1", 3)
    return s.save(W + "closeup_frame.svg")


def valve():
    s = Svg(110, 110)
    s.circle(55, 55, 46, None, "#D94C40", sw=14)
    for a in (0, 60, 120):
        r = math.radians(a)
        s.line(55 - 44 * math.cos(r), 55 - 44 * math.sin(r), 55 + 44 * math.cos(r),
               55 + 44 * math.sin(r), "#D94C40", 10)
    s.circle(55, 55, 16, "#F2C14E", True, sw=3)
    s.circle(55, 55, 46, None, dark("#D94C40", 0.3), sw=3)
    s.circle(55, 10, 8, WHITE, None, opacity=0.7)
    return s.save(W + "valve.svg")


def joint(name, broken):
    s = Svg(90, 110)
    c = RUST if broken else BRASS
    s.rect(10, 12, 70, 86, c, True, rx=10)
    s.rect(4, 4, 82, 20, dark(c, 0.1), True, sw=3, rx=6)
    s.rect(4, 86, 82, 20, dark(c, 0.1), True, sw=3, rx=6)
    if broken:
        s.curve("M30 24 L46 48 L36 62 L54 86", "#4A2A18", 5)
        for x, y in ((22, 60), (62, 40), (58, 70)):
            s.circle(x, y, 6, "#8A4A2A", None, opacity=0.8)
    else:
        s.shine(20, 30, 12, 50)
        s.star(58, 40, 8, WHITE, None, points=4)
    return s.save(W + name)


def plug():
    """The loose cable end: a plug with a bit of cable below it."""
    s = Svg(80, 150)
    s.rect(34, 70, 12, 80, "#3B454C", None, rx=5)
    s.rect(10, 24, 60, 52, "#F2C14E", True, rx=10)
    for x in (28, 52):
        s.rect(x - 4, 2, 8, 26, "#C9CED2", True, sw=2, rx=2)
    return s.save(W + "plug.svg")


def cable(name, length):
    s = Svg(40, int(length * 100))
    h = int(length * 100)
    s.curve("M20 0 Q%d %d 20 %d" % (34, h / 2, h), "#3B454C", 12)
    return s.save(W + name)


def twire(name, colour):
    """A transmitter wire: a coloured lead with its plug on top."""
    s = Svg(70, 200)
    s.rect(29, 40, 12, 160, colour, True, sw=3, rx=5)
    s.rect(12, 12, 46, 44, dark(colour, 0.1), True, rx=10)
    s.rect(30, 0, 10, 16, "#C9CED2", True, sw=2, rx=2)
    s.shine(18, 18, 8, 26)
    return s.save(W + name)


def main():
    room_bg()
    sink()
    mirror()
    heater()
    heater_lights()
    leak()
    warning()
    washer()
    console()
    shelf()
    basket()
    for i, seed in enumerate((3, 5, 8)):
        puddle("puddle%d.svg" % (i + 1), seed)
    web("web_left.svg", "left")
    web("web_right.svg", "right")
    for i, seed in enumerate((11, 13, 19)):
        dirt("dirt%d.svg" % (i + 1), seed)
    grime()
    mop()
    brush()
    sponge()
    soap_bottle()
    duck()
    towel()
    shampoo()
    cup()
    boat()
    hint()
    bubble()
    drop()
    closeup_bg()
    closeup_frame()
    valve()
    joint("joint_broken.svg", True)
    joint("joint_new.svg", False)
    plug()
    cable("cable_loose.svg", 1.6)
    cable("cable_connected.svg", 0.9)
    twire("wire_red.svg", RED)
    twire("wire_blue.svg", BLUE)
    print("draw_washroom: assets/%s" % W)


if __name__ == "__main__":
    main()
