#!/usr/bin/env python3
"""Writes tests/fixtures/input/bedroom_play.json: one scripted visit of the bedroom.

Drags of items use world positions (the camera stands still while something is held);
pans and the bar button use screen pixels, worked out from where the camera is then.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import BAR_HEIGHT, PIXELS_PER_UNIT  # noqa: E402
from visit import BAR_CHILD_Y  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
events = []


def pixel(world, cam):
    return [round((world[0] - cam[0]) * 108 + 960), round((world[1] - cam[1]) * 108 + 540)]


def tap_pixel(frame, pos):
    events.append({"frame": frame, "touch": "down", "pos": pos})
    events.append({"frame": frame + 2, "touch": "up", "pos": pos})


def tap_world(frame, pos):
    events.append({"frame": frame, "touch": "down", "world": pos})
    events.append({"frame": frame + 2, "touch": "up", "world": pos})


def drag_world(frame, start, end, steps=20):
    events.append({"frame": frame, "touch": "down", "world": start})
    for i in range(1, steps + 1):
        f = i / steps
        events.append({"frame": frame + i, "touch": "move",
                       "world": [round(start[0] + (end[0] - start[0]) * f, 3),
                                 round(start[1] + (end[1] - start[1]) * f, 3)]})
    events.append({"frame": frame + steps + 2, "touch": "up", "world": end})


def pan(frame, start_world, cam, dx_world, steps=20):
    a = pixel(start_world, cam)
    events.append({"frame": frame, "touch": "down", "pos": a})
    for i in range(1, steps + 1):
        events.append({"frame": frame + i, "touch": "move",
                       "pos": [round(a[0] - dx_world * 108 * i / steps), a[1]]})
    events.append({"frame": frame + steps + 2, "touch": "up",
                   "pos": [round(a[0] - dx_world * 108), a[1]]})


BAR_BUTTON = [1920 - 24 - 75, 24 + 75]
BAR_BUTTON_RAISED = [BAR_BUTTON[0], BAR_BUTTON[1] + round(BAR_HEIGHT * PIXELS_PER_UNIT)]  # rides on the open bar
tap_pixel(60, BAR_BUTTON)                                  # open the bar
# Lily stands left of the screen buttons, which ride up with the open bar.
drag_world(130, [-8.1, BAR_CHILD_Y], [-2.0, -2.6])              # Lily out of the bar
pan(180, [4.0, 1.0], (-3.6, -BAR_HEIGHT), 8.6)                # view to x = 5
tap_world(215, [8.6, -1.0])                               # open the wardrobe
drag_world(240, [9.05, 1.04], [-2.0, -2.0])               # the teal dress onto Lily
drag_world(290, [5.2, 0.04], [-1.4, -3.1])                # the cup into Lily's right hand
drag_world(340, [6.4, -2.95], [4.3, 0.3])                  # the toy car onto the desk
# The pan starts on the wall left of the door (a finger on the door knocks instead).
pan(390, [11.0, 0.0], (5, -BAR_HEIGHT), 6.5)                  # view to the right edge
drag_world(430, [18.3, -1.3], [15.6, -1.2])               # a toy from the dispenser, into the basket
drag_world(480, [4.2, 0.04], [15.6, -1.0])                # the toy car into the basket
tap_pixel(530, BAR_BUTTON_RAISED)                                # close the bar
pan(600, [3.5, 1.2], (11.1, 0), -14.7, steps=30)          # back to x = -3.6
tap_world(650, [-6.0, 3.6])                               # the ceiling lamp on
path = os.path.join(ROOT, "tests/fixtures/input/bedroom_play.json")
os.makedirs(os.path.dirname(path), exist_ok=True)
with open(path, "w") as f:
    f.write("[\n" + ",\n".join(json.dumps(e) for e in events) + "\n]\n")
