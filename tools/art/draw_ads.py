#!/usr/bin/env python3
"""Draws the local ad network's house adverts and the rewarded offers' pictures as SVG, in the
bedroom's style (svgkit.py): a banner strip, the backdrops of the full-screen adverts, the
rewarded card with its film-strip edge and treasure chest, the countdown ring, the offer
button and the pictures of the three offer pop-ups. Run from the repository root:

    python3 tools/art/draw_ads.py

It rewrites assets/ads/.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import Svg, CREAM, WHITE, dark, light  # noqa: E402

SKY = ("#9FD8F5", "#E4F6FF")
SEA = "#4FB3D9"
SAND = "#F5D48A"
SUN = "#FFD34D"
PINK = "#F49AC1"
MINT = "#7FD6B6"
PLUM = "#8E6BBF"


def sun(s, cx, cy, r):
    for i in range(10):
        a = math.radians(i * 36)
        s.line(cx + math.cos(a) * r * 1.25, cy + math.sin(a) * r * 1.25,
               cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6, "#F2A93B", sw=5)
    s.circle(cx, cy, r, SUN)
    s.shine(cx - r * 0.5, cy - r * 0.55, r * 0.6, r * 0.22)


def waves(s, y, w, colour, amp=10, step=60):
    d = "M0 %d" % y
    for x in range(0, w + step, step):
        d += " q%d %d %d 0" % (step / 2, -amp if (x // step) % 2 == 0 else amp, step)
    d += " L%d %d L0 %d Z" % (w, s.h, s.h)
    s.path(d, colour)


def boat(s, cx, cy, k=1.0):
    s.path("M%g %g l%g 0 l%g %g l%g 0 Z" % (cx - 60 * k, cy, 120 * k, -20 * k, 30 * k, -80 * k),
           "#E8644A")
    s.line(cx, cy, cx, cy - 110 * k, "#7A4A2A", sw=5)
    s.poly([(cx + 4, cy - 108 * k), (cx + 4, cy - 20 * k), (cx + 60 * k, cy - 30 * k)], WHITE)


def banner():
    s = Svg(456, 76)
    s.rect(2, 2, 452, 72, s.vgrad(*SKY), rx=20, sw=4, base=SEA)
    waves(s, 58, 456, SEA, amp=6, step=38)
    s.rect(2, 2, 452, 72, None, stroke=dark(SEA), rx=20, sw=4)
    sun(s, 40, 30, 16)
    boat(s, 410, 60, 0.35)
    s.save("ads/banner.svg")


def backdrop(name, top, bottom, scenery):
    s = Svg(1600, 900)
    s.rect(0, 0, 1600, 900, s.vgrad(top, bottom), stroke=None)
    scenery(s)
    s.save("ads/%s.svg" % name)


def beach(s):
    sun(s, 1330, 170, 90)
    waves(s, 560, 1600, SEA, amp=18, step=120)
    s.path("M0 720 Q400 640 800 700 T1600 690 L1600 900 L0 900 Z", SAND)
    boat(s, 1150, 600, 1.4)
    for x, c in ((250, PINK), (520, MINT)):
        s.line(x, 800, x + 30, 560, "#8A5A3A", sw=8)
        s.path("M%g 570 Q%g 470 %g 560 Z" % (x - 110, x + 30, x + 170), c)
    s.star(1400, 800, 40, "#FF9A76")


def games(s):
    # A dart board, memory cards and a letter tile: the minigames.
    for r, c in ((170, "#E8644A"), (130, CREAM), (90, "#E8644A"), (50, CREAM), (18, "#3E8E5E")):
        s.circle(420, 430, r, c, sw=5)
    s.line(560, 250, 440, 410, "#7A4A2A", sw=10)
    s.poly([(560, 250), (600, 220), (585, 265)], PINK)
    for i, c in enumerate((MINT, PINK, "#FFD34D", PLUM)):
        x, y = 820 + (i % 2) * 230, 250 + (i // 2) * 280
        s.rect(x, y, 190, 240, c, rx=22, sw=6)
        s.star(x + 95, y + 120, 48, WHITE, sw=3)
    s.heart(1400, 700, 70, PINK)


def friends(s):
    # Hills and a row of balloons: come and play with friends.
    s.path("M0 640 Q300 480 620 640 T1250 620 T1600 600 L1600 900 L0 900 Z", MINT)
    s.path("M0 760 Q500 650 900 760 T1600 740 L1600 900 L0 900 Z", light(MINT, 0.2))
    for i, c in enumerate((PINK, SUN, "#8FC8F0", PLUM, "#FF9A76")):
        x = 300 + i * 250
        y = 300 + (i % 2) * 60
        s.curve("M%g %g q-20 120 10 230" % (x, y + 85), "#8A6A4A", sw=3)
        s.ellipse(x, y, 70, 85, c)
        s.shine(x - 40, y - 50, 24, 40)
    sun(s, 160, 150, 70)


def reward_card():
    s = Svg(1000, 680)
    s.rect(6, 6, 988, 668, "#3B3450", rx=40, sw=6)
    for x in range(60, 960, 80):
        s.rect(x, 26, 40, 30, CREAM, stroke=None, rx=8)
        s.rect(x, 624, 40, 30, CREAM, stroke=None, rx=8)
    s.rect(40, 80, 920, 520, s.vgrad("#FFE9A8", "#FFC8DD"), rx=24, sw=4, base=PINK)
    s.save("ads/reward_card.svg")


def treasure():
    s = Svg(420, 340)
    s.shadow(210, 320, 170, 16)
    s.rect(40, 150, 340, 160, "#C9844A", rx=18, sw=6)
    s.path("M40 160 Q210 20 380 160 Z", "#D9955A")
    s.rect(40, 150, 340, 30, "#F2C14E", sw=4)
    s.rect(190, 170, 40, 60, "#F2C14E", rx=8, sw=4)
    for x, y, r in ((120, 80, 26), (300, 60, 20), (210, 30, 16), (360, 120, 14)):
        s.star(x, y, r, SUN)
    s.save("ads/treasure.svg")


def ring():
    s = Svg(200, 200)
    s.circle(100, 100, 86, None, stroke="#FFD34D", sw=22)
    s.save("ads/ring.svg")


def offer_button():
    # A little film screen with a play triangle and a star: "watch a video".
    s = Svg(200, 200)
    s.circle(100, 100, 92, PLUM, sw=6)
    s.rect(46, 58, 108, 84, "#3B3450", rx=14, sw=4)
    s.poly([(86, 78), (86, 122), (124, 100)], WHITE, sw=3)
    s.star(150, 50, 26, SUN)
    s.save("ads/video_offer.svg")


def popup_pictures():
    # No internet: a cloud with a broken line.
    s = Svg(300, 220)
    s.path("M70 170 Q20 170 30 125 Q35 85 85 90 Q100 40 160 50 Q215 55 220 100 Q275 100 270 140 "
           "Q265 170 225 170 Z", "#CFE6F5", sw=6)
    s.line(110, 200, 150, 140, "#E8644A", sw=12)
    s.line(150, 140, 190, 200, "#E8644A", sw=12)
    s.save("ads/no_internet.svg")
    # Not available: a sleepy little screen.
    s = Svg(300, 220)
    s.rect(40, 30, 220, 160, "#3B3450", rx=24, sw=6)
    s.curve("M100 100 q20 16 40 0", WHITE, sw=8)
    s.curve("M165 100 q20 16 40 0", WHITE, sw=8)
    s.curve("M130 150 q20 -10 40 0", WHITE, sw=6)
    for x, y, k in ((250, 40, 20), (275, 10, 14)):
        s.curve("M%g %g l%g 0 l%g %g l%g 0" % (x, y, k, -k, k, k), "#8FC8F0", sw=5)
    s.save("ads/not_available.svg")


if __name__ == "__main__":
    banner()
    backdrop("house_beach", *SKY, beach)
    backdrop("house_games", "#FFE3B3", "#FFF4E0", games)
    backdrop("house_friends", "#BFE6FF", "#F2FBFF", friends)
    reward_card()
    treasure()
    ring()
    offer_button()
    popup_pictures()
    print("draw_ads: assets/ads/")
