#!/usr/bin/env python3
"""Draws the art of the washroom's platform game as SVG: a friendly round germ with a sprout
(its normal and its powered-up picture, five parts each that lie over one another), mushrooms
to collect, the glowing power mushroom, thorny bushes, rolling soap bubbles with sleepy
smiles, grassy ledges, the door, hearts, the control buttons and the panels.

Bright, soft and round, nothing scary: a child plays the germ. Plain SVG 1.1 shapes and
linear gradients (assets/ART.md); 100 SVG units = 1 world unit; every sprite's pivot is its
centre. Run from the repository root:

    python3 tools/art/draw_platform.py

It rewrites assets/platform/.
"""
import os

from svgkit import dark, light

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

GREEN = "#8FD36B"
GOLD = "#FFC93C"
PINK = "#FF9DB5"
SKY_TOP = "#9FD8F5"
SKY_BOTTOM = "#E4F6FF"
GRASS = "#6CC04A"
SOIL = "#B9825A"
INK = "#3A2A2A"


def write(name, w, h, body, defs=""):
    path = os.path.join(ROOT, "assets", "platform", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n' % (w, h, w, h))
        if defs:
            f.write("<defs>%s</defs>\n" % defs)
        f.write(body)
        f.write("</svg>\n")


def st(stroke, width):
    return ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (
        stroke, width)


def circle(cx, cy, rad, fill, stroke=None, width=4, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s%s/>\n' % (
        cx, cy, rad, fill, st(stroke, width) if stroke else "", extra)


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=4, extra=""):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>\n' % (
        cx, cy, rx, ry, fill, st(stroke, width) if stroke else "", extra)


def rect(x, y, w, h, fill, stroke=None, width=4, rx=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>\n' % (
        x, y, w, h, rx, fill, st(stroke, width) if stroke else "", extra)


def path(d, fill, stroke=None, width=4, extra=""):
    return '<path d="%s" fill="%s"%s%s/>\n' % (d, fill, st(stroke, width) if stroke else "", extra)


def vgrad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (gid, top, bottom))


# --- the germ: five parts on one 100 x 100 canvas, facing left ---------------------------

def germ_parts(body_colour, prefix, power):
    out = dark(body_colour)
    feet = (ellipse(36, 89, 13, 7, light(body_colour, 0.2), out, 4) +
            ellipse(62, 89, 13, 7, light(body_colour, 0.2), out, 4))
    # A soft round blob with little bumps (friendly, not spiky).
    blob = ("M50 16 C63 14 70 22 76 26 C84 30 88 40 88 52 C89 64 84 76 74 82 "
            "C64 88 36 88 26 82 C16 76 11 64 12 52 C12 40 17 30 25 26 C31 22 37 17 50 16 Z")
    body = path(blob, body_colour, out, 4)
    body += ellipse(38, 34, 12, 7, light(body_colour, 0.55), extra=' fill-opacity="0.8"')
    for (x, y) in ((70, 40), (22, 58), (66, 70)):
        body += circle(x, y, 4, dark(body_colour, 0.15), extra=' fill-opacity="0.5"')
    cheeks = (ellipse(28, 62, 7, 4.5, PINK, extra=' fill-opacity="0.85"') +
              ellipse(58, 62, 7, 4.5, PINK, extra=' fill-opacity="0.85"'))
    # Big eyes looking left, and a smile.
    face = (ellipse(33, 48, 8, 10, "#FFFFFF", INK, 3) + ellipse(55, 48, 8, 10, "#FFFFFF", INK, 3) +
            circle(30, 49, 4.6, INK) + circle(52, 49, 4.6, INK) +
            circle(28.5, 47, 1.6, "#FFFFFF") + circle(50.5, 47, 1.6, "#FFFFFF") +
            path("M35 64 Q43 72 51 64", "none", INK, 3.4))
    if power:
        face += path("M25 35 Q31 31 38 35 M48 35 Q55 31 61 35", "none", INK, 3)
    sprout = path("M50 17 C50 10 49 6 47 3", "none", dark(GRASS), 4)
    sprout += path("M47 5 C40 -1 30 2 31 8 C38 10 44 9 47 5 Z", GRASS, dark(GRASS), 3)
    sprout += path("M48 6 C53 0 62 1 62 7 C57 10 52 9 48 6 Z", light(GRASS, 0.2), dark(GRASS), 3)
    if power:
        # A little golden crown of stars instead of leaves' plain green.
        sprout += path("M38 14 L42 6 L46 13 L50 4 L54 13 L58 6 L62 14 Z", "#FFE066",
                       "#C98A10", 3)
        sprout += circle(50, 4, 2.6, "#FF7A9C")
    parts = {"feet": feet, "body": body, "cheeks": cheeks, "face": face, "sprout": sprout}
    for part, svg in parts.items():
        write("%s%s.svg" % (prefix, part), 100, 100, svg)
    return parts


def draw_germ():
    normal = germ_parts(GREEN, "germ_", False)
    germ_parts(GOLD, "germ_power_", True)
    write("germ_portrait.svg", 100, 100, "".join(
        normal[p] for p in ["feet", "body", "cheeks", "face", "sprout"]))


# --- things in the level -----------------------------------------------------------------

def mushroom(name, cap, dots, size=60, star=False):
    s = size / 60.0
    out = dark(cap)
    body = ('<g transform="scale(%g)">' % s +
            path("M22 34 C21 44 22 52 24 56 L36 56 C38 52 39 44 38 34 Z", "#FFF4E0",
                 dark("#FFF4E0"), 3) +
            path("M4 34 C4 14 18 4 30 4 C42 4 56 14 56 34 C46 38 14 38 4 34 Z", cap, out, 3))
    for (x, y, r_) in dots:
        body += circle(x, y, r_, "#FFFFFF", extra=' fill-opacity="0.95"')
    body += circle(26, 46, 1.8, INK) + circle(34, 46, 1.8, INK)
    body += path("M27 50 Q30 53 33 50", "none", INK, 1.6)
    if star:
        body += path("M30 11 L33 18 L40 18 L34.5 22.5 L37 29 L30 25 L23 29 L25.5 22.5 L20 18 "
                     "L27 18 Z", "#FFF6B0", "#D89A12", 2)
    body += "</g>\n"
    write(name, size, size, body)


def draw_things():
    mushroom("mushroom.svg", "#F0605A", [(16, 22, 4.5), (30, 13, 5), (44, 22, 4.5)])
    mushroom("power_mushroom.svg", "#FFB627", [(14, 25, 3.5), (46, 25, 3.5)], 64, star=True)
    # Thorny bush: a round green bush with soft pale thorns.
    thorns = ""
    for x in (10, 20, 30, 40, 50, 60):
        thorns += path("M%g 24 L%g 6 L%g 24 Z" % (x - 5, x, x + 5), "#E8F3C8", "#7C9A45", 2.5)
    thorns += path("M4 46 C2 30 14 20 24 24 C30 14 42 14 48 24 C58 20 68 30 66 46 Z",
                   "#5FA843", dark("#5FA843"), 3)
    thorns += circle(24, 34, 3, "#E8556D") + circle(44, 32, 3, "#E8556D")
    write("thorns.svg", 70, 48, thorns)
    # Soap bubble: the body rolls, the sleepy face stays upright.
    bubble = (circle(30, 30, 27, "#BFE6FF", "#6FA8D8", 3, ' fill-opacity="0.9"') +
              path("M14 20 C18 12 26 8 34 9", "none", "#FFFFFF", 4) +
              circle(42, 16, 3.2, "#FFFFFF") + circle(20, 42, 5, "#E4C8FF",
                                                      extra=' fill-opacity="0.7"'))
    write("bubble.svg", 60, 60, bubble)
    face = (path("M18 30 Q22 26 26 30", "none", INK, 2.6) +
            path("M34 30 Q38 26 42 30", "none", INK, 2.6) +
            ellipse(30, 40, 4, 3, "#E8708A") +
            ellipse(15, 37, 4, 2.5, PINK, extra=' fill-opacity="0.8"') +
            ellipse(45, 37, 4, 2.5, PINK, extra=' fill-opacity="0.8"'))
    write("bubble_face.svg", 60, 60, face)
    # The door: a round-topped wooden door with a star window, and its glow behind.
    door = (path("M6 108 L6 36 C6 14 20 4 35 4 C50 4 64 14 64 36 L64 108 Z", "#C98B5A",
                 dark("#C98B5A"), 4) +
            path("M14 108 L14 38 C14 20 24 12 35 12 C46 12 56 20 56 38 L56 108 Z", "#E0A874",
                 dark("#E0A874", 0.25), 3) +
            circle(35, 34, 10, "#FFF2A8", "#C9A23A", 3) + circle(50, 68, 4, "#FFD85A", INK, 2))
    write("door.svg", 70, 110, door)
    glow = ""
    for i, a in enumerate((0.18, 0.22, 0.3)):
        k = i * 10
        glow += ellipse(55, 72, 52 - k, 66 - k, "#FFF3A0", extra=' fill-opacity="%g"' % a)
    write("door_glow.svg", 110, 140, glow)


# --- platforms and the frame ---------------------------------------------------------------

def ledge(name, width_units):
    w = int(round(width_units * 100))
    body = rect(2, 10, w - 4, 30, SOIL, dark(SOIL), 4, 14)
    body += rect(2, 2, w - 4, 16, GRASS, dark(GRASS), 4, 8)
    for x in range(14, w - 10, 26):
        body += circle(x, 28, 3, dark(SOIL, 0.2), extra=' fill-opacity="0.6"')
    for x in range(10, w - 6, 18):
        body += path("M%d 4 L%d 0 L%d 4" % (x - 4, x, x + 4), light(GRASS, 0.3))
    write(name, w, 42, body)


def draw_level():
    # Ledge widths the level uses (tools/scenes/platform_game.py names them ledge_<tenths>).
    for width in (2.0, 2.2, 2.4, 2.6):
        ledge("ledge_%d.svg" % round(width * 10), width)
    w = 1280
    ground = rect(0, 10, w, 52, SOIL, dark(SOIL), 4)
    ground += rect(0, 0, w, 18, GRASS, dark(GRASS), 4, 6)
    for x in range(20, w, 40):
        ground += circle(x, 40, 4, dark(SOIL, 0.2), extra=' fill-opacity="0.5"')
    write("ground.svg", w, 62, ground)
    # The frame: a sky with clouds, inside a rounded tile-blue border.
    defs = vgrad("sky", SKY_TOP, SKY_BOTTOM)
    sky = rect(6, 6, 1268, 658, "url(#sky)", "#5C8FB8", 12, 34)
    for (x, y, s) in ((200, 120, 1.0), (620, 80, 0.8), (1030, 150, 1.1), (860, 300, 0.6)):
        sky += ellipse(x, y, 70 * s, 26 * s, "#FFFFFF", extra=' fill-opacity="0.9"')
        sky += ellipse(x - 36 * s, y + 6 * s, 40 * s, 20 * s, "#FFFFFF",
                       extra=' fill-opacity="0.9"')
        sky += ellipse(x + 38 * s, y + 8 * s, 44 * s, 18 * s, "#FFFFFF",
                       extra=' fill-opacity="0.9"')
    sky += circle(1160, 70, 36, "#FFE27A", extra=' fill-opacity="0.95"')
    # Soft hills along the bottom, inside the border (the ground covers their foot).
    sky += path("M14 470 C120 420 260 400 400 440 C520 470 600 520 640 560 L640 650 L14 650 Z",
                "#BDE7A6")
    sky += path("M400 560 C560 470 760 450 900 480 C1040 510 1160 450 1266 430 L1266 650 "
                "L400 650 Z", "#A8DC8E")
    write("sky.svg", 1280, 670, sky, defs)
    write("dim.svg", 100, 100, rect(0, 0, 100, 100, "#1E2A38", extra=' fill-opacity="0.55"'))


# --- the canvas: hearts, timer, buttons, panels ----------------------------------------------

HEART = "M55 92 C40 80 8 62 8 34 C8 18 20 8 33 8 C43 8 51 14 55 22 C59 14 67 8 77 8 " \
        "C90 8 102 18 102 34 C102 62 70 80 55 92 Z"


def round_button(name, colour, symbol):
    body = circle(115, 120, 104, dark(colour, 0.5), extra=' fill-opacity="0.35"')
    body += circle(115, 112, 104, colour, dark(colour), 8)
    body += ellipse(88, 62, 46, 22, light(colour, 0.6), extra=' fill-opacity="0.7"')
    body += symbol
    write(name, 230, 230, body)


def draw_ui():
    write("heart_empty.svg", 110, 100, path(HEART, "#F3E6E9", "#B98A94", 6))
    write("heart_full.svg", 110, 100, path(HEART, "#FF5F7E", dark("#FF5F7E"), 6) +
          ellipse(34, 30, 12, 8, "#FFFFFF", extra=' fill-opacity="0.7"'))
    write("timer_back.svg", 300, 110, rect(4, 4, 292, 102, "#FFF4D6", "#D7A23A", 6, 50))
    white = "#FFFFFF"
    round_button("button_left.svg", "#6FB7F0",
                 path("M140 62 L76 112 L140 162 Z", white, dark("#6FB7F0"), 8))
    round_button("button_right.svg", "#6FB7F0",
                 path("M90 62 L154 112 L90 162 Z", white, dark("#6FB7F0"), 8))
    round_button("button_jump.svg", "#FF9F43",
                 path("M115 52 L170 122 L138 122 L138 168 L92 168 L92 122 L60 122 Z", white,
                      dark("#FF9F43"), 8))
    write("dialogue.svg", 1000, 520, rect(8, 8, 984, 504, "#FFF8EC", "#D9A066", 12, 60))
    write("panel.svg", 900, 600, rect(8, 8, 884, 584, "#FFF1F4", "#E28AA0", 12, 60))
    write("arrow.svg", 120, 80, path("M8 30 L76 30 L76 8 L114 40 L76 72 L76 50 L8 50 Z",
                                     "#FFC93C", dark("#FFC93C"), 4))


if __name__ == "__main__":
    draw_germ()
    draw_things()
    draw_level()
    draw_ui()
