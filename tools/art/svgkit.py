"""Small helpers the places' art is drawn with: flat shapes with a darker outline of their own
colour and a soft floor shadow, in the bedroom's style (see assets/ART.md for the rules the
rasteriser sets: plain SVG 1.1 shapes and linear gradients, no text, filters or masks).

Coordinates are SVG pixels, y down; 100 pixels are one world unit.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

SHADOW = "#5A3A22"
CREAM = "#FFF4E0"
WHITE = "#FFFFFF"


def _hex(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mixc(a, b, t):
    """Colour a blended towards b by t (0..1)."""
    x, y = _hex(a), _hex(b)
    return "#%02X%02X%02X" % tuple(round(x[i] + (y[i] - x[i]) * t) for i in range(3))


def dark(c, t=0.38):
    """The outline colour of a fill: the fill darkened towards a warm brown."""
    return mixc(c, "#3A2418", t)


def light(c, t=0.45):
    return mixc(c, "#FFFFFF", t)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.parts = []
        self._gid = 0

    # --- paint -------------------------------------------------------------------------
    def vgrad(self, top, bottom, x=False):
        """A vertical (or horizontal) linear gradient; returns its fill reference."""
        self._gid += 1
        gid = "g%d" % self._gid
        x2, y2 = ("1", "0") if x else ("0", "1")
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                         '</linearGradient>' % (gid, x2, y2, top, bottom))
        return "url(#%s)" % gid

    def _style(self, fill, stroke, sw, opacity, outline_of=None):
        s = ' fill="%s"' % (fill if fill else "none")
        if opacity is not None:
            s += ' fill-opacity="%s"' % f(opacity)
        if stroke is True:
            stroke = dark(outline_of or fill)
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke, f(sw))
        return s

    # --- shapes (stroke=True: the fill's own darker outline) --------------------------
    def rect(self, x, y, w, h, fill, stroke=True, sw=4, rx=0, opacity=None, base=None):
        self.parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
            f(x), f(y), f(w), f(h), f(rx), self._style(fill, stroke, sw, opacity, base)))

    def circle(self, cx, cy, r, fill, stroke=True, sw=4, opacity=None, base=None):
        self.parts.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (
            f(cx), f(cy), f(r), self._style(fill, stroke, sw, opacity, base)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, sw=4, opacity=None, base=None):
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._style(fill, stroke, sw, opacity, base)))

    def path(self, d, fill, stroke=True, sw=4, opacity=None, base=None):
        self.parts.append('<path d="%s"%s/>' % (d, self._style(fill, stroke, sw, opacity, base)))

    def poly(self, pts, fill, stroke=True, sw=4, opacity=None, base=None):
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.parts.append('<polygon points="%s"%s/>' % (p, self._style(fill, stroke, sw, opacity,
                                                                         base)))

    def line(self, x1, y1, x2, y2, stroke, sw=3, opacity=None):
        o = ' stroke-opacity="%s"' % f(opacity) if opacity is not None else ""
        self.parts.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                          'stroke-linecap="round"%s/>' % (f(x1), f(y1), f(x2), f(y2), stroke,
                                                          f(sw), o))

    def curve(self, d, stroke, sw=3, opacity=None):
        o = ' stroke-opacity="%s"' % f(opacity) if opacity is not None else ""
        self.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                          'stroke-linecap="round" stroke-linejoin="round"%s/>' % (d, stroke, f(sw), o))

    # --- pieces --------------------------------------------------------------------------
    def shadow(self, cx, cy, rx, ry=None, opacity=0.2):
        self.ellipse(cx, cy, rx, ry if ry is not None else max(3, rx * 0.1), SHADOW, None,
                     opacity=opacity)

    def star(self, cx, cy, r, fill, stroke=True, sw=3, points=5, inner=0.45, turn=-90):
        pts = []
        for i in range(points * 2):
            a = math.radians(turn + i * 180.0 / points)
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(pts, fill, stroke, sw)

    def heart(self, cx, cy, s, fill, stroke=True, sw=3):
        self.path("M%s %s c%s %s %s %s %s %s l%s %s %s %s c%s %s %s %s %s %s Z" % (
            f(cx), f(cy - s * 0.3), f(-s * 0.3), f(-s * 0.7), f(-s), f(-s * 0.3), f(-s * 0.65),
            f(s * 0.35), f(s * 0.65), f(s * 0.6), f(s * 0.65), f(-s * 0.6), f(s * 0.35),
            f(-s * 0.65), f(-s * 0.35), f(-s * 1.05), f(-s * 0.65), f(-s * 0.35)), fill, stroke, sw)

    def shine(self, x, y, w, h, opacity=0.45):
        """A soft highlight streak."""
        self.rect(x, y, w, h, WHITE, None, rx=min(w, h) / 2, opacity=opacity)

    def svg(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
               % (f(self.w), f(self.h), f(self.w), f(self.h))]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.extend(self.parts)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, rel):
        path = os.path.join(ROOT, "assets", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.svg())
        return rel
