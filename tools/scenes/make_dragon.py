#!/usr/bin/env python3
"""Writes the dragon minigame "Dragon Mini Game" and the dragon's animations.

A little green dragon sits on a meadow on the right, facing the basket of food on the left;
its thought bubble floats above the basket. World layout (camera size 5, 4:3 shows x -6.67 to
6.67): dragon's feet at (3.0, -4.0), basket at (-3.4, -3.6) with four foods at y -3.05, the
bubble at (-2.3, 2.4). The rules of the game are in docs/dragon-game.md. Run from the
repository root:

    python3 tools/scenes/make_dragon.py
"""
import math

import minigame_scene
from minigame_scene import (call, camera, canvas, obj, pop_up, r, services, sprite, ui_button,
                            ui_text, write_json)

SCENE = "Dragon Mini Game"
GAME = "Main Camera#DragonGameScript"
ART = "dragon/"

# The kinds of food: (name, picture, colour, shape, the colour of its crumbs, from its
# picture). Fruit and vegetables differ by colour, the cookies (all one golden colour) by shape.
COOKIE = "#E8B46A"
KINDS = [("apple", "food_apple", "red", "", "#E8504A"),
         ("banana", "food_banana", "yellow", "", "#F7D038"),
         ("pear", "food_pear", "green", "", "#7CC850"),
         ("blueberries", "food_blueberries", "blue", "", "#4E9BE8"),
         ("carrot", "food_carrot", "orange", "", "#F59A36"),
         ("grapes", "food_grapes", "purple", "", "#A872D6"),
         ("round cookie", "cookie_circle", "", "circle", COOKIE),
         ("square cookie", "cookie_square", "", "square", COOKIE),
         ("triangle cookie", "cookie_triangle", "", "triangle", COOKIE),
         ("star cookie", "cookie_star", "", "star", COOKIE),
         ("heart cookie", "cookie_heart", "", "heart", COOKIE)]
COLOURS = ["red", "yellow", "green", "blue", "orange", "purple"]
SHAPES = ["circle", "square", "triangle", "star", "heart"]

DRAGON_FEET = (3.0, -4.0)
REST = (0, 1.5)          # the flight root's place (the body's centre) above the feet
HEAD = (-1.05, 1.55)     # the head, from the body's centre
BASKET = (-3.4, -3.6)
SLOTS = [-1.8, -0.6, 0.6, 1.8]
SLOT_Y = 0.55
FOOD_BOX = 1.1           # the foods' touch box, world units
BUBBLE = (-2.3, 2.4)

# Draw orders (all on "Default"): meadow, dragon, basket back, foods, basket front, bubble.
O_BG, O_WING, O_BODY, O_HEAD, O_FACE, O_MOUTHFUL = 0, 9, 10, 12, 13, 15
O_BASKET_BACK, O_FOOD, O_BASKET_FRONT = 20, 21, 30
O_BUBBLE, O_BUBBLE_ART, O_SPARKS = 40, 41, 45


def key(t, v):
    return {"t": r(t), "v": v}


def clip(name, length, curves, loop=False):
    write_json("assets/anim/%s.anim.json" % name, {"length": length, "loop": loop,
                                                    "curves": curves})
    return "anim/%s.anim.json" % name


def face(eyes, mouth, t=0):
    return [{"path": "Head/Eyes", "property": "sprite", "keys": [key(t, ART + eyes + ".svg")]},
            {"path": "Head/Mouth", "property": "sprite", "keys": [key(t, ART + mouth + ".svg")]}]


def write_animations():
    rest = list(REST)
    idle = clip("dragon_idle", 2.0, [
        {"path": "", "property": "position",
         "keys": [key(0, rest), key(1.0, [REST[0], REST[1] + 0.08]), key(2.0, rest)]},
        {"path": "", "property": "rotation", "keys": [key(0, 0)]},
        {"path": "", "property": "scale", "keys": [key(0, [1, 1])]},
        {"path": "Head", "property": "rotation", "keys": [key(0, 0)]},
        {"path": "Head", "property": "scale", "keys": [key(0, [1, 1])]},
        {"path": "Wing", "property": "rotation",
         "keys": [key(0, 0), key(1.0, 10), key(2.0, 0)]}] + face("eyes_open", "mouth_open"),
        loop=True)
    # Munch: the mouth closes and chews three times, the head squashes with each bite.
    chew = []
    for i in range(3):
        chew += [key(i * 0.28, ART + "mouth_chew.svg"), key(i * 0.28 + 0.14, ART + "mouth_smile.svg")]
    munch = clip("dragon_munch", 0.9, [
        {"path": "Head/Mouth", "property": "sprite", "keys": chew},
        {"path": "Head/Eyes", "property": "sprite", "keys": [key(0, ART + "eyes_happy.svg")]},
        {"path": "Head", "property": "scale",
         "keys": [key(i * 0.14, [1.06, 0.94] if i % 2 == 0 else [1, 1]) for i in range(7)]}])
    # Shake: "no, not that one": the mouth shut, the head turning left and right.
    shake = clip("dragon_shake", 0.9, [
        {"path": "Head", "property": "rotation",
         "keys": [key(0, 0), key(0.15, 14), key(0.3, -14), key(0.45, 12), key(0.6, -10),
                  key(0.75, 5), key(0.9, 0)]}] + face("eyes_open", "mouth_chew"))
    # Happy: a hop with a wide smile and a flap of the wing.
    happy = clip("dragon_happy", 1.0, [
        {"path": "", "property": "position",
         "keys": [key(0, rest), key(0.25, [REST[0], REST[1] + 0.5]), key(0.5, rest),
                  key(0.7, [REST[0], REST[1] + 0.25]), key(0.9, rest)]},
        {"path": "Wing", "property": "rotation",
         "keys": [key(0, 0), key(0.2, 25), key(0.4, -5), key(0.6, 25), key(0.8, 0)]}] +
        face("eyes_happy", "mouth_smile"))
    # Loop: up and round a loop-the-loop (turning over once), a little smaller as it flies.
    centre, radius = (REST[0] - 0.8, REST[1] + 1.6), 1.2
    path_keys, turn_keys = [key(0, rest)], [key(0, 0)]
    steps = 12
    for i in range(steps + 1):
        u = i / steps
        a = math.radians(-90 - 360 * u)
        t = 0.3 + 1.8 * u
        path_keys.append(key(t, [r(centre[0] + radius * math.cos(a)),
                                 r(centre[1] + radius * math.sin(a))]))
        turn_keys.append(key(t, r(-360 * u)))
    path_keys.append(key(2.4, rest))
    turn_keys.append(key(2.4, -360))
    flap = [key(i * 0.15, 30 if i % 2 else -10) for i in range(17)]
    loop = clip("dragon_loop", 2.4, [
        {"path": "", "property": "position", "keys": path_keys},
        {"path": "", "property": "rotation", "keys": turn_keys},
        {"path": "", "property": "scale",
         "keys": [key(0, [1, 1]), key(0.4, [0.8, 0.8]), key(2.0, [0.8, 0.8]), key(2.4, [1, 1])]},
        {"path": "Wing", "property": "rotation", "keys": flap}] + face("eyes_happy", "mouth_smile"))
    back = [{"to": "Idle", "exitTime": 1}]
    states = [("Idle", idle), ("Munch", munch), ("Shake", shake), ("Happy", happy), ("Loop", loop)]
    write_json("assets/anim/dragon.controller.json", {
        "states": [{"name": n, "clip": c} for n, c in states],
        "defaultState": "Idle",
        "transitions": [dict({"from": n}, **b) for n, _ in states[1:] for b in back]})
    return "anim/dragon.controller.json"


def spark_emitter(name, colour, seed, turn):
    return obj(name, (-0.95, -0.25), [{
        "type": "ParticleSystem", "sprite": ART + "spark.svg", "playOnAwake": False,
        "duration": 0.8, "emissionRate": 40, "burstCount": 30, "startLifetime": 1.8,
        "startSpeed": 4.0, "startSize": 0.45, "spread": 80, "gravity": [0, 0.6],
        "startColor": colour, "endColor": colour[:3] + [0], "randomSeed": seed,
        "maxParticles": 200, "sortingOrder": O_SPARKS}], rotation=turn)


def dragon(controller):
    head = obj("Head", HEAD, [sprite(ART + "head.svg", O_HEAD)], [
        obj("Eyes", (0.25, 0.25), [sprite(ART + "eyes_open.svg", O_FACE)]),
        obj("Mouth", (-0.55, -0.45), [sprite(ART + "mouth_open.svg", O_FACE)]),
        # The mouth takes the wanted food: the whole head is the target, for small fingers.
        obj("MouthArea", (-0.2, -0.1), [
            {"type": "BoxCollider2D", "size": [2.4, 2.2], "isTrigger": True},
            {"type": "PlacingObjectData", "isManualMode": True,
             "sortingOrderOfPlacingObject": O_MOUTHFUL, "sortingLayerNameOfPlacingObject": "Default",
             "arrayOfPoints": ["Dragon/Flight/Head/MouthArea/P1"]}],
            [obj("P1", (-0.35, -0.35))]),
        spark_emitter("SparksPink", [1, 0.55, 0.75, 1], 21, 70),
        spark_emitter("SparksYellow", [1, 0.9, 0.35, 1], 22, 85),
        spark_emitter("SparksBlue", [0.45, 0.8, 1, 1], 23, 100),
        obj("Crumbs", (-0.55, -0.6), [{
            "type": "ParticleSystem", "sprite": ART + "crumb.svg", "playOnAwake": False,
            "duration": 0.3, "emissionRate": 0, "burstCount": 8, "startLifetime": 0.8,
            "startSpeed": 1.6, "startSize": 0.14, "spread": 120, "gravity": [0, -6],
            "startColor": COOKIE, "endColor": COOKIE + "00", "randomSeed": 24,
            "maxParticles": 40, "sortingOrder": O_SPARKS}], rotation=60),
    ])
    flight = obj("Flight", REST, [
        {"type": "Animator", "controller": controller}], [
        obj("Wing", (0.75, 0.7), [sprite(ART + "wing.svg", O_WING)]),
        obj("Body", components=[sprite(ART + "body.svg", O_BODY)]),
        head])
    # The shadow stays on the ground while the dragon flies its loop.
    shadow = obj("Shadow", (0, 0.12), [sprite(ART + "shadow.svg", O_WING - 1)])
    return obj("Dragon", DRAGON_FEET, children=[shadow, flight])


def basket():
    foods = []
    for i, x in enumerate(SLOTS):
        kind = i  # the first wish restocks the basket; this is only how it looks at first
        foods.append(obj("Slot%d" % (i + 1), (x, SLOT_Y), children=[
            obj("Food", components=[
                sprite(ART + KINDS[kind][1] + ".svg", O_FOOD),
                {"type": "BoxCollider2D", "size": [FOOD_BOX, FOOD_BOX], "isTrigger": True},
                {"type": "SortOrderScript"},
                {"type": "DragonFood", "game": "Main Camera",
                 "isAllowToDrag": False, "isCheckDownwards": False,
                 "tappingSound": "audio/tap.wav"}], layer="InteractableObject")]))
    return obj("Basket", BASKET, children=[
        obj("Back", (0, 0.55), [sprite(ART + "basket_back.svg", O_BASKET_BACK)])] + foods + [
        obj("Front", (0, 0), [sprite(ART + "basket_front.svg", O_BASKET_FRONT)])])


def bubble():
    dots = [obj("Dot%d" % (i + 1), (r((i - 2) * 0.55), -0.95),
                [sprite(ART + "dot_empty.svg", O_BUBBLE_ART)], active=False) for i in range(5)]
    return obj("Bubble", BUBBLE, [sprite(ART + "bubble.svg", O_BUBBLE)], [
        # The trail of puffs points at the head, clear of it however big the dragon grows.
        obj("PuffBig", (2.25, -1.5), [sprite(ART + "bubble_puff.svg", O_BUBBLE)], scale=0.85),
        obj("PuffSmall", (2.55, -1.9), [sprite(ART + "bubble_puff.svg", O_BUBBLE)], scale=0.5),
        obj("Picture", (0, 0.2), [sprite(ART + "colour_red.svg", O_BUBBLE_ART)]),
        obj("Number", (-1.0, 0.25), [sprite(ART + "number_3.svg", O_BUBBLE_ART)], active=False,
            scale=0.8)] + dots, active=False)


def build():
    controller = write_animations()
    foods = ["Basket/Slot%d/Food" % (i + 1) for i in range(len(SLOTS))]
    buttons = ["Canvas/BackButton"]
    has_shell = hasattr(minigame_scene, "shell_overlay")
    if has_shell:
        buttons.append("Canvas/SettingsButton")
    game = {
        "type": "DragonGameScript",
        "dragon": "Dragon", "dragonAnimator": "Dragon/Flight", "mouth": "Dragon/Flight/Head/MouthArea",
        "growthPerFeed": 0.03, "maxGrowth": 1.4,
        "bubble": "Bubble", "bubblePicture": "Bubble/Picture", "bubbleNumber": "Bubble/Number",
        "bubbleDots": ["Bubble/Dot%d" % (i + 1) for i in range(5)],
        "dotEmpty": ART + "dot_empty.svg", "dotFull": ART + "dot_full.svg",
        "foods": foods,
        "kindNames": [k[0] for k in KINDS],
        "kindSprites": [ART + k[1] + ".svg" for k in KINDS],
        "kindColours": [k[2] for k in KINDS], "kindShapes": [k[3] for k in KINDS],
        "kindCrumbColours": [k[4] for k in KINDS],
        "colourNames": COLOURS, "colourSprites": [ART + "colour_%s.svg" % c for c in COLOURS],
        "shapeNames": SHAPES, "shapeSprites": [ART + "shape_%s.svg" % s for s in SHAPES],
        "numberSprites": [ART + "number_%d.svg" % n for n in range(1, 6)],
        "pictureAlone": [0, 0.2], "pictureCounting": [0.65, 0.25],
        "wishesPerRound": 3, "countingTargets": [3, 4, 5],
        "wishDelay": 0.8, "munchSeconds": 0.9, "loopSeconds": 2.4, "sparksSeconds": 1.6,
        "wishSound": "audio/dragon_wish.wav", "munchSound": "audio/dragon_munch.wav",
        "happySound": "audio/dragon_yum.wav", "refuseSound": "audio/dragon_no.wav",
        "loopSound": "audio/dragon_loop.wav", "sparksSound": "audio/dragon_sparks.wav",
        "refillSound": "audio/pop.wav", "endSound": "audio/fanfare.wav",
        "sparks": ["Dragon/Flight/Head/Sparks%s" % c for c in ("Pink", "Yellow", "Blue")],
        "crumbs": "Dragon/Flight/Head/Crumbs",
        "backButton": "Canvas/BackButton", "endPopUp": "Canvas/EndPopUp"}
    objects = [camera([
        {"type": "MainScript", "bgTransform": "Background", "maxFingers": 1},
        game,
        {"type": "EnableDisableItems", "hasCameraController": False, "dragObject": foods,
         "buttons": buttons}], color=(0.75, 0.89, 0.96, 1))]
    objects += services()
    objects.append(obj("ItemMover", components=[
        {"type": "ItemMover", "BottomYLimit": -2, "minScaling": 1, "maxScaling": 1}]))
    objects.append(obj("Background", components=[sprite(ART + "meadow.svg", O_BG)]))
    objects.append(dragon(controller))
    objects.append(basket())
    objects.append(bubble())

    end_panel = [
        ui_text("Title", "dragon.full", (900, 160), (0, 200), font_size=96),
        ui_button("PlayAgain", "ui/minigame_replay.svg", (260, 260), [call(GAME, "PlayAgain")],
                  pos=(-170, -70), interactable=False),
        ui_button("Home", "ui/minigame_home.svg", (260, 260), [call(GAME, "GoHome")],
                  pos=(170, -70), interactable=False),
    ]
    ui = [ui_button("BackButton", "ui/back_button.svg", (130, 130),
                    [call(GAME, "BackButtonPressed")], pos=(30, -30), anchor=(0, 1))]
    if has_shell:
        ui.append(minigame_scene.settings_button())
    ui.append(pop_up("EndPopUp", (1000, 700), end_panel, active=False))
    objects.append(canvas(ui))
    if has_shell:
        objects += minigame_scene.shell_overlay([("Canvas/EndPopUp/Panel", "Canvas/EndPopUp/Panel/Home")])
        # The moves shown: a food the dragon wants, from the basket into its mouth (the game
        # names it); at the end, again.
        again = "Canvas/EndPopUp/Panel/PlayAgain"
        objects.append(minigame_scene.demo_hand([
            ("Canvas/EndPopUp/Panel", again, again),
            ("Basket", "Main Camera", "Main Camera")]))
    write_json("scenes/%s.scene.json" % SCENE, {
        "scene": SCENE,
        "comment": "Generated by tools/scenes/make_dragon.py; edit that script, not this file.",
        "objects": objects})


if __name__ == "__main__":
    build()
