#!/usr/bin/env python3
"""Writes the washroom game "Basement Mini Game" (scene 8) and its animations.

A dirty, broken basement washroom put right in four stages: cleaning (mop the puddles, brush
the cobwebs, soap the sponge and scrub the dirt), the repair of the heater in a close-up
pop-up, tidying the loose things onto the shelf and into the basket, and the little game in
the game pop-up, opened from the toy console on the washing machine.

World layout (camera size 5, the room 22 x 10 units): whatever is touched stays within
x -6.5..6.5 (the 4:3 tablet's view) and clear of the corner buttons (x beyond +-5 above
y 3.35). The repair pop-up is a close-up whose window is x -5.5..5.5, y -4.3..4.0; its frame
hides the pieces that wait outside it until their step (see tools/art/draw_washroom.py).

The game pop-up is the platform game's scene-kit piece (tools/scenes/platform_game.py), a
PopUpGame the washroom opens and waits for. Run from the repository root:

    python3 tools/scenes/make_washroom.py
"""
from kit import box, write_clip, write_controller, curve, keys  # noqa: F401
from minigame_scene import (demo_hand, call, camera, canvas, confetti, obj, r, services, settings_button,
                            shell_overlay, sparkles, sprite, ui_button, ui_image, ui_text,
                            write_json, SHELL_CANVAS)
from platform_game import platform_game

SCENE = "Basement Mini Game"
GAME = "Washroom#WashroomScript"
A = "washroom/"
PPU = 108  # reference pixels per world unit on the 1080-high canvas

ROOM, POP = "Default", "PopUp_Layer"


def write_animations():
    wiggle = write_clip("washroom_tool_wiggle", 2.4, [curve("Picture", "rotation", keys(
        (0, 0), (1.6, 0), (1.75, 7), (1.95, -7), (2.15, 4), (2.4, 0)))], loop=True)
    pulse = write_clip("washroom_item_pulse", 1.6, [curve("Picture", "scale", keys(
        (0, [1, 1]), (0.8, [1.1, 1.1]), (1.6, [1, 1])))], loop=True)
    hint = write_clip("washroom_hint_pulse", 1.0, [curve("", "scale", keys(
        (0, [0.9, 0.9]), (0.5, [1.08, 1.08]), (1.0, [0.9, 0.9])))], loop=True)
    return (write_controller("washroom_tool", [("Wiggle", wiggle)], "Wiggle"),
            write_controller("washroom_item", [("Pulse", pulse)], "Pulse"),
            write_controller("washroom_hint", [("Pulse", hint)], "Pulse"))


TOOL, ITEM, HINT = write_animations()


def pic(art, order, layer=ROOM, **extra):
    return obj("Picture", components=[sprite(A + art, order, layer, **extra)])


def hint(name, pos, size=1.4, layer="Default_Layer", order=40):
    s = r(size / 1.4)
    return obj(name, pos, [sprite(A + "hint.svg", order, layer),
                           {"type": "Animator", "controller": HINT}], active=False,
               scale=[s, s, 1])


def attention(enabled):
    return {"type": "Animator", "controller": ITEM, "enabled": enabled}


# --- the room -----------------------------------------------------------------------------

PUDDLES = [("Puddle1", (-3.0, -3.7), "puddle1.svg"), ("Puddle2", (-0.3, -4.3), "puddle2.svg"),
           ("Puddle3", (2.6, -3.8), "puddle3.svg")]
WEBS = [("Web1", (-4.2, 3.9), "web_left.svg"), ("Web2", (4.1, 3.95), "web_right.svg")]
DIRTS = [("Dirt1", (-1.4, 0.5), "dirt1.svg"), ("Dirt2", (1.3, 0.3), "dirt2.svg"),
         ("Dirt3", (-2.9, 2.3), "dirt3.svg")]
# Loose things on the floor: (name, position, art, width, height).
THINGS = [("Duck", (-1.8, -2.5), "duck.svg", 1.0, 0.9),
          ("Towel", (5.2, -4.3), "towel.svg", 1.1, 0.8),
          ("Shampoo", (-4.6, -3.4), "shampoo.svg", 0.8, 1.1),
          ("Cup", (1.7, -3.0), "cup.svg", 0.84, 1.1),
          ("Boat", (-1.9, -4.3), "boat.svg", 1.1, 0.9)]
SHELF = (-5.0, 1.9)
BASKET = (4.6, -2.9)
ASIDE = [9.7, -2.3, 0]  # the bucket in the far right corner, where finished tools go


def dirt_group(root, items, size, collider_on=True):
    children = []
    for name, pos, art in items:
        c = box(*size)
        if not collider_on:
            c["enabled"] = False  # the dirt cannot be touched before the sponge is soaped
        children.append(obj(name, pos, [sprite(A + art, 6), c]))
    return obj(root, children=children)


def room():
    out = []
    out.append(obj("Room", children=[
        obj("Background", components=[sprite(A + "bg.svg", 0)]),
        obj("Grime", components=[sprite(A + "grime.svg", 2)]),
        obj("Mirror", (-2.9, 2.6), [sprite(A + "mirror.svg", 3)]),
        obj("Sink", (-3.0, -0.3), [sprite(A + "sink.svg", 4)]),
        obj("Washer", (0.2, -2.2), [sprite(A + "washer.svg", 4)]),
        obj("Shelf", SHELF, [sprite(A + "shelf.svg", 3), box(2.5, 1.3, 0, 0.5)], children=[
            obj("P1", (-0.8, 0.55)), obj("P2", (0, 0.55)), obj("P3", (0.8, 0.55))]),
        obj("Basket", BASKET, [sprite(A + "basket.svg", 4), box(1.9, 1.6)], children=[
            obj("P1", (-0.45, 0.35)), obj("P2", (0.45, 0.35))]),
        obj("Heater", (3.0, 2.0), [sprite(A + "heater.svg", 4), box(2.0, 2.8, 0, 0.2)],
            children=[
                obj("LightOff", (0.25, -0.15), [sprite(A + "light_off.svg", 6)]),
                obj("LightOn", (0.25, -0.15), [sprite(A + "light_on.svg", 6)], active=False),
                obj("Warning", (0, 0.75), [sprite(A + "warning.svg", 6)]),
            ]),
        obj("Leak", (3.0, -1.4), [sprite(A + "leak.svg", 5)]),
        obj("Drip", (3.0, 0.3), [{
            "type": "ParticleSystem", "sprite": A + "drop.svg", "playOnAwake": True,
            "looping": True, "duration": 1, "emissionRate": 1.2, "burstCount": 0,
            "startLifetime": 1.1, "startSpeed": 0.2, "startSize": 0.22, "spread": 5,
            "gravity": [0, -2.5], "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0.6],
            "randomSeed": 21, "maxParticles": 8, "sortingOrder": 7}]),
        obj("Console", (0.2, -0.75), [sprite(A + "console.svg", 6), box(1.2, 0.9)]),
    ]))
    out.append(dirt_group("Puddles", PUDDLES, (1.8, 0.75)))
    out.append(dirt_group("Webs", WEBS, (1.6, 1.4)))
    out.append(dirt_group("Dirt", DIRTS, (1.1, 0.9), collider_on=False))

    tools = [
        obj("mop", (-5.9, -2.6), [box(1.1, 3.2), {"type": "Animator", "controller": TOOL}],
            children=[pic("mop.svg", 10, "Default_Layer"),
                      obj("mopCollider", (0, -1.25), [box(1.1, 0.6)])]),
        obj("brush", (6.1, -1.3), [box(1.0, 2.7), {"type": "Animator", "controller": TOOL}],
            children=[pic("brush.svg", 10, "Default_Layer"),
                      obj("brushCollider", (0, 1.1), [box(0.9, 0.5)])]),
        obj("sponge", (-3.75, 1.35), [box(1.0, 0.8), {"type": "Animator", "controller": TOOL}],
            children=[pic("sponge.svg", 10, "Default_Layer")]),
        obj("SoapBottle", (-2.15, 1.57), [sprite(A + "soap_bottle.svg", 9, "Default_Layer"),
                                          box(0.8, 1.1)]),
    ]
    out.append(obj("Tools", children=tools))
    things = [obj(name, pos, [box(max(w, 0.8), max(h, 0.8)), attention(False)],
                  children=[pic(art, 8, "Default_Layer")])
              for name, pos, art, w, h in THINGS]
    out.append(obj("Things", children=things))

    hints = [hint("Puddle%d" % (i + 1), p, 2.0) for i, (_, p, _) in enumerate(PUDDLES)]
    hints += [hint("Web%d" % (i + 1), p, 1.8) for i, (_, p, _) in enumerate(WEBS)]
    hints += [hint("Dirt%d" % (i + 1), p, 1.4) for i, (_, p, _) in enumerate(DIRTS)]
    hints += [hint("Soap", (-2.15, 1.57), 1.3), hint("Heater", (3.0, 2.1), 2.6),
              hint("Console", (0.2, -0.75), 1.5),
              hint("Shelf", (SHELF[0], SHELF[1] + 0.4), 2.6),
              hint("Basket", BASKET, 2.2)]
    out.append(obj("Hints", children=hints))
    out.append(sparkles("CompletePS", (0, 0), 31, order=60))
    out.append(confetti("EndPS", (0, 2), 32, order=61))
    out.append(confetti("LevelEndPS", (0, 1), 33, order=62, count=120))
    out.append(obj("SoapPS", (-1.8, 1.9), [{
        "type": "ParticleSystem", "sprite": A + "bubble.svg", "playOnAwake": False,
        "looping": True, "duration": 1, "emissionRate": 14, "burstCount": 4,
        "startLifetime": 1.2, "startSpeed": 1.2, "startSize": 0.22, "spread": 70,
        "gravity": [0, 0.6], "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0],
        "randomSeed": 34, "maxParticles": 40, "sortingLayerName": "Default_Layer",
        "sortingOrder": 30}]))
    for ps in out[-4:-1]:
        ps["components"][0]["sortingLayerName"] = "Default_Layer"
    return out


# --- the repair pop-up --------------------------------------------------------------------

RP = "RepairPopUp"
VALVES = [("Valve1", (-4.3, 1.7)), ("Valve2", (-1.6, 1.7))]
SOCKETS = [("Socket1", (-3.0, -0.7)), ("Socket2", (-1.8, -0.7))]
WIRE_START = [[-3.0, -2.5, 0], [-1.8, -2.5, 0]]
JOINT = (1.0, 0.9)
CABLE = (4.3, -0.7)
CABLE_SOCKET = (4.3, 1.6)
VOLTMETER = (-0.2, -2.8)


def repair_pop_up():
    pieces = [
        obj("Background", (0, -0.15), [sprite(A + "closeup_bg.svg", 1, POP)]),
        obj("Frame", components=[sprite(A + "closeup_frame.svg", 8, POP)]),
        obj("WaterPS", JOINT, [{
            "type": "ParticleSystem", "sprite": A + "drop.svg", "playOnAwake": True,
            "looping": True, "duration": 1, "emissionRate": 40, "burstCount": 0,
            "startLifetime": 0.8, "startSpeed": 3.4, "startSize": 0.34, "spread": 140,
            "gravity": [0, -7], "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0.3],
            "randomSeed": 41, "maxParticles": 40, "sortingLayerName": POP, "sortingOrder": 6}]),
    ]
    for name, pos in VALVES:
        pieces.append(obj(name, pos, [sprite(A + "valve.svg", 5, POP), box(1.1, 1.1)]))
    broken_box = box(0.9, 1.1)
    broken_box["enabled"] = False
    pieces += [
        obj("BrokenJoint", JOINT, [sprite(A + "joint_broken.svg", 5, POP), broken_box]),
        obj("NewJointArea", JOINT, [box(0.6, 0.6)]),
        obj("new joint", (7.0, -2.0), [box(0.9, 1.1), attention(False)],
            children=[pic("joint_new.svg", 5, POP)]),
        obj("LeftWire", (CABLE[0], CABLE[1] - 1.35), [sprite(A + "cable_loose.svg", 4, POP)]),
        obj("ConnectedWire", (CABLE_SOCKET[0], CABLE_SOCKET[1] - 0.65),
            [sprite(A + "cable_connected.svg", 4, POP)], active=False),
        obj("wire", CABLE, [box(0.9, 1.4), attention(False)],
            children=[pic("plug.svg", 5, POP), obj("Tip", (0, 0.55), [box(0.5, 0.3)])]),
        obj("WireJoint", CABLE_SOCKET, [box(0.5, 0.4)]),
    ]
    for name, pos in SOCKETS:
        pieces.append(obj(name, pos, [box(0.6, 0.45)]))
    for i, colour in enumerate(("red", "blue")):
        pieces.append(obj("TWire%d" % (i + 1), (WIRE_START[i][0], -6.3),
                          [box(0.9, 2.0), attention(False)], tag="transWire",
                          children=[pic("wire_%s.svg" % colour, 5, POP),
                                    obj("Plug", (0, 0.75), [box(0.46, 0.4)])]))
    hints = [hint("Valve%d" % (i + 1), p, 1.5, POP, 9) for i, (_, p) in enumerate(VALVES)]
    hints += [hint("BrokenJoint", JOINT, 1.5, POP, 9), hint("JointArea", JOINT, 1.5, POP, 9),
              hint("CableSocket", CABLE_SOCKET, 1.2, POP, 9)]
    hints += [hint("Socket%d" % (i + 1), p, 1.0, POP, 9) for i, (_, p) in enumerate(SOCKETS)]
    pieces.append(obj("Hints", children=hints))
    return obj(RP, children=pieces, active=False)


def repair_settings():
    h = RP + "/Hints/"
    return {
        "repairPopUp": RP, "numText": "Canvas/NumText",
        "valve": [RP + "/" + n for n, _ in VALVES], "valveR": [RP + "/" + n for n, _ in VALVES],
        "valveIndicators": [h + n for n, _ in VALVES],
        "valveIndicatorsR": [h + n for n, _ in VALVES],
        "valveSound": "audio/valve_turn.wav", "waterPS": RP + "/WaterPS#ParticleSystem",
        "brokenJoint": RP + "/BrokenJoint", "newJoint": RP + "/new joint",
        "newJointArea": RP + "/NewJointArea",
        "repairingIndicators": [h + "BrokenJoint", h + "JointArea", h + "CableSocket"],
        "wire": RP + "/wire", "wireCollider": RP + "/wire/Tip", "wireJoint": RP + "/WireJoint",
        "leftWire": RP + "/LeftWire", "connectedWire": RP + "/ConnectedWire",
        "minY": CABLE[1], "maxY": r(CABLE_SOCKET[1] - 0.45),
        "transmitterWire": [RP + "/TWire1", RP + "/TWire2"],
        "transmitterWireR": [RP + "/TWire1", RP + "/TWire2"],
        "transmitterWireCollider": [RP + "/TWire1/Plug", RP + "/TWire2/Plug"],
        "wireArea": [RP + "/" + n for n, _ in SOCKETS],
        "wireIndicators": [h + n for n, _ in SOCKETS],
        "transMinX": -4.6, "transMaxX": 0.0, "transMinY": -3.3, "transMaxY": 0.2,
        "maxVoltage": 220, "differenceToAdd": 20, "delayTime": 0.12,
        "jointOutY": -2.0, "jointOutX": 6.0, "newJointStart": [3.075, -2.0, 0],
        "transmitterWireStart": WIRE_START,
        # Plugged wires stay in their sockets: the heater is powered.
        "transmitterWireRestY": r(SOCKETS[0][1][1] - 0.8),
        "voltagePSPosition": [VOLTMETER[0], VOLTMETER[1], 0],
    }


# --- the game pop-up: the platform game's scene-kit piece ----------------------------------

GP = "GamePopUp"


def game_pop_up():
    return platform_game(GP, canvas_order=8)  # above the room's UI, below the pause panel


# --- the UI and the whole scene -----------------------------------------------------------

def ui():
    vx, vy = VOLTMETER
    return canvas([
        ui_button("BackButton", "ui/back_button.svg", (130, 130),
                  [call("Canvas#ReturnToScene", "GoBack")], pos=(30, -30), anchor=(0, 1),
                  pivot=(0, 1), extra=[{"type": "ButtonSound"}]),
        settings_button(),
        ui_text("NumText", "0", (170, 76), (r(vx * PPU), r(vy * PPU)), font_size=60,
                color=[0.55, 0.95, 0.6, 1], active=False),
        obj("LevelComplete", components=[{"type": "RectTransform", "sizeDelta": [1000, 600]}],
            children=[
                ui_image("Ribbon", "ui/ribbon.svg", (1000, 127), (0, 150),
                         children=[ui_text("Caption", "washroom.clean", (840, 110), (0, 6),
                                           font_size=80, color=[0.48, 0.18, 0.27, 1])]),
                ui_button("PlayAgain", "ui/minigame_replay.svg", (250, 250),
                          [call(GAME, "PlayAgain")], pos=(-170, -110),
                          extra=[{"type": "ButtonSound"}])], active=False),
        ui_button("HomeButton", "ui/minigame_home.svg", (250, 250),
                  [call("Canvas#ReturnToScene", "GoBack")], pos=(170, -110), active=False,
                  extra=[{"type": "ButtonSound"}]),
    ], order=5)  # below the shell's pause panel


def first_moves():
    """What the hand shows at each stage, the stage now open first: the germ game's and the
    repair's and tidying's next step (the games name them), the console and the heater (their
    hints show while they wait), a puddle, a web or a soaped spot not clean yet (its collider
    goes off when it is), else the sponge onto the soap."""
    moves = [(GP, GP, GP), ("Washroom", "Washroom", "Washroom"),
             ("Hints/Console", "Room/Console", "Room/Console"),
             ("Hints/Heater", "Room/Heater", "Room/Heater")]
    moves += [("Puddles/" + n, "Tools/mop", "Puddles/" + n) for n, _, _ in PUDDLES]
    moves += [("Webs/" + n, "Tools/brush", "Webs/" + n) for n, _, _ in WEBS]
    moves += [("Dirt/" + n, "Tools/sponge", "Dirt/" + n) for n, _, _ in DIRTS]
    # Floor and webs done, the dirt not soaped yet (its colliders still off): the sponge onto
    # the soap, while the room is still grimy.
    moves += [("Room/Grime", "Tools/sponge", "Tools/SoapBottle")]
    return moves


def washroom_settings():
    h = "Hints/"
    s = {
        "type": "WashroomScript",
        "mop": "Tools/mop", "brush": "Tools/brush", "sponge": "Tools/sponge",
        "mopCollider": "Tools/mop/mopCollider", "brushCollider": "Tools/brush/brushCollider",
        "soapBottle": "Tools/SoapBottle", "squeezeSound": "audio/soap_squeeze.wav",
        "soapPS": "SoapPS#ParticleSystem",
        "puddles": ["Puddles/" + n for n, _, _ in PUDDLES],
        "webs": ["Webs/" + n for n, _, _ in WEBS],
        "dirts": ["Dirt/" + n for n, _, _ in DIRTS],
        "puddleIndicators": [h + n for n, _, _ in PUDDLES],
        "webIndicators": [h + n for n, _, _ in WEBS],
        "dirtIndicators": [h + n for n, _, _ in DIRTS],
        "soapBottleIndicator": h + "Soap", "NumberOfCleaningTask": 3,
        "objectsToPlace": ["Things/" + t[0] for t in THINGS],
        "areaToPlaceObjects": ["Room/Shelf", "Room/Basket"],
        "placingIndicators": [h + "Shelf", h + "Basket"],
        "toRepairObject": "Room/Heater", "repairObjectIndicator": h + "Heater",
        "minigameObject": "Room/Console", "minigameObjectIndicator": h + "Console",
        "minigamePopUp": GP,
        "completeSound": "audio/clean_sparkle.wav", "endSound": "audio/fanfare.wav",
        "completePS": "CompletePS#ParticleSystem", "endPS": "EndPS#ParticleSystem",
        "levelEndPS": "LevelEndPS#ParticleSystem",
        "button": "Canvas/LevelComplete", "homeButton": "Canvas/HomeButton",
        "tasks": ["Clean the washroom", "Mend the heater", "Tidy up", "Play the germ game"],
        "mopSound": "audio/mop_swish.wav", "brushSound": "audio/brush_scrub.wav",
        "spongeSound": "audio/sponge_squeak.wav",
        "hideWhenCleaned": ["Room/Grime"],
        "hideWhenRepaired": ["Room/Leak", "Room/Drip", "Room/Heater/LightOff",
                             "Room/Heater/Warning"],
        "showWhenRepaired": ["Room/Heater/LightOn"],
        "hideWhileGameOpen": ["Canvas/BackButton"],  # the game's lives are there
        "asidePosition": ASIDE,
    }
    s.update(repair_settings())
    return s


def build():
    objects = [camera([], color=(0.93, 0.9, 0.84, 1))]
    objects += services()
    # The shell's start-up (sound switches, multi-touch on) before the washroom's own start,
    # which wants a single finger.
    # The back key: the germ game, while open, is left as its home button leaves it; then home
    # once the washroom is done.
    objects += shell_overlay([(GP, GP + "/Canvas/KeyExit"), ("Canvas/HomeButton", None)])
    objects.append(demo_hand(first_moves()))
    objects.append(obj("Washroom", components=[washroom_settings()]))
    objects += room()
    objects.append(repair_pop_up())
    objects.append(game_pop_up())
    cv = ui()
    cv["components"].append({"type": "ReturnToScene"})
    objects.append(cv)
    write_json("scenes/%s.scene.json" % SCENE, {
        "scene": SCENE,
        "comment": "Generated by tools/scenes/make_washroom.py; edit that script, not this file.",
        "objects": objects})


if __name__ == "__main__":
    assert SHELL_CANVAS
    build()
