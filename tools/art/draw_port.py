#!/usr/bin/env python3
"""Draws the art of "5-Sea port" into assets/port/ (see assets/ART.md for where each piece
goes) and its sailor into assets/characters/: the harbour background, the crane with its hook,
rope, console and arrows, the cargo ship, the fishing boat, the lighthouse with its light and
beam, the fish stall and its cool box, seagulls, a far sailing boat, and the crates, barrels,
nets, containers and sea things children move about. Run from anywhere:

    python3 tools/art/draw_port.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_people import read, recolour, save_text, sleeve_caps, torso, with_parts  # noqa: E402
from svgkit import CREAM, WHITE, Svg, dark, light  # noqa: E402

P = "port/"
TEAL, MINT, PINK, MUSTARD, CORAL = "#6FBFB0", "#BFE6D6", "#F3B7B0", "#F2C14E", "#E8665A"
NAVY, SKY, STEEL, STEEL_LINE = "#2F4A7A", "#7BA7D9", "#C9D3DC", "#7F8F9C"
CRANE = "#F2B33D"
WOOD, WOOD_DARK = "#C98B55", "#8E5B33"
SEA_TOP, SEA_BOTTOM = "#8FD0E0", "#4E9FBE"

# World heights of the harbour (y up), shared with tools/scenes/make_port.py.
HORIZON_Y = 0.4
QUAY_EDGE_Y = -1.3  # top of the stone coping
FLOOR_Y = -1.55  # where the paving begins


def sy(y):
    """SVG y of a world height in a 10-unit-tall background."""
    return (5 - y) * 100


# ------------------------------------------------------------------------------------------
# Background: sky, far coast, sea, the quay; the fish market on the left, stacked containers
# on the right. Drawn once over the 40-unit width, each half keeping its own 20 units.
# ------------------------------------------------------------------------------------------

def harbour(s, left):
    """Draws the whole harbour into s, shifted so world x `left` is at the file's x = 0."""
    X = lambda wx: (wx - left) * 100  # noqa: E731
    s.rect(0, 0, 2000, sy(HORIZON_Y), s.vgrad("#A9DCF0", "#EAF7FB"), None)
    for wx, wy, k in ((-17, 3.6, 1.0), (-9.5, 4.2, 0.8), (-2.5, 3.4, 1.1), (5.5, 4.1, 0.9),
                      (12.5, 3.5, 1.2), (18.5, 4.3, 0.8)):
        cx, cy = X(wx), sy(wy)
        if -200 < cx < 2200:
            for dx, dy, r in ((-46, 8, 30), (0, 0, 42), (46, 8, 30), (22, -18, 28)):
                s.circle(cx + dx * k, cy + dy * k, r * k, WHITE, None, opacity=0.92)
    # The far coast: soft hills with a few tiny houses.
    pts = []
    for i in range(0, 41):
        wx = left + i * 0.5
        h = 0.35 + 0.25 * math.sin(wx * 0.55) + 0.18 * math.sin(wx * 1.3 + 1)
        pts.append((X(wx), sy(HORIZON_Y + h)))
    d = "M0 %d " % sy(HORIZON_Y) + " ".join("L%.1f %.1f" % p for p in pts) + " L2000 %d Z" % sy(
        HORIZON_Y)
    s.path(d, "#A7D3BF", "#86B6A1", sw=3)
    for wx in (-14.2, -13.6, 3.2, 3.8, 4.4, 15.6):
        x = X(wx)
        if 0 < x < 2000:
            s.rect(x - 10, sy(HORIZON_Y + 0.42), 20, 16, CREAM, "#C9B9A0", sw=2)
            s.poly([(x - 13, sy(HORIZON_Y + 0.42)), (x, sy(HORIZON_Y + 0.56)),
                    (x + 13, sy(HORIZON_Y + 0.42))], CORAL, None)
    # The sea, with gentle wave lines.
    s.rect(0, sy(HORIZON_Y), 2000, sy(QUAY_EDGE_Y) - sy(HORIZON_Y) + 10,
           s.vgrad(SEA_TOP, SEA_BOTTOM), None)
    # Placed in world units, so that the two halves' waves meet at their seam.
    for row, y in enumerate(range(int(sy(HORIZON_Y)) + 24, int(sy(QUAY_EDGE_Y)), 34)):
        for i in range(-15, 15):
            x = X(i * 1.4 + (row % 2) * 0.7)
            if -80 < x < 2080:
                s.curve("M%g %d q18 -10 36 0 q18 10 36 0" % (x, y), WHITE, 4, opacity=0.45)
    # The quay's face and coping, with black rubber fenders and bollards.
    s.rect(0, sy(QUAY_EDGE_Y), 2000, 26, "#BFAE94", "#8F7E66", sw=4)
    for x in range(0, 2000, 100):
        s.line(x, sy(QUAY_EDGE_Y) + 4, x, sy(QUAY_EDGE_Y) + 22, "#A39277", 3)
    s.rect(0, sy(QUAY_EDGE_Y) + 26, 2000, 8, "#8F7E66", None)
    for wx in range(-19, 21, 4):
        x = X(wx + 0.5)
        if -60 < x < 2060:
            s.rect(x - 22, sy(QUAY_EDGE_Y) - 6, 44, 40, "#3E3A40", "#26232A", sw=3, rx=12)
    # Paving: big stone slabs, a yellow safety line along the edge.
    top = sy(FLOOR_Y) - 10
    s.rect(0, top, 2000, 1000 - top, s.vgrad("#E7DCC8", "#D9CCB4"), None)
    s.rect(0, top + 18, 2000, 12, "#F2C14E", None, opacity=0.9)
    for x in range(0, 2000, 40):
        s.rect(x, top + 18, 20, 12, "#3E3A40", None, opacity=0.55)
    rows = [top + 40, top + 110, top + 190, top + 280, 1000]
    for i, y in enumerate(rows[:-1]):
        s.line(0, y, 2000, y, "#C8B99E", 3)
        step = 180 + i * 40
        for x in range((i % 2) * step // 2 - int((left * 100) % step), 2000, step):
            s.line(x, y, x, rows[i + 1], "#C8B99E", 3)
    for wx in range(-20, 20, 3):
        x = X(wx + 1.2)
        s.rect(x, top + 60, 60, 10, WHITE, None, rx=5, opacity=0.25)
    # Bollards standing on the coping every few metres (painted; nothing to hold).
    for wx in (-18.5, -10.0, -2.2, 6.5, 15.0):
        x = X(wx)
        if -40 < x < 2040:
            y = sy(QUAY_EDGE_Y) - 2
            s.rect(x - 16, y - 26, 32, 28, "#4A5058", "#2E3238", sw=3, rx=6)
            s.ellipse(x, y - 28, 24, 9, "#5B636C", "#2E3238", sw=3)


def fish_market(s):
    """The fish market hall at the left end (world x -20..-13)."""
    x0, x1, base, roof = 0, 700, sy(FLOOR_Y) - 4, sy(2.4)
    s.rect(x0, roof, x1 - x0, base - roof, "#BFDDE8", "#7FA8B8", sw=4)
    for x in range(x0 + 20, x1, 34):
        s.line(x, roof + 8, x, base - 6, "#A9CCDA", 3)
    s.poly([(x0 - 30, roof + 8), (x0 + 350, sy(3.6)), (x1 + 30, roof + 8)], CORAL, True)
    s.line(x0 - 30, roof + 8, x1 + 30, roof + 8, dark(CORAL), 6)
    # A big friendly fish on the gable.
    cx, cy = 350, sy(2.9)
    s.ellipse(cx, cy, 70, 32, MUSTARD, True)
    s.poly([(cx + 64, cy), (cx + 108, cy - 30), (cx + 108, cy + 30)], MUSTARD, True)
    s.circle(cx - 40, cy - 6, 7, WHITE, None)
    s.circle(cx - 40, cy - 6, 3.5, "#3A2418", None)
    for x, w in ((60, 140), (500, 140)):
        s.rect(x, sy(1.6), w, 120, "#EAF6FA", "#7FA8B8", sw=5, rx=8)
        s.line(x + w / 2, sy(1.6), x + w / 2, sy(1.6) + 120, "#7FA8B8", 4)
        s.line(x, sy(1.6) + 60, x + w, sy(1.6) + 60, "#7FA8B8", 4)
    s.rect(250, sy(1.9), 200, base - sy(1.9), "#4F8FA8", "#35677A", sw=5, rx=6)


def container_stacks(s, left):
    """Painted containers stacked at the right end (world x 16.6..20), far behind the quay."""
    X = lambda wx: (wx - left) * 100  # noqa: E731
    colours = [CORAL, TEAL, MUSTARD, SKY, "#9B86C9", "#7BBD6A"]
    for row in range(3):
        for col in range(2):
            wx = 16.9 + col * 1.55 + (row % 2) * 0.4
            x, y = X(wx), sy(QUAY_EDGE_Y + 0.62 * (row + 1))
            c = colours[(row * 2 + col) % len(colours)]
            s.rect(x, y, 150, 62, c, True, sw=4, rx=4)
            for k in range(1, 7):
                s.line(x + k * 21, y + 8, x + k * 21, y + 54, dark(c, 0.2), 3)


def backgrounds():
    s = Svg(2000, 1000)
    harbour(s, -20)
    fish_market(s)
    s.save(P + "bg_left.svg")
    s = Svg(2000, 1000)
    harbour(s, 0)
    container_stacks(s, 0)
    s.save(P + "bg_right.svg")


# ------------------------------------------------------------------------------------------
# The crane
# ------------------------------------------------------------------------------------------

# The crane's picture spans world x -0.6..13.4 and y -2.2..5.0 (centre (6.4, 1.4)).
CRANE_BOX = (-0.6, 13.4, -2.2, 5.0)
TOWER_X = (0.8, 2.2)
JIB_Y = (4.3, 5.0)


def lattice(s, x0, y0, x1, y1, colour, vertical):
    line = dark(colour)
    s.rect(x0, y0, x1 - x0, y1 - y0, None, line, sw=6)
    if vertical:
        step = (x1 - x0)
        y = y0
        while y < y1 - 1:
            s.line(x0, y, x1, min(y1, y + step), colour, 9)
            s.line(x0, min(y1, y + step), x1, y, colour, 9)
            y += step
        s.rect(x0 - 4, y0, 18, y1 - y0, colour, line, sw=4, rx=4)
        s.rect(x1 - 14, y0, 18, y1 - y0, colour, line, sw=4, rx=4)
    else:
        step = (y1 - y0)
        x = x0
        while x < x1 - 1:
            s.line(x, y1, min(x1, x + step / 2), y0, colour, 8)
            s.line(min(x1, x + step / 2), y0, min(x1, x + step), y1, colour, 8)
            x += step
        s.rect(x0, y0 - 4, x1 - x0, 16, colour, line, sw=4, rx=4)
        s.rect(x0, y1 - 12, x1 - x0, 16, colour, line, sw=4, rx=4)


def crane():
    left, right, bottom, top = CRANE_BOX
    w, h = (right - left) * 100, (top - bottom) * 100
    s = Svg(w, h)
    X = lambda wx: (wx - left) * 100  # noqa: E731
    Y = lambda wy: (top - wy) * 100  # noqa: E731
    s.shadow(X(1.5), Y(-2.16), 120, 8, opacity=0.25)
    # Feet on rails, the tower, the turntable.
    s.rect(X(0.45), Y(-1.85), 210, 30, "#5B636C", "#2E3238", sw=4, rx=6)
    for wx in (0.75, 2.25):
        s.circle(X(wx), Y(-2.0), 15, "#3E3A40", "#26232A", sw=3)
    lattice(s, X(TOWER_X[0]), Y(3.3), X(TOWER_X[1]), Y(-1.85), CRANE, True)
    # The jib over the water and the short counter-jib with its weight.
    lattice(s, X(-0.4), Y(JIB_Y[1]) + 4, X(13.3), Y(JIB_Y[0]), CRANE, False)
    s.rect(X(-0.5), Y(4.3), 110, 80, "#6E7680", "#3E444B", sw=5, rx=8)
    s.line(X(-0.4), Y(4.0), X(0.5), Y(4.0), "#8A929C", 5)
    # The cab under the jib: a friendly window and a little flag on top.
    s.rect(X(0.55), Y(4.3), 190, 110, "#F7D27A", dark(CRANE), sw=5, rx=16)
    s.rect(X(0.75), Y(4.15), 110, 68, "#CFEAF6", "#7F9FB0", sw=4, rx=10)
    s.line(X(0.85), Y(4.05), X(1.05), Y(3.62), WHITE, 7, 0.7)
    s.circle(X(2.2), Y(3.85), 14, CORAL, True)
    # The trolley track's end stop and a pennant at the tip.
    s.rect(X(13.05), Y(4.98), 26, 66, "#5B636C", "#2E3238", sw=3, rx=4)
    s.poly([(X(13.2), Y(5.0) + 2), (X(13.2), Y(4.72)), (X(12.8), Y(4.86))], CORAL, True)
    s.save(P + "crane.svg")


def console():
    """The arrows' control box bolted to the crane's leg: 3.3 x 3.3, in the crane's yellow
    (a grey box read as floating over the sea), the leg's clamps at its sides and a dark pad
    under the arrows."""
    s = Svg(330, 330)
    s.shadow(165, 322, 140, 6)
    line = dark(CRANE)
    # Clamps round the leg's posts, above and below the box.
    for y in (6, 290):
        s.rect(50, y, 230, 30, "#5B636C", "#2E3238", sw=4, rx=10)
        for x in (70, 260):
            s.circle(x, y + 15, 7, "#A8B3BE", "#2E3238", sw=3)
    s.rect(14, 22, 302, 282, CRANE, line, sw=6, rx=42)
    s.rect(26, 30, 278, 18, light(CRANE, 0.45), None, rx=9)
    s.rect(40, 52, 250, 230, "#4A4F57", "#2E3238", sw=5, rx=34)
    s.circle(165, 167, 26, "#2E3238", None)
    s.circle(165, 167, 14, CORAL, True)
    s.save(P + "crane_console.svg")


def arrow_button(name, angle):
    """A round mustard button with a white arrow, 4 x 4 units (shown at scale 0.27)."""
    s = Svg(400, 400)
    s.circle(200, 214, 176, "#5A3A22", None, opacity=0.2)
    s.circle(200, 196, 176, MUSTARD, "#A48335", sw=16)
    s.circle(200, 196, 146, "#F4CC6D", None)
    s.curve("M88 140 Q136 72 224 64", WHITE, 18, opacity=0.55)
    pts = [(0, -96), (92, 8), (38, 8), (38, 96), (-38, 96), (-38, 8), (-92, 8)]
    a = math.radians(angle)
    turned = [(200 + x * math.cos(a) - y * math.sin(a), 196 + x * math.sin(a) + y * math.cos(a))
              for x, y in pts]
    s.poly(turned, "#FFFBF3", "#91732E", sw=14)
    s.save(P + "arrow_%s.svg" % name)


def hook():
    s = Svg(90, 130)
    s.rect(10, 4, 70, 52, CRANE, True, rx=12)
    s.circle(45, 30, 16, "#5B636C", "#2E3238", sw=4)
    s.circle(45, 30, 5, "#A8B3BE", None)
    s.rect(38, 56, 14, 18, "#7F8F9C", "#4E5A66", sw=3)
    s.path("M45 72 L45 100 Q45 124 26 122 Q10 120 12 104 L24 104 Q24 112 30 112 Q36 112 36 100 "
           "L36 72 Z", "#8E9AA6", "#4E5A66", sw=4)
    s.save(P + "hook.svg")
    # The steel cable from the trolley to the hook: the same all along, since it is drawn
    # stretched to the hook's depth.
    s = Svg(10, 100)
    s.rect(2, 0, 6, 100, "#4E5A66", None)
    s.rect(4, 0, 2, 100, "#8E9AA6", None)
    s.save(P + "crane_cable.svg")


def trolley():
    """1.0 x 0.6: the carriage that runs along the jib's bottom chord (its wheels at local y
    +0.22, on the chord), the cable leaving its pulley at local y -0.25."""
    s = Svg(100, 60)
    s.rect(8, 14, 84, 30, "#5B636C", "#2E3238", sw=4, rx=8)
    s.rect(14, 20, 72, 8, CRANE, None, rx=4)
    for cx in (26, 74):
        s.circle(cx, 8, 7, "#3E3A40", "#26232A", sw=3)
        s.circle(cx, 8, 2, "#A8B3BE", None)
    s.rect(42, 40, 16, 12, "#7F8F9C", "#4E5A66", sw=3, rx=3)
    s.circle(50, 50, 6, "#5B636C", "#2E3238", sw=3)
    s.save(P + "crane_trolley.svg")


# ------------------------------------------------------------------------------------------
# Boats, lighthouse, stall, gulls
# ------------------------------------------------------------------------------------------

def cargo_ship():
    """10.6 x 4.2; the deck (where containers stand) at local y -0.65, waterline at -1.95."""
    s = Svg(1060, 420)
    deck = 275
    s.path("M20 %d L1040 %d L990 405 Q530 420 70 405 Z" % (deck, deck), NAVY, True, sw=6)
    s.rect(40, deck + 22, 980, 26, WHITE, None, opacity=0.9)
    s.path("M70 385 Q530 400 990 385 L980 405 Q530 420 80 405 Z", CORAL, True, sw=4)
    for x in range(120, 900, 110):
        s.circle(x, deck + 80, 13, "#CFEAF6", "#1D2F50", sw=4)
    s.rect(20, deck - 14, 1020, 16, "#D5DADF", "#7F8F9C", sw=3, rx=6)
    # The bridge at the stern with windows and a funnel.
    s.rect(800, 80, 210, deck - 80, WHITE, "#A9B4BF", sw=5, rx=10)
    for x in (820, 880, 940):
        s.rect(x, 105, 48, 40, "#9FD3EA", "#4F8FA8", sw=4, rx=6)
    s.rect(830, 175, 150, 10, "#A9B4BF", None, rx=4)
    s.rect(880, 10, 60, 72, CORAL, True, sw=5, rx=6)
    s.rect(880, 28, 60, 16, WHITE, None)
    s.rect(760, deck - 60, 40, 46, "#D5DADF", "#7F8F9C", sw=3, rx=4)
    # A mast at the bow with a little flag.
    s.line(70, deck - 14, 70, 90, "#7F8F9C", 8)
    s.poly([(72, 92), (130, 108), (72, 124)], MUSTARD, True, sw=3)
    s.save(P + "cargo_ship.svg")


def fishing_boat():
    """5 x 3.4; deck at local y -0.55, waterline at -1.6."""
    s = Svg(500, 340)
    deck = 225
    s.path("M10 %d L490 %d Q470 320 400 330 L110 330 Q40 320 10 %d Z" % (deck - 20, deck, deck - 20),
           CORAL, True, sw=6)
    s.path("M20 %d L485 %d" % (deck + 20, deck + 24), WHITE, None)
    s.rect(16, deck + 14, 470, 18, WHITE, None, rx=8, opacity=0.9)
    s.path("M90 318 L420 318 Q410 330 400 330 L110 330 Q98 328 90 318 Z", "#3E5A7A", None)
    s.circle(420, deck + 60, 12, "#CFEAF6", "#8F3A32", sw=4)
    # The wheelhouse with a round window; a mast with a flag and the net boom.
    s.rect(250, 80, 150, deck - 70, TEAL, True, sw=5, rx=12)
    s.rect(240, 66, 170, 26, "#4F8F84", True, sw=4, rx=8)
    s.circle(325, 140, 30, "#CFEAF6", "#3E7F74", sw=5)
    s.line(312, 126, 330, 146, WHITE, 6, 0.7)
    s.line(130, deck - 20, 130, 20, WOOD_DARK, 10)
    s.poly([(134, 22), (196, 40), (134, 58)], MUSTARD, True, sw=3)
    s.line(130, 70, 230, deck - 30, WOOD_DARK, 6)
    s.save(P + "fishing_boat.svg")


def lighthouse():
    """2.4 x 6.4 on its rock: the lamp room's glass centre at local (0, +2.2)."""
    s = Svg(240, 640)
    # The rock in the water.
    s.path("M0 640 Q10 560 60 550 Q120 530 180 552 Q232 566 240 640 Z", "#9AA3AA", "#5E676E", sw=5)
    s.path("M40 600 Q70 580 100 590", None, "#7A838A", sw=4)
    # The striped tower.
    x0, x1, xt0, xt1, y0, y1 = 62, 178, 78, 162, 560, 190
    s.poly([(x0, y0), (xt0, y1), (xt1, y1), (x1, y0)], WHITE, "#B9B2A6", sw=5)
    bands = 4
    for k in range(bands):
        ya = y1 + (y0 - y1) * (2 * k + 1) / (2 * bands)
        yb = y1 + (y0 - y1) * (2 * k + 2) / (2 * bands)
        wa = xt0 + (x0 - xt0) * (ya - y1) / (y0 - y1)
        wb = xt0 + (x0 - xt0) * (yb - y1) / (y0 - y1)
        s.poly([(wa, ya), (240 - wa, ya), (240 - wb, yb), (wb, yb)], CORAL, None)
    s.poly([(x0, y0), (xt0, y1), (xt1, y1), (x1, y0)], None, "#8F3A32", sw=5)
    s.rect(104, 470, 32, 56, "#4F8FA8", "#35677A", sw=4, rx=14)
    s.circle(120, 330, 14, "#CFEAF6", "#7F8F9C", sw=4)
    # Gallery, lamp room, dome.
    s.rect(58, 168, 124, 24, "#3E3A40", "#26232A", sw=4, rx=6)
    for x in range(66, 178, 16):
        s.line(x, 168, x, 150, "#3E3A40", 4)
    s.line(60, 150, 180, 150, "#3E3A40", 5)
    s.rect(84, 86, 72, 70, "#6F8797", "#3E4E5A", sw=5, rx=6)
    s.line(120, 86, 120, 156, "#3E4E5A", 4)
    s.path("M76 90 Q120 30 164 90 Z", CORAL, True, sw=5)
    s.circle(120, 40, 8, "#3E3A40", None)
    s.save(P + "lighthouse.svg")
    # The lamp lit: warm glass and a soft halo, drawn over the lamp room.
    s = Svg(240, 240)
    for r, o in ((110, 0.08), (86, 0.12), (64, 0.18)):
        s.circle(120, 120, r, "#FFE9A0", None, opacity=o)
    s.rect(84, 85, 72, 70, "#FFE07A", "#C9A640", sw=5, rx=6)
    s.circle(120, 120, 20, WHITE, None, opacity=0.9)
    s.save(P + "lighthouse_lit.svg")
    # The beam: a long soft wedge starting at the lamp (the file's left edge).
    s = Svg(700, 200)
    # Shorter, narrower wedges stacked over longer ones: bright at the lamp, fading outwards.
    for k in (1.0, 0.8, 0.6, 0.4, 0.25):
        end, half = 700 * k, 90 * (0.4 + 0.6 * k)
        s.poly([(0, 100 - 14), (end, 100 - half), (end, 100 + half), (0, 100 + 14)], "#FFD95A",
               None, opacity=0.14)
    s.save(P + "lighthouse_beam.svg")


def fish_stall():
    """3.6 x 3.6: counter top at local y -0.5 (x -1.6..+1.6), legs to -1.8."""
    s = Svg(360, 360)
    s.shadow(180, 354, 170, 6)
    for x in (22, 326):
        s.rect(x, 40, 12, 310, WOOD, True, sw=3)
    # Striped awning with a scalloped edge.
    s.rect(6, 30, 348, 50, WHITE, "#9FB6BE", sw=4)
    for k in range(6):
        s.rect(6 + k * 58, 30, 29, 50, TEAL, None)
    for k in range(12):
        cx = 6 + 14.5 + k * 29
        s.path("M%s 80 a14.5 16 0 0 0 29 0 Z" % (cx - 14.5), TEAL if k % 2 == 0 else WHITE,
               "#9FB6BE", sw=3)
    s.path("M0 34 L180 4 L360 34 Z", "#4F8F84", True, sw=4)
    # A fish sign hanging under the awning.
    for x in (124, 236):
        s.line(x, 84, x, 104, "#8E7A64", 3)
    s.rect(110, 100, 150, 56, CREAM, "#C9B9A0", sw=4, rx=10)
    s.ellipse(176, 128, 40, 18, "#F3A7C0", True)
    s.poly([(212, 128), (238, 112), (238, 144)], "#F3A7C0", True)
    s.circle(154, 124, 4.5, "#3A2418", None)
    # The counter: a wooden front and a bed of ice on top.
    s.rect(14, 230, 332, 122, WOOD, True, rx=8)
    for x in range(40, 340, 40):
        s.line(x, 236, x, 346, dark(WOOD, 0.2), 3)
    s.rect(8, 214, 344, 24, "#E4F4FA", "#9FC4D4", sw=4, rx=8)
    for x in range(20, 340, 26):
        s.circle(x, 214, 9, WHITE, "#BFE0EC", sw=2)
    s.save(P + "fish_stall.svg")
    # The cool box fish come out of: 1.4 x 1.1.
    s = Svg(140, 110)
    s.shadow(70, 106, 62, 4)
    s.rect(8, 34, 124, 68, SKY, True, rx=10)
    s.rect(4, 22, 132, 20, WHITE, "#A9B4BF", sw=4, rx=8)
    s.rect(52, 56, 36, 12, WHITE, None, rx=6, opacity=0.8)
    s.poly([(96, 22), (114, 2), (126, 14), (108, 24)], "#F08C5A", True, sw=3)
    s.save(P + "cool_box.svg")


def seagulls():
    def body(s, cx, cy):
        s.ellipse(cx, cy, 30, 17, WHITE, "#AEB6BE", sw=3)
        s.circle(cx - 24, cy - 12, 12, WHITE, "#AEB6BE", sw=3)
        s.poly([(cx - 34, cy - 14), (cx - 48, cy - 10), (cx - 34, cy - 8)], MUSTARD, True, sw=2)
        s.circle(cx - 27, cy - 15, 2.6, "#3A2418", None)
        s.poly([(cx + 26, cy - 4), (cx + 44, cy - 8), (cx + 40, cy + 6)], "#7F8F9C", True, sw=2)

    s = Svg(100, 90)
    s.shadow(52, 86, 26, 3)
    for x in (48, 58):
        s.line(x, 62, x, 84, "#F2A65A", 4)
    body(s, 54, 50)
    s.path("M46 44 Q64 32 80 48 Q62 52 46 44 Z", "#C9D1D8", "#8E98A2", sw=3)
    s.save(P + "seagull.svg")
    for name, up in (("seagull_fly1", True), ("seagull_fly2", False)):
        s = Svg(120, 70)
        body(s, 60, 40)
        if up:
            s.path("M50 34 Q40 6 18 4 Q36 22 46 40 Z", "#C9D1D8", "#8E98A2", sw=3)
            s.path("M66 34 Q80 4 104 2 Q86 22 72 40 Z", "#C9D1D8", "#8E98A2", sw=3)
        else:
            s.path("M50 40 Q34 58 14 64 Q30 46 48 34 Z", "#C9D1D8", "#8E98A2", sw=3)
            s.path("M68 40 Q86 60 108 64 Q90 46 72 34 Z", "#C9D1D8", "#8E98A2", sw=3)
        s.save(P + name + ".svg")
    # The gull's post at the quay's end.
    s = Svg(50, 200)
    s.rect(6, 6, 38, 190, WOOD, True, rx=10)
    for y in (40, 90, 140):
        s.line(10, y, 40, y + 6, dark(WOOD, 0.2), 3)
    s.ellipse(25, 8, 19, 6, light(WOOD, 0.2), True, sw=3, base=WOOD)
    s.save(P + "post.svg")


def far_sailboat():
    s = Svg(90, 80)
    s.path("M8 62 L82 62 L72 76 L18 76 Z", CORAL, True, sw=3)
    s.line(45, 62, 45, 4, WOOD_DARK, 4)
    s.poly([(48, 6), (48, 58), (84, 58)], WHITE, "#B9B2A6", sw=3)
    s.poly([(42, 12), (42, 58), (12, 58)], MUSTARD, True, sw=3)
    s.save(P + "far_sailboat.svg")


# ------------------------------------------------------------------------------------------
# Things to move
# ------------------------------------------------------------------------------------------

def items():
    # Wooden crate, 0.9 x 0.9.
    for name, c in (("crate", WOOD), ("crate_green", "#8CBF73")):
        s = Svg(90, 90)
        s.shadow(45, 87, 40, 3)
        s.rect(4, 4, 82, 80, c, True, rx=6)
        s.rect(4, 4, 82, 14, light(c, 0.2), True, sw=3, rx=5, base=c)
        s.line(12, 24, 78, 78, dark(c, 0.25), 6)
        s.line(78, 24, 12, 78, dark(c, 0.25), 6)
        s.ellipse(45, 51, 16, 9, CREAM, None, opacity=0.9)
        s.poly([(58, 51), (68, 43), (68, 59)], CREAM, None, opacity=0.9)
        s.save(P + name + ".svg")
    # Barrels, 0.7 x 0.9.
    for name, c in (("barrel", "#B5774A"), ("barrel_blue", SKY)):
        s = Svg(70, 90)
        s.shadow(35, 87, 30, 3)
        s.path("M10 6 Q2 45 10 84 L60 84 Q68 45 60 6 Z", c, True)
        for y in (18, 72):
            s.path("M8 %d Q35 %d 62 %d" % (y, y + 5, y), None, "#5B636C", sw=6)
        s.ellipse(35, 7, 25, 5, light(c, 0.25), True, sw=3, base=c)
        s.shine(18, 28, 7, 36)
        s.save(P + name + ".svg")
    # A bundled fishing net with floats, 1.1 x 0.7.
    s = Svg(110, 70)
    s.shadow(55, 67, 48, 3)
    s.path("M8 50 Q6 20 30 14 Q56 4 82 14 Q106 22 102 50 Q100 64 55 64 Q10 64 8 50 Z",
           "#7BBD9E", True)
    for k in range(6):
        s.curve("M%d 12 Q%d 40 %d 64" % (16 + k * 16, 10 + k * 16, 18 + k * 16), "#4F8F74", 3)
    for k in range(3):
        s.curve("M8 %d Q55 %d 102 %d" % (26 + k * 12, 18 + k * 12, 26 + k * 12), "#4F8F74", 3)
    for cx in (22, 55, 88):
        s.circle(cx, 18, 8, CORAL, True, sw=3)
    s.save(P + "net.svg")
    # Shipping containers, 2.0 x 0.9.
    for name, c in (("container_red", CORAL), ("container_blue", "#5E8FC9"),
                    ("container_yellow", MUSTARD)):
        s = Svg(200, 90)
        s.shadow(100, 87, 92, 3)
        s.rect(4, 4, 192, 80, c, True, sw=5, rx=5)
        for k in range(1, 10):
            s.line(4 + k * 19.2, 12, 4 + k * 19.2, 76, dark(c, 0.18), 4)
        s.rect(150, 14, 36, 60, light(c, 0.15), True, sw=3, base=c)
        s.line(160, 20, 160, 68, dark(c, 0.3), 4)
        s.line(176, 20, 176, 68, dark(c, 0.3), 4)
        s.circle(40, 44, 16, CREAM, None, opacity=0.85)
        s.save(P + name + ".svg")
    # A life ring, 0.8 x 0.8.
    s = Svg(80, 80)
    s.circle(40, 40, 34, WHITE, "#B9B2A6", sw=4)
    for a in (0, 90, 180, 270):
        r = math.radians(a)
        s.path("M%s %s A34 34 0 0 1 %s %s L%s %s A16 16 0 0 0 %s %s Z" % (
            40 + 34 * math.cos(r - 0.35), 40 + 34 * math.sin(r - 0.35),
            40 + 34 * math.cos(r + 0.35), 40 + 34 * math.sin(r + 0.35),
            40 + 16 * math.cos(r + 0.35), 40 + 16 * math.sin(r + 0.35),
            40 + 16 * math.cos(r - 0.35), 40 + 16 * math.sin(r - 0.35)), CORAL, None)
    s.circle(40, 40, 16, "#8FD0E0", "#B9B2A6", sw=4)
    s.save(P + "life_ring.svg")
    # A crab, 0.8 x 0.55, and fish, 1.0 x 0.56.
    s = Svg(80, 55)
    for sx in (-1, 1):
        for k in range(3):
            s.line(40 + sx * 18, 34 + k * 4, 40 + sx * (32 + k * 3), 46 + k * 3, "#C9503F", 4)
        s.circle(40 + sx * 30, 14, 9, CORAL, True, sw=3)
        s.line(40 + sx * 18, 26, 40 + sx * 28, 18, "#C9503F", 5)
    s.ellipse(40, 32, 22, 15, CORAL, True)
    for sx in (-1, 1):
        s.line(40 + sx * 7, 20, 40 + sx * 8, 12, "#C9503F", 3)
        s.circle(40 + sx * 8, 11, 4, WHITE, "#8F3A32", sw=2)
        s.circle(40 + sx * 8, 11, 1.8, "#3A2418", None)
    s.curve("M34 36 Q40 40 46 36", "#8F3A32", 3)
    s.save(P + "crab.svg")
    for name, c in (("fish_pink", "#F3A7C0"), ("fish_blue", SKY), ("fish_orange", "#F5A25A")):
        s = Svg(100, 56)
        s.ellipse(44, 28, 38, 20, c, True)
        s.poly([(78, 28), (98, 10), (98, 46)], c, True)
        s.circle(22, 22, 5, WHITE, None)
        s.circle(21, 22, 2.5, "#3A2418", None)
        for x in (44, 56):
            s.curve("M%d 14 Q%d 28 %d 42" % (x, x + 6, x), dark(c, 0.25), 3)
        s.save(P + name + ".svg")


# ------------------------------------------------------------------------------------------
# The sailor: built from Sam's frame, with a beard, a white cap and a striped top
# ------------------------------------------------------------------------------------------

C = "characters/"


def sailor():
    body = recolour(read(C + "sam_body.svg"), {"#5FA86A": "#3E3A40", "#42754A": "#26232A",
                                               "#A7CFAD": "#77737A"})
    extra = Svg(140, 300)
    # A round dark beard under the smile, and a sailor's cap with a navy peak and an anchor.
    extra.path("M36 72 Q38 112 70 118 Q102 112 104 72 Q98 96 86 100 Q70 92 54 100 Q42 96 36 72 Z",
               "#3A2A22", "#231A16", sw=4)
    extra.path("M30 40 Q30 12 70 10 Q110 12 110 40 Z", WHITE, "#B9B2A6", sw=4)
    extra.rect(28, 34, 84, 12, NAVY, "#1D2F50", sw=3, rx=5)
    extra.path("M40 46 Q70 58 100 46 L96 42 Q70 52 44 42 Z", "#1D2F50", None)
    extra.line(70, 18, 70, 30, NAVY, 3)
    extra.curve("M64 26 Q70 32 76 26", NAVY, 3)
    save_text(C + "sailor_body.svg", with_parts(body, extra))
    for side in ("left", "right"):
        save_text(C + "sailor_%s_arm.svg" % side, read(C + "sam_%s_arm.svg" % side))
    # A navy-and-white striped jersey, a red neckerchief and navy trousers.
    s = Svg(140, 300)
    s.path("M46 196 L94 196 L95 266 L72 266 L70 222 L68 266 L45 266 Z", NAVY, "#1D2F50")
    torso(s, WHITE, "#B9B2A6", 212)
    for y in range(128, 206, 14):
        s.rect(44, y, 52, 6, NAVY, None, opacity=0.9)
    s.path("M55 112 Q70 130 85 112 L80 124 Q70 134 60 124 Z", CORAL, "#A8483F", sw=3)
    s.poly([(64, 128), (76, 128), (70, 146)], CORAL, "#A8483F", sw=3)
    sleeve_caps(s, WHITE, "#B9B2A6")
    for cx in (46, 94):
        s.line(cx - 9, 128, cx + 9, 128, NAVY, 4)
    s.save(C + "sailor_uniform.svg")


if __name__ == "__main__":
    backgrounds()
    crane()
    console()
    for name, angle in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        arrow_button(name, angle)
    hook()
    trolley()
    cargo_ship()
    fishing_boat()
    lighthouse()
    fish_stall()
    seagulls()
    far_sailboat()
    items()
    sailor()
