#!/usr/bin/env python3
"""Writes tests/fixtures/input/platform_play.json: one run through the platform game's level
(tests/fixtures/scenes/platform_game.scene.json) played with the keys alone. The pop-up is
opened at frame 1, the game starts after its 5 s dialogue, then: right along the ground for
the first mushroom, up onto the low ledge for the second, up onto the high ledge for the
third, one long jump to the right through the mushroom above the middle ledge, on along the
right ledge for the last one, and down to the door."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
START = 320  # the dialogue has gone

# (keys held together, seconds); one frame with no key follows each step.
ROUTE = [
    (["right"], 1.2),            # along the ground: mushroom 1
    (["space"], 0.05), ([], 0.25), (["left"], 0.6),   # up onto Ledge1: mushroom 2
    ([], 0.4),
    (["space"], 0.05), ([], 0.5), (["left"], 0.5),    # up onto Ledge4: mushroom 4
    ([], 0.3),
    (["right"], 0.23), (["right", "space"], 0.05),    # the long jump: mushroom 3 in the air
    (["right"], 4.2),            # over Ledge2 and Ledge3 (mushroom 5), down to the door
]


def timeline():
    entries = [{"frame": 1, "call": "PlatformPopUp#PlatformGame.Open"}]
    frame = START
    for held, seconds in ROUTE:
        for key in held:
            entries.append({"frame": frame, "key": key, "down": True})
        frame += int(round(seconds * 60))
        for key in held:
            entries.append({"frame": frame, "key": key, "down": False})
        frame += 1
    return entries, frame


if __name__ == "__main__":
    entries, last = timeline()
    path = os.path.join(ROOT, "tests", "fixtures", "input", "platform_play.json")
    with open(path, "w") as f:
        json.dump(entries, f, indent=1)
        f.write("\n")
    print("make_platform_play: %d entries, the last key at frame %d" % (len(entries), last))
