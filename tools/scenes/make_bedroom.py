#!/usr/bin/env python3
"""Writes the bedroom location "1_Bed Chamber" and the four character templates.

The scene is laid out here, in world units (+y up), from the placement notes of
assets/ART.md, so that positions that depend on each other (a shelf and the points on it,
a character and its hands) are computed once. Run from the repository root:

    python3 tools/scenes/make_bedroom.py

It rewrites scenes/1_Bed Chamber.scene.json, assets/templates/<child>.json and the
animation files under assets/anim/.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

PLACE_SOUNDS = ["audio/place.wav", "audio/place2.wav", "audio/place3.wav"]

# Draw orders on the sorting layer "Default": the room is painted back to front.
ORDER_WALL = 0
ORDER_GLOW = 8  # over the wall and its pictures, under the furniture
ORDER_RUG = 3
ORDER_WALL_DECOR = 6
ORDER_SHELF = 10
ORDER_FURNITURE = 20
ORDER_LOCKER = 21  # a closed locker draws one below its scene value
ORDER_CHAIR = 24

# Painted into the right half of the background (see assets/ART.md).
DOOR_LEAF = (13.0, 0.8)  # centre of the door leaf, x 11.9..14.1, y -1.5..+3.1
LIGHT_SWITCH = (14.63, 1.28)


def r(v):
    return round(v, 4)


def sprite(path, order, layer="Default", **extra):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayerName": layer, "sortingOrder": order}
    c.update(extra)
    return c


def box(w, h, ox=0.0, oy=0.0, trigger=True):
    return {"type": "BoxCollider2D", "size": [r(w), r(h)], "offset": [r(ox), r(oy)],
            "isTrigger": trigger}


def obj(name, pos=None, components=None, children=None, **keys):
    o = {"name": name}
    if pos is not None:
        o["position"] = [r(pos[0]), r(pos[1]), 0]
    o.update(keys)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def world_order(y):
    """The order an item standing at height y takes on a 1080-pixel screen."""
    return abs(540 - int(y * 10))


# ---------------------------------------------------------------------------------------
# Animation clips and controllers
# ---------------------------------------------------------------------------------------

def write_json(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_animations():
    # Children: a gentle breath while standing, a hop with a boing when landing on the chair.
    write_json("assets/anim/child_idle.anim.json", {
        "length": 2.4, "loop": True,
        "curves": [{"path": "Figure", "property": "scale",
                    "keys": [{"t": 0, "v": [1, 1]}, {"t": 1.2, "v": [1.0, 1.02]},
                             {"t": 2.4, "v": [1, 1]}]}]})
    write_json("assets/anim/child_hop.anim.json", {
        "length": 0.6,
        "curves": [{"path": "Figure", "property": "position",
                    "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.2, "v": [0, 0.35]},
                             {"t": 0.4, "v": [0, 0]}, {"t": 0.5, "v": [0, 0.08]},
                             {"t": 0.6, "v": [0, 0]}]},
                   {"path": "Figure", "property": "scale",
                    "keys": [{"t": 0, "v": [1.06, 0.94]}, {"t": 0.2, "v": [0.96, 1.05]},
                             {"t": 0.4, "v": [1.05, 0.95]}, {"t": 0.6, "v": [1, 1]}]}],
        "events": [{"t": 0.0, "operation": "BounceSoundPlay"},
                   {"t": 0.6, "operation": "ResetMyAnimatorEventValues"}]})
    write_json("assets/anim/child.controller.json", {
        "states": [{"name": "child_idle", "clip": "anim/child_idle.anim.json"},
                   {"name": "child_hop", "clip": "anim/child_hop.anim.json"}],
        "defaultState": "child_idle",
        "transitions": [{"from": "child_hop", "to": "child_idle", "exitTime": 1}]})

    # Jack-in-the-box: the crank tune wobbles the box, then the clown pops out (the tune's
    # pop is at about 1.1 s), bobs, and goes back in.
    pop = 1.1
    write_json("assets/anim/jack_pop.anim.json", {
        "length": 3.2,
        "curves": [
            {"path": "", "property": "sprite",
             "keys": [{"t": 0, "v": "bedroom/jack_closed.svg"},
                      {"t": pop, "v": "bedroom/jack_open.svg"},
                      {"t": 2.9, "v": "bedroom/jack_closed.svg"}]},
            {"path": "Art", "property": "position",
             "keys": [{"t": 0, "v": [0, 0]}, {"t": pop - 0.001, "v": [0, 0]},
                      {"t": pop, "v": [0, 0.35]}, {"t": 2.9 - 0.001, "v": [0, 0.35]},
                      {"t": 2.9, "v": [0, 0]}]},
            {"path": "Art", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 0.15, "v": 3}, {"t": 0.3, "v": -3},
                      {"t": 0.45, "v": 3}, {"t": 0.6, "v": -3}, {"t": 0.75, "v": 3},
                      {"t": 0.9, "v": -3}, {"t": pop, "v": 0}]},
            {"path": "Art", "property": "scale",
             "keys": [{"t": pop, "v": [1, 0.8]}, {"t": pop + 0.12, "v": [1, 1.12]},
                      {"t": pop + 0.3, "v": [1, 0.96]}, {"t": pop + 0.45, "v": [1, 1.04]},
                      {"t": pop + 0.6, "v": [1, 1]}]}],
        "events": [{"t": pop, "operation": "HammerParticle"},
                   {"t": 3.2, "operation": "EndAnimation"}]})
    write_json("assets/anim/jack.controller.json", {
        "states": [{"name": "jack_still"},
                   {"name": "jack_pop", "clip": "anim/jack_pop.anim.json"}],
        "defaultState": "jack_still"})

    # Wall clock: tapped, the hands race round twelve hours in 1.5 s. The hands' pivots
    # turn while the clock's own ticking is held, and end on whole turns, so the hands go
    # on from exactly where they were.
    write_json("assets/anim/clock_race.anim.json", {
        "length": 1.5,
        "curves": [
            {"path": "MinutePivot", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 1.5, "v": -4320}]},
            {"path": "HourPivot", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 1.5, "v": -360}]},
            {"path": "", "property": "enabled", "component": "ClockScript",
             "keys": [{"t": 0, "v": False}, {"t": 1.5, "v": True}]},
            {"path": "Face", "property": "scale",
             "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.1, "v": [1.08, 1.08]},
                      {"t": 1.3, "v": [1.08, 1.08]}, {"t": 1.5, "v": [1, 1]}]}],
        "events": [{"t": 1.5, "operation": "EndAnimation"}]})
    write_json("assets/anim/clock.controller.json", {
        "states": [{"name": "clock_ticking"},
                   {"name": "clock_race", "clip": "anim/clock_race.anim.json"}],
        "defaultState": "clock_ticking"})

    # Mobile: turns slowly about its string (its width swings through zero and back) and
    # sways a little; a tap makes it whirl.
    turn = []
    import math
    steps = 16
    for i in range(steps + 1):
        t = 12.0 * i / steps
        turn.append({"t": r(t), "v": [r(math.cos(2 * math.pi * i / steps)), 1]})
    write_json("assets/anim/mobile_turn.anim.json", {
        "length": 12.0, "loop": True,
        "curves": [{"path": "Toy", "property": "scale", "keys": turn},
                   {"path": "", "property": "rotation",
                    "keys": [{"t": 0, "v": 0}, {"t": 3, "v": 3}, {"t": 9, "v": -3},
                             {"t": 12, "v": 0}]}]})
    whirl = []
    steps = 24
    for i in range(steps + 1):
        t = 1.4 * i / steps
        whirl.append({"t": r(t), "v": [r(math.cos(2 * math.pi * 3 * i / steps)), 1]})
    write_json("assets/anim/mobile_whirl.anim.json", {
        "length": 1.4,
        "curves": [{"path": "Toy", "property": "scale", "keys": whirl},
                   {"path": "", "property": "rotation",
                    "keys": [{"t": 0, "v": 0}, {"t": 0.35, "v": 8}, {"t": 0.7, "v": -8},
                             {"t": 1.05, "v": 4}, {"t": 1.4, "v": 0}]}],
        "events": [{"t": 1.4, "operation": "EndAnimation"}]})
    write_json("assets/anim/mobile.controller.json", {
        "states": [{"name": "mobile_turn", "clip": "anim/mobile_turn.anim.json"},
                   {"name": "mobile_whirl", "clip": "anim/mobile_whirl.anim.json"}],
        "defaultState": "mobile_turn"})

    # Door: a knock rattles the leaf a little in its frame (sideways only: a turned leaf
    # would draw its edges in steps).
    write_json("assets/anim/door_knock.anim.json", {
        "length": 0.45,
        "curves": [{"path": "Leaf", "property": "position",
                    "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.05, "v": [0.04, 0]},
                             {"t": 0.1, "v": [-0.03, 0]}, {"t": 0.15, "v": [0.03, 0]},
                             {"t": 0.22, "v": [-0.02, 0]}, {"t": 0.3, "v": [0.01, 0]},
                             {"t": 0.38, "v": [0, 0]}]}],
        "events": [{"t": 0.45, "operation": "EndAnimation"}]})
    write_json("assets/anim/door.controller.json", {
        "states": [{"name": "door_still"},
                   {"name": "door_knock", "clip": "anim/door_knock.anim.json"}],
        "defaultState": "door_still"})

    # Curtains: drawn open or closed.
    write_json("assets/anim/curtains_open.anim.json", {
        "length": 0.1,
        "curves": [{"path": "OpenLeft", "property": "active", "keys": [{"t": 0, "v": True}]},
                   {"path": "OpenRight", "property": "active", "keys": [{"t": 0, "v": True}]},
                   {"path": "Closed", "property": "active", "keys": [{"t": 0, "v": False}]}]})
    write_json("assets/anim/curtains_closed.anim.json", {
        "length": 0.1,
        "curves": [{"path": "OpenLeft", "property": "active", "keys": [{"t": 0, "v": False}]},
                   {"path": "OpenRight", "property": "active", "keys": [{"t": 0, "v": False}]},
                   {"path": "Closed", "property": "active", "keys": [{"t": 0, "v": True}]}]})
    write_json("assets/anim/curtains.controller.json", {
        "states": [{"name": "curtains_open", "clip": "anim/curtains_open.anim.json"},
                   {"name": "curtains_closed", "clip": "anim/curtains_closed.anim.json"}],
        "defaultState": "curtains_open"})


# ---------------------------------------------------------------------------------------
# Characters (templates shared by every location)
# ---------------------------------------------------------------------------------------

CHILDREN = [
    # name, sex, outfits
    ("lily", "girl"),
    ("amara", "girl"),
    ("ravi", "boy"),
    ("sam", "boy"),
]

SHOULDER = 0.26
HAND = (0.40, -0.47)


def character_template(name, sex, dress_on, pants_on):
    art = "characters/" + name
    layer = "Character_Layer"
    # Draw order inside the figure: body, arms (under the clothes), pants, top.
    parts = [
        obj("Body", components=[sprite(art + "_body.svg", 10, layer)]),
    ]
    for side, sign in (("Left", -1), ("Right", 1)):
        hand = obj(side + "Hand", (sign * HAND[0], HAND[1]), tag="handObject",
                   components=[
                       {"type": "CircleCollider2D", "radius": 0.32, "isTrigger": True},
                       {"type": "PlacingObjectData", "character": ".",
                        "objectForReference_SP": "Figure/Body#SpriteRenderer",
                        "arrayOfPoints": ["Figure/%sArm_3/%sHand/Grip" % (side, side)],
                        "arrayOfObjectPlacedSounds": ["audio/pop.wav"]}],
                   children=[obj("Grip", (sign * 0.2, -0.04))])
        parts.append(obj(side + "Arm_3", components=[
            sprite("%s_%s_arm.svg" % (art, side.lower()), 11 if side == "Left" else 12, layer)],
            children=[hand]))
    dresses, pants = [], []
    if sex == "boy":
        for i in range(1, 4):
            parts.append(obj("Pants%d" % i, active=(i == pants_on),
                             components=[sprite("%s_pants%d.svg" % (art, i), 13, layer)]))
            pants.append("Figure/Pants%d" % i)
        for i in range(1, 4):
            parts.append(obj("Shirt%d" % i, active=(i == dress_on),
                             components=[sprite("%s_shirt%d.svg" % (art, i), 14, layer)]))
            dresses.append("Figure/Shirt%d" % i)
    else:
        for i in range(1, 4):
            parts.append(obj("Dress%d" % i, active=(i == dress_on),
                             components=[sprite("%s_dress%d.svg" % (art, i), 14, layer)]))
            dresses.append("Figure/Dress%d" % i)
    return {
        "name": name.capitalize(),
        "tag": "Character",
        "layer": "InteractableObject",
        "components": [
            box(1.1, 2.9, 0, -0.05),
            {"type": "SortOrderScript"},
            {"type": "Animator", "controller": "anim/child.controller.json"},
            {"type": "CharacterManager",
             "isMale": sex == "boy", "isFemale": sex == "girl",
             "AutoGetParts": True,
             "arrayOfDress": dresses, "arrayOfPants": pants,
             "tappingSound": "audio/giggle.wav",
             "bounceSound": "audio/bounce.wav",
             "arrayOfObjectPlacedSounds": PLACE_SOUNDS},
        ],
        "children": [obj("Figure", children=parts)],
    }


def write_characters():
    outfits = {"lily": (1, 0), "amara": (2, 0), "ravi": (1, 1), "sam": (2, 2)}
    for name, sex in CHILDREN:
        d, p = outfits[name]
        write_json("assets/templates/%s.json" % name, character_template(name, sex, d, p))


def hand_colliders(character_paths):
    out = []
    for c in character_paths:
        for side in ("Left", "Right"):
            out.append("%s/Figure/%sArm_3/%sHand#CircleCollider2D" % (c, side, side))
    return out


# ---------------------------------------------------------------------------------------
# The room
# ---------------------------------------------------------------------------------------

def area(name, pos, size, points, ref, offset=(0, 0), tag=None, **settings):
    """A placing area: a trigger box with a PlacingObjectData; `points` are local positions."""
    children = [obj("P%d" % (i + 1), p) for i, p in enumerate(points)]
    pod = {"type": "PlacingObjectData",
           "arrayOfPoints": ["%s/P%d" % (name, i + 1) for i in range(len(points))],
           "arrayOfObjectPlacedSounds": PLACE_SOUNDS}
    if ref:
        pod["objectForReference_SP"] = ref + "#SpriteRenderer"
    pod.update(settings)
    o = obj(name, pos, [box(size[0], size[1], offset[0], offset[1]), pod], children)
    if tag:
        o["tag"] = tag
    return o


def build():
    write_animations()
    write_characters()

    objects = []
    bar_children = []

    # --- the characters, standing in the bar -------------------------------------------
    spots = [-4.5, -1.5, 1.5, 4.5]
    bar_path = "Main Camera/CharacterBar"
    character_paths = []
    for i, (name, sex) in enumerate(CHILDREN):
        spot = "Spot%d" % (i + 1)
        path = "%s/%s/%s" % (bar_path, spot, name.capitalize())
        character_paths.append(path)
        bar_children.append(obj(spot, (spots[i], -0.02), children=[
            {"template": "templates/%s.json" % name,
             "overrides": {".": {"CharacterManager": {
                 "arrayOfAreasToCollideWith": ["Chair/Stand#BoxCollider2D"]}}}}]))
    hands = hand_colliders(character_paths)

    # --- services and camera ------------------------------------------------------------
    objects.append(obj("GameManager", components=[{"type": "GameManager"}]))
    objects.append(obj("SoundManager", components=[
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "AudioSource", "playOnAwake": False, "loop": True},
        {"type": "SoundManager", "effectSource": "SoundManager#AudioSource",
         "loopSource": {"object": "SoundManager", "index": 1}, "buttonClick": "audio/button_click.wav",
         "arrayOfCheerUps": ["audio/cheer1.wav", "audio/cheer2.wav", "audio/cheer3.wav"]}]))
    objects.append(obj("ItemMover", components=[
        {"type": "ItemMover", "BottomYLimit": -2, "minScaling": 0.9, "maxScaling": 1.0}]))
    objects.append(obj("EventSystem", components=[{"type": "EventSystem"}]))

    # --- background, walls and floor ----------------------------------------------------
    # The measuring sprite spans both halves (40 x 10) so the camera limits and the drag
    # height come from the whole room; it is never drawn.
    objects.append(obj("Background", (0, 0), [
        {"type": "SpriteRenderer", "sprite": "bedroom/bg_left.svg", "enabled": False,
         "drawMode": "Sliced", "size": [40, 10], "sortingOrder": ORDER_WALL}], [
        obj("Left", (-10, 0), [sprite("bedroom/bg_left.svg", ORDER_WALL)]),
        obj("Right", (10, 0), [sprite("bedroom/bg_right.svg", ORDER_WALL)]),
    ]))
    # Floor strips: whatever is let go over them stays there; whatever is let go above the
    # floor drops onto the strip with the nearest pivot (the back one).
    floor = []
    for name, y, top, bottom in (("Back", -2.0, -1.55, -2.6), ("Middle", -3.0, -2.6, -3.5),
                                 ("Front", -4.0, -3.5, -4.95)):
        floor.append(obj(name, (0, y), [box(40, top - bottom, 0, (top + bottom) / 2 - y)],
                         tag="Ground"))
    objects.append(obj("Floor", children=floor))
    objects.append(obj("Rug", (0, -3.7), [sprite("bedroom/rug.svg", ORDER_RUG)]))

    # --- walls: window, pictures, clock, lamp, mobile ----------------------------------
    objects.append(obj("Curtains", (-10, 1.67), [
        box(5.4, 3.7, 0, 0.45),
        {"type": "SortOrderScript"},
        {"type": "Animator", "controller": "anim/curtains.controller.json"},
        {"type": "StateChangerObject", "isSpriteBased": False,
         "arrayOfAnimatioinClips": ["anim/curtains_closed.anim.json",
                                    "anim/curtains_open.anim.json"],
         "tappingSound": "audio/curtain.wav"}], [
        obj("OpenLeft", (-1.9, 0), [sprite("bedroom/curtain_left_open.svg", ORDER_WALL_DECOR)]),
        obj("OpenRight", (1.9, 0), [sprite("bedroom/curtain_right_open.svg", ORDER_WALL_DECOR)]),
        obj("Closed", (0, 0), [sprite("bedroom/curtain_closed.svg", ORDER_WALL_DECOR)],
            active=False),
    ], layer="TappableObject"))
    for i, (x, y, first) in enumerate(((-4.6, 2.4, 0), (5.6, 2.6, 1), (16.5, 2.2, 2))):
        pics = ["bedroom/frame_pic%d.svg" % ((first + k) % 3 + 1) for k in range(3)]
        objects.append(obj("Picture%d" % (i + 1), (x, y), [
            sprite(pics[0], ORDER_WALL_DECOR),
            box(1.6, 1.2, trigger=True),
            {"type": "SortOrderScript"},
            {"type": "StateChangerObject", "isSpriteBased": True,
             "arrayOfSpritesToChangeWith": pics[1:] + pics[:1],
             "tappingSound": "audio/paper.wav"}], layer="TappableObject"))

    objects.append(obj("Clock", (-2, 3.0), [
        {"type": "CircleCollider2D", "radius": 0.6, "isTrigger": True},
        {"type": "SortOrderScript"},
        {"type": "AudioSource", "clip": "audio/clock_fast.wav", "playOnAwake": False},
        {"type": "Animator", "controller": "anim/clock.controller.json"},
        {"type": "SingleAnimationScript", "animationClipToPlay": "anim/clock_race.anim.json"},
        {"type": "ClockScript", "hourHand": "Clock/HourPivot/Hour",
         "minuteHand": "Clock/MinutePivot/Minute", "minuteHandSpeed": 6, "increaseSpeed": 360}], [
        obj("Face", components=[sprite("bedroom/clock.svg", ORDER_WALL_DECOR)]),
        obj("HourPivot", children=[obj("Hour", rotation=55, components=[
            sprite("bedroom/hour_hand.svg", ORDER_WALL_DECOR + 1)])]),
        obj("MinutePivot", children=[obj("Minute", rotation=-60, components=[
            sprite("bedroom/minute_hand.svg", ORDER_WALL_DECOR + 2)])]),
    ], layer="TappableObject"))

    # Lit, the lamp throws a warm pool of light over the wall and the floor round it (under
    # the pictures and the furniture, which keep their own colours), with a brighter halo
    # at the shade.
    objects.append(obj("RoomLight", (-6, 0.5), [sprite("bedroom/room_warm_light.svg",
                                                       ORDER_WALL_DECOR - 1)], active=False))
    objects.append(obj("LampGlow", (-6, 3.08), [sprite("bedroom/lamp_glow.svg", ORDER_GLOW)],
                       active=False, scale=[1.2, 1.2, 1]))
    # The light switch by the door works the same lamp: its tap area is a second collider
    # of the lamp itself, so both taps go through one switcher and can never disagree.
    lamp_pos = (-6, 3.9)
    objects.append(obj("Lamp", lamp_pos, [
        sprite("bedroom/lamp_off.svg", ORDER_WALL_DECOR + 3),
        box(1.5, 1.3, 0, -0.45),
        box(0.6, 0.75, LIGHT_SWITCH[0] - lamp_pos[0], LIGHT_SWITCH[1] - lamp_pos[1]),
        {"type": "SortOrderScript"},
        {"type": "SwitcherObject", "arrayOfToTurnOn": ["Lamp/On", "LampGlow", "RoomLight",
                                                       "LightSwitchOn"],
         "tappingSound": "audio/lamp_switch.wav", "loopingSound": "audio/lamp_hum.wav"}], [
        obj("On", components=[sprite("bedroom/lamp_on.svg", ORDER_WALL_DECOR + 4)],
            active=False)], layer="TappableObject"))
    # The switch's rocker flipped up, drawn over the one painted on the wall.
    objects.append(obj("LightSwitchOn", LIGHT_SWITCH,
                       [sprite("bedroom/light_switch_on.svg", ORDER_WALL_DECOR)], active=False))

    # The door rattles when knocked on: its leaf is drawn again over the painted one.
    objects.append(obj("Door", DOOR_LEAF, [
        box(2.2, 4.6),
        {"type": "SortOrderScript"},
        {"type": "AudioSource", "clip": "audio/drawer_close.wav", "playOnAwake": False},
        {"type": "Animator", "controller": "anim/door.controller.json"},
        {"type": "SingleAnimationScript", "animationClipToPlay": "anim/door_knock.anim.json"}], [
        obj("Leaf", components=[sprite("bedroom/door_leaf.svg", ORDER_WALL_DECOR)])],
        layer="TappableObject"))

    objects.append(obj("Mobile", (1.5, 5.0), [
        box(2.0, 1.4, 0, -0.7),
        {"type": "SortOrderScript"},
        {"type": "AudioSource", "clip": "audio/spinner.wav", "playOnAwake": False},
        {"type": "Animator", "controller": "anim/mobile.controller.json"},
        {"type": "SingleAnimationScript",
         "animationClipToPlay": "anim/mobile_whirl.anim.json"}], [
        obj("Toy", (0, -0.7), [sprite("bedroom/mobile.svg", ORDER_WALL_DECOR + 3)])],
        layer="TappableObject"))

    # --- furniture and the places things go -------------------------------------------
    objects.append(obj("ShelfA", (-16, 1.9), [sprite("bedroom/shelf_a.svg", ORDER_SHELF)]))
    objects.append(obj("ShelfB", (-16, 0.7), [sprite("bedroom/shelf_b.svg", ORDER_SHELF)]))
    shelf_points = [(-1.0, 0.43), (0.0, 0.43), (1.0, 0.43)]
    areas = []
    areas.append(area("ShelfASpots", (-16, 1.9), (3.0, 0.9), shelf_points, "ShelfA",
                      offset=(0, 0.5)))
    areas.append(area("ShelfBSpots", (-16, 0.7), (3.0, 0.9), shelf_points, "ShelfB",
                      offset=(0, 0.5)))

    objects.append(obj("ToyChest", (-16, -1.5), [sprite("bedroom/toy_chest.svg", ORDER_FURNITURE)]))
    areas.append(area("ToyChestLid", (-16, -1.5), (2.1, 1.0), [(-0.5, 0.84), (0.5, 0.84)],
                      "ToyChest", offset=(0, 0.95)))

    objects.append(obj("Bed", (-10, -0.96), [sprite("bedroom/bed.svg", ORDER_FURNITURE)]))
    # The blanket keeps things where they are put (no points); it re-sorts them by height.
    areas.append(obj("BedTop", (-9.4, -0.58), [
        box(3.9, 0.9, 0, 0.05),
        {"type": "PlacingObjectData", "objectForReference_SP": "Bed#SpriteRenderer",
         "sortObjectAccordingToPlace": True, "arrayOfObjectPlacedSounds": PLACE_SOUNDS}]))

    objects.append(obj("Nightstand", (-6.6, -1.44), [
        sprite("bedroom/nightstand_closed.svg", ORDER_LOCKER),
        box(1.5, 1.15, 0, -0.08),
        {"type": "SortOrderScript"},
        {"type": "LockerObject",
         "arrayOfAreaUnderConsidration": ["NightstandDrawer#BoxCollider2D"],
         "isToHideAlsoWhenClosed": True,
         "openStateImage": "bedroom/nightstand_open.svg",
         "closeStateImage": "bedroom/nightstand_closed.svg",
         "openOffset": [0, -0.08], "openSize": [1.5, 1.15],
         "closeOffset": [0, -0.08], "closeSize": [1.5, 1.15],
         "openingSound": "audio/drawer_open.wav", "closingSound": "audio/drawer_close.wav"}],
        layer="TappableObject"))
    areas.append(area("NightstandDrawer", (-6.6, -1.44), (1.3, 0.5), [(0.0, 0.36)],
                      "Nightstand", offset=(0, 0.3)))
    areas.append(area("NightstandTop", (-6.6, -1.44), (1.5, 0.7), [(0.35, 0.9)],
                      "Nightstand", offset=(0, 0.93)))

    objects.append(obj("Desk", (4.2, -1.1), [sprite("bedroom/desk.svg", ORDER_FURNITURE)]))
    areas.append(area("DeskTop", (4.2, -1.1), (3.2, 0.9), [(-1.0, 1.14), (0.0, 1.14), (1.0, 1.14)],
                      "Desk", offset=(0, 1.2)))
    # The chair: a child dropped on it climbs up and hops.
    objects.append(obj("Chair", (3.3, -1.76), [sprite("bedroom/chair.svg", ORDER_CHAIR)], [
        obj("Stand", (0, 1.3), [
            box(1.2, 1.6, 0, 0),
            {"type": "PlacingObjectData", "objectForReference_SP": "Chair#SpriteRenderer",
             "arrayOfPoints": ["Chair/Stand/Spot"], "clipToPlay": "anim/child_hop.anim.json",
             "arrayOfObjectPlacedSounds": PLACE_SOUNDS}], [obj("Spot", (0, 0.14))])]))

    objects.append(obj("Wardrobe", (8.6, 0.06), [
        sprite("bedroom/wardrobe_closed.svg", ORDER_LOCKER),
        box(2.6, 4.2),
        {"type": "SortOrderScript"},
        {"type": "LockerObject",
         "arrayOfAreaUnderConsidration": ["WardrobeUpper#BoxCollider2D",
                                          "WardrobeMiddle#BoxCollider2D",
                                          "WardrobeLower#BoxCollider2D"],
         "isToHideAlsoWhenClosed": True,
         "openStateImage": "bedroom/wardrobe_open.svg",
         "closeStateImage": "bedroom/wardrobe_closed.svg",
         "openOffset": [0, 0], "openSize": [2.6, 4.2],
         "closeOffset": [0, 0], "closeSize": [2.6, 4.2],
         "openingSound": "audio/wardrobe_open.wav", "closingSound": "audio/wardrobe_close.wav"}],
        layer="TappableObject"))
    shelf_y = {"WardrobeUpper": 0.78, "WardrobeMiddle": -0.36, "WardrobeLower": -1.50}
    for name, sy in shelf_y.items():
        areas.append(area(name, (8.6, 0.06 + sy), (2.0, 0.8), [(-0.45, 0.2), (0.45, 0.2)],
                          "Wardrobe", offset=(0, 0.35)))

    objects.append(obj("BasketBack", (15.6, -1.76), [sprite("bedroom/basket_back.svg", ORDER_FURNITURE)]))
    objects.append(obj("BasketFront", (15.6, -1.76),
                       [sprite("bedroom/basket_front.svg", 22, "Default_Layer")]))
    areas.append(area("Basket", (15.6, -1.76), (1.5, 2.0), [(0, 0.05)], "BasketBack",
                      offset=(0, 0.55), tag="trash", isTouchedObjectReset=True,
                      arrayOfObjectPlacedSounds=["audio/trash.wav"]))

    objects.append(obj("Dispenser", (18.3, -1.16), [
        sprite("bedroom/toy_dispenser.svg", ORDER_FURNITURE),
        box(1.2, 1.9),
        {"type": "SortOrderScript"},
        {"type": "ObjectGenerator",
         "arrayOfObjectsHolding": ["DispenserYoyo", "DispenserDuck", "DispenserBlock"],
         "isObjectToHideAutoAtStart": True, "instantiationPoint": "Dispenser/Chute",
         "isGenerateInfinite": True, "isObjectPickWhenClick": True,
         "tappingSound": "audio/dispenser.wav"}],
        [obj("Chute", (0, -0.77))], layer="TappableObject"))

    objects.extend(areas)

    area_colliders = [a["name"] + "#BoxCollider2D" for a in areas]
    item_areas = hands + area_colliders

    # --- night light, jack-in-the-box, teddy ------------------------------------------
    objects.append(obj("NightLight", (-7.0, -0.50), [
        sprite("bedroom/nightlight_off.svg", 22),
        box(0.6, 0.8),
        {"type": "SortOrderScript"},
        {"type": "SwitcherObject", "isParticleSystemBased": True,
         "arrayOfParticleSystems": ["NightLight/Glow#ParticleSystem",
                                    "NightLight/Sparkles#ParticleSystem"],
         "tappingSound": "audio/nightlight_chime.wav", "loopingSound": "audio/nightlight_chime.wav"}], [
        obj("Glow", components=[{
            "type": "ParticleSystem", "sprite": "bedroom/nightlight_on.svg", "playOnAwake": False,
            "looping": True, "duration": 0.5, "emissionRate": 0, "burstCount": 1,
            "startLifetime": 0.55, "startSpeed": 0, "startSize": 0.6,
            "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 1], "spread": 0,
            "sortingOrder": 23}]),
        obj("Sparkles", (0, 0.25), [{
            "type": "ParticleSystem", "sprite": "bedroom/sparkle_star.svg", "playOnAwake": False,
            "looping": True, "duration": 2, "emissionRate": 6, "startLifetime": 1.6,
            "startSpeed": 0.7, "startSize": 0.22, "spread": 120, "gravity": [0, 0.1],
            "startColor": [1, 0.95, 0.6, 1], "endColor": [1, 0.85, 0.4, 0],
            "maxParticles": 40, "randomSeed": 7, "sortingOrder": 24}]),
    ], layer="TappableObject"))

    jack_y = -3.1
    objects.append(obj("JackInTheBox", (-2.6, jack_y), [
        sprite("bedroom/jack_closed.svg", world_order(jack_y), "Default_Layer"),
        box(0.9, 0.9),
        {"type": "SortOrderScript"},
        {"type": "AudioSource", "clip": "audio/jack_in_box.wav", "playOnAwake": False},
        {"type": "Animator", "controller": "anim/jack.controller.json"},
        {"type": "SingleAnimationScript", "animationClipToPlay": "anim/jack_pop.anim.json",
         "hammerParticle": "JackInTheBox/Confetti#ParticleSystem",
         "hammerSound": "audio/pop.wav", "numberSound": "audio/giggle.wav"}],
        [obj("Art"), obj("Confetti", (0, 0.9), [{
            "type": "ParticleSystem", "sprite": "bedroom/sparkle_star.svg", "playOnAwake": False,
            "duration": 0.3, "emissionRate": 0, "burstCount": 14, "startLifetime": 1.0,
            "startSpeed": 2.4, "startSize": 0.2, "spread": 110, "gravity": [0, -3],
            "startColor": [1, 0.8, 0.3, 1], "endColor": [1, 0.5, 0.6, 0], "randomSeed": 3,
            "sortingLayerName": "Default_Layer", "sortingOrder": world_order(jack_y) + 2}])],
        layer="TappableObject"))
    # The jack's picture is on the box object itself (the animator swaps it); "Art" only
    # carries the wobble, so move the sprite there.
    jack = objects[-1]
    jack["children"][0]["components"] = [jack["components"][0]]
    jack["components"] = jack["components"][1:]
    # Sprite curves act on the animator's own object: point them at "Art".
    clip_path = os.path.join(ROOT, "assets/anim/jack_pop.anim.json")
    clip = json.load(open(clip_path))
    clip["curves"][0]["path"] = "Art"
    write_json("assets/anim/jack_pop.anim.json", clip)

    # --- loose items ------------------------------------------------------------------
    items = []  # (path, object) of every loose item

    def find(path):
        parts = path.split("/")
        level = objects
        found = None
        for part in parts:
            found = next(o for o in level if o["name"] == part)
            level = found.setdefault("children", [])
        return found

    def place(o, parent_path):
        """Puts an object into the scene, under `parent_path` when given."""
        if parent_path:
            find(parent_path)["children"].append(o)
            items.append((parent_path + "/" + o["name"], o))
        else:
            objects.append(o)
            items.append((o["name"], o))

    def item(name, art, size, parent_point=None, pos=None, order=None, layer="Default",
             extra_children=None, **settings):
        comps = [sprite("bedroom/%s.svg" % art, order if order is not None else 0, layer),
                 box(size[0] * 0.9, size[1] * 0.9),
                 {"type": "SortOrderScript"},
                 dict({"type": "Interactable", "arrayOfAreasToCollideWith": item_areas,
                       "tappingSound": "audio/tap.wav", "arrayOfObjectPlacedSounds": PLACE_SOUNDS},
                      **settings)]
        o = obj(name, pos if pos is not None else (0, 0), comps, extra_children,
                layer="InteractableObject")
        place(o, parent_point)
        return o

    def on_point(area_name, idx, area_pos, points, size):
        px, py = points[idx]
        return (area_pos[0] + px, area_pos[1] + py)

    def shelf_item(name, art, size, area_name, idx, ref_order):
        # A point holds its item at the point itself.
        return item(name, art, size, parent_point="%s/P%d" % (area_name, idx + 1),
                    pos=(0, 0), order=ref_order + 1)

    shelf_item("BookBlue", "book_blue", (0.72, 0.86), "ShelfASpots", 0, ORDER_SHELF)
    shelf_item("Rocket", "rocket", (0.56, 0.96), "ShelfASpots", 1, ORDER_SHELF)
    shelf_item("Duck", "duck", (0.7, 0.64), "ShelfBSpots", 0, ORDER_SHELF)
    shelf_item("BookRed", "book_red", (0.72, 0.86), "ShelfBSpots", 2, ORDER_SHELF)
    shelf_item("Block", "block", (0.6, 0.6), "ToyChestLid", 0, ORDER_FURNITURE)
    shelf_item("Doll", "doll", (0.56, 0.96), "ToyChestLid", 1, ORDER_FURNITURE)
    shelf_item("AlarmClock", "alarm_clock", (0.64, 0.7), "NightstandTop", 0, ORDER_LOCKER - 1)
    shelf_item("CrayonBox", "crayon_box", (0.64, 0.76), "NightstandDrawer", 0, ORDER_LOCKER)
    shelf_item("Cup", "cup", (0.6, 0.6), "DeskTop", 2, ORDER_FURNITURE)
    # On the blanket (top at -0.93 in the world; an area without points keeps its items).
    item("Pillow", "pillow", (0.9, 0.6), parent_point="BedTop", pos=(-0.05, -0.38),
         order=ORDER_FURNITURE + 1)
    item("Bunny", "bunny", (0.6, 0.9), parent_point="BedTop", pos=(-1.05, -0.23),
         order=ORDER_FURNITURE + 2)
    teddy = item("Teddy", "teddy", (1.1, 1.3), parent_point="BedTop", pos=(1.05, -0.01),
                 order=ORDER_FURNITURE + 3, extra_children=[
                     obj("EyesOpen", (0, 0.23), [sprite("bedroom/teddy_eyes_open.svg",
                                                        ORDER_FURNITURE + 4)]),
                     obj("Eyelids", (0, 0.23), [
                         sprite("bedroom/teddy_eyelids.svg", ORDER_FURNITURE + 5),
                         {"type": "EyeScript", "minDelay": 2.0, "maxDelay": 4.5,
                          "IsSpriteRendererBased": True}])])
    # On the floor.
    for name, art, size, pos in (("Ball", "ball", (0.7, 0.7), (-4.6, -3.3)),
                                 ("ToyCar", "toy_car", (0.9, 0.6), (6.4, -3.6)),
                                 ("Train", "toy_train", (1.0, 0.6), (-13.6, -2.9))):
        item(name, art, size, pos=pos, order=world_order(pos[1]), layer="Default_Layer",
             isOnGround=True)
    # Handed out by the dispenser, one per tap, straight into the finger.
    chute = (18.3, -1.93)
    for name, art, size in (("DispenserYoyo", "yoyo", (0.5, 0.5)),
                            ("DispenserDuck", "duck", (0.7, 0.64)),
                            ("DispenserBlock", "block", (0.6, 0.6))):
        item(name, art, size, pos=chute, order=600, layer="Default_Layer")

    # --- garments in the wardrobe -----------------------------------------------------
    garments = []
    wardrobe_slots = [("WardrobeUpper", 1), ("WardrobeUpper", 2), ("WardrobeMiddle", 1),
                      ("WardrobeMiddle", 2), ("WardrobeLower", 1), ("WardrobeLower", 2)]
    kinds = [("dress", 1, "FemaleDress"), ("dress", 2, "FemaleDress"), ("dress", 3, "FemaleDress"),
             ("shirt", 1, "MaleDress"), ("shirt", 2, "MaleDress"), ("shirt", 3, "MaleDress")]
    wardrobe_areas = [n + "#BoxCollider2D" for n in shelf_y] + ["Basket#BoxCollider2D"]
    for (slot, point), (kind, index, tag) in zip(wardrobe_slots, kinds):
        name = "Garment%s%d" % (kind.capitalize(), index)
        garment = {
            "name": name, "tag": tag, "layer": "InteractableObject",
            "position": [0, 0, 0],
            "components": [
                sprite("bedroom/garment_%s%d.svg" % (kind, index), ORDER_LOCKER + 1),
                box(0.8, 0.4),
                {"type": "SortOrderScript"},
                {"type": "ClothAttacherObjects", "arrayOfAreasToCollideWith": wardrobe_areas,
                 "currentIndexHolding": index - 1, "targetObjectTag": "Character",
                 "tappingSound": "audio/tap.wav", "arrayOfObjectPlacedSounds": PLACE_SOUNDS,
                 "arrayOfFoldedTextures": ["bedroom/garment_%s%d.svg" % (kind, k)
                                           for k in range(1, 4)]}]}
        find("%s/P%d" % (slot, point))["children"].append(garment)
        garments.append("%s/P%d/%s" % (slot, point, name))

    # --- the balloon on its string ----------------------------------------------------
    # The balloon's object sits at the knot, turned upside down, with the picture turned
    # back: held in a hand (which turns it to -160 degrees) it floats above the hand,
    # leaning a little.
    anchor = (2.75, -0.26)
    knot = (2.4, 1.2)
    balloon = obj("Balloon", knot, [
        box(0.8, 1.0, 0, -0.5),
        {"type": "SortOrderScript"},
        {"type": "AttacherObjects", "arrayOfAreasToCollideWith": hands,
         "startingStaticPoint": "BalloonAnchor", "endingMovingPoint": "Balloon",
         "ThreadPrefab": "Templates/Thread", "threadColor": [0.45, 0.35, 0.3, 1],
         "threadWidth": 0.03, "minX": 0.4, "maxX": 7.2, "minY": -2.0, "maxY": 4.0,
         "tappingSound": "audio/balloon.wav", "arrayOfObjectPlacedSounds": ["audio/balloon.wav"]}],
        [obj("Picture", (0, -0.46), [sprite("bedroom/balloon.svg", ORDER_WALL_DECOR + 4)],
             rotation=180)], layer="InteractableObject", rotation=180)
    objects.append(obj("BalloonAnchor", anchor))
    objects.append(balloon)
    objects.append(obj("Templates", active=False, children=[
        obj("Thread", tag="Thread", components=[
            {"type": "LineRenderer", "startWidth": 0.03, "endWidth": 0.03,
             "sortingLayerName": "Default", "sortingOrder": ORDER_WALL_DECOR + 3},
            {"type": "ThreadRenderer", "arrayOfThreadPoints": ["Templates/Thread/Start",
                                                               "Templates/Thread/End"]}],
            children=[obj("Start"), obj("End")])]))

    item_paths = [path for path, _ in items]
    objects.append(obj("SortOrderManager", components=[
        {"type": "SortOrderManager", "arrayOfInteractableObjects":
         item_paths + character_paths}]))

    tappables = ["Curtains", "Picture1", "Picture2", "Picture3", "Clock", "Lamp", "Mobile",
                 "Door", "Dispenser", "NightLight", "JackInTheBox"]
    camera = obj("Main Camera", None, [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": [0.98, 0.93, 0.84, 1]},
        {"type": "MainScript", "bgTransform": "Background"},
        {"type": "CameraController"},
        {"type": "EnableDisableItems", "tapObject": tappables,
         "dragObject": item_paths + garments + ["Balloon"],
         "characterObject": character_paths, "lockers": ["Wardrobe", "Nightstand"],
         "buttons": ["Canvas/CharacterButton"]}], [
        obj("CharacterBar", None, [
            {"type": "SpriteRenderer", "sprite": "ui/bar_bg.svg",
             "sortingLayerName": "Character_Layer", "sortingOrder": 0},
            {"type": "CharacterBarController", "isScrollingOff": True,
             "arrayOfStandingPoints": ["%s/Spot%d" % (bar_path, i + 1) for i in range(4)],
             "CharacterScalingUpFactor": 0.55, "CharacterScalingDownFactor": 0.1,
             "characterPanelTransform": "Canvas/CharacterButton",
             "ButtonYPositionWithHiddenPanel": 24,
             "ButtonYPositionWithShowingPanel": 24 + 1.8 * 108}], bar_children),
    ], tag="MainCamera")
    camera["position"] = [-3.6, 0, -10]  # the bed, the window and the desk in view
    camera["children"][0]["position"] = [0, -5.9, 10]
    objects.insert(0, camera)

    objects.append(obj("Canvas", components=[
        {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortingLayerName": "PopUp_Layer"}], children=[
        obj("CharacterButton", components=[
            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
             "pivot": [1, 0], "anchoredPosition": [-24, 24], "sizeDelta": [150, 150]},
            {"type": "Image", "sprite": "ui/bag_button.svg"},
            {"type": "Button", "targetGraphic": "Canvas/CharacterButton#Image"}])]))

    scene = {"scene": "1_Bed Chamber",
             "comment": "Generated by tools/scenes/make_bedroom.py; edit that script, not this file.",
             "objects": objects}
    write_json("scenes/1_Bed Chamber.scene.json", scene)


if __name__ == "__main__":
    build()
