#!/usr/bin/env python3
"""Writes the island location "3_island" and its animations, in the scene kit's words: a small
tropical beach about two and a half screens wide (palms whose coconuts a tap drops, a parrot
with blinking eyes on its perch, a hammock the children climb into, a campfire, a sand castle
that grows, shells and starfish to collect in a bucket, the explorer) and the hut: a tap on
its door walks in, to the furnished room placed far to the right in the same scene (a bed, a
shelf, a lantern on a table, a chest), and the hut's back button walks out again.

Positions come from the placement notes of assets/ART.md. Run from anywhere:

    python3 tools/scenes/make_island.py      (or tools/scenes/make_all.py for every scene)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import (ORDER_FURNITURE, ORDER_GLOW, ORDER_LOCKER, ORDER_SHELF, ORDER_WALL,  # noqa: E402
                 ORDER_WALL_DECOR, PLACE_SOUNDS, Scene, box, curve, event, guest_template, keys,
                 obj, particles, sprite, write_clip, write_controller)
from shell_ui import BUTTON, button, calls  # noqa: E402

I = "island/"
B = "bedroom/"
K = "kitchen/"

# The two views: the beach from x -32 to 12, the hut's room from 12.9 to 36.9, centred where the
# hut puts the view (HutLoaderScript), so no view ever shows past either room's edge.
OUTSIDE_CENTRE, OUTSIDE_WIDTH = -10, 44
INSIDE_CENTRE, INSIDE_WIDTH = 24.9, 24
HUT_BED_X, HUT_CHEST_X = 20.6, 30.3

CANVAS_BUTTONS = "Canvas/CharacterButton"
HUT_BACK = CANVAS_BUTTONS + "/HutBackButton"


def standing(height, feet):
    """The centre height of a picture `height` tall whose feet are at `feet`."""
    return feet + height / 2


def write_animations():
    # The parrot squawks: it bobs, ruffles and leans forward, then sits still again.
    write_clip("parrot_squawk", 0.9, [
        curve("Art", "position", keys((0, [0, 0]), (0.15, [0, 0.12]), (0.3, [0, 0]), (0.45, [0, 0.12]),
                                      (0.6, [0, 0]))),
        curve("Art", "rotation", keys((0, 0), (0.15, 10), (0.3, -6), (0.45, 10), (0.6, 0))),
        curve("Art", "scale", keys((0, [1, 1]), (0.15, [1.12, 0.94]), (0.3, [1, 1]), (0.45, [1.12, 0.94]),
                                   (0.6, [1, 1])))],
        [event(0.9, "EndAnimation")])
    write_controller("parrot", [("parrot_still", None), ("parrot_squawk", "anim/parrot_squawk.anim.json")],
                     "parrot_still")


def palms(s):
    """Two palms with coconuts hanging in their crowns, under the front fronds (so a tap there
    is the palm's): a tap on a crown drops the next one onto the sand below."""
    for name, art, x, lean in (("PalmLeft", "palm_a", -28.0, 1), ("PalmRight", "palm_b", -1.4, -1)):
        feet = -2.3
        pos = (x, standing(5.6, feet))
        crown = (0.5 * lean, 1.6)
        nuts = ["%sCoconut%d" % (name, i) for i in (1, 2, 3)]
        s.generator(name, pos, I + art + ".svg", (2.8, 1.8), nuts, (crown[0], crown[1] - 0.3),
                    "audio/coconut_drop.wav")
        palm = s.find(name)
        palm["components"][1] = box(2.8, 1.8, crown[0], crown[1])
        palm["components"][3]["isObjectToHideAutoAtStart"] = False
        palm["children"].append(obj("Front", components=[sprite(I + art + "_front.svg", ORDER_FURNITURE + 3)]))
        for n, (dx, dy) in zip(nuts, ((-0.3, -0.36), (0.02, -0.46), (0.32, -0.32))):
            s.item(n, "coconut", (0.6, 0.56), pos=(pos[0] + crown[0] + dx, pos[1] + crown[1] + dy),
                   order=ORDER_FURNITURE + 2)


def parrot(s):
    perch = (-23.6, standing(2.8, -2.2))
    s.add(obj("Perch", perch, [sprite(I + "perch.svg", ORDER_FURNITURE)]))
    bird = (perch[0], perch[1] + 1.4 - 0.3 + 0.51)
    eye = (-0.11, 0.35)
    s.one_shot("Parrot", bird, [box(1.1, 1.5)], "audio/parrot_squawk.wav",
               "anim/parrot.controller.json", "anim/parrot_squawk.anim.json", [
                   obj("Art", children=[
                       obj("Body", components=[sprite(I + "parrot.svg", ORDER_FURNITURE + 1)]),
                       obj("Eye", eye, [sprite(I + "parrot_eye_open.svg", ORDER_FURNITURE + 2)]),
                       obj("Eyelid", eye, [sprite(I + "parrot_eyelid.svg", ORDER_FURNITURE + 3),
                                           {"type": "EyeScript", "minDelay": 1.5, "maxDelay": 4.0,
                                            "IsSpriteRendererBased": True}])])])


def beach(s):
    # The hammock takes one child lying along it, head to the left, under the cloth's front.
    at = (-18.0, standing(2.6, -2.3))  # both posts in the first view at 4:3
    hammock = s.add(obj("Hammock", at, [sprite(I + "hammock.svg", ORDER_FURNITURE)]))
    s.seat(hammock, "Seat1", (0, 0.6), (3.0, 1.4), -1.12, "Lie")
    s.add(obj("HammockFront", at, [sprite(I + "hammock_front.svg", ORDER_FURNITURE + 12)]))

    # The campfire: a tap lights it (flames, embers, smoke, a crackle), another puts it out.
    fire = (-10.8, standing(1.2, -2.6))
    s.switcher("Campfire", fire, [sprite(I + "campfire.svg", ORDER_FURNITURE), box(2.0, 2.0, 0, 0.4)], [
        obj("Flames", (0, 0.62), [sprite(I + "flames.svg", ORDER_FURNITURE + 1)], active=False),
        obj("Embers", (0, 0.9), [particles(
            I + "ember.svg", playOnAwake=True, looping=True, duration=1.0, emissionRate=8,
            startLifetime=1.2, startSpeed=1.2, startSize=0.14, spread=35, gravity=[0, 0.3],
            startColor=[1, 0.85, 0.5, 1], endColor=[1, 0.4, 0.2, 0], maxParticles=24, randomSeed=21,
            sortingOrder=ORDER_FURNITURE + 2)], active=False),
        obj("Smoke", (0, 1.5), [particles(
            I + "smoke_puff.svg", playOnAwake=True, looping=True, duration=1.0, emissionRate=3,
            startLifetime=2.2, startSpeed=0.6, startSize=0.5, spread=20, gravity=[0.1, 0.15],
            startColor=[1, 1, 1, 0.7], endColor=[1, 1, 1, 0], maxParticles=12, randomSeed=22,
            sortingOrder=ORDER_FURNITURE + 3)], active=False)],
        arrayOfToTurnOn=["Campfire/Flames", "Campfire/Embers", "Campfire/Smoke"],
        tappingSound="audio/lamp_switch.wav", loopingSound="audio/fire_crackle.wav")

    # The sand castle: each tap pats it into its next look.
    looks = [I + "castle_heap.svg", I + "castle_small.svg", I + "castle_big.svg"]
    s.state_changer("SandCastle", (-6.8, standing(1.7, -2.9)), [sprite(looks[0], ORDER_FURNITURE), box(1.8, 1.7)],
                    isSpriteBased=True, arrayOfSpritesToChangeWith=looks[1:] + looks[:1],
                    tappingSound="audio/sand_pat.wav")

    bucket = (-4.2, standing(1.1, -2.95))
    s.add(obj("Bucket", bucket, [sprite(I + "bucket.svg", ORDER_FURNITURE)]))
    s.area("BucketTop", bucket, (1.3, 1.0), [(-0.36, 0.42), (0.0, 0.5), (0.36, 0.42)], "Bucket",
           offset=(0, 0.3))


def hut_outside(s):
    """The hut, last of the beach's tappables: its door a tap opens."""
    feet = -2.3
    pos = (4.4, feet + 2.35)
    door = "Hut/Door"
    s.tappable(obj("Hut", pos, [
        sprite(I + "hut.svg", ORDER_FURNITURE),
        box(2.0, 2.2, 0.1, -0.55),
        {"type": "SortOrderScript"},
        {"type": "HutLoaderScript", "settingBtn": CANVAS_BUTTONS + "/SettingsButton",
         "backBtn": HUT_BACK, "MainbackBtn": CANVAS_BUTTONS + "/BackButton", "closeHut": door,
         "click": "audio/hut_door.wav"}],
        [obj("Door", components=[sprite(I + "hut_door.svg", ORDER_FURNITURE + 1)])],
        layer="TappableObject"))


def inside(s):
    """The hut's room: a bed the children lie down on, a shelf, a lantern on a table, a chest."""
    s.add(obj("InsideBackground", (INSIDE_CENTRE, 0), [sprite(I + "hut_inside.svg", ORDER_WALL)]))
    floor = -2.3
    # The bed and the chest stand wholly in the first view inside at 4:3 too (x 18.2..31.6).
    bed = s.add(obj("HutBed", (HUT_BED_X, standing(1.7, floor)), [sprite(I + "hut_bed.svg", ORDER_FURNITURE)]))
    # A child put on the bed lies down on it, head on the pillow.
    s.seat(bed, "Seat1", (-0.4, 0.9), (3.6, 1.4), 0.19 - 0.9, "Lie")
    s.add(obj("HutShelf", (25.4, 1.6), [sprite(B + "shelf_a.svg", ORDER_SHELF)]))
    s.area("HutShelfSpots", (25.4, 1.6), (3.0, 0.9), [(-0.9, 0.42), (0.0, 0.42), (0.9, 0.42)],
           "HutShelf", offset=(0, 0.5))
    table = (28.0, standing(1.2, -2.4))
    s.add(obj("HutTable", table, [sprite(I + "hut_table.svg", ORDER_FURNITURE)]))
    top = table[1] + 0.5
    s.area("HutTableTop", (table[0] - 0.35, top), (1.5, 0.8), [(-0.4, 0.34), (0.35, 0.3)], "HutTable",
           offset=(0, 0.35))
    lantern = (table[0] + 0.55, top + 0.7)
    s.add(obj("LanternGlow", (lantern[0], lantern[1] - 0.1), [sprite(B + "lamp_glow.svg", ORDER_GLOW)],
              active=False, scale=[0.8, 0.8, 1]))
    s.switcher("Lantern", lantern, [sprite(I + "lantern_off.svg", ORDER_FURNITURE + 1), box(0.9, 1.4)],
               [obj("Lit", components=[sprite(I + "lantern_on.svg", ORDER_FURNITURE + 2)], active=False)],
               arrayOfToTurnOn=["Lantern/Lit", "LanternGlow"], tappingSound="audio/lamp_switch.wav",
               loopingSound="audio/lamp_hum.wav")
    chest = (HUT_CHEST_X, standing(1.6, -2.4))
    s.locker("Chest", chest, I + "chest_closed.svg", I + "chest_open.svg", (2.0, 1.6), ["ChestInside"],
             ("audio/wardrobe_open.wav", "audio/drawer_close.wav"))
    s.area("ChestInside", (chest[0], chest[1] + 0.1), (1.6, 0.8), [(-0.4, 0.3), (0.4, 0.3)], "Chest",
           offset=(0, 0.2))


def hut_back_button():
    """The hut's back button, where the place's usual one is, shown while the child is inside."""
    step = BUTTON + 24
    b = button("HutBackButton", HUT_BACK, "ui/hut_back_button.svg", (0, 0), (-3 * step, 0),
               (BUTTON, BUTTON), [calls(HUT_BACK, "BackToHut", "BackToMainHut")], pivot=(0, 0))
    b["active"] = False
    b["components"].append({"type": "BackToHut", "settingBtn": CANVAS_BUTTONS + "/SettingsButton",
                            "backBtn": HUT_BACK, "mainBackBtn": CANVAS_BUTTONS + "/BackButton",
                            "hut": "Hut#HutLoaderScript"})
    return b


def items(s):
    # The starfish lie a little up the beach, clear of the row of screen buttons at any pan;
    # the pink shell lies wholly in the first view at 4:3 too (its left edge was cut there).
    s.floor_item("StarfishOrange", "starfish_orange", (0.75, 0.75), (-25.6, -2.75))
    s.floor_item("ShellPink", "shell_pink", (0.75, 0.75), (-19.6, -2.9))
    s.floor_item("ShellSpiral", "shell_spiral", (0.75, 0.75), (-8.9, -2.9))
    s.floor_item("StarfishYellow", "starfish_yellow", (0.75, 0.75), (1.4, -2.75))
    s.point_item("Pineapple", "pineapple", (0.7, 1.1), "HutTableTop", 0, ORDER_FURNITURE)
    banana = s.point_item("Banana", "coconut", (0.8, 0.5), "HutTableTop", 1, ORDER_FURNITURE)
    banana["components"][0]["sprite"] = K + "banana.svg"
    s.point_item("CoconutCup", "coconut_cup", (0.7, 0.6), "HutShelfSpots", 0, ORDER_SHELF)
    pillow = s.point_item("Pillow", "coconut", (0.9, 0.6), "HutShelfSpots", 2, ORDER_SHELF)
    pillow["components"][0]["sprite"] = B + "pillow.svg"
    s.point_item("TreasureMap", "treasure_map", (0.9, 0.7), "ChestInside", 0, ORDER_LOCKER)
    s.point_item("Spyglass", "spyglass", (1.1, 0.5), "ChestInside", 1, ORDER_LOCKER)


def build():
    write_animations()
    s = Scene("3_island", "tools/scenes/make_island.py", art="island")
    s.min_picture = 1.1  # things to drag look 7.5 mm on the phone at least
    stand = ["Hammock/Seat1#BoxCollider2D", "HutBed/Seat1#BoxCollider2D"]
    s.character_bar(spots=[-4.5, -1.5, 1.5, 4.5], stand_areas=stand)
    s.services()
    s.ambience("audio/island_ambience.wav")
    bg = s.background(I + "bg_left.svg", I + "bg_right.svg", width=OUTSIDE_WIDTH)
    bg["position"] = [OUTSIDE_CENTRE, 0, 0]
    # The floor reaches under both rooms.
    left, right = OUTSIDE_CENTRE - OUTSIDE_WIDTH / 2, INSIDE_CENTRE + INSIDE_WIDTH / 2
    floor = s.floor([("Back", -2.0, -1.55, -2.6), ("Middle", -3.0, -2.6, -3.5),
                     ("Front", -4.0, -3.5, -4.95)], width=right - left)
    floor["position"] = [(left + right) / 2, 0, 0]
    palms(s)
    parrot(s)
    beach(s)
    inside(s)
    s.place_areas()
    s.guest("Explorer", guest_template("explorer"), (-14.6, -1.55), stand)
    items(s)
    hut_outside(s)
    s.sort_order_manager()
    camera = s.camera(position=(-14, 0), background_color=(0.55, 0.8, 0.92, 1), lockers=["Chest"])
    for c in camera["components"]:
        if c["type"] == "MainScript":
            c["bg1Transform"] = "Background"
            c["bg2Transform"] = "InsideBackground"
        if c["type"] == "EnableDisableItems":
            c["buttons"] = c["buttons"] + [HUT_BACK]
    canvas = s.canvas(back_routes=[(HUT_BACK, None)])
    canvas["children"][0]["children"].append(hut_back_button())
    s.write()


if __name__ == "__main__":
    build()
