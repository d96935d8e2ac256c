#!/usr/bin/env python3
"""Draws the art of "2_terminal" into assets/terminal/ (see assets/ART.md for where each
piece goes). Run from anywhere: python3 tools/art/draw_terminal.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from digits import draw_number  # noqa: E402
from svgkit import CREAM, WHITE, Svg, dark, light  # noqa: E402

T = "terminal/"
TEAL, MINT, PINK, MUSTARD, CORAL = "#6FBFB0", "#BFE6D6", "#F3B7B0", "#F2C14E", "#E8665A"
SKY, NAVY, STEEL, STEEL_LINE = "#7BA7D9", "#2F4A7A", "#C9D3DC", "#7F8F9C"

# The bags: name -> (picture, size in pixels, colour, holds something forbidden)
BAGS = {
    "RedSuitcase": ("suitcase_red", (120, 100), "#E8665A", False),
    "BlueSuitcase": ("suitcase_blue", (92, 120), "#7BA7D9", False),
    "GreenBackpack": ("backpack_green", (86, 98), "#7BBD6A", True),
    "YellowBag": ("bag_yellow", (112, 72), "#F2C14E", False),
    "PinkCase": ("case_pink", (76, 88), "#F3A7C0", False),
    "PurpleDuffel": ("duffel_purple", (122, 72), "#B9A3DB", True),
}
WEIGHTS = {"RedSuitcase": "12", "BlueSuitcase": "9", "GreenBackpack": "5", "YellowBag": "7",
           "PinkCase": "3", "PurpleDuffel": "8"}


# ------------------------------------------------------------------------------------------
# Backgrounds: a bright hall with a long window onto the runway
# ------------------------------------------------------------------------------------------

def hall(s, window_from, window_to):
    s.rect(0, 0, 2000, 650, s.vgrad("#EAF1F6", "#DDE7EF"), None)
    s.rect(0, 0, 2000, 40, "#F7FAFC", None)
    s.line(0, 40, 2000, 40, "#C7D3DD", 4)
    for x in range(0, 2000, 200):
        s.rect(x + 96, 40, 8, 20, "#C7D3DD", None)
        s.ellipse(x + 100, 64, 30, 6, "#FFF8DC", None, opacity=0.9)
    if window_to > window_from:
        x0, x1, y0, y1 = window_from, window_to, 90, 470
        s.rect(x0 - 14, y0 - 14, x1 - x0 + 28, y1 - y0 + 28, "#A9B8C5", "#7F8F9C", rx=8)
        s.rect(x0, y0, x1 - x0, y1 - y0, s.vgrad("#A9D6F2", "#E3F4FA"), None)
        for cx, cy, k in ((x0 + 200, 170, 1.0), (x0 + 700, 140, 0.8), (x0 + 1300, 190, 1.1)):
            if x0 < cx < x1:
                for dx, r in ((-34, 24), (0, 32), (34, 24)):
                    s.circle(cx + dx * k, cy, r * k, WHITE, None, opacity=0.9)
        s.path("M%d %d Q%d %d %d %d Q%d %d %d %d L%d %d L%d %d Z" % (
            x0, 380, x0 + (x1 - x0) * 0.3, 330, x0 + (x1 - x0) * 0.55, 370, x0 + (x1 - x0) * 0.8,
            320, x1, 360, x1, y1, x0, y1), "#B7DDA0", None)
        s.rect(x0, 405, x1 - x0, 65, "#9AA6B0", None)
        for x in range(x0 + 30, x1, 120):
            s.rect(x, 434, 60, 8, WHITE, None, rx=4, opacity=0.9)
        s.rect(x0, 398, x1 - x0, 8, "#8CC97A", None)
        for x in range(x0, x1 + 1, 250):
            s.rect(x - 6, y0, 12, y1 - y0, "#C2CED8", "#8E9EAB", sw=3)
        s.rect(x0, y1 - 6, x1 - x0, 10, "#C2CED8", "#8E9EAB", sw=3)
    # Lower wall: warm wooden panels.
    s.rect(0, 490, 2000, 160, "#E7CDAA", None)
    s.line(0, 490, 2000, 490, "#C9A77C", 5)
    for x in range(0, 2000, 100):
        s.line(x, 494, x, 632, "#D8B88E", 3)
    s.rect(0, 632, 2000, 22, "#B9C4CE", "#8E9EAB", sw=3)
    # Polished floor tiles with soft reflections.
    s.rect(0, 654, 2000, 346, s.vgrad("#D9E1E8", "#EEF2F5"), None)
    for y in range(654, 1000, 70):
        s.line(0, y, 2000, y, "#C3CDD6", 2)
    for x in range(0, 2000, 140):
        s.line(x, 654, x, 1000, "#C3CDD6", 2)
    for x in range(60, 2000, 280):
        s.rect(x, 700, 16, 90, WHITE, None, rx=8, opacity=0.35)


def entrance(s):
    x0, x1, y0, y1 = 60, 340, 170, 640
    s.rect(x0 - 20, y0 - 30, x1 - x0 + 40, y1 - y0 + 30, "#B9C4CE", "#7F8F9C", rx=6)
    for a, b in ((x0, (x0 + x1) / 2 - 4), ((x0 + x1) / 2 + 4, x1)):
        s.rect(a, y0, b - a, y1 - y0, "#CFEAF6", "#8E9EAB", sw=4, opacity=0.9)
        s.line(a + 20, y0 + 30, a + 60, y0 + 120, WHITE, 10, 0.6)
    s.rect(x0 + 20, y0 - 24, 70, 18, "#6FBF7A", "#4F8F58", sw=3, rx=4)
    s.poly([(x0 + 40, y0 - 15), (x0 + 62, y0 - 21), (x0 + 62, y0 - 9)], WHITE, None)
    s.rect(x0 - 10, 690, x1 - x0 + 20, 40, "#B9C4CE", "#8E9EAB", sw=3, rx=12)
    for x in range(x0 + 10, x1, 30):
        s.line(x, 698, x, 722, "#A3AFBA", 3)


def terminal_bg():
    s = Svg(2000, 1000)
    hall(s, 1800, 2000)
    entrance(s)
    # A big friendly world map on the wall above the desk area.
    s.rect(540, 100, 560, 300, "#CFE9F2", "#8EB1C2", rx=16)
    for cx, cy, rx, ry in ((650, 200, 70, 50), (760, 300, 40, 60), (900, 190, 90, 45),
                           (1000, 290, 50, 35), (1040, 190, 30, 22)):
        s.ellipse(cx, cy, rx, ry, "#A9D88F", "#7FAF68", sw=3)
    s.curve("M650 200 Q780 110 900 190", "#E8665A", 4)
    s.curve("M900 190 Q980 240 1000 290", "#E8665A", 4)
    for x, y in ((650, 200), (900, 190), (1000, 290)):
        s.circle(x, y, 8, MUSTARD, "#A98736", sw=3)
    s.save(T + "bg_left.svg")
    s = Svg(2000, 1000)
    hall(s, 0, 1900)
    s.save(T + "bg_right.svg")


# ------------------------------------------------------------------------------------------
# Furniture and machines
# ------------------------------------------------------------------------------------------

def checkin_desk():
    s = Svg(380, 170)
    s.shadow(190, 164, 184, 6)
    s.rect(10, 28, 360, 132, TEAL, True, rx=10)
    s.rect(24, 44, 160, 100, light(TEAL, 0.3), True, rx=8, sw=3, base=TEAL)
    # A suitcase sign instead of words.
    s.rect(74, 72, 60, 46, MUSTARD, True, rx=8, sw=3)
    s.path("M92 72 L92 62 Q92 58 96 58 L112 58 Q116 58 116 62 L116 72", None, "#A98736", sw=4)
    s.line(74, 90, 134, 90, "#A98736", 3)
    s.rect(200, 44, 156, 100, light(TEAL, 0.3), True, rx=8, sw=3, base=TEAL)
    s.circle(278, 94, 26, WHITE, True, sw=3, base=TEAL)
    s.path("M262 96 L294 86 L290 92 L300 96 L290 100 L294 106 Z", SKY, "#4F7AAB", sw=2)
    s.rect(0, 10, 380, 24, "#F4F1EA", "#B9AE9C", rx=8)
    s.rect(290, -2, 64, 14, "#4D4A57", True, rx=4, sw=3)
    s.save(T + "checkin_desk.svg")


def departure_boards():
    rows = [(CORAL, "1030"), (MUSTARD, "1115"), ("#8CC97A", "1240"), (SKY, "1305")]
    for n in range(3):
        s = Svg(440, 190)
        s.rect(6, 6, 428, 178, "#3A3944", True, rx=14)
        s.rect(20, 20, 400, 150, "#2A2933", None, rx=8)
        for i in range(4):
            c, t = rows[(i + n) % 4]
            y = 40 + i * 36
            s.rect(30, y - 12, 40, 24, c, None, rx=5)
            s.path("M36 %d L60 %d L56 %d L66 %d L56 %d L60 %d Z" % (y + 2, y - 6, y, y, y + 4, y + 8),
                   WHITE, None)
            draw_number(s, t, 140, y, 20, "#FFE08A", 3.5)
            s.rect(210, y - 8, 110, 16, light(c, 0.2), None, rx=8, opacity=0.85)
            s.circle(370, y, 8, "#9BE37A" if (i + n) % 3 else "#F2C14E", None)
        s.save(T + "departure_board_%d.svg" % (n + 1))


def luggage_scale():
    s = Svg(240, 210)
    s.shadow(110, 204, 106, 5)
    s.rect(8, 174, 170, 30, "#D5DADF", STEEL_LINE, rx=8)
    s.rect(14, 168, 160, 12, "#EDF0F3", STEEL_LINE, rx=5, sw=3)
    s.rect(178, 80, 28, 124, "#B9C4CE", STEEL_LINE, rx=6)
    s.circle(192, 50, 42, WHITE, "#4F7AAB", sw=6)
    for a in range(-90, 91, 30):
        r = math.radians(a - 90)
        s.line(192 + 32 * math.cos(r), 50 + 32 * math.sin(r), 192 + 38 * math.cos(r),
               50 + 38 * math.sin(r), "#4D4A57", 3)
    s.path("M192 50 L%s %s A36 36 0 0 0 %s %s Z" % (192 + 36 * math.cos(math.radians(-150)),
                                                  50 + 36 * math.sin(math.radians(-150)),
                                                  192 - 36, 50), "#F7B4A8", None, opacity=0.6)
    s.rect(166, 112, 52, 32, "#2A2933", "#4D4A57", rx=6, sw=3)
    s.save(T + "luggage_scale.svg")

    s = Svg(14, 80)
    s.path("M7 2 L11 40 L7 48 L3 40 Z", CORAL, "#A8483F", sw=2)
    s.circle(7, 40, 5, "#4D4A57", None)
    s.save(T + "needle.svg")

    for bag, w in WEIGHTS.items():
        s = Svg(50, 28)
        draw_number(s, w, 25, 14, 18, "#9BE37A", 3)
        s.save(T + "weight_%s.svg" % BAGS[bag][0])


def xray():
    s = Svg(620, 130)
    s.shadow(310, 124, 300, 6)
    s.rect(10, 40, 600, 76, "#9AA6B0", STEEL_LINE, rx=12)
    for x in range(40, 600, 70):
        s.rect(x, 52, 40, 54, "#B9C4CE", STEEL_LINE, rx=6, sw=3)
    s.rect(0, 18, 620, 26, "#4D4A57", True, rx=12)
    for x in range(20, 610, 30):
        s.line(x, 24, x + 10, 38, "#6E6A7A", 3)
    for x in (40, 580):
        s.rect(x - 8, 112, 16, 14, "#7F8F9C", None, rx=3)
    s.save(T + "xray_belt.svg")

    s = Svg(600, 20)
    for x in range(0, 600, 30):
        s.line(x + 4, 4, x + 14, 16, "#6E6A7A", 4)
    s.save(T + "xray_belt_stripes.svg")

    s = Svg(220, 200)
    s.rect(6, 6, 208, 190, "#E3E8EE", STEEL_LINE, rx=18)
    s.rect(22, 70, 176, 120, "#3A3944", None, rx=10)
    for x in range(26, 196, 17):
        s.rect(x, 72, 14, 118, "#5A5E70", None, rx=3, opacity=0.55)
    s.rect(40, 20, 140, 36, NAVY, True, rx=8, sw=3)
    s.path("M96 26 L124 26 L120 50 L100 50 Z", light(SKY, 0.2), None)
    s.rect(100, 30, 20, 16, NAVY, None, rx=3)
    s.circle(190, 38, 7, "#9BE37A", True, sw=2)
    s.save(T + "xray_tunnel.svg")

    s = Svg(660, 380)
    for x in (120, 540):
        s.line(x, 0, x, 236, "#7F8F9C", 5)
    s.rect(6, 230, 648, 144, "#4D4A57", True, rx=16)
    s.rect(20, 244, 620, 116, "#1F3550", None, rx=10)
    for x in range(40, 640, 40):
        s.line(x, 248, x, 356, "#2C4A6E", 2)
    for y in range(260, 360, 25):
        s.line(24, y, 636, y, "#2C4A6E", 2)
    s.save(T + "xray_screen.svg")

    s = Svg(100, 100)
    s.circle(50, 50, 44, WHITE, "#C94F45", sw=8)
    s.path("M30 30 L70 70 M70 30 L30 70", None, "#E8483E", sw=14)
    s.save(T + "cross_mark.svg")


def xray_pictures():
    for name, (art, (w, h), colour, weapon) in BAGS.items():
        s = Svg(w, h)
        s.rect(3, 3, w - 6, h - 6, "#9BD3FF", "#5AA8F0", rx=12, opacity=0.75, sw=3)
        # Clothes, a toy and a toothbrush, as an x-ray shows them.
        s.rect(w * 0.15, h * 0.2, w * 0.35, h * 0.25, "#5AA8F0", None, rx=5, opacity=0.7)
        s.circle(w * 0.7, h * 0.35, min(w, h) * 0.12, "#E6F4FF", None, opacity=0.9)
        s.circle(w * 0.64, h * 0.25, min(w, h) * 0.05, "#E6F4FF", None, opacity=0.9)
        s.circle(w * 0.76, h * 0.25, min(w, h) * 0.05, "#E6F4FF", None, opacity=0.9)
        s.rect(w * 0.15, h * 0.62, w * 0.5, h * 0.07, "#E6F4FF", None, rx=3, opacity=0.9)
        if weapon:
            cx, cy, k = w * 0.62, h * 0.66, min(w, h) / 90.0
            s.circle(cx - 14 * k, cy + 10 * k, 9 * k, None, "#F59A3A", sw=5 * k)
            s.circle(cx + 14 * k, cy + 10 * k, 9 * k, None, "#F59A3A", sw=5 * k)
            s.line(cx - 8 * k, cy + 2 * k, cx + 16 * k, cy - 26 * k, "#F59A3A", 6 * k)
            s.line(cx + 8 * k, cy + 2 * k, cx - 16 * k, cy - 26 * k, "#F59A3A", 6 * k)
        s.save(T + "xray_%s.svg" % art)


def body_scanner():
    s = Svg(230, 390)
    s.shadow(115, 384, 110, 6)
    for x in (10, 180):
        s.rect(x, 40, 40, 344, "#E3E8EE", STEEL_LINE, rx=10)
        for y in range(70, 370, 40):
            s.rect(x + 10, y, 20, 22, "#C9D3DC", None, rx=4)
    s.rect(0, 10, 230, 46, NAVY, True, rx=12)
    s.rect(40, 22, 150, 22, "#1D2F50", None, rx=8)
    s.rect(10, 372, 210, 14, "#B9C4CE", STEEL_LINE, rx=6, sw=3)
    s.save(T + "body_scanner.svg")
    s = Svg(150, 26)
    s.rect(2, 2, 146, 22, "#9BE37A", None, rx=10, opacity=0.95)
    s.rect(10, 6, 130, 6, WHITE, None, rx=3, opacity=0.6)
    s.save(T + "scanner_light.svg")
    s = Svg(150, 300)
    for i in range(6):
        s.rect(10 + i * 3, 20 + i * 44, 130 - i * 6, 10, "#9BE37A", None, rx=5, opacity=0.35)
    s.save(T + "scanner_beam.svg")


def seats():
    s = Svg(400, 140)
    s.shadow(200, 134, 190, 6)
    s.rect(20, 92, 360, 12, "#9AA6B0", STEEL_LINE, rx=6, sw=3)
    for x in (60, 340):
        s.rect(x - 6, 100, 12, 34, "#9AA6B0", STEEL_LINE, rx=4, sw=3)
    for i, c in enumerate(("#7BA7D9", "#6FBFB0", "#7BA7D9")):
        x0 = 24 + i * 122
        s.rect(x0 + 8, 10, 98, 70, c, True, rx=22)
        s.rect(x0, 66, 114, 30, light(c, 0.15), True, rx=12, base=c)
        s.rect(x0 + 24, 22, 66, 10, WHITE, None, rx=5, opacity=0.35)
    s.save(T + "seats.svg")


def gift_stand():
    s = Svg(380, 160)
    s.shadow(190, 154, 184, 6)
    s.rect(10, 30, 360, 122, "#FFF4E0", "#C9BFAE", rx=10)
    for i, x in enumerate(range(16, 366, 38)):
        s.rect(x, 40, 24, 104, "#F3B7B0" if i % 2 else "#BFE6D6", None, rx=8)
    s.rect(0, 10, 380, 26, "#E2AC74", True, rx=8)
    s.save(T + "gift_stand.svg")

    s = Svg(420, 130)
    s.rect(24, 30, 12, 100, "#C98F5E", True, rx=4, sw=3)
    s.rect(384, 30, 12, 100, "#C98F5E", True, rx=4, sw=3)
    s.rect(10, 20, 400, 20, "#E2AC74", True, rx=6)
    for i in range(10):
        x = 10 + i * 40
        c = CORAL if i % 2 else WHITE
        s.path("M%d 38 L%d 38 L%d 70 Q%d 86 %d 70 Z" % (x, x + 40, x + 40, x + 20, x), c,
               "#C94F45" if i % 2 else "#D9CFC0", sw=3)
    # A fish on the sign.
    s.ellipse(210, 12, 34, 12, SKY, True, sw=3)
    s.poly([(244, 12), (258, 2), (258, 22)], SKY, True, sw=3)
    s.circle(192, 9, 3, "#2A1A14", None)
    s.save(T + "gift_awning.svg")


def display_case():
    s = Svg(200, 340)
    s.shadow(100, 336, 94, 4)
    for x in (10, 176):
        s.rect(x, 6, 14, 200, "#D29A62", True, rx=5, sw=3)
    s.rect(6, 0, 188, 16, "#E2AC74", True, rx=6, sw=3)
    s.rect(6, 196, 188, 140, "#E2AC74", True, rx=10)
    s.rect(18, 206, 164, 98, "#FFF8EC", "#D2BFA2", rx=6, sw=3)
    s.rect(18, 292, 164, 8, "#D29A62", True, rx=3, sw=2)
    s.rect(12, 310, 176, 20, "#D29A62", True, rx=5, sw=3)
    s.circle(172, 320, 6, "#4D4A57", None)
    s.save(T + "display_case.svg")

    s = Svg(170, 120)
    s.rect(2, 2, 166, 116, "#CFEAF6", "#8EB1C2", rx=6, opacity=0.5, sw=4)
    s.line(30, 20, 60, 90, WHITE, 8, 0.7)
    s.line(50, 20, 70, 60, WHITE, 5, 0.6)
    s.rect(70, 104, 30, 10, "#B9C4CE", STEEL_LINE, rx=4, sw=2)
    s.save(T + "case_glass.svg")

    s = Svg(70, 40)
    s.shadow(34, 36, 26, 3)
    s.circle(18, 18, 13, MUSTARD, "#A98736")
    s.circle(18, 18, 5, "#FFF8EC", None)
    s.rect(28, 14, 38, 8, MUSTARD, "#A98736", rx=3, sw=3)
    s.rect(50, 20, 6, 10, MUSTARD, "#A98736", rx=2, sw=2)
    s.rect(60, 20, 6, 8, MUSTARD, "#A98736", rx=2, sw=2)
    s.save(T + "key.svg")


def fish_things():
    s = Svg(130, 180)
    s.shadow(65, 174, 56, 5)
    s.rect(50, 70, 30, 84, "#B9C4CE", STEEL_LINE, rx=6)
    s.circle(65, 48, 40, WHITE, TEAL, sw=6)
    for a in range(-90, 91, 30):
        r = math.radians(a - 90)
        s.line(65 + 30 * math.cos(r), 48 + 30 * math.sin(r), 65 + 36 * math.cos(r),
               48 + 36 * math.sin(r), "#4D4A57", 3)
    s.rect(14, 148, 102, 24, "#D5DADF", STEEL_LINE, rx=8)
    s.ellipse(65, 146, 56, 8, "#EDF0F3", STEEL_LINE, sw=3)
    s.save(T + "fish_scale.svg")

    for name, c in (("fish_blue", "#7BA7D9"), ("fish_orange", "#F59A3A")):
        s = Svg(100, 56)
        s.shadow(48, 52, 36, 3)
        s.poly([(78, 28), (98, 10), (98, 46)], c, True)
        s.ellipse(44, 28, 38, 20, c, True)
        s.path("M40 8 Q52 0 60 10 Z", dark(c, 0.1), True, sw=3, base=c)
        for x in (40, 54):
            s.curve("M%d 16 Q%d 28 %d 40" % (x, x + 6, x), light(c, 0.35), 3)
        s.circle(22, 24, 6, WHITE, "#4D4A57", sw=2)
        s.circle(23, 24, 3, "#2A1A14", None)
        s.curve("M12 34 Q16 38 20 34", "#2A1A14", 2.5)
        s.save(T + name + ".svg")

    s = Svg(170, 90)
    s.shadow(85, 84, 80, 5)
    s.rect(10, 20, 150, 62, "#C98F5E", True, rx=6)
    for y in (36, 56):
        s.line(14, y, 156, y, "#A8723F", 4)
    s.rect(4, 12, 162, 14, "#D29A62", True, rx=5, sw=3)
    s.save(T + "fish_crate.svg")


def souvenirs():
    s = Svg(64, 76)
    s.shadow(32, 72, 24, 3)
    s.rect(10, 52, 44, 20, "#C98F5E", True, rx=5)
    s.circle(32, 32, 24, "#CFEAF6", "#8EB1C2", sw=3, opacity=0.8)
    s.path("M16 44 Q32 30 48 44 Z", WHITE, None)
    s.poly([(32, 20), (24, 38), (40, 38)], "#7BBD6A", None)
    for x, y in ((20, 24), (40, 18), (44, 32)):
        s.circle(x, y, 2, WHITE, None)
    s.save(T + "snow_globe.svg")

    s = Svg(96, 56)
    s.shadow(48, 52, 36, 3)
    s.ellipse(48, 30, 40, 11, WHITE, "#9AA6B0")
    s.path("M40 28 L26 6 L36 6 L58 28 Z", CORAL, True, sw=3)
    s.path("M40 34 L30 50 L38 50 L56 34 Z", CORAL, True, sw=3)
    s.path("M10 26 L4 12 L12 12 L20 26 Z", CORAL, True, sw=3)
    for x in (56, 66, 76):
        s.circle(x, 28, 3, SKY, None)
    s.save(T + "toy_plane.svg")


def clothes_shelf():
    s = Svg(230, 260)
    s.shadow(115, 254, 108, 6)
    s.rect(10, 10, 210, 240, "#B9A3DB", True, rx=12)
    s.rect(22, 22, 186, 216, "#EDE6F7", "#9C88BE", rx=8, sw=3)
    for y in (120, 226):
        s.rect(18, y, 194, 12, "#9C88BE", True, rx=4, sw=3)
    s.path("M115 30 L115 40 M95 60 L115 42 L135 60 Z", None, "#7E6AA0", sw=4)
    s.save(T + "clothes_shelf.svg")


def plane():
    s = Svg(500, 180)
    body = WHITE
    s.path("M40 96 Q40 60 100 58 L410 58 Q480 62 492 96 Q480 128 410 130 L100 130 Q40 128 40 96 Z",
           body, "#9AA6B0", sw=5)
    s.path("M60 58 L20 8 L70 8 L130 58 Z", CORAL, True)
    s.path("M200 110 L300 176 L340 176 L300 110 Z", "#D5DADF", "#9AA6B0")
    s.path("M210 74 L280 30 L310 30 L290 74 Z", "#D5DADF", "#9AA6B0")
    for x in range(130, 400, 36):
        s.circle(x, 84, 9, SKY, "#4F7AAB", sw=3)
    s.path("M440 72 Q466 76 476 92 L440 92 Z", SKY, "#4F7AAB", sw=3)
    s.rect(100, 108, 300, 8, CORAL, None, rx=4)
    s.save(T + "plane.svg")


def trolley():
    s = Svg(180, 150)
    s.shadow(90, 144, 80, 5)
    s.path("M20 12 L40 12 L60 110 L160 110", None, "#7F8F9C", sw=8)
    s.rect(54, 60, 110, 46, "#B9C4CE", STEEL_LINE, rx=6)
    for x in range(66, 160, 20):
        s.line(x, 64, x, 102, "#9AA6B0", 3)
    for x in (70, 150):
        s.circle(x, 128, 14, "#4D4A57", True)
        s.circle(x, 128, 5, "#B9C4CE", None)
    s.rect(10, 6, 40, 12, CORAL, True, rx=6, sw=3)
    s.save(T + "trolley.svg")


def tickets():
    for name, c in (("ticket_blue", SKY), ("ticket_pink", "#F3A7C0")):
        s = Svg(84, 46)
        s.shadow(42, 42, 34, 3)
        s.rect(4, 4, 76, 36, WHITE, "#B9AE9C", rx=6, sw=3)
        s.rect(4, 4, 24, 36, c, True, rx=6, sw=3)
        s.path("M10 22 L24 14 L22 20 L26 22 L22 24 L24 30 Z", WHITE, None)
        for y in (14, 22, 30):
            s.line(36, y, 70 - (y % 3) * 6, y, "#C9BFAE", 3)
        s.save(T + name + ".svg")
    s = Svg(54, 68)
    s.shadow(27, 64, 20, 3)
    s.rect(6, 4, 42, 58, NAVY, True, rx=6)
    s.circle(27, 28, 11, None, MUSTARD, sw=3)
    s.line(16, 28, 38, 28, MUSTARD, 2)
    s.rect(14, 46, 26, 5, MUSTARD, None, rx=2)
    s.save(T + "passport.svg")


def bags():
    for name, (art, (w, h), c, _) in BAGS.items():
        s = Svg(w, h)
        line = dark(c)
        s.shadow(w / 2, h - 4, w * 0.42, 3)
        if art.startswith("suitcase") or art == "case_pink":
            s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s" % (
                w * 0.35, h * 0.22, w * 0.35, h * 0.08, w * 0.35, 4, w * 0.42, 4, w * 0.58, 4,
                w * 0.65, 4, w * 0.65, h * 0.08, w * 0.65, h * 0.22), None, "#4D4A57", sw=6)
            s.rect(4, h * 0.18, w - 8, h * 0.74, c, line, rx=12)
            for x in (w * 0.3, w * 0.7):
                s.line(x, h * 0.2, x, h * 0.9, light(c, 0.35), 5)
            s.rect(w * 0.12, h * 0.3, w * 0.2, h * 0.16, WHITE, None, rx=4, opacity=0.8)
            if w > 100:
                s.circle(w * 0.78, h * 0.62, 8, MUSTARD, None)
                s.star(w * 0.5, h * 0.6, 10, WHITE, None)
        elif art == "backpack_green":
            s.rect(12, 8, w - 24, h - 14, c, line, rx=24)
            s.rect(20, h * 0.55, w - 40, h * 0.3, light(c, 0.2), line, rx=10, sw=3)
            s.path("M%s 10 Q%s -2 %s 10" % (w * 0.35, w * 0.5, w * 0.65), None, line, sw=5)
            s.circle(w / 2, h * 0.35, 8, MUSTARD, None)
        else:  # duffel bags
            s.path("M%s %s Q%s 0 %s %s" % (w * 0.3, h * 0.34, w * 0.5, w * 0.7, h * 0.34), None,
                   "#4D4A57", sw=6)
            s.rect(6, h * 0.28, w - 12, h * 0.64, c, line, rx=h * 0.3)
            s.line(16, h * 0.45, w - 16, h * 0.45, light(c, 0.35), 4)
            s.ellipse(12, h * 0.6, 8, h * 0.28, dark(c, 0.1), line, sw=3)
            s.ellipse(w - 12, h * 0.6, 8, h * 0.28, dark(c, 0.1), line, sw=3)
        s.save(T + art + ".svg")


def build():
    terminal_bg()
    checkin_desk()
    departure_boards()
    luggage_scale()
    xray()
    xray_pictures()
    body_scanner()
    seats()
    gift_stand()
    display_case()
    fish_things()
    souvenirs()
    clothes_shelf()
    plane()
    trolley()
    tickets()
    bags()


if __name__ == "__main__":
    build()
