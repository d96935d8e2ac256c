"""Digits drawn as thick rounded strokes (the art has no text): for number badges, clocks and
displays. Each digit sits in a 10 x 16 box; `digit_path` scales and places it."""

SEGMENTS = {
    "0": "M0 3 Q0 0 5 0 Q10 0 10 3 L10 13 Q10 16 5 16 Q0 16 0 13 Z",
    "1": "M2 3 L5.5 0 L5.5 16 M2 16 L9 16",
    "2": "M0.5 3.5 Q1 0 5 0 Q10 0 9.5 4.5 Q9 7 5 10 L0 16 L10 16",
    "3": "M0.5 2 Q3 0 5 0 Q10 0 10 4 Q10 7.5 5 7.8 Q10 8 10 12 Q10 16 5 16 Q2 16 0 14",
    "4": "M7.5 16 L7.5 0 L0 11 L10 11",
    "5": "M9.5 0 L1.5 0 L0.8 7 Q3 6 5.5 6.2 Q10 6.8 10 11 Q10 16 5 16 Q2 16 0 14",
    "6": "M9 1.5 Q7 0 5.5 0 Q0 0 0 9 Q0 16 5 16 Q10 16 10 11.5 Q10 7 5 7 Q1.5 7 0.2 10",
    "7": "M0 0 L10 0 L4 16",
    "8": "M5 7.6 Q0.8 7.3 0.8 3.8 Q0.8 0 5 0 Q9.2 0 9.2 3.8 Q9.2 7.3 5 7.6 Q0 8 0 12 "
         "Q0 16 5 16 Q10 16 10 12 Q10 8 5 7.6 Z",
    "9": "M9.8 6 Q8.5 9 5 9 Q0 9 0 4.5 Q0 0 5 0 Q10 0 10 7 Q10 16 4.5 16 Q2.5 16 1 14.5",
}


def digit_path(ch, x, y, height):
    """The stroke path of digit `ch` with its top-left at (x, y), `height` tall."""
    s = height / 16.0
    out = []
    for token in SEGMENTS[ch].replace("M", " M ").replace("L", " L ").replace("Q", " Q ") \
            .replace("Z", " Z ").split():
        if token in ("M", "L", "Q", "Z"):
            out.append(token)
        else:
            out.append(token)
    # Rescale the numbers pairwise.
    res, nums = [], []
    for t in out:
        if t in ("M", "L", "Q", "Z"):
            res.append(t)
        else:
            nums.append(float(t))
            if len(nums) == 2:
                res.append("%.2f %.2f" % (x + nums[0] * s, y + nums[1] * s))
                nums = []
    return " ".join(res)


def draw_number(svg, text, cx, cy, height, color, width=None, gap=0.35):
    """Draws `text` (digits) centred on (cx, cy) as strokes of `color`."""
    w = height * 10 / 16.0
    total = len(text) * w + (len(text) - 1) * w * gap
    x = cx - total / 2
    for ch in text:
        svg.curve(digit_path(ch, x, cy - height / 2, height), color, width or height * 0.16)
        x += w * (1 + gap)
