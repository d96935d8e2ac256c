#!/usr/bin/env python3
"""Draws the art of the three small minigames (hangman, memory matching, darts) as SVG.

Flat shapes in the bedroom's style: pastel fills with a darker outline of the same hue,
round joins, a soft brown shadow under things that stand, white highlight strokes. Plain
SVG 1.1 (no text, filters, masks or clip paths) so the game's rasteriser draws it.
100 SVG units = 1 world unit. Run from the repository root:

    python3 tools/art/make_minigame_art.py

It rewrites assets/hangman/, assets/memory/, assets/darts/ and assets/ui/minigame_*.svg.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHADOW = "#5A3A22"


def write(rel, w, h, body, defs=""):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (w, h, w, h))
        if defs:
            f.write("<defs>%s</defs>\n" % defs)
        f.write(body)
        f.write("</svg>\n")


def line_style(stroke, width):
    return ('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
            % (stroke, width))


def circle(cx, cy, r, fill, stroke=None, width=4, extra=""):
    s = ' ' + line_style(stroke, width) if stroke else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s%s/>\n' % (cx, cy, r, fill, s, extra)


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=4, extra=""):
    s = ' ' + line_style(stroke, width) if stroke else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>\n' % (cx, cy, rx, ry, fill, s,
                                                                        extra)


def rect(x, y, w, h, fill, stroke=None, width=4, rx=0, extra=""):
    s = ' ' + line_style(stroke, width) if stroke else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>\n' % (
        x, y, w, h, rx, fill, s, extra)


def path(d, fill, stroke=None, width=4, extra=""):
    s = ' ' + line_style(stroke, width) if stroke else ""
    return '<path d="%s" fill="%s"%s%s/>\n' % (d, fill, s, extra)


def poly(points, fill, stroke=None, width=4):
    pts = " ".join("%g,%g" % p for p in points)
    s = ' ' + line_style(stroke, width) if stroke else ""
    return '<polygon points="%s" fill="%s"%s/>\n' % (pts, fill, s)


def shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, SHADOW, extra=' fill-opacity="0.18"')


def shine(d, width=5):
    return path(d, "none", "#FFFFFF", width, ' stroke-opacity="0.55"')


def eye(cx, cy, r=5):
    return circle(cx, cy, r, "#3A2A20") + circle(cx + r * 0.35, cy - r * 0.35, r * 0.35, "#FFFFFF")


def cheek(cx, cy, r=5):
    return circle(cx, cy, r, "#F6A890", extra=' fill-opacity="0.7"')


def smile(x0, y0, x1, y1, depth, stroke="#3A2A20", width=3):
    mx = (x0 + x1) / 2
    return path("M%g %g Q%g %g %g %g" % (x0, y0, mx, y0 + depth, x1, y1), "none", stroke, width)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


# ---------------------------------------------------------------------------------------
# The hangman words' pictures: 200 x 200 each, the subject centred, a shadow under it.
# ---------------------------------------------------------------------------------------

def pic_cat():
    b = shadow(100, 178, 62, 10)
    b += path("M52 170 Q40 120 70 100 L130 100 Q160 120 148 170 Z", "#F5B36A", "#C97E3A", 5)
    b += path("M150 160 Q182 150 176 118", "none", "#C97E3A", 9)
    b += path("M150 160 Q182 150 176 118", "none", "#F5B36A", 5)
    b += circle(100, 82, 44, "#F5B36A", "#C97E3A", 5)
    b += poly([(64, 60), (70, 22), (94, 44)], "#F5B36A", "#C97E3A", 5)
    b += poly([(136, 60), (130, 22), (106, 44)], "#F5B36A", "#C97E3A", 5)
    b += poly([(72, 50), (75, 34), (86, 44)], "#F6A8A0")
    b += poly([(128, 50), (125, 34), (114, 44)], "#F6A8A0")
    b += eye(84, 80, 6) + eye(116, 80, 6)
    b += poly([(94, 94), (106, 94), (100, 101)], "#E8787A")
    b += smile(88, 104, 100, 104, 7) + smile(100, 104, 112, 104, 7)
    b += cheek(72, 98, 6) + cheek(128, 98, 6)
    for y, dy in ((96, -4), (104, 2)):
        b += path("M62 %g L40 %g" % (y, y + dy), "none", "#C97E3A", 2.5)
        b += path("M138 %g L160 %g" % (y, y + dy), "none", "#C97E3A", 2.5)
    return b


def pic_sun():
    b = ""
    for i in range(12):
        a = math.radians(i * 30)
        x0, y0 = 100 + 56 * math.cos(a), 100 + 56 * math.sin(a)
        x1, y1 = 100 + 84 * math.cos(a), 100 + 84 * math.sin(a)
        b += path("M%.1f %.1f L%.1f %.1f" % (x0, y0, x1, y1), "none", "#F5B84A", 10)
    b += circle(100, 100, 50, "#FFD65A", "#E0A030", 5)
    b += eye(84, 94, 5) + eye(116, 94, 5) + cheek(76, 110, 6) + cheek(124, 110, 6)
    b += smile(86, 114, 114, 114, 12)
    return b


def pic_ball():
    b = shadow(100, 180, 56, 10)
    b += circle(100, 104, 68, "#FFFFFF", "#4A82C4", 5)
    b += path("M100 36 Q60 104 100 172 Q140 104 100 36 Z", "#F2C14E", "#C99A2E", 4)
    b += path("M36 92 Q100 70 164 92 L168 116 Q100 96 32 116 Z", "#E8665A", "#B84A40", 4)
    b += shine("M62 66 Q74 52 92 46")
    return b


def pic_boat():
    b = path("M20 150 Q60 140 100 150 T180 150 L180 190 L20 190 Z", "#9FD3EC")
    b += path("M30 120 L170 120 L148 158 L52 158 Z", "#E8665A", "#B84A40", 5)
    b += path("M98 118 L98 30", "none", "#8A5A3A", 6)
    b += poly([(104, 34), (104, 108), (158, 108)], "#FFFBF3", "#C9B89A", 4)
    b += poly([(92, 46), (92, 108), (50, 108)], "#F2C14E", "#C99A2E", 4)
    b += circle(76, 138, 6, "#FFFBF3", "#B84A40", 3) + circle(124, 138, 6, "#FFFBF3", "#B84A40", 3)
    b += path("M20 168 Q40 160 60 168 T100 168 T140 168 T180 168", "none", "#FFFFFF", 4,
              ' stroke-opacity="0.8"')
    return b


def pic_fish():
    b = path("M40 100 Q80 48 132 78 L172 52 L166 100 L172 148 L132 122 Q80 152 40 100 Z",
             "#F59A4A", "#C96E2A", 5)
    b += path("M82 70 Q96 100 82 130", "none", "#C96E2A", 4)
    b += path("M96 64 Q108 58 118 64 L110 74 Z", "#F7C04A", "#C96E2A", 3)
    b += eye(62, 92, 6)
    b += smile(46, 108, 58, 112, 3)
    b += circle(158, 30, 7, "#D8F0FA", "#7FB6D6", 3) + circle(176, 14, 5, "#D8F0FA", "#7FB6D6", 3)
    return b


def pic_cake():
    b = shadow(100, 182, 70, 9)
    b += ellipse(100, 176, 78, 10, "#FFFFFF", "#C9B89A", 4)
    b += rect(36, 98, 128, 74, "#F6C9A0", "#C9925E", 5, rx=14)
    b += path("M36 118 Q52 136 68 118 Q84 136 100 118 Q116 136 132 118 Q148 136 164 118 L164 108 "
              "Q164 96 150 96 L50 96 Q36 96 36 108 Z", "#F6A8C8", "#C9708E", 4)
    b += rect(94, 56, 12, 40, "#8FD0E8", "#4A92B4", 3, rx=4)
    b += path("M100 30 Q110 44 100 54 Q90 44 100 30 Z", "#FFC84A", "#E0902A", 3)
    for x in (60, 86, 114, 140):
        b += circle(x, 150, 5, "#E8665A")
    return b


def pic_duck():
    b = shadow(100, 178, 64, 10)
    b += path("M40 120 Q36 172 96 172 L130 172 Q176 170 170 122 Q168 104 152 110 Q138 118 124 112 "
              "Q128 132 92 128 Q56 126 46 104 Q36 106 40 120 Z", "#FFD65A", "#D9A62A", 5)
    b += circle(92, 76, 38, "#FFD65A", "#D9A62A", 5)
    b += path("M126 76 Q164 72 164 86 Q160 100 126 94 Z", "#F59A4A", "#C96E2A", 4)
    b += eye(102, 68, 6) + cheek(84, 90, 7)
    b += path("M80 140 Q100 154 122 138", "none", "#D9A62A", 4)
    return b


def pic_star():
    b = poly(star_points(100, 104, 82, 36), "#FFD65A", "#E0A030", 6)
    b += eye(86, 102, 5) + eye(114, 102, 5) + smile(90, 118, 110, 118, 9)
    b += cheek(76, 116, 5) + cheek(124, 116, 5)
    return b


def pic_moon():
    b = path("M120 24 Q52 36 52 104 Q52 172 124 180 Q66 150 70 100 Q74 50 120 24 Z",
             "#FFE58A", "#D9B440", 5)
    b += eye(74, 96, 5) + smile(66, 120, 82, 124, 6)
    for (x, y, r) in ((150, 60, 10), (160, 130, 7), (124, 100, 6)):
        b += poly(star_points(x, y, r, r * 0.45), "#FFF3A8", "#F2C14E", 2)
    return b


def pic_hat():
    b = shadow(100, 170, 80, 10)
    b += ellipse(100, 150, 86, 22, "#4A82C4", "#2F5E94", 5)
    b += path("M52 150 L58 70 Q100 50 142 70 L148 150 Z", "#5A94D4", "#2F5E94", 5)
    b += path("M55 124 Q100 138 145 124 L146 142 Q100 156 54 142 Z", "#E8665A", "#B84A40", 4)
    b += circle(120, 132, 8, "#FFD65A", "#D9A62A", 3)
    return b


def pic_cup():
    b = shadow(96, 178, 58, 9)
    b += path("M140 84 Q182 84 178 118 Q174 148 136 146", "none", "#3F9A8E", 12)
    b += path("M140 84 Q182 84 178 118 Q174 148 136 146", "none", "#7CCFC0", 6)
    b += path("M40 60 L152 60 L142 160 Q140 172 126 172 L66 172 Q52 172 50 160 Z", "#7CCFC0",
              "#3F9A8E", 5)
    b += ellipse(96, 60, 56, 10, "#B8E6DC", "#3F9A8E", 4)
    b += path("M96 124 C86 110 70 120 96 140 C122 120 106 110 96 124 Z", "#F6A8B4", "#C9708E", 3)
    for x in (78, 96, 114):
        b += path("M%g 44 Q%g 30 %g 18" % (x, x + 10, x), "none", "#C9C9C9", 4, ' stroke-opacity="0.7"')
    return b


def pic_tree():
    b = shadow(100, 182, 60, 9)
    b += path("M88 180 L92 120 L108 120 L112 180 Z", "#A8703E", "#7A4E2A", 5)
    b += circle(100, 84, 56, "#7CC46A", "#4E9440", 5)
    b += circle(64, 104, 32, "#7CC46A", "#4E9440", 5)
    b += circle(136, 104, 32, "#7CC46A", "#4E9440", 5)
    b += ellipse(100, 110, 62, 20, "#7CC46A")
    for (x, y) in ((76, 70), (120, 64), (104, 100), (60, 110), (140, 112)):
        b += circle(x, y, 7, "#E8665A", "#B84A40", 2.5)
    return b


def pic_egg():
    b = shadow(100, 180, 50, 9)
    b += path("M100 24 Q156 30 160 112 Q160 174 100 176 Q40 174 40 112 Q44 30 100 24 Z",
              "#FFF6E6", "#C9B89A", 5)
    b += eye(84, 110, 5) + eye(116, 110, 5) + smile(90, 128, 110, 128, 8)
    b += cheek(74, 126, 6) + cheek(126, 126, 6)
    b += shine("M66 62 Q78 44 96 40")
    return b


def pic_bus():
    b = shadow(100, 176, 84, 9)
    b += rect(16, 50, 168, 110, "#FFD65A", "#D9A62A", 5, rx=18)
    for x in (30, 70, 110):
        b += rect(x, 66, 32, 34, "#CFEFFA", "#7FB6D6", 4, rx=6)
    b += rect(150, 66, 26, 60, "#CFEFFA", "#7FB6D6", 4, rx=6)
    b += rect(16, 114, 168, 12, "#E8665A")
    b += circle(54, 160, 17, "#5A5A66", "#3A3A44", 5) + circle(54, 160, 6, "#C9C9D4")
    b += circle(148, 160, 17, "#5A5A66", "#3A3A44", 5) + circle(148, 160, 6, "#C9C9D4")
    return b


def pic_car():
    b = shadow(100, 172, 84, 9)
    b += path("M18 146 L18 116 Q20 100 40 98 L62 62 Q68 54 80 54 L124 54 Q136 54 142 64 L160 98 "
              "Q182 100 184 118 L184 146 Z", "#E8665A", "#B84A40", 5)
    b += path("M72 68 L68 96 L98 96 L98 68 Z", "#CFEFFA", "#7FB6D6", 4)
    b += path("M108 68 L108 96 L146 96 L132 68 Z", "#CFEFFA", "#7FB6D6", 4)
    b += circle(56, 150, 18, "#5A5A66", "#3A3A44", 5) + circle(56, 150, 7, "#C9C9D4")
    b += circle(146, 150, 18, "#5A5A66", "#3A3A44", 5) + circle(146, 150, 7, "#C9C9D4")
    b += circle(176, 118, 6, "#FFE58A", "#D9B440", 3)
    return b


def pic_kite():
    b = poly([(100, 16), (160, 80), (100, 140), (40, 80)], "#F6A8C8", "#C9708E", 5)
    b += poly([(100, 16), (160, 80), (100, 80)], "#8FD0E8")
    b += poly([(100, 80), (40, 80), (100, 140)], "#8FD0E8")
    b += poly([(100, 16), (160, 80), (100, 140), (40, 80)], "none", "#C9708E", 5)
    b += path("M100 16 L100 140 M40 80 L160 80", "none", "#C9708E", 3)
    b += path("M100 140 Q80 160 100 172 Q120 184 100 196", "none", "#8A5A3A", 3)
    for (x, y, c) in ((88, 162, "#FFD65A"), (110, 182, "#7CC46A")):
        b += poly([(x - 8, y - 6), (x + 8, y + 6), (x + 8, y - 6), (x - 8, y + 6)], c)
    return b


def pic_drum():
    b = shadow(100, 180, 70, 9)
    b += path("M34 70 L34 150 Q100 180 166 150 L166 70 Z", "#E8665A", "#B84A40", 5)
    b += path("M34 78 L70 158 L100 78 L130 162 L166 78", "none", "#FFD65A", 5)
    b += ellipse(100, 70, 66, 20, "#FFF6E6", "#C9B89A", 5)
    b += path("M60 18 L96 62", "none", "#C98E58", 8) + circle(58, 16, 8, "#F2C14E", "#C99A2E", 3)
    b += path("M146 22 L110 62", "none", "#C98E58", 8) + circle(148, 20, 8, "#F2C14E", "#C99A2E", 3)
    return b


def pic_bell():
    b = path("M100 30 Q146 34 148 100 L154 140 L46 140 L52 100 Q54 34 100 30 Z", "#FFD65A",
             "#D9A62A", 5)
    b += rect(40, 136, 120, 16, "#F2C14E", "#D9A62A", 4, rx=8)
    b += circle(100, 164, 14, "#F2C14E", "#D9A62A", 4)
    b += circle(100, 26, 9, "#F2C14E", "#D9A62A", 4)
    b += path("M76 62 Q84 46 96 44", "none", "#FFFFFF", 5, ' stroke-opacity="0.6"')
    b += path("M160 70 Q176 90 168 112 M34 70 Q22 90 30 112", "none", "#F2C14E", 4)
    return b


def pic_key():
    b = circle(62, 100, 38, "#FFD65A", "#D9A62A", 6) + circle(62, 100, 16, "#FFFBF3", "#D9A62A", 5)
    b += path("M98 92 L176 92 L176 108 L98 108 Z", "#FFD65A", "#D9A62A", 5)
    b += rect(144, 108, 12, 24, "#FFD65A", "#D9A62A", 4)
    b += rect(162, 108, 12, 18, "#FFD65A", "#D9A62A", 4)
    return b


def pic_frog():
    b = shadow(100, 178, 66, 9)
    b += path("M36 150 Q30 96 100 92 Q170 96 164 150 Q160 172 100 172 Q40 172 36 150 Z",
              "#8ED46E", "#4E9440", 5)
    b += circle(70, 78, 24, "#8ED46E", "#4E9440", 5) + circle(130, 78, 24, "#8ED46E", "#4E9440", 5)
    b += circle(70, 76, 13, "#FFFFFF") + circle(130, 76, 13, "#FFFFFF")
    b += eye(72, 78, 7) + eye(128, 78, 7)
    b += smile(70, 124, 130, 124, 22, "#3A5A30", 4)
    b += cheek(56, 124, 8) + cheek(144, 124, 8)
    b += path("M44 166 Q30 176 40 182 L70 178 M156 166 Q170 176 160 182 L130 178", "#8ED46E",
              "#4E9440", 4)
    return b


def pic_bee():
    b = ellipse(76, 62, 26, 34, "#E8F6FF", "#8FB8D6", 4, ' transform="rotate(-25 76 62)"')
    b += ellipse(124, 62, 26, 34, "#E8F6FF", "#8FB8D6", 4, ' transform="rotate(25 124 62)"')
    b += ellipse(100, 116, 62, 46, "#FFD65A", "#C99A2E", 5)
    b += path("M82 74 Q74 116 82 158", "none", "#4A3A2A", 12)
    b += path("M118 74 Q126 116 118 158", "none", "#4A3A2A", 12)
    b += ellipse(100, 116, 62, 46, "none", "#C99A2E", 5)
    b += path("M162 116 L180 116", "none", "#4A3A2A", 5)
    b += eye(54, 108, 6) + cheek(52, 128, 6) + smile(44, 130, 58, 132, 4)
    b += path("M52 76 Q40 52 32 48 M64 72 Q62 48 56 40", "none", "#4A3A2A", 3)
    return b


def pic_pig():
    b = shadow(100, 180, 64, 9)
    b += circle(100, 104, 66, "#F6B8C0", "#C9808E", 5)
    b += poly([(54, 58), (50, 22), (84, 44)], "#F6B8C0", "#C9808E", 5)
    b += poly([(146, 58), (150, 22), (116, 44)], "#F6B8C0", "#C9808E", 5)
    b += ellipse(100, 118, 30, 22, "#F39CAC", "#C9808E", 4)
    b += ellipse(90, 118, 5, 8, "#C9707E") + ellipse(110, 118, 5, 8, "#C9707E")
    b += eye(76, 86, 6) + eye(124, 86, 6)
    b += smile(86, 146, 114, 146, 8)
    b += cheek(60, 118, 7) + cheek(140, 118, 7)
    return b


def pic_apple():
    b = shadow(100, 182, 56, 9)
    b += path("M100 58 Q140 36 166 72 Q186 120 150 166 Q126 186 100 172 Q74 186 50 166 Q14 120 "
              "34 72 Q60 36 100 58 Z", "#E8665A", "#B84A40", 5)
    b += path("M100 58 Q98 36 110 20", "none", "#8A5A3A", 6)
    b += path("M108 40 Q130 18 150 30 Q132 54 108 40 Z", "#7CC46A", "#4E9440", 4)
    b += shine("M52 84 Q58 70 72 64")
    return b


def pic_sock():
    b = path("M70 20 L130 20 L130 110 Q132 130 150 140 Q176 156 164 176 Q152 192 120 182 L70 160 "
             "Q56 150 64 124 L70 100 Z", "#8FD0E8", "#4A92B4", 5)
    b += rect(66, 16, 68, 26, "#FFFBF3", "#4A92B4", 5, rx=6)
    b += path("M70 70 L130 70 M70 92 L130 92", "none", "#F6A8C8", 8)
    b += path("M120 182 Q140 160 164 176", "#F2C14E", "#4A92B4", 4)
    return b


def pic_book():
    b = shadow(100, 176, 80, 8)
    b += path("M100 52 Q64 34 22 44 L22 158 Q64 148 100 166 Z", "#FFFBF3", "#C9B89A", 5)
    b += path("M100 52 Q136 34 178 44 L178 158 Q136 148 100 166 Z", "#FFFBF3", "#C9B89A", 5)
    for y in (72, 92, 112):
        b += path("M38 %g Q66 %g 88 %g" % (y, y - 6, y + 4), "none", "#C9B89A", 3)
        b += path("M112 %g Q134 %g 162 %g" % (y + 4, y - 6, y), "none", "#C9B89A", 3)
    b += path("M100 52 L100 166", "none", "#E8665A", 5)
    return b


def pic_leaf():
    b = path("M30 170 Q30 60 160 30 Q176 150 30 170 Z", "#7CC46A", "#4E9440", 5)
    b += path("M30 170 Q90 110 150 44", "none", "#4E9440", 4)
    for t in (0.3, 0.5, 0.7):
        x, y = 30 + 120 * t, 170 - 126 * t
        b += path("M%g %g L%g %g M%g %g L%g %g" % (x, y, x - 18, y - 30, x, y, x + 30, y + 10),
                  "none", "#4E9440", 3)
    return b


def pic_flag():
    b = path("M46 20 L46 186", "none", "#8A5A3A", 8)
    b += path("M50 28 Q90 14 120 30 Q150 46 178 32 L178 108 Q150 122 120 106 Q90 90 50 104 Z",
              "#E8665A", "#B84A40", 5)
    b += poly(star_points(112, 68, 22, 10), "#FFD65A", "#D9A62A", 3)
    b += shadow(46, 188, 26, 6)
    return b


def pic_cloud():
    b = path("M40 140 Q14 138 18 112 Q22 88 50 92 Q54 54 92 56 Q118 34 144 58 Q180 58 180 96 "
             "Q196 112 184 132 Q176 142 160 140 Z", "#FFFFFF", "#9FC4DA", 5)
    b += eye(84, 104, 5) + eye(124, 104, 5) + smile(92, 120, 116, 120, 9)
    b += cheek(72, 118, 6) + cheek(136, 118, 6)
    b += path("M60 160 L54 178 M100 160 L94 182 M140 160 L134 178", "none", "#8FD0E8", 6)
    return b


def pic_house():
    b = shadow(100, 182, 76, 8)
    b += rect(40, 90, 120, 88, "#FFF0D8", "#C9925E", 5, rx=6)
    b += poly([(26, 96), (100, 30), (174, 96)], "#E8665A", "#B84A40", 5)
    b += rect(86, 124, 28, 54, "#A8703E", "#7A4E2A", 4, rx=4)
    b += rect(52, 108, 26, 24, "#CFEFFA", "#7FB6D6", 4, rx=4)
    b += rect(124, 108, 26, 24, "#CFEFFA", "#7FB6D6", 4, rx=4)
    b += rect(130, 40, 16, 34, "#C98E58", "#7A4E2A", 4)
    return b


def pic_snail():
    b = shadow(100, 176, 80, 8)
    b += path("M20 170 Q20 150 44 150 L150 150 Q176 146 178 112 L186 90", "#B8E0A0", "#6E9E58", 5)
    b += path("M150 112 L148 74 M166 110 L172 72", "none", "#6E9E58", 4)
    b += circle(148, 70, 6, "#6E9E58") + circle(172, 68, 6, "#6E9E58")
    b += eye(164, 120, 4) + smile(156, 134, 170, 134, 4)
    b += circle(92, 106, 50, "#F5B36A", "#C97E3A", 5)
    b += path("M92 106 m0 -8 a8 8 0 1 1 -8 8 a16 16 0 1 1 16 16 a26 26 0 1 1 -26 -26 a36 36 0 1 1 "
              "36 36", "none", "#C97E3A", 4)
    return b


def pic_bear():
    b = shadow(100, 180, 60, 9)
    b += ellipse(100, 146, 52, 34, "#C98E58", "#8A5A3A", 5)
    b += circle(58, 50, 20, "#C98E58", "#8A5A3A", 5) + circle(142, 50, 20, "#C98E58", "#8A5A3A", 5)
    b += circle(58, 50, 9, "#F2C9A0") + circle(142, 50, 9, "#F2C9A0")
    b += circle(100, 88, 50, "#C98E58", "#8A5A3A", 5)
    b += ellipse(100, 106, 24, 18, "#F2C9A0", "#8A5A3A", 3)
    b += ellipse(100, 98, 9, 6, "#4A3A2A")
    b += eye(80, 80, 6) + eye(120, 80, 6) + smile(92, 112, 108, 112, 6)
    b += cheek(68, 100, 6) + cheek(132, 100, 6)
    b += ellipse(100, 150, 26, 20, "#F2C9A0")
    return b


def pic_dog():
    b = shadow(100, 180, 62, 9)
    b += path("M52 172 Q40 126 72 112 L128 112 Q160 126 148 172 Z", "#F2E2C4", "#B8946A", 5)
    b += path("M148 150 Q178 140 170 110", "none", "#B8946A", 9)
    b += path("M148 150 Q178 140 170 110", "none", "#F2E2C4", 5)
    b += circle(100, 80, 44, "#F2E2C4", "#B8946A", 5)
    b += path("M62 52 Q40 60 44 104 Q60 108 70 78 Z", "#A8703E", "#7A4E2A", 4)
    b += path("M138 52 Q160 60 156 104 Q140 108 130 78 Z", "#A8703E", "#7A4E2A", 4)
    b += eye(84, 76, 6) + eye(116, 76, 6)
    b += ellipse(100, 96, 10, 7, "#4A3A2A")
    b += smile(88, 106, 100, 108, 6) + smile(100, 108, 112, 106, 6)
    b += path("M96 112 Q100 126 106 112 Z", "#F39CAC", "#C9707E", 2.5)
    return b


def pic_heart():
    b = shadow(100, 182, 50, 8)
    b += path("M100 172 C40 128 18 96 30 64 C42 32 84 30 100 62 C116 30 158 32 170 64 "
              "C182 96 160 128 100 172 Z", "#F6889A", "#C9506A", 6)
    b += shine("M50 70 Q56 52 74 50")
    b += eye(82, 100, 5) + eye(118, 100, 5) + smile(90, 116, 110, 116, 8)
    b += cheek(70, 114, 6) + cheek(130, 114, 6)
    return b


def pic_cheese():
    b = shadow(100, 176, 76, 9)
    b += poly([(24, 104), (170, 60), (176, 150), (24, 166)], "#FFD65A", "#D9A62A", 5)
    b += poly([(24, 104), (170, 60), (130, 46)], "#FFE58A", "#D9A62A", 5)
    for (x, y, r) in ((58, 132, 12), (104, 118, 9), (144, 130, 14), (88, 150, 7), (150, 92, 7)):
        b += circle(x, y, r, "#F2C14E", "#D9A62A", 3)
    return b


def pic_foot():
    b = shadow(100, 182, 60, 8)
    b += path("M70 176 Q40 170 44 130 Q48 96 62 70 Q74 52 100 60 Q124 70 124 98 Q122 128 "
              "136 146 Q150 168 120 178 Z", "#F6C9A0", "#C9925E", 5)
    for (x, y, r) in ((62, 50, 12), (86, 38, 10), (106, 36, 9), (124, 42, 8), (138, 52, 7)):
        b += circle(x, y, r, "#F6C9A0", "#C9925E", 4)
    b += shine("M62 96 Q66 80 76 74")
    return b


def pic_teapot():
    b = shadow(96, 180, 70, 9)
    b += path("M140 92 Q180 90 176 120 Q172 146 138 148", "none", "#3F9A8E", 12)
    b += path("M140 92 Q180 90 176 120 Q172 146 138 148", "none", "#7CCFC0", 6)
    b += path("M52 112 Q20 104 14 70 Q34 82 52 96 Z", "#7CCFC0", "#3F9A8E", 5)
    b += path("M40 170 Q26 120 56 90 Q96 66 136 90 Q166 120 152 170 Z", "#7CCFC0", "#3F9A8E", 5)
    b += ellipse(96, 86, 36, 10, "#B8E6DC", "#3F9A8E", 4)
    b += circle(96, 70, 9, "#F6A8B4", "#C9708E", 3)
    b += path("M96 140 C86 126 70 136 96 156 C122 136 106 126 96 140 Z", "#F6A8B4", "#C9708E", 3)
    for x in (22, 36):
        b += path("M%g 56 Q%g 42 %g 30" % (x, x + 10, x), "none", "#C9C9C9", 4, ' stroke-opacity="0.7"')
    return b


def inside_ellipse(x0, y0, x1, y1, cx, cy, rx, ry):
    """The part of the segment inside the ellipse, or None."""
    dx, dy = x1 - x0, y1 - y0
    ax, ay = (x0 - cx) / rx, (y0 - cy) / ry
    bx, by = dx / rx, dy / ry
    a, b, c = bx * bx + by * by, 2 * (ax * bx + ay * by), ax * ax + ay * ay - 1
    disc = b * b - 4 * a * c
    if disc <= 0:
        return None
    t0, t1 = (-b - math.sqrt(disc)) / (2 * a), (-b + math.sqrt(disc)) / (2 * a)
    t0, t1 = max(0.0, t0), min(1.0, t1)
    if t1 - t0 < 0.02:
        return None
    return (x0 + dx * t0, y0 + dy * t0, x0 + dx * t1, y0 + dy * t1)


def pic_pineapple():
    b = shadow(100, 182, 50, 8)
    for (d, c) in (("M100 70 L80 18 L96 36 L100 10 L106 36 L122 18 Z", "#7CC46A"),):
        b += path(d, c, "#4E9440", 4)
    b += path("M100 70 Q70 30 60 40 Q80 50 92 74 Z", "#8ED46E", "#4E9440", 4)
    b += path("M100 70 Q130 30 140 40 Q120 50 108 74 Z", "#8ED46E", "#4E9440", 4)
    b += ellipse(100, 124, 48, 56, "#F5B84A", "#C97E3A", 5)
    # The criss-cross of the skin, each line cut where it meets the outline (no clip paths).
    for k in range(-4, 5):
        for slope in (1, -1):
            x0, y0, x1, y1 = 100 + k * 24 - slope * 60, 64, 100 + k * 24 + slope * 60, 184
            seg = inside_ellipse(x0, y0, x1, y1, 100, 124, 45, 53)
            if seg:
                b += path("M%.1f %.1f L%.1f %.1f" % seg, "none", "#C97E3A", 3)
    b += ellipse(100, 124, 48, 56, "none", "#C97E3A", 5)
    b += eye(84, 116, 5) + eye(116, 116, 5) + smile(90, 134, 110, 134, 7)
    return b


WORDS = [
    ("CAT", pic_cat), ("SUN", pic_sun), ("BALL", pic_ball), ("BOAT", pic_boat),
    ("FISH", pic_fish), ("CAKE", pic_cake), ("DUCK", pic_duck), ("STAR", pic_star),
    ("MOON", pic_moon), ("HAT", pic_hat), ("CUP", pic_cup), ("TREE", pic_tree),
    ("EGG", pic_egg), ("BUS", pic_bus), ("CAR", pic_car), ("KITE", pic_kite),
    ("DRUM", pic_drum), ("BELL", pic_bell), ("KEY", pic_key), ("FROG", pic_frog),
    ("BEE", pic_bee), ("PIG", pic_pig), ("APPLE", pic_apple), ("SOCK", pic_sock),
    ("BOOK", pic_book), ("LEAF", pic_leaf), ("FLAG", pic_flag), ("CLOUD", pic_cloud),
    ("HOUSE", pic_house), ("SNAIL", pic_snail), ("BEAR", pic_bear), ("DOG", pic_dog),
    ("HEART", pic_heart), ("CHEESE", pic_cheese), ("FOOT", pic_foot), ("TEAPOT", pic_teapot),
    ("PINEAPPLE", pic_pineapple),
]


# ---------------------------------------------------------------------------------------
# Shared minigame UI: panels, buttons, icons, confetti
# ---------------------------------------------------------------------------------------

def ui_art():
    write("ui/minigame_panel.svg", 900, 640,
          rect(14, 26, 872, 600, SHADOW, rx=70, extra=' fill-opacity="0.16"') +
          rect(14, 14, 872, 600, "#FFF8EC", "#D9BE9A", 8, rx=70) +
          rect(44, 44, 812, 540, "none", "#F3D9B8", 5, rx=50, extra=' stroke-dasharray="2 16"'))
    for name, fill, edge in (("green", "#8ED46E", "#4E9440"), ("pink", "#F6A8B4", "#C9708E"),
                             ("blue", "#8FD0E8", "#4A92B4"), ("yellow", "#FFD65A", "#D9A62A")):
        write("ui/minigame_button_%s.svg" % name, 300, 140,
              rect(6, 16, 288, 118, SHADOW, rx=59, extra=' fill-opacity="0.18"') +
              rect(6, 6, 288, 118, fill, edge, 6, rx=59) +
              shine("M50 34 Q90 22 150 24", 6))
    # Icons drawn on top of round buttons (200 x 200).
    write("ui/minigame_play.svg", 200, 200,
          circle(100, 106, 90, SHADOW, extra=' fill-opacity="0.18"') +
          circle(100, 98, 90, "#8ED46E", "#4E9440", 7) +
          poly([(78, 56), (78, 140), (146, 98)], "#FFFFFF", "#4E9440", 6))
    write("ui/minigame_replay.svg", 200, 200,
          circle(100, 106, 90, SHADOW, extra=' fill-opacity="0.18"') +
          circle(100, 98, 90, "#8FD0E8", "#4A92B4", 7) +
          path("M136 70 A46 46 0 1 0 146 110", "none", "#FFFFFF", 16) +
          poly([(122, 50), (160, 56), (140, 88)], "#FFFFFF"))
    write("ui/minigame_home.svg", 200, 200,
          circle(100, 106, 90, SHADOW, extra=' fill-opacity="0.18"') +
          circle(100, 98, 90, "#F6A8B4", "#C9708E", 7) +
          path("M100 46 L150 92 L136 92 L136 146 L64 146 L64 92 L50 92 Z", "#FFFBF3", "#9D6C72", 6) +
          rect(90, 112, 20, 34, "#F2C14E", "#A98736", 4, rx=4))
    write("ui/minigame_settings.svg", 100, 100,
          circle(50, 53, 44, SHADOW, extra=' fill-opacity="0.18"') +
          circle(50, 49, 44, "#B8D8EE", "#6E92B0", 5) +
          poly(star_points(50, 49, 30, 22, 8, -90), "#FFFBF3", "#6E92B0", 4) +
          circle(50, 49, 10, "#B8D8EE", "#6E92B0", 4))
    write("ui/minigame_confetti.svg", 20, 20, rect(3, 6, 14, 8, "#FFFFFF", rx=3))
    write("ui/minigame_sparkle.svg", 40, 40,
          poly(star_points(20, 20, 19, 7, 4, -90), "#FFFFFF") + circle(20, 20, 4, "#FFFFFF"))


# ---------------------------------------------------------------------------------------
# Hangman: the garden, the tree branch, the chick on its rope
# ---------------------------------------------------------------------------------------

def hangman_art():
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#A9DCF0"/><stop offset="1" stop-color="#E6F6F2"/></linearGradient>'
            '<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#A8DC8A"/><stop offset="1" stop-color="#86C46E"/></linearGradient>')
    b = rect(0, 0, 2400, 1000, "url(#sky)")
    for (x, y, s) in ((300, 160, 1.0), (1500, 110, 1.3), (2000, 220, 0.8), (900, 250, 0.7)):
        b += ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
              path("M0 40 Q-10 0 30 4 Q50 -24 86 0 Q124 -6 122 30 Q140 52 110 60 L10 60 Q-20 58 0 40 Z",
                   "#FFFFFF", None, extra=' fill-opacity="0.9"') + "</g>\n")
    b += path("M0 720 Q400 640 800 700 Q1200 760 1600 690 Q2000 630 2400 700 L2400 1000 L0 1000 Z",
              "#B6E29A")
    b += path("M0 790 Q600 730 1200 780 Q1800 830 2400 770 L2400 1000 L0 1000 Z", "url(#grass)")
    for i in range(26):
        x = 60 + i * 92
        y = 860 + (i * 37) % 90
        c = ("#F6A8B4", "#FFD65A", "#FFFFFF", "#B8A8F0")[i % 4]
        b += path("M%g %g L%g %g" % (x, y + 26, x, y + 4), "none", "#6EA85A", 4)
        for k in range(5):
            a = math.radians(k * 72)
            b += circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 6, c)
        b += circle(x, y, 5, "#F2C14E")
    # The tree on the left, its branch reaching over the middle: the rope hangs from it at
    # x 1200 (world 0), y 110 (world +3.9).
    b += path("M420 1000 Q440 760 430 520 Q420 300 470 160 L540 160 Q520 320 530 560 Q540 800 "
              "560 1000 Z", "#B07A48", "#7A4E2A", 8)
    b += path("M500 190 Q800 80 1260 96 L1262 126 Q820 120 520 240 Z", "#B07A48", "#7A4E2A", 8)
    for (x, y, r) in ((480, 80, 170), (330, 170, 120), (640, 120, 130), (900, 50, 110),
                      (1120, 50, 90), (1250, 70, 64)):
        b += circle(x, y, r, "#8CCB72", "#5E9E4E", 8)
    for (x, y) in ((420, 40), (560, 110), (350, 190), (700, 90), (920, 40), (1130, 60)):
        b += circle(x, y, 14, "#F6A8B4", "#C9708E", 4)
    write("hangman/bg.svg", 2400, 1000, b, defs)

    # Rope: from the branch (top) down to the chick's hands; 40 x 300.
    rope = path("M20 0 Q26 150 20 300", "none", "#C9A06A", 10)
    for y in range(10, 300, 22):
        rope += path("M14 %g L26 %g" % (y, y + 10), "none", "#9A7448", 3)
    write("hangman/rope.svg", 40, 300, rope)

    # The chick, 200 x 220, in parts drawn in place so they share a pivot.
    write("hangman/chick_body.svg", 200, 220,
          path("M100 40 Q170 40 176 124 Q180 200 100 204 Q20 200 24 124 Q30 40 100 40 Z",
               "#FFD65A", "#D9A62A", 6) +
          path("M70 36 Q80 12 96 30 Q102 8 116 30", "none", "#D9A62A", 6) +
          ellipse(100, 150, 46, 40, "#FFE8A0") +
          path("M86 198 L80 214 M114 198 L120 214", "none", "#F59A4A", 7) +
          poly([(84, 96), (116, 96), (100, 116)], "#F59A4A", "#C96E2A", 4) +
          cheek(62, 110, 10) + cheek(138, 110, 10))
    write("hangman/chick_eyes_open.svg", 200, 220, eye(76, 82, 9) + eye(124, 82, 9))
    write("hangman/chick_eyes_closed.svg", 200, 220,
          smile(64, 80, 88, 80, 8, "#3A2A20", 5) + smile(112, 80, 136, 80, 8, "#3A2A20", 5))
    # Wings raised to hold the rope above the head; pivot at the shoulder.
    write("hangman/chick_wing_left.svg", 200, 220,
          path("M40 120 Q10 90 40 40 Q70 20 84 36 Q70 70 64 122 Z", "#FFCB3A", "#D9A62A", 6))
    write("hangman/chick_wing_right.svg", 200, 220,
          path("M160 120 Q190 90 160 40 Q130 20 116 36 Q130 70 136 122 Z", "#FFCB3A", "#D9A62A", 6))
    write("hangman/pillow.svg", 320, 120,
          shadow(160, 104, 140, 12) +
          path("M20 80 Q10 30 60 30 Q160 14 260 30 Q310 30 300 80 Q306 104 260 100 Q160 112 60 100 "
               "Q14 104 20 80 Z", "#C8B8F0", "#8E7CC4", 6) +
          path("M60 50 Q160 38 260 50", "none", "#FFFFFF", 5, ' stroke-opacity="0.5"') +
          circle(160, 66, 8, "#8E7CC4"))
    write("hangman/zzz.svg", 60, 60,
          path("M12 14 L44 14 L14 46 L48 46", "none", "#8E7CC4", 8))

    # UI pieces.
    write("hangman/letter_button.svg", 130, 130,
          rect(6, 14, 118, 110, SHADOW, rx=30, extra=' fill-opacity="0.16"') +
          rect(6, 6, 118, 110, "#FFF8EC", "#D9BE9A", 6, rx=30) +
          shine("M26 26 Q44 18 70 18", 5))
    write("hangman/slot.svg", 130, 150,
          rect(8, 8, 114, 128, "#FFFFFF", "#E3CBA8", 5, rx=22, extra=' fill-opacity="0.85"') +
          path("M26 122 L104 122", "none", "#C98E58", 8))
    write("hangman/tick.svg", 80, 80,
          circle(40, 40, 34, "#8ED46E", "#4E9440", 5) +
          path("M22 42 L35 55 L58 28", "none", "#FFFFFF", 9))
    write("hangman/cross.svg", 80, 80,
          circle(40, 40, 34, "#F6A8A0", "#C9706A", 5) +
          path("M27 27 L53 53 M53 27 L27 53", "none", "#FFFFFF", 9))
    write("hangman/health_back.svg", 520, 80,
          rect(6, 10, 508, 64, SHADOW, rx=32, extra=' fill-opacity="0.16"') +
          rect(6, 6, 508, 64, "#FFF8EC", "#D9BE9A", 6, rx=32))
    write("hangman/health_fill.svg", 440, 44,
          rect(2, 2, 436, 40, "#F6A8B4", rx=20) +
          rect(16, 8, 400, 10, "#FFFFFF", rx=5, extra=' fill-opacity="0.5"'))
    write("hangman/heart.svg", 100, 100,
          path("M50 86 C10 60 8 26 30 18 C42 14 50 24 50 32 C50 24 58 14 70 18 C92 26 90 60 50 86 Z",
               "#F07A8A", "#B84A5A", 6) + shine("M26 34 Q30 26 38 26", 4))
    write("hangman/hint_button.svg", 160, 160,
          circle(80, 86, 70, SHADOW, extra=' fill-opacity="0.18"') +
          circle(80, 80, 70, "#FFE58A", "#D9B440", 6) +
          path("M80 34 Q112 34 112 68 Q112 86 96 98 L96 112 L64 112 L64 98 Q48 86 48 68 Q48 34 80 34 Z",
               "#FFFFFF", "#D9A62A", 5) +
          rect(66, 116, 28, 12, "#C9B89A", rx=5))
    write("hangman/picture_card.svg", 260, 260,
          rect(10, 20, 240, 230, SHADOW, rx=36, extra=' fill-opacity="0.16"') +
          rect(10, 10, 240, 230, "#FFFFFF", "#E3CBA8", 6, rx=36))

    for word, draw in WORDS:
        write("hangman/words/%s.svg" % word.lower(), 200, 200, draw())


# ---------------------------------------------------------------------------------------
# Memory matching: the table, the card back, six card faces
# ---------------------------------------------------------------------------------------

def memory_face(body):
    return (rect(10, 18, 280, 276, SHADOW, rx=40, extra=' fill-opacity="0.18"') +
            rect(10, 10, 280, 276, "#FFFFFF", "#E3CBA8", 8, rx=40) +
            '<g transform="translate(50 48)">' + body + "</g>\n")


def memory_art():
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#E4F2EC"/><stop offset="1" stop-color="#D2EADF"/></linearGradient>'
            '<linearGradient id="table" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#DDA56C"/><stop offset="1" stop-color="#C98E58"/></linearGradient>')
    b = rect(0, 0, 2400, 1000, "url(#wall)")
    for x in range(0, 2400, 80):
        b += rect(x, 0, 40, 300, "#FFFFFF", extra=' fill-opacity="0.25"')
    b += rect(0, 120, 2400, 880, "url(#table)")
    b += rect(0, 120, 2400, 24, "#B07A48")
    for y in range(230, 1000, 150):
        b += path("M0 %g L2400 %g" % (y, y), "none", "#B07A48", 3, ' stroke-opacity="0.5"')
    # A tablecloth with a soft check under the cards.
    b += rect(560, 150, 1280, 830, "#FFF6E6", "#E8C8A0", 8, rx=50)
    for x in range(600, 1820, 80):
        b += rect(x, 190, 40, 750, "#F6C9C0", extra=' fill-opacity="0.35"')
    for y in range(190, 960, 80):
        b += rect(600, y, 1200, 40, "#F6C9C0", extra=' fill-opacity="0.35"')
    write("memory/bg.svg", 2400, 1000, b, defs)

    back = (rect(10, 18, 280, 276, SHADOW, rx=40, extra=' fill-opacity="0.18"') +
            rect(10, 10, 280, 276, "#8FC4E8", "#4A82B4", 8, rx=40) +
            rect(34, 34, 232, 228, "none", "#FFFFFF", 5, rx=26, extra=' stroke-opacity="0.7"'))
    for (x, y, r) in ((150, 148, 50), (86, 86, 16), (214, 86, 16), (86, 210, 16), (214, 210, 16)):
        back += poly(star_points(x, y, r, r * 0.45), "#FFE58A", "#D9B440", 4)
    write("memory/card_back.svg", 300, 300, back)

    faces = {
        "strawberry": path("M100 40 Q170 40 170 100 Q166 170 100 196 Q34 170 30 100 Q30 40 100 40 Z",
                           "#F07A7A", "#B84A4A", 6) +
                      path("M60 44 Q80 20 100 40 Q120 20 140 44 Q118 54 100 46 Q82 54 60 44 Z",
                           "#7CC46A", "#4E9440", 5) +
                      "".join(ellipse(x, y, 4, 6, "#FFE58A") for (x, y) in
                              ((70, 90), (100, 80), (130, 90), (84, 120), (116, 120), (100, 150),
                               (70, 146), (130, 146))),
        "butterfly": path("M96 100 Q40 20 20 70 Q10 120 96 110 Z", "#B8A8F0", "#7C6CC4", 6) +
                     path("M104 100 Q160 20 180 70 Q190 120 104 110 Z", "#B8A8F0", "#7C6CC4", 6) +
                     path("M96 112 Q50 170 60 184 Q80 190 98 124 Z", "#F6A8C8", "#C9708E", 6) +
                     path("M104 112 Q150 170 140 184 Q120 190 102 124 Z", "#F6A8C8", "#C9708E", 6) +
                     ellipse(100, 110, 10, 46, "#6A5A4A") +
                     path("M96 66 Q84 36 76 30 M104 66 Q116 36 124 30", "none", "#6A5A4A", 4) +
                     circle(60, 70, 10, "#FFE58A") + circle(140, 70, 10, "#FFE58A"),
        "flower": "".join(circle(100 + 48 * math.cos(math.radians(a)),
                                 100 + 48 * math.sin(math.radians(a)), 34, "#FFB8D0", "#D9708E", 5)
                          for a in range(0, 360, 60)) +
                  circle(100, 100, 36, "#FFD65A", "#D9A62A", 5) + eye(88, 96, 5) + eye(112, 96, 5) +
                  smile(90, 110, 110, 110, 7),
        "rainbow": "".join(path("M%g 170 A%g %g 0 0 1 %g 170" % (100 - r, r, r, 100 + r), "none", c, 18)
                           for r, c in ((84, "#F07A7A"), (66, "#FFB85A"), (48, "#FFE58A"),
                                        (30, "#8ED46E"))) +
                   path("M6 176 Q6 152 30 156 Q40 140 56 156 Q70 158 66 178 Z", "#FFFFFF",
                        "#9FC4DA", 4) +
                   path("M194 176 Q194 152 170 156 Q160 140 144 156 Q130 158 134 178 Z", "#FFFFFF",
                        "#9FC4DA", 4),
        "whale": path("M20 120 Q20 60 100 60 Q170 60 176 120 Q176 170 100 170 Q40 170 20 120 Z",
                      "#8FC4E8", "#4A82B4", 6) +
                 path("M170 110 Q196 80 196 70 Q186 96 176 100 Q190 130 196 140 Q180 120 170 124",
                      "#8FC4E8", "#4A82B4", 5) +
                 path("M40 134 Q100 170 160 134 Q150 166 100 168 Q50 166 40 134 Z", "#D8F0FA") +
                 eye(62, 106, 7) + cheek(54, 128, 8) + smile(40, 130, 60, 134, 4) +
                 path("M90 56 Q84 26 70 20 M90 56 Q96 26 110 20", "none", "#8FD0E8", 6),
        "rocket": path("M100 16 Q150 60 140 140 L60 140 Q50 60 100 16 Z", "#FFFBF3", "#C9925E", 6) +
                  path("M60 110 L30 160 L62 146 Z", "#F07A7A", "#B84A4A", 5) +
                  path("M140 110 L170 160 L138 146 Z", "#F07A7A", "#B84A4A", 5) +
                  circle(100, 80, 20, "#8FD0E8", "#4A82B4", 5) +
                  path("M74 144 Q100 200 126 144 Z", "#FFB85A", "#E0902A", 5),
    }
    for name, body in faces.items():
        write("memory/face_%s.svg" % name, 300, 300, memory_face(body))

    write("memory/timer_back.svg", 1000, 80,
          rect(6, 10, 988, 64, SHADOW, rx=32, extra=' fill-opacity="0.16"') +
          rect(6, 6, 988, 64, "#FFF8EC", "#D9BE9A", 6, rx=32))
    write("memory/timer_fill.svg", 940, 44,
          rect(2, 2, 936, 40, "#8ED46E", rx=20) +
          rect(16, 8, 900, 10, "#FFFFFF", rx=5, extra=' fill-opacity="0.5"'))
    write("memory/clock_icon.svg", 100, 100,
          circle(50, 54, 40, SHADOW, extra=' fill-opacity="0.16"') +
          circle(50, 50, 40, "#FFFFFF", "#4A92B4", 7) +
          path("M50 26 L50 50 L66 60", "none", "#4A92B4", 7))


# ---------------------------------------------------------------------------------------
# Darts: the playroom wall, the board, the darts, the hearts
# ---------------------------------------------------------------------------------------

def board(size):
    c = size / 2
    rings = [(1.0, "#A8703E", "#7A4E2A"), (0.9, "#FFF6E6", None), (0.74, "#8FC4E8", None),
             (0.58, "#FFF6E6", None), (0.42, "#F6A8B4", None), (0.26, "#FFF6E6", None),
             (0.12, "#F07A7A", None)]
    b = circle(c, c + size * 0.02, c * 0.98, SHADOW, extra=' fill-opacity="0.18"')
    for f, fill, edge in rings:
        b += circle(c, c, c * 0.96 * f, fill, edge, size * 0.02 if edge else 0)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        b += path("M%g %g L%g %g" % (c, c, c + c * 0.86 * math.cos(a), c + c * 0.86 * math.sin(a)),
                  "none", "#E3CBA8", size * 0.008)
    for i in range(8):
        a = math.radians(i * 45)
        b += circle(c + c * 0.93 * math.cos(a), c + c * 0.93 * math.sin(a), size * 0.012, "#F2C14E")
    return b


def darts_art():
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#FCEBD3"/><stop offset="1" stop-color="#F7DEC2"/></linearGradient>'
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#C98E58"/><stop offset="1" stop-color="#E3AE75"/></linearGradient>')
    b = rect(0, 0, 2400, 1000, "url(#wall)")
    for x in range(0, 2400, 100):
        b += rect(x + 50, 34, 50, 600, "#F5D8BC")
        for y in range(80, 620, 88):
            b += circle(x + 25, y, 6, "#F3B7B0", extra=' fill-opacity="0.9"')
    b += rect(0, 0, 2400, 34, "#FFF3E2")
    b += rect(0, 640, 2400, 150, "#C7E6D8")
    b += rect(0, 640, 2400, 14, "#FFFBF3")
    for x in range(40, 2400, 120):
        b += rect(x, 672, 80, 100, "none", "#A8D6C2", 4, rx=8)
    b += rect(0, 790, 2400, 40, "#FFFBF3")
    b += rect(0, 830, 2400, 170, "url(#floor)")
    for y in (880, 940):
        b += path("M0 %g L2400 %g" % (y, y), "none", "#B8804E", 3)
    # Bunting along the top.
    b += path("M0 70 Q600 150 1200 70 Q1800 150 2400 70", "none", "#C9A06A", 4)
    for i in range(24):
        x = 50 + i * 100
        y = 70 + 80 * math.sin(math.pi * ((x % 1200) / 1200.0)) * 0.5
        col = ("#F6A8B4", "#FFE58A", "#8FD0E8", "#8ED46E")[i % 4]
        b += poly([(x - 30, y), (x + 30, y), (x, y + 56)], col)
    write("darts/bg.svg", 2400, 1000, b, defs)

    write("darts/board.svg", 440, 440, board(440))
    write("darts/crosshair.svg", 120, 120,
          circle(60, 60, 40, "none", "#FFFFFF", 14, ' stroke-opacity="0.8"') +
          circle(60, 60, 40, "none", "#E8485A", 7) +
          path("M60 4 L60 30 M60 90 L60 116 M4 60 L30 60 M90 60 L116 60", "none", "#E8485A", 7) +
          circle(60, 60, 7, "#E8485A"))
    # A dart pointing up with its tip at the picture's centre (the pivot), so it lands exactly
    # where its tip is.
    write("darts/dart.svg", 80, 320,
          path("M40 160 L34 150 L36 122 L44 122 L46 150 Z", "#C9C9D4", "#6A6A78", 3) +
          rect(30, 176, 20, 70, "#F07A7A", "#B84A4A", 4, rx=8) +
          rect(33, 160, 14, 20, "#FFE58A", "#D9B440", 3, rx=4) +
          path("M40 240 L40 300", "none", "#A8703E", 6) +
          poly([(40, 246), (12, 300), (40, 288)], "#8FD0E8", "#4A82B4", 3) +
          poly([(40, 246), (68, 300), (40, 288)], "#8FD0E8", "#4A82B4", 3))
    write("darts/dart_icon.svg", 60, 120,
          path("M30 8 L24 22 L26 40 L34 40 L36 22 Z", "#C9C9D4", "#6A6A78", 3) +
          rect(21, 40, 18, 40, "#F07A7A", "#B84A4A", 4, rx=7) +
          poly([(30, 78), (8, 112), (30, 104)], "#8FD0E8", "#4A82B4", 3) +
          poly([(30, 78), (52, 112), (30, 104)], "#8FD0E8", "#4A82B4", 3))
    write("darts/heart.svg", 100, 100,
          path("M50 86 C10 60 8 26 30 18 C42 14 50 24 50 32 C50 24 58 14 70 18 C92 26 90 60 50 86 Z",
               "#F07A8A", "#B84A5A", 6) + shine("M26 34 Q30 26 38 26", 4))
    write("darts/hit_button.svg", 240, 240,
          circle(120, 128, 108, SHADOW, extra=' fill-opacity="0.18"') +
          circle(120, 118, 108, "#F07A7A", "#B84A4A", 8) +
          circle(120, 118, 84, "#F6A0A0") +
          '<g transform="translate(90 50) rotate(40 30 60)">' +
          path("M30 8 L24 22 L26 40 L34 40 L36 22 Z", "#FFFFFF", "#B84A4A", 3) +
          rect(21, 40, 18, 40, "#FFFFFF", "#B84A4A", 4, rx=7) +
          poly([(30, 78), (8, 112), (30, 104)], "#FFFFFF", "#B84A4A", 3) +
          poly([(30, 78), (52, 112), (30, 104)], "#FFFFFF", "#B84A4A", 3) + "</g>\n" +
          shine("M48 78 Q64 46 100 34", 8))
    write("darts/trophy.svg", 240, 240,
          shadow(120, 226, 70, 10) +
          path("M64 40 L176 40 Q176 130 120 146 Q64 130 64 40 Z", "#FFD65A", "#D9A62A", 7) +
          path("M64 56 Q24 56 30 90 Q36 116 72 112 M176 56 Q216 56 210 90 Q204 116 168 112", "none",
               "#D9A62A", 8) +
          rect(106, 146, 28, 40, "#F2C14E", "#D9A62A", 6) +
          rect(74, 184, 92, 34, "#C98E58", "#7A4E2A", 6, rx=8) +
          poly(star_points(120, 86, 26, 12), "#FFFBF3", "#D9A62A", 4))
    write("darts/sad_board.svg", 240, 240,
          board(240) + eye(96, 110, 8) + eye(144, 110, 8) +
          path("M96 150 Q120 136 144 150", "none", "#3A2A20", 5))


def hint_hand():
    """The hand that shows a first move (stage/demo_hand.h): a pointing hand, the index
    finger up on the left, the other fingers curled into a fist, the thumb across it; the tip
    of the index finger (its pivot) at (40, 4) of 120 x 160."""
    skin, line = "#FFE2C6", "#B9835A"
    b = rect(27, 14, 26, 80, SHADOW, rx=13, extra=' fill-opacity="0.15"')
    # The fist: palm and three curled fingers as knuckles on the right.
    b += path("M26 84 L104 78 Q116 80 114 100 L112 124 Q108 154 72 154 Q34 154 26 124 Z",
              skin, line, 5)
    for k, y in enumerate((76, 98, 120)):
        b += rect(56, y, 58, 24, skin, line, 4, rx=12)
    # The index finger, up.
    b += rect(28, 4, 24, 92, skin, line, 5, rx=12)
    # The thumb, across the palm.
    b += path("M30 112 Q44 100 70 108 Q78 114 70 120 Q50 122 34 130", skin, line, 4.5)
    b += path("M34 14 Q38 8 44 10", "none", "#FFFFFF", 4, ' stroke-opacity="0.7"')
    write("ui/hint_hand.svg", 120, 160, b)


def selection_art():
    """The pictures of hangman and memory in the drop-down minigame menu (360 x 240, like the
    places' pictures): the chick hanging from its branch over three letter slots, and cards
    on the table, one pair turned up."""
    b = rect(0, 0, 360, 240, "#D6ECF6")
    b += path("M0 200 Q180 176 360 200 L360 240 L0 240 Z", "#A9D88C")
    b += path("M30 40 Q180 24 330 44", "none", "#8A5A34", 16)
    b += path("M250 36 Q270 14 292 20 Q276 34 250 36 Z", "#8CC66B", "#557E3E", 4)
    b += path("M180 32 Q184 70 180 96", "none", "#C9A06A", 7)
    b += '<g transform="translate(136 78) scale(0.44)">'
    b += path("M100 40 Q170 40 176 124 Q180 200 100 204 Q20 200 24 124 Q30 40 100 40 Z",
              "#FFD65A", "#D9A62A", 8)
    b += ellipse(100, 150, 46, 40, "#FFE8A0")
    b += poly([(84, 96), (116, 96), (100, 116)], "#F59A4A", "#C96E2A", 5)
    b += eye(76, 82, 11) + eye(124, 82, 11) + cheek(62, 110, 12) + cheek(138, 110, 12)
    b += path("M40 120 Q10 90 40 40 Q70 20 84 36 Q70 70 64 122 Z", "#FFCB3A", "#D9A62A", 7)
    b += path("M160 120 Q190 90 160 40 Q130 20 116 36 Q130 70 136 122 Z", "#FFCB3A", "#D9A62A", 7)
    b += "</g>\n"
    for i in range(3):
        x = 106 + i * 52
        b += rect(x, 180, 44, 48, "#FFFFFF", "#E3CBA8", 4, rx=8)
        b += path("M%g 220 L%g 220" % (x + 8, x + 36), "none", "#C98E58", 5)
    write("selection/hangman.svg", 360, 240, b)

    b = rect(0, 0, 360, 240, "#DDA56C")
    b += rect(30, 22, 300, 196, "#FFF6E6", "#E8C8A0", 5, rx=18)

    def card(x, y, up):
        c = rect(x, y + 4, 62, 78, SHADOW, rx=10, extra=' fill-opacity="0.18"')
        if not up:
            c += rect(x, y, 62, 78, "#8FC4E8", "#4A82B4", 4, rx=10)
            c += circle(x + 31, y + 39, 12, "#FFFFFF", extra=' fill-opacity="0.5"')
            return c
        c += rect(x, y, 62, 78, "#FFFFFF", "#E3CBA8", 4, rx=10)
        for k in range(5):
            a = math.radians(k * 72 - 90)
            c += circle(x + 31 + 11 * math.cos(a), y + 39 + 11 * math.sin(a), 8, "#F6A8B4")
        return c + circle(x + 31, y + 39, 7, "#FFD65A")
    for row in range(2):
        for col in range(4):
            b += card(48 + col * 68, 34 + row * 92, (row, col) in ((0, 1), (1, 2)))
    write("selection/memory.svg", 360, 240, b)


if __name__ == "__main__":
    hint_hand()
    selection_art()
    ui_art()
    hangman_art()
    memory_art()
    darts_art()
