#!/usr/bin/env python3
"""Writes tests/fixtures/input/port_play.json, one scripted visit of the sea port: the hook
lowered, a crate hung on it, lifted, carried right until the hook stops at its limit, and set
down on the cargo ship; then over to the lighthouse, which lights up, a fish from the cool
box, and Lily onto the fishing boat. The same visit for a 960 x 540 screen goes to
port_play_540.json (the runner's test plays it there, where frames are quick to draw)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_port import ARROW_STEP, CONSOLE  # noqa: E402
from visit import BAR_CHILD_Y, BAR_BUTTON, Visit  # noqa: E402

SKY = 950
UP = (CONSOLE[0], round(CONSOLE[1] + ARROW_STEP, 3))
DOWN = (CONSOLE[0], round(CONSOLE[1] - ARROW_STEP, 3))
RIGHT = (round(CONSOLE[0] + ARROW_STEP, 3), CONSOLE[1])


def hold(v, frame, world, frames):
    """A finger held still on `world` for `frames` frames."""
    v.down(frame, world)
    v.events.append({"frame": frame + frames, "touch": "up", "world": list(world)})


def visit(screen_height, name):
    v = Visit(screen_height)
    v.tap_pixel(5, [960, SKY])                 # the view holds still until a first tap
    hold(v, 20, DOWN, 30)                       # the hook down half a second: 2.0 -> 0.2
    v.drag(70, (5.0, -2.7), (6.5, -0.8))        # the crate hung on the hook
    hold(v, 130, UP, 20)                        # lifted a third of a second: 0.2 -> 1.4
    hold(v, 170, RIGHT, 60)                     # a second to the right: 6.5 -> 10.1
    hold(v, 250, RIGHT, 120)                    # on until the hook stops at 11.5, held on
    v.drag(400, (11.5, 0.35), (13.6, 0.6))      # the crate set down on the ship's deck
    v.pan(460, SKY, 100, 1800)                  # over to the lighthouse
    v.tap(500, (-10.5, 1.0))                    # it lights up
    v.tap(560, (-13.4, -1.79))                  # a fish from the cool box, let go at once
    v.tap_pixel(640, BAR_BUTTON)                # open the bar
    v.drag(700, (-15.611, BAR_CHILD_Y), (-3.55, 1.3))  # Lily onto the boat (the view rose with the bar)
    v.write(name)


visit(1080, "port_play.json")
visit(540, "port_play_540.json")
