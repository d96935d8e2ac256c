"""Words for writing a scripted visit (an input timeline for tests/fixtures/input/): taps,
drags and pans on the 1920 x 1080 reference screen. Drags of items use world positions (the
camera stands still while something is held); pans and screen buttons use pixels."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import BAR_HEIGHT, PIXELS_PER_UNIT  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BAR_BUTTON = [1920 - 24 - 75, 24 + 75]
BAR_BUTTON_RAISED = [BAR_BUTTON[0], BAR_BUTTON[1] + round(BAR_HEIGHT * PIXELS_PER_UNIT)]  # rides on the open bar
# Where a finger takes a child out of the open bar: at her middle (her pivot), which stands
# at the bar's middle, just below the screen's bottom edge while the bar is closed.
BAR_CHILD_Y = -5 - BAR_HEIGHT / 2 - 0.02


class Visit:
    def __init__(self, screen_height=1080):
        """Pixel positions are written for the 1920 x 1080 screen and scaled to a 16:9 screen
        `screen_height` pixels high."""
        self.events = []
        self.k = screen_height / 1080.0

    def _px(self, pos):
        return [round(pos[0] * self.k), round(pos[1] * self.k)]

    def tap_pixel(self, frame, pos):
        self.events.append({"frame": frame, "touch": "down", "pos": self._px(pos)})
        self.events.append({"frame": frame + 2, "touch": "up", "pos": self._px(pos)})

    def tap(self, frame, world):
        self.events.append({"frame": frame, "touch": "down", "world": list(world)})
        self.events.append({"frame": frame + 2, "touch": "up", "world": list(world)})

    def drag(self, frame, start, end, steps=20):
        """A drag; the finger lifts at frame + steps + 2."""
        self.events.append({"frame": frame, "touch": "down", "world": list(start)})
        for i in range(1, steps + 1):
            f = i / steps
            self.events.append({"frame": frame + i, "touch": "move",
                                "world": [round(start[0] + (end[0] - start[0]) * f, 3),
                                          round(start[1] + (end[1] - start[1]) * f, 3)]})
        self.events.append({"frame": frame + steps + 2, "touch": "up", "world": list(end)})

    def down(self, frame, world):
        self.events.append({"frame": frame, "touch": "down", "world": list(world)})

    def pan(self, frame, y_pixel, from_x, to_x, steps=20):
        """A finger sliding across the screen at height `y_pixel` (the view follows it)."""
        self.events.append({"frame": frame, "touch": "down", "pos": self._px([from_x, y_pixel])})
        for i in range(1, steps + 1):
            x = from_x + (to_x - from_x) * i / steps
            self.events.append({"frame": frame + i, "touch": "move", "pos": self._px([x, y_pixel])})
        self.events.append({"frame": frame + steps + 2, "touch": "up",
                            "pos": self._px([to_x, y_pixel])})

    def write(self, name):
        path = os.path.join(ROOT, "tests/fixtures/input", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        events = sorted(self.events, key=lambda e: e["frame"])
        with open(path, "w") as f:
            f.write("[\n" + ",\n".join(json.dumps(e) for e in events) + "\n]\n")
