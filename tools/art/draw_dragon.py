#!/usr/bin/env python3
"""Draws the dragon game's art as SVG: a round little green dragon (body, wing, head, eyes and
mouths drawn apart so its animations can move them), the foods of the basket, the basket, the
thought bubble with what it can show (colour splashes, shapes, numbers, counting dots), the
meadow it sits in, and the spark of its breath.

Flat shapes in the style of the other minigames: pastel fills with a darker outline of the same
hue, round joins, white highlight strokes. Plain SVG 1.1 (no text, filters, masks or clip
paths). 100 SVG units = 1 world unit. Run from the repository root:

    python3 tools/art/draw_dragon.py

It rewrites assets/dragon/.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from digits import digit_path  # noqa: E402
from make_minigame_art import (circle, ellipse, eye, line_style, path, poly, rect, shadow,  # noqa: E402
                               shine, star_points, write)

GREEN = "#8CC66B"
GREEN_DARK = "#557E3E"
BELLY = "#E4F2C0"
HORN = "#F2C14E"
HORN_DARK = "#A98736"
WING = "#F2A290"
WING_DARK = "#C77A66"
INK = "#3A2A20"
CHEEK = "#F6A890"

# The colours the dragon asks for, with the fill and outline of their splash.
COLOURS = {"red": ("#E8504A", "#A83430"), "yellow": ("#F7D038", "#B8962A"),
           "green": ("#7CC850", "#4E8A30"), "blue": ("#4E9BE8", "#2F66A8"),
           "orange": ("#F59A36", "#B0681E"), "purple": ("#A872D6", "#6E4896")}
COOKIE = "#E8B46A"
COOKIE_DARK = "#A8743A"


def curve(d, stroke, width):
    return '<path d="%s" fill="none" %s/>\n' % (d, line_style(stroke, width))


# ---------------------------------------------------------------------------------------
# The dragon: 300 x 300 body, 200 x 200 head (drawn facing left, towards the basket).
# ---------------------------------------------------------------------------------------

def dragon_art():
    # Body: a round pear shape sitting on two stubby feet, a curled tail to the right, little
    # rounded back spikes, a cream belly with soft stripes.
    spikes = ""
    for (x, y, a) in [(180, 70, 20), (212, 92, 40), (236, 124, 60), (252, 162, 75)]:
        spikes += ('<g transform="rotate(%d %d %d)">' % (a, x, y) +
                   path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 16, y + 8, x - 10, y - 24, x,
                                                                 y - 26, x + 12, y - 22, x + 16,
                                                                 y + 8), HORN, HORN_DARK, 4) +
                   "</g>\n")
    tail = path("M220 230 Q290 250 282 200 Q276 168 248 182 Q262 196 256 214 Q246 236 214 214 Z",
                GREEN, GREEN_DARK, 6)
    tail_tip = path("M246 180 Q262 150 284 166 Q266 172 270 190 Z", HORN, HORN_DARK, 4)
    feet = (ellipse(100, 270, 44, 22, GREEN, GREEN_DARK, 6) +
            ellipse(196, 272, 44, 22, GREEN, GREEN_DARK, 6) +
            "".join(circle(x, 284, 5, "#FFFBF3", GREEN_DARK, 2) for x in (78, 94, 110, 174, 190,
                                                                           206)))
    body = path("M150 40 Q240 40 252 150 Q262 250 150 262 Q40 262 46 160 Q52 40 150 40 Z",
                GREEN, GREEN_DARK, 7)
    belly = path("M140 100 Q200 104 206 170 Q208 240 142 244 Q80 242 82 172 Q84 104 140 100 Z",
                 BELLY, "#B9CF8E", 4)
    stripes = "".join(curve("M%d %d Q144 %d %d %d" % (96, y, y + 10, 194, y), "#C8DDA0", 4)
                      for y in (150, 180, 210))
    arms = (path("M92 150 Q60 176 78 196 Q96 204 108 176 Z", GREEN, GREEN_DARK, 5) +
            path("M196 150 Q228 176 210 196 Q192 204 180 176 Z", GREEN, GREEN_DARK, 5))
    write("dragon/shadow.svg", 300, 40, shadow(150, 20, 130, 12))
    write("dragon/body.svg", 300, 300,
          spikes + tail + tail_tip + body + belly + stripes + arms +
          feet + shine("M92 78 Q110 58 140 54", 7))

    # Wing: a small soft bat wing in peach, drawn apart to flap behind the body.
    write("dragon/wing.svg", 200, 160,
          path("M30 130 Q20 40 110 20 Q170 10 186 60 Q160 56 150 80 Q130 70 116 96 Q96 90 86 116 "
               "Q60 108 30 130 Z", WING, WING_DARK, 6) +
          curve("M40 120 Q80 60 150 40", WING_DARK, 4) + curve("M60 118 Q100 80 114 94", WING_DARK,
                                                              3))

    # Head: big and round, two little horns, tiny nostrils on the snout at the left, a light
    # snout patch. Eyes and mouth are separate sprites on top.
    write("dragon/head.svg", 220, 200,
          path("M140 40 L150 4 L170 44 Z", HORN, HORN_DARK, 5) +
          path("M174 52 L200 20 L204 66 Z", HORN, HORN_DARK, 5) +
          path("M200 100 Q214 94 218 110 Q206 120 196 114 Z", WING, WING_DARK, 4) +
          ellipse(120, 104, 92, 82, GREEN, GREEN_DARK, 7) +
          ellipse(66, 128, 56, 44, BELLY, "#B9CF8E", 4) +
          circle(36, 110, 5, GREEN_DARK) + circle(58, 104, 5, GREEN_DARK) +
          circle(150, 142, 14, CHEEK, extra=' fill-opacity="0.75"') +
          shine("M96 44 Q122 30 150 36", 7))
    # Eyes: open and kind (big pupils, shines), or closed happy arcs.
    write("dragon/eyes_open.svg", 120, 70,
          ellipse(34, 36, 22, 26, "#FFFBF3", GREEN_DARK, 4) + circle(30, 40, 13, INK) +
          circle(25, 34, 5, "#FFFFFF") +
          ellipse(88, 34, 20, 24, "#FFFBF3", GREEN_DARK, 4) + circle(84, 38, 12, INK) +
          circle(79, 32, 4.5, "#FFFFFF"))
    write("dragon/eyes_happy.svg", 120, 70,
          curve("M14 42 Q34 16 54 42", INK, 7) + curve("M70 40 Q88 16 106 40", INK, 7))
    # Mouths: open wide and waiting (a pink tongue), chewing (puffed, closed wobble), smiling.
    write("dragon/mouth_open.svg", 120, 90,
          path("M14 20 Q60 12 106 20 Q100 82 60 84 Q20 82 14 20 Z", "#B8465A", "#7E2E3E", 5) +
          path("M34 62 Q60 44 86 62 Q80 80 60 80 Q40 80 34 62 Z", "#F28CA0") +
          poly([(30, 20), (40, 36), (50, 20)], "#FFFFFF") +
          poly([(70, 20), (80, 36), (90, 20)], "#FFFFFF"))
    write("dragon/mouth_chew.svg", 120, 90,
          ellipse(60, 46, 40, 26, GREEN, GREEN_DARK, 4) +
          curve("M28 46 Q40 36 52 46 Q64 56 76 46 Q88 36 96 46", INK, 5))
    write("dragon/mouth_smile.svg", 120, 90,
          path("M20 30 Q60 86 100 30 Q60 48 20 30 Z", "#B8465A", "#7E2E3E", 5) +
          path("M44 54 Q60 44 76 54 Q68 66 60 66 Q52 66 44 54 Z", "#F28CA0"))
    # One spark of the breath: a soft four-pointed twinkle (tinted by each emitter).
    write("dragon/spark.svg", 60, 60,
          path("M30 2 Q34 26 58 30 Q34 34 30 58 Q26 34 2 30 Q26 26 30 2 Z", "#FFFFFF") +
          circle(30, 30, 8, "#FFFFFF"))
    # A pale crumb the game tints with the colour of the food eaten (the outline darker).
    write("dragon/crumb.svg", 30, 30, circle(15, 15, 12, "#FFFFFF", "#A6A6A6", 3))


# ---------------------------------------------------------------------------------------
# Foods: 120 x 120 each, centred, a soft shadow under them.
# ---------------------------------------------------------------------------------------

FOOD_SIZE = 130  # the foods' pictures, SVG units: a little wider than their touch box


def write_food(rel, body):
    """A food designed in a 120 x 120 box, drawn FOOD_SIZE wide."""
    k = FOOD_SIZE / 120.0
    write(rel, FOOD_SIZE, FOOD_SIZE, '<g transform="scale(%g)">\n%s</g>\n' % (k, body))


def food_art():
    write_food("dragon/food_apple.svg",
          shadow(60, 110, 38, 7) +
          path("M60 34 Q90 16 104 48 Q114 88 80 104 Q66 110 60 104 Q54 110 40 104 Q6 88 16 48 "
               "Q30 16 60 34 Z", "#E8504A", "#A83430", 5) +
          curve("M60 34 Q58 20 66 10", "#7A4E2A", 6) +
          path("M66 20 Q86 6 94 20 Q80 30 66 20 Z", "#7CC850", "#4E8A30", 3) +
          shine("M30 50 Q34 38 46 34", 6))
    write_food("dragon/food_banana.svg",
          shadow(60, 110, 42, 7) +
          path("M18 30 Q30 90 96 92 Q110 90 108 80 Q50 76 34 24 Q24 18 18 30 Z", "#F7D038",
               "#B8962A", 5) +
          path("M14 28 L22 14 L32 22 Z", "#7A5A2A", "#5A3A1A", 3) +
          curve("M34 40 Q48 70 88 80", "#E0B020", 4))
    write_food("dragon/food_pear.svg",
          shadow(60, 112, 34, 7) +
          path("M60 18 Q76 18 76 44 Q100 62 96 86 Q90 108 60 108 Q30 108 24 86 Q20 62 44 44 "
               "Q44 18 60 18 Z", "#7CC850", "#4E8A30", 5) +
          curve("M60 20 Q62 10 70 6", "#7A4E2A", 5) +
          shine("M38 70 Q40 58 48 52", 6))
    write_food("dragon/food_blueberries.svg",
          shadow(60, 110, 42, 7) +
          "".join(circle(x, y, 20, "#4E9BE8", "#2F66A8", 4) + circle(x - 6, y - 7, 5, "#A8D0F8")
                  for (x, y) in ((40, 80), (80, 80), (60, 48))) +
          path("M52 28 L60 16 L68 28 L60 24 Z", "#2F66A8"))
    write_food("dragon/food_carrot.svg",
          shadow(60, 110, 30, 6) +
          path("M40 30 Q60 22 80 30 Q70 80 60 108 Q50 80 40 30 Z", "#F59A36", "#B0681E", 5) +
          curve("M48 50 L58 52 M52 70 L62 72", "#B0681E", 3) +
          path("M50 28 Q40 4 56 10 Q60 0 66 10 Q80 4 70 28 Z", "#7CC850", "#4E8A30", 3))
    write_food("dragon/food_grapes.svg",
          shadow(60, 112, 30, 6) +
          "".join(circle(x, y, 15, "#A872D6", "#6E4896", 4)
                  for (x, y) in ((40, 40), (64, 38), (88, 42), (52, 62), (76, 62), (64, 86))) +
          curve("M64 26 Q66 12 76 8", "#7A4E2A", 5) +
          path("M66 14 Q52 0 40 12 Q54 22 66 14 Z", "#7CC850", "#4E8A30", 3))
    # Cookies of one golden colour, so that only the shape tells them apart.
    choc = "#7A4E2A"

    def chips(points):
        return "".join(circle(x, y, 5, choc) for (x, y) in points)

    write_food("dragon/cookie_circle.svg",
          shadow(60, 110, 40, 7) + circle(60, 58, 44, COOKIE, COOKIE_DARK, 6) +
          chips([(44, 44), (74, 50), (56, 72), (80, 74)]))
    write_food("dragon/cookie_square.svg",
          shadow(60, 110, 40, 7) + rect(18, 16, 84, 84, COOKIE, COOKIE_DARK, 6, rx=10) +
          chips([(40, 40), (78, 42), (56, 62), (80, 80), (38, 80)]))
    write_food("dragon/cookie_triangle.svg",
          shadow(60, 110, 42, 7) +
          path("M60 10 Q64 10 66 14 L106 92 Q108 100 100 100 L20 100 Q12 100 14 92 L54 14 "
               "Q56 10 60 10 Z", COOKIE, COOKIE_DARK, 6) +
          chips([(60, 44), (46, 76), (76, 78)]))
    write_food("dragon/cookie_star.svg",
          shadow(60, 110, 40, 7) + poly(star_points(60, 60, 52, 24), COOKIE, COOKIE_DARK, 6) +
          chips([(60, 48), (48, 66), (72, 66)]))
    write_food("dragon/cookie_heart.svg",
          shadow(60, 110, 40, 7) +
          path("M60 100 Q12 70 14 42 Q16 14 42 16 Q56 18 60 34 Q64 18 78 16 Q104 14 106 42 "
               "Q108 70 60 100 Z", COOKIE, COOKIE_DARK, 6) +
          chips([(40, 42), (78, 44), (60, 66)]))


# ---------------------------------------------------------------------------------------
# The basket (back and front, the foods sit between), the bubble and what it shows.
# ---------------------------------------------------------------------------------------

def basket_art():
    wicker, wicker_dark = "#D9A066", "#8E5A2E"
    write("dragon/basket_back.svg", 560, 200,
          path("M20 60 Q280 10 540 60 L520 120 L40 120 Z", "#B97A44", wicker_dark, 6))
    weave = "".join(curve("M%d 96 Q%d 140 %d 186" % (x, x + 6, x), wicker_dark, 3)
                    for x in range(70, 500, 40))
    write("dragon/basket_front.svg", 560, 200,
          shadow(280, 190, 250, 10) +
          path("M16 80 Q280 100 544 80 L510 180 Q280 196 50 180 Z", wicker, wicker_dark, 6) +
          weave + curve("M30 120 Q280 136 530 120", wicker_dark, 4) +
          curve("M40 150 Q280 166 520 150", wicker_dark, 4) +
          path("M10 78 Q280 104 550 78 Q552 96 540 98 Q280 120 20 98 Q8 96 10 78 Z", "#E8B47A",
               wicker_dark, 5))


def bubble_art():
    # A cloud-like thought bubble, 460 x 320, and its trail of little puffs (drawn apart).
    puffs = [(100, 120, 80), (210, 100, 88), (330, 112, 84), (362, 200, 76), (250, 222, 88),
             (122, 210, 80)]
    outline = "".join(circle(x, y, r, "#FFFFFF", "#9AB6CC", 8) for (x, y, r) in puffs)
    fill = "".join(circle(x, y, r - 5, "#FFFFFF") for (x, y, r) in puffs)
    write("dragon/bubble.svg", 460, 320, outline + fill + ellipse(230, 160, 150, 90, "#FFFFFF"))
    write("dragon/bubble_puff.svg", 60, 60, circle(30, 30, 24, "#FFFFFF", "#9AB6CC", 6))
    for name, (fill_c, line_c) in COLOURS.items():
        write("dragon/colour_%s.svg" % name, 160, 160,
              path("M80 14 Q112 10 124 36 Q150 40 146 72 Q158 100 132 118 Q126 150 94 144 "
                   "Q70 160 50 138 Q18 140 18 108 Q0 84 20 62 Q16 30 46 28 Q58 12 80 14 Z",
                   fill_c, line_c, 6) +
              shine("M46 56 Q54 40 72 36", 8))
    ink, ink_dark = "#6FA8DC", "#3E6E9E"
    write("dragon/shape_circle.svg", 160, 160, circle(80, 80, 62, ink, ink_dark, 8))
    write("dragon/shape_square.svg", 160, 160, rect(22, 22, 116, 116, ink, ink_dark, 8, rx=12))
    write("dragon/shape_triangle.svg", 160, 160,
          path("M80 14 L150 138 L10 138 Z", ink, ink_dark, 8))
    write("dragon/shape_star.svg", 160, 160, poly(star_points(80, 84, 74, 32), ink, ink_dark, 8))
    write("dragon/shape_heart.svg", 160, 160,
          path("M80 146 Q10 100 14 56 Q18 18 52 20 Q72 22 80 44 Q88 22 108 20 Q142 18 146 56 "
               "Q150 100 80 146 Z", ink, ink_dark, 8))
    for n in range(1, 6):
        write("dragon/number_%d.svg" % n, 120, 160,
              '<path d="%s" fill="none" %s/>\n' % (digit_path(str(n), 20, 16, 128),
                                                  line_style("#E0792E", 22)))
    write("dragon/dot_empty.svg", 60, 60, circle(30, 30, 22, "#FFFFFF", "#9AB6CC", 6))
    write("dragon/dot_full.svg", 60, 60, circle(30, 30, 22, "#7CC850", "#4E8A30", 6) +
          curve("M18 30 L27 40 L43 20", "#FFFFFF", 6))


def meadow_art():
    # The meadow, 2400 x 1000 (24 x 10 units): a soft sky, a far hill with the dragon's cave,
    # the grass the dragon and the basket sit on.
    sky = "".join(rect(0, y, 2400, 1000 - y, "#BFE3F5", extra=' fill-opacity="%.2f"' % a)
                  for (y, a) in ((0, 0.45), (120, 0.35), (240, 0.3), (360, 0.25)))
    defs = ""
    clouds = "".join(ellipse(x, y, 120, 40, "#FFFFFF", extra=' fill-opacity="0.8"') +
                     ellipse(x + 70, y - 24, 80, 36, "#FFFFFF", extra=' fill-opacity="0.8"')
                     for (x, y) in ((380, 170), (1180, 120), (1900, 200)))
    hills = (path("M0 640 Q500 460 1100 600 Q1700 440 2400 600 L2400 1000 L0 1000 Z", "#B7DC8E") +
             "")
    grass = path("M0 700 Q1200 640 2400 700 L2400 1000 L0 1000 Z", "#9CCF74")
    tufts = "".join(curve("M%d %d q10 -26 20 0 q10 -22 20 0" % (x, y), "#6FA850", 5)
                    for (x, y) in ((180, 880), (640, 940), (980, 860), (1420, 930), (1760, 880),
                                   (2160, 920), (420, 780), (1300, 790), (2000, 780)))
    flowers = "".join(circle(x, y, 10, c) + circle(x, y, 4, "#FFF4B0")
                      for (x, y, c) in ((260, 820, "#F6A0B8"), (760, 860, "#FFFFFF"),
                                        (1120, 930, "#F7D038"), (1560, 840, "#F6A0B8"),
                                        (2260, 860, "#FFFFFF")))
    write("dragon/meadow.svg", 2400, 1000, sky + clouds + hills + grass + tufts + flowers, defs)


if __name__ == "__main__":
    dragon_art()
    food_art()
    basket_art()
    bubble_art()
    meadow_art()
