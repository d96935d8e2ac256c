#!/usr/bin/env python3
"""Writes the harbour "5-Sea port" and its animations, in the scene kit's words: the crane
whose hook the four arrows on its leg steer (crates and containers hang on the hook), the
cargo ship and the fishing boat at the quay, the lighthouse that lights up, the fish stall
with its cool box of fish, seagulls, the sailor, and crates, barrels and nets to move.

Art from tools/art/draw_port.py (assets/port/). Run from anywhere:

    python3 tools/scenes/make_port.py     (or tools/scenes/make_all.py for every scene)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import (ORDER_FURNITURE, ORDER_WALL, ORDER_WALL_DECOR, PLACE_SOUNDS, Scene, box,  # noqa: E402
                 curve, event, guest_template, keys, obj, points, sprite, turn_keys, write_clip,
                 write_controller)
from shell_ui import calls  # noqa: E402

A = "port/"
FLOOR_Y = -2.15

# The crane: its picture, the console on its leg with the four arrows, the hook's travel.
CRANE = (6.4, 1.4)
CONSOLE = (1.5, 1.25)
ARROW_STEP = 1.05
ARROW_SCALE = 0.27  # the crane gives a pressed or released arrow this scale
ARROWS = [("ArrowUp", "up", (0, ARROW_STEP)), ("ArrowDown", "down", (0, -ARROW_STEP)),
          ("ArrowLeft", "left", (-ARROW_STEP, 0)), ("ArrowRight", "right", (ARROW_STEP, 0))]
HOOK_START = (6.5, 2.0)
# minX, maxX, minY, maxY: at 4:3 too the view shows the arrows and a container on the hook
# at its right limit together (the view follows the hook while an arrow is held).
HOOK_LIMITS = (4.4, 11.5, -0.2, 3.1)
HOOK_SPEED = 3.6
GRIP = (0, -1.05)  # where a crate hangs, below the hook
HOOK_TOP = 0.6  # where the cable meets the hook, above its pivot
TROLLEY_Y = 4.2  # its wheels on the jib's bottom chord (y 4.3..4.42)
TROLLEY_CABLE = 3.95  # where the cable leaves the trolley's pulley

SHIP = (12.3, 0.75)  # its deck at y 0.1
SHIP_DECK = 0.1
BOAT = (-5.5, 0.35)  # its deck at y -0.1
BOAT_DECK = -0.1
# The moored boats ride the swell: (seconds a rise and fall takes, how far they rise, where in
# it they start). They rise from where they are moored, never lower, so a hull never sinks
# over the quay's edge; each rides its own swell.
SHIP_SWELL = (4.2, 0.05, 0.0)
BOAT_SWELL = (2.9, 0.08, 0.4)
LIGHTHOUSE = (-10.5, 1.9)
LAMP = (0, 1.99)  # the lamp room, from the lighthouse's centre
STALL = (-16.3, -0.35)
COUNTER_TOP = -0.69
COOL_BOX = (-13.4, -1.79)
POST = (18.6, -1.0)
SAILOR = (-0.5, -1.6)


def write_animations():
    # The arrows glow softly to invite a press.
    write_clip("arrow_hint", 1.6, [curve("", "alpha", keys((0, 1.0), (0.8, 0.84), (1.6, 1.0)))],
               loop=True)
    write_controller("arrow_hint", [("arrow_hint", "anim/arrow_hint.anim.json")], "arrow_hint")
    # The lighthouse's beam sweeps round while it is lit.
    write_clip("lighthouse_sweep", 4.0, [curve("", "scale", turn_keys(4.0, 16))], loop=True)
    write_controller("lighthouse_beam", [("lighthouse_sweep", "anim/lighthouse_sweep.anim.json")],
                     "lighthouse_sweep")
    # Two gulls glide over the harbour, flapping now and then.
    flap = []
    for i in range(0, 81):
        flap.append((round(i * 0.25, 2), A + ("seagull_fly1.svg" if i % 4 < 2 else "seagull_fly2.svg")))
    write_clip("gulls_fly", 20.0, [
        curve("Gull1", "position", keys((0, [-24, 0]), (10, [0, 0.6]), (20, [24, 0]))),
        curve("Gull1", "sprite", keys(*flap)),
        curve("Gull2", "position", keys((0, [-12, -0.8]), (10, [12, -0.4]), (10.01, [-36, -0.8]),
                                        (20, [-12, -0.8]))),
        curve("Gull2", "sprite", keys(*flap[2:] + flap[:2]))], loop=True)
    write_controller("gulls", [("gulls_fly", "anim/gulls_fly.anim.json")], "gulls_fly")
    # A sailing boat far out drifts along the horizon and back.
    write_clip("far_sail", 60.0, [
        curve("", "position", keys((0, [-16, 0.75]), (30, [16, 0.75]), (60, [-16, 0.75]))),
        curve("", "scale", keys((0, [1, 1]), (29.9, [1, 1]), (30, [-1, 1]), (59.9, [-1, 1]),
                                (60, [1, 1])))], loop=True)
    write_controller("far_sail", [("far_sail", "anim/far_sail.anim.json")], "far_sail")
    # The gull on the post: tapped, it cries, flaps up and lands again.
    write_clip("gull_hop", 1.2, [
        curve("Art", "position", keys((0, [0, 0]), (0.25, [0, 0.7]), (0.8, [0, 0.7]),
                                      (1.1, [0, 0]))),
        curve("Art", "sprite", keys((0, A + "seagull_fly1.svg"), (0.2, A + "seagull_fly2.svg"),
                                    (0.4, A + "seagull_fly1.svg"), (0.6, A + "seagull_fly2.svg"),
                                    (0.8, A + "seagull_fly1.svg"), (1.1, A + "seagull.svg")))],
        [event(1.2, "EndAnimation")])
    write_controller("gull", [("gull_still", None), ("gull_hop", "anim/gull_hop.anim.json")],
                     "gull_still")
    for name, moored, swell in (("ship_swell", SHIP, SHIP_SWELL), ("boat_swell", BOAT, BOAT_SWELL)):
        write_clip(name, swell[0], [curve("", "position", swell_keys(moored, *swell))], loop=True)
        write_controller(name, [(name, "anim/%s.anim.json" % name)], name)


def swell_keys(moored, period, rise, start, steps=24):
    """Position keys of a boat riding a smooth swell: up from where it is moored by `rise` and
    back down in `period` seconds, `start` of the way into it at time 0."""
    out = []
    for i in range(steps + 1):
        turn = 2 * math.pi * (i / steps + start)
        out.append((round(period * i / steps, 4),
                    [moored[0], round(moored[1] + rise * (1 - math.cos(turn)) / 2, 4)]))
    return keys(*out)


def deck(s, boat, name, size, local_points, offset):
    """A placing area on a boat's deck, a child of the boat, so that whatever is put there
    (items at its points) rides the swell with it."""
    path = boat["name"] + "/" + name
    children, paths = points(path, local_points)
    boat.setdefault("children", []).append(obj(name, (0, 0), [
        box(size[0], size[1], offset[0], offset[1]),
        {"type": "PlacingObjectData", "objectForReference_SP": boat["name"] + "#SpriteRenderer",
         "arrayOfPoints": paths, "arrayOfObjectPlacedSounds": PLACE_SOUNDS}], children))
    s.area_names.append(path)
    s.item_areas.append(path + "#BoxCollider2D")
    return path


def crane(s):
    s.add(obj("Crane", CRANE, [
        sprite(A + "crane.svg", ORDER_FURNITURE + 6),
        {"type": "HookControllerScript", "carHook": "Hook", "hookSpeed": HOOK_SPEED,
         "minX": HOOK_LIMITS[0], "maxX": HOOK_LIMITS[1], "minY": HOOK_LIMITS[2],
         "maxY": HOOK_LIMITS[3],
         "upButton": "CraneConsole/ArrowUp", "downButton": "CraneConsole/ArrowDown",
         "leftButton": "CraneConsole/ArrowLeft", "rightButton": "CraneConsole/ArrowRight",
         "hookSound": "audio/crane_motor.wav",
         "hookPosition": [HOOK_START[0], HOOK_START[1], 0]}]))
    # The hook; a crate or a container dropped on the hook hangs from it and travels with it.
    s.add(obj("Hook", HOOK_START, [sprite(A + "hook.svg", ORDER_FURNITURE + 2)], [
        obj("Grip", GRIP, [
            box(1.4, 1.2),
            {"type": "PlacingObjectData", "objectForReference_SP": "Hook#SpriteRenderer",
             "arrayOfPoints": ["Hook/Grip/P1"], "arrayOfObjectPlacedSounds": PLACE_SOUNDS}],
            [obj("P1", (0, 0))])]))
    s.item_areas.append("Hook/Grip#BoxCollider2D")
    # The trolley runs along the jib over the hook and lets the cable down to the hook's top.
    cable_top, cable_bottom = TROLLEY_CABLE - TROLLEY_Y, HOOK_TOP
    length = TROLLEY_CABLE - (HOOK_START[1] + HOOK_TOP)
    s.add(obj("Trolley", (HOOK_START[0], TROLLEY_Y), [
        sprite(A + "crane_trolley.svg", ORDER_FURNITURE + 7),
        {"type": "CraneTrolley", "carHook": "Hook", "cable": "Trolley/Cable",
         "cableTop": cable_top, "cableBottom": cable_bottom}], [
        obj("Cable", (0, cable_top - length / 2), [
            dict(sprite(A + "crane_cable.svg", ORDER_FURNITURE + 1), drawMode="Sliced",
                 size=[0.1, round(length, 3)])])]))
    # The arrows: left and right through their ControllerScript, up and down through calls
    # named here.
    arrows = []
    for name, art, (dx, dy) in ARROWS:
        comps = [sprite(A + "arrow_%s.svg" % art, ORDER_FURNITURE + 8), box(3.6, 3.6),
                 {"type": "SortOrderScript"}, {"type": "Animator",
                                               "controller": "anim/arrow_hint.controller.json"}]
        if art in ("left", "right"):
            comps.append({"type": "ControllerScript", "parent": "Crane",
                          "direction": 1 if art == "left" else 0})
        else:
            comps.append({"type": "PressAndReleaseCalls",
                          "onPressCalls": [calls("Crane", "HookControllerScript",
                                                 "VerticalControlPressed",
                                                 1 if art == "down" else 0)],
                          "onReleaseCalls": [calls("Crane", "HookControllerScript",
                                                   "ControlUnPressed")]})
        arrows.append(obj(name, (dx, dy), comps, layer="TappableObject",
                          scale=[ARROW_SCALE, ARROW_SCALE, 1]))
        s.tappables.append("CraneConsole/" + name)
    s.add(obj("CraneConsole", CONSOLE, [sprite(A + "crane_console.svg", ORDER_FURNITURE + 7)],
              arrows))


def quay(s):
    # The cargo ship: containers stand on its deck. Both boats ride the swell, with what is on
    # their decks and whoever sits on the fishing boat.
    ship = s.add(obj("CargoShip", SHIP, [sprite(A + "cargo_ship.svg", ORDER_FURNITURE), {
        "type": "Animator", "controller": "anim/ship_swell.controller.json"}]))
    level = SHIP_DECK - SHIP[1]
    deck(s, ship, "ShipDeck", (7.6, 1.0),
         [(x - SHIP[0], level + 0.45) for x in (8.4, 10.5, 12.6, 14.2)], (-1.15, level + 0.5))
    # The fishing boat, with room on deck and a place for a child by the wheelhouse.
    boat = s.add(obj("FishingBoat", BOAT, [sprite(A + "fishing_boat.svg", ORDER_FURNITURE), {
        "type": "Animator", "controller": "anim/boat_swell.controller.json"}]))
    level = BOAT_DECK - BOAT[1]
    deck(s, boat, "BoatDeck", (2.2, 1.0), [(-1.7, level + 0.35), (-0.7, level + 0.35)],
         (-1.2, level + 0.45))
    s.seat(boat, "Seat", (1.95, 0.9), (0.9, 1.8), level - 0.9, "Stand")

    # The lighthouse: a tap lights its lamp, the beam sweeps round and a buoy bell rings.
    lamp = [LAMP[0], LAMP[1]]
    s.switcher("Lighthouse", LIGHTHOUSE, [sprite(A + "lighthouse.svg", ORDER_WALL_DECOR),
                                          box(1.6, 5.0, 0, 0.2)], [
        obj("Lit", lamp, [sprite(A + "lighthouse_lit.svg", ORDER_WALL_DECOR + 1)], active=False),
        obj("Beam", lamp, [{"type": "Animator",
                            "controller": "anim/lighthouse_beam.controller.json"}],
            [obj("Ray", (3.5, 0), [sprite(A + "lighthouse_beam.svg", ORDER_WALL_DECOR - 1)])],
            active=False)],
        arrayOfToTurnOn=["Lighthouse/Lit", "Lighthouse/Beam"],
        tappingSound="audio/foghorn.wav", loopingSound="audio/buoy_bell.wav")

    # The fish stall and its cool box, which hands out a fish at each tap.
    s.add(obj("FishStall", STALL, [sprite(A + "fish_stall.svg", ORDER_FURNITURE)]))
    top = COUNTER_TOP - STALL[1]
    s.area("StallCounter", STALL, (3.2, 0.9), [(-1.05, top + 0.3), (0, top + 0.3), (1.05, top + 0.3)],
           "FishStall", offset=(0, top + 0.4))
    s.generator("CoolBox", COOL_BOX, A + "cool_box.svg", (1.3, 1.0),
                ["BoxFishBlue", "BoxFishOrange", "BoxCrab"], (0, 0.5), "audio/splash.wav")

    # The gull's post at the end of the quay.
    s.add(obj("Post", POST, [sprite(A + "post.svg", ORDER_FURNITURE)]))
    s.one_shot("Seagull", (POST[0], POST[1] + 1.42), [box(1.0, 0.9)], "audio/seagull.wav",
               "anim/gull.controller.json", "anim/gull_hop.anim.json",
               [obj("Art", components=[sprite(A + "seagull.svg", ORDER_FURNITURE + 1)])])


def sky(s):
    s.add(obj("FarSailboat", (-16, 0.75), [sprite(A + "far_sailboat.svg", ORDER_WALL + 1),
                                           {"type": "Animator",
                                            "controller": "anim/far_sail.controller.json"}],
              scale=[1, 1, 1]))
    s.add(obj("Gulls", (0, 3.4), [{"type": "Animator", "controller": "anim/gulls.controller.json"}], [
        obj("Gull1", (-24, 0), [sprite(A + "seagull_fly1.svg", ORDER_WALL + 2)]),
        obj("Gull2", (-12, -0.8), [sprite(A + "seagull_fly2.svg", ORDER_WALL + 2)],
            scale=[0.8, 0.8, 1])]))


def items(s):
    s.point_item("ContainerRed", "container_red", (2.0, 0.9), "CargoShip/ShipDeck", 0,
                 ORDER_FURNITURE)
    s.point_item("ContainerBlue", "container_blue", (2.0, 0.9), "CargoShip/ShipDeck", 1,
                 ORDER_FURNITURE)
    s.point_item("Crab", "crab", (0.8, 0.55), "FishingBoat/BoatDeck", 0, ORDER_FURNITURE)
    s.point_item("FishPink", "fish_pink", (1.0, 0.56), "StallCounter", 0, ORDER_FURNITURE)
    s.point_item("FishBlue", "fish_blue", (1.0, 0.56), "StallCounter", 2, ORDER_FURNITURE)
    # On the quay, above the screen buttons' band at any pan.
    s.floor_item("ContainerYellow", "container_yellow", (2.0, 0.9), (8.6, -2.75))
    s.floor_item("Crate", "crate", (0.9, 0.9), (5.0, -2.7))
    s.floor_item("CrateGreen", "crate_green", (0.9, 0.9), (6.3, -2.85))
    s.floor_item("Barrel", "barrel", (0.7, 0.9), (-1.9, -2.7))
    s.floor_item("BarrelBlue", "barrel_blue", (0.7, 0.9), (-12.2, -2.8))
    s.floor_item("Net", "net", (1.1, 0.7), (-2.9, -2.9))
    s.floor_item("LifeRing", "life_ring", (0.8, 0.8), (-8.9, -2.85))
    s.floor_item("NetSmall", "net", (1.1, 0.7), (16.0, -2.85))
    s.floor_item("BarrelStern", "barrel", (0.7, 0.9), (17.4, -2.75))
    # Handed out by the cool box, one per tap, straight into the finger.
    chute = (COOL_BOX[0], COOL_BOX[1] + 0.5)
    for name, art, size in (("BoxFishBlue", "fish_blue", (1.0, 0.56)),
                            ("BoxFishOrange", "fish_orange", (1.0, 0.56)),
                            ("BoxCrab", "crab", (0.8, 0.55))):
        s.item(name, art, size, pos=chute, order=600, layer="Default_Layer")


def build():
    write_animations()
    s = Scene("5-Sea port", "tools/scenes/make_port.py", art="port")
    s.min_picture = 0.9  # things to drag look 6.1 mm on the phone at least (the shelves are full)
    stand = ["FishingBoat/Seat#BoxCollider2D"]
    s.character_bar(spots=[-4.5, -1.5, 1.5, 4.5], stand_areas=stand)
    s.services()
    s.ambience("audio/harbour_ambience.wav")
    s.background(A + "bg_left.svg", A + "bg_right.svg")
    s.floor([("Back", -2.0, -1.55, -2.6), ("Middle", -3.0, -2.6, -3.5),
             ("Front", -4.0, -3.5, -4.95)])
    sky(s)
    quay(s)
    s.place_areas()
    crane(s)
    # Beside the crane's foot: in the first view at every screen shape, 4:3 the narrowest.
    s.guest("Sailor", guest_template("sailor"), SAILOR, stand)
    items(s)
    s.sort_order_manager()
    # The crane, its arrows and the ship in view at the start.
    s.camera(position=(3.0, 0), background_color=(0.66, 0.86, 0.94, 1))
    s.canvas()
    s.write()


if __name__ == "__main__":
    build()
