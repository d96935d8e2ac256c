#!/usr/bin/env python3
"""Draws the places' new people and the children's travel clothes into assets/characters/:
the cook of the kitchen and the pilot of the terminal (a body, two arms and an outfit each, in
the children's 140 x 300 frame, so they are put together like the children), and a coat and a
sun-hat outfit for every child with their folded pictures.

The bodies start from a child's body of the same frame (face, neck, legs and shoes are drawn
the same way) with their own skin, hair and shoe colours and a hat of their trade on top.
Run from anywhere: python3 tools/art/draw_people.py"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import CREAM, ROOT, WHITE, Svg, dark, light  # noqa: E402

C = "characters/"


def read(rel):
    with open(os.path.join(ROOT, "assets", rel)) as fh:
        return fh.read()


def recolour(svg, mapping):
    for a, b in mapping.items():
        svg = re.sub(a, b, svg, flags=re.IGNORECASE)
    return svg


def with_parts(svg_text, extra_svg):
    """Adds the shapes of `extra_svg` (an Svg) on top of an SVG file's text."""
    body = "\n".join(extra_svg.parts)
    defs = "".join(extra_svg.defs)
    text = svg_text.replace("</svg>", body + "\n</svg>")
    if defs:
        text = text.replace("<ellipse", "<defs>" + defs + "</defs>\n<ellipse", 1)
    return text


def save_text(rel, text):
    path = os.path.join(ROOT, "assets", rel)
    with open(path, "w") as fh:
        fh.write(text)


# Skin, hair and shoe colours of the children the bodies start from.
RAVI = {"skin": "#DCA57C", "skin_line": "#9E7659", "skin_shade": "#C6946F", "ear": "#C1916D",
        "hair": "#4A2E1E", "hair_line": "#332015", "shoe": "#5B86C4", "shoe_line": "#3F5D89",
        "shoe_shine": "#A4BCDE"}


def chef_hat(s):
    for cx, cy, r in ((46, 24, 14), (70, 19, 17), (94, 24, 14)):
        s.circle(cx, cy, r, WHITE, "#C9C2B6", sw=4)
    s.rect(40, 22, 60, 18, WHITE, "#C9C2B6", sw=4, rx=5)
    s.rect(36, 34, 68, 12, "#F6F1EA", "#C9C2B6", sw=4, rx=5)


def pilot_cap(s):
    s.path("M30 42 Q28 14 70 10 Q112 14 110 42 Z", "#2F4A7A", "#1D2F50", sw=4)
    s.rect(26, 36, 88, 12, "#1D2F50", "#121E33", sw=3, rx=5)
    s.path("M40 48 Q70 60 100 48 L96 44 Q70 52 44 44 Z", "#1D2F50", None)
    s.path("M60 24 L70 18 L80 24 L70 30 Z", "#F2C14E", "#A98736", sw=2)
    s.line(48, 36, 92, 36, "#F2C14E", 3)


def bodies():
    cook_map = {RAVI["skin"]: "#F3CBA8", RAVI["skin_line"]: "#B98A67", RAVI["skin_shade"]: "#DDB08E",
                RAVI["ear"]: "#E0AE8A", RAVI["hair"]: "#B5562E", RAVI["hair_line"]: "#7E3A1E",
                RAVI["shoe"]: "#4D4A57", RAVI["shoe_line"]: "#302E38", RAVI["shoe_shine"]: "#8E8A9A"}
    body = recolour(read(C + "ravi_body.svg"), cook_map)
    hat = Svg(140, 300)
    chef_hat(hat)
    # Rosy cheeks and a little curled moustache make the cook a grown-up.
    hat.curve("M58 82 Q64 78 70 82 Q76 78 82 82", "#7E3A1E", 4)
    save_text(C + "cook_body.svg", with_parts(body, hat))
    for side in ("left", "right"):
        save_text(C + "cook_%s_arm.svg" % side, recolour(read(C + "ravi_%s_arm.svg" % side), cook_map))

    # The pilot starts from Amara's frame; hair tucked under a captain's cap.
    amara = read(C + "amara_body.svg")
    pilot_map = {"#2B211D": "#3A2A22", "#E8A0A8": "#F2C14E"}
    body = recolour(amara, pilot_map)
    cap = Svg(140, 300)
    pilot_cap(cap)
    save_text(C + "pilot_body.svg", with_parts(body, cap))
    for side in ("left", "right"):
        save_text(C + "pilot_%s_arm.svg" % side, read(C + "amara_%s_arm.svg" % side))


def sleeve_caps(s, fill, line):
    for cx in (46, 94):
        s.circle(cx, 128, 13, fill, line)


def torso(s, fill, line, bottom=206):
    s.path("M55 111 Q70 121 85 111 L93 116 Q99 124 98 140 L98 %d Q70 %d 42 %d L42 140 Q41 124 47 116 Z"
           % (bottom - 8, bottom, bottom - 8), fill, line)


def outfits():
    # The cook: a white double-breasted jacket, red neckerchief, checked trousers.
    s = Svg(140, 300)
    s.path("M46 196 L94 196 L95 262 L72 262 L70 220 L68 262 L45 262 Z", "#F3F0EA", "#A9A49A")
    for y in range(204, 262, 12):
        for x in range(48, 94, 12):
            if (x // 12 + y // 12) % 2:
                s.rect(x, y, 10, 10, "#4D4A57", None, opacity=0.75)
    torso(s, WHITE, "#BDB6AA", 210)
    for y in (140, 160, 180):
        s.circle(60, y, 3.5, "#D5CEC2", None)
        s.circle(80, y, 3.5, "#D5CEC2", None)
    s.path("M55 112 Q70 128 85 112 L80 122 Q70 132 60 122 Z", "#E8483E", "#A83530", sw=3)
    s.path("M46 186 L94 186 L96 214 Q70 222 44 214 Z", "#F3B7B0", "#C98676", sw=3)
    sleeve_caps(s, WHITE, "#BDB6AA")
    s.save(C + "cook_uniform.svg")

    # The pilot: a navy jacket with golden buttons and wings, navy trousers.
    s = Svg(140, 300)
    s.path("M46 196 L94 196 L95 266 L72 266 L70 222 L68 266 L45 266 Z", "#2F4A7A", "#1D2F50")
    torso(s, "#2F4A7A", "#1D2F50", 214)
    s.path("M55 112 L70 140 L85 112 Z", WHITE, "#B9B2A6", sw=3)
    s.path("M66 124 L74 124 L72 150 L70 154 L68 150 Z", "#7BA7D9", "#4F7AAB", sw=2)
    for y in (160, 180, 200):
        s.circle(70, y, 4, "#F2C14E", "#A98736", sw=2)
    s.path("M50 146 Q56 140 62 146 L58 148 Q56 146 54 148 Z", "#F2C14E", "#A98736", sw=2)
    s.path("M78 146 Q84 140 90 146 L86 148 Q84 146 82 148 Z", "#F2C14E", "#A98736", sw=2)
    sleeve_caps(s, "#2F4A7A", "#1D2F50")
    for cx in (46, 94):
        s.line(cx - 9, 132, cx + 9, 132, "#F2C14E", 3)
    s.save(C + "pilot_uniform.svg")


def sun_hat(s, fill, band):
    s.ellipse(70, 36, 62, 12, fill, True, sw=4)
    s.path("M38 36 Q38 6 70 6 Q102 6 102 36 Z", fill, True, sw=4)
    s.rect(38, 26, 64, 10, band, True, sw=3, rx=4)
    s.circle(92, 30, 6, "#F3B7B0", True, sw=2)


def travel_clothes():
    girls, boys = ("lily", "amara"), ("ravi", "sam")
    yellow, line = "#F7D64A", "#B39A2E"
    # Girls' coat (dress4): a yellow raincoat to the knees with toggles and a pocket.
    s = Svg(140, 300)
    s.path("M55 111 Q70 121 85 111 L93 117 Q98 124 97 140 L99 236 Q70 246 41 236 L43 140 Q42 124 47 117 Z",
           yellow, line)
    s.line(70, 122, 70, 238, line, 3)
    for y in (146, 172, 198, 222):
        s.rect(62, y - 3, 16, 6, "#E8665A", "#A8483F", sw=2, rx=3)
    s.rect(80, 200, 14, 14, light(yellow, 0.3), line, sw=3, rx=3)
    s.path("M55 112 Q70 126 85 112 L88 118 Q70 134 52 118 Z", light(yellow, 0.25), line, sw=3)
    sleeve_caps(s, yellow, line)
    for n in girls:
        s.save(C + "%s_dress4.svg" % n)
    # Girls' sun outfit (dress5): a striped sundress and a wide straw sun hat.
    s = Svg(140, 300)
    s.path("M58 116 L82 116 L92 170 Q104 200 112 232 Q70 246 28 232 Q36 200 48 170 Z", "#7BC4E0", "#4F8FA8")
    for y in range(180, 236, 14):
        s.line(36 + (236 - y) * 0.1, y, 104 - (236 - y) * 0.1, y, WHITE, 4, opacity=0.8)
    for x in (60, 80):
        s.line(x, 116, x - 2 if x < 70 else x + 2, 108, "#4F8FA8", 5)
    s.circle(70, 150, 6, "#F2C14E", "#A98736", sw=2)
    sun_hat(s, "#F2D79A", "#E8665A")
    for n in girls:
        s.save(C + "%s_dress5.svg" % n)
    # Boys' coat (shirt4): a green parka with a zip and a fur-trimmed collar.
    green, gline = "#7BBD6A", "#4F8444"
    s = Svg(140, 300)
    torso(s, green, gline, 218)
    s.line(70, 120, 70, 214, "#D5DADF", 4)
    s.rect(48, 176, 16, 14, light(green, 0.2), gline, sw=3, rx=3)
    s.rect(76, 176, 16, 14, light(green, 0.2), gline, sw=3, rx=3)
    s.path("M52 112 Q70 130 88 112 Q92 120 86 124 Q70 136 54 124 Q48 120 52 112 Z", CREAM, "#C9BFAE", sw=3)
    sleeve_caps(s, green, gline)
    for n in boys:
        s.save(C + "%s_shirt4.svg" % n)
    # Boys' sun outfit (shirt5): a flowery holiday shirt and a sun hat.
    coral, cline = "#F59A7A", "#B56A52"
    s = Svg(140, 300)
    torso(s, coral, cline)
    for cx, cy in ((56, 140), (84, 150), (62, 176), (86, 186), (50, 196)):
        for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0)):
            s.circle(cx + dx, cy + dy, 3.5, WHITE, None)
        s.circle(cx, cy, 2.5, "#F2C14E", None)
    s.path("M55 111 L70 132 L85 111", None, cline, sw=4)
    sleeve_caps(s, coral, cline)
    sun_hat(s, "#F2D79A", "#6FBFB0")
    for n in boys:
        s.save(C + "%s_shirt5.svg" % n)


def folded():
    """The folded pictures of the travel clothes (0.8 x 0.4, like the bedroom's)."""
    def base(fill, line):
        s = Svg(80, 40)
        s.shadow(40, 37, 34, 3)
        s.rect(6, 8, 68, 26, fill, line, rx=6)
        s.line(10, 20, 70, 20, light(fill, 0.3), 3)
        return s
    s = base("#F7D64A", "#B39A2E")
    for x in (28, 40, 52):
        s.rect(x - 4, 12, 8, 4, "#E8665A", None, rx=2)
    s.save("terminal/garment_coat_girl.svg")
    s = base("#7BC4E0", "#4F8FA8")
    s.ellipse(40, 14, 30, 7, "#F2D79A", True, sw=3)
    s.path("M26 14 Q26 2 40 2 Q54 2 54 14 Z", "#F2D79A", True, sw=3)
    s.rect(27, 9, 26, 5, "#E8665A", None, rx=2)
    s.save("terminal/garment_sun_girl.svg")
    s = base("#7BBD6A", "#4F8444")
    s.line(40, 10, 40, 32, "#D5DADF", 3)
    s.rect(14, 10, 52, 6, CREAM, None, rx=3)
    s.save("terminal/garment_coat_boy.svg")
    s = base("#F59A7A", "#B56A52")
    for cx in (22, 40, 58):
        s.circle(cx, 26, 4, WHITE, None)
    s.ellipse(40, 14, 30, 7, "#F2D79A", True, sw=3)
    s.path("M26 14 Q26 2 40 2 Q54 2 54 14 Z", "#F2D79A", True, sw=3)
    s.rect(27, 9, 26, 5, "#6FBFB0", None, rx=2)
    s.save("terminal/garment_sun_boy.svg")


if __name__ == "__main__":
    bodies()
    outfits()
    travel_clothes()
    folded()
