#!/usr/bin/env python3
"""Writes the bedroom location "1_Bed Chamber" and its animations, in the scene kit's words.

Positions come from the placement notes of assets/ART.md. Run from anywhere:

    python3 tools/scenes/make_bedroom.py      (or tools/scenes/make_all.py for every scene)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import (ORDER_CHAIR, ORDER_FURNITURE, ORDER_GLOW, ORDER_LOCKER, ORDER_RUG,  # noqa: E402
                 ORDER_SHELF, ORDER_WALL_DECOR, PLACE_SOUNDS, Scene, box, circle, curve, event,
                 keys, obj, particles, sprite, touch_box, turn_keys, world_order, write_clip,
                 write_controller)

# Painted into the right half of the background (see assets/ART.md).
DOOR_LEAF = (13.0, 0.8)  # centre of the door leaf, x 11.9..14.1, y -1.5..+3.1
LIGHT_SWITCH = (14.63, 1.28)
ART = "bedroom/"


def write_animations():
    # Jack-in-the-box: the crank tune wobbles the box, then the clown pops out (the tune's
    # pop is at about 1.1 s), bobs, and goes back in. "Art" carries the picture and the wobble.
    pop = 1.1
    write_clip("jack_pop", 3.2, [
        curve("Art", "sprite", keys((0, ART + "jack_closed.svg"), (pop, ART + "jack_open.svg"),
                                    (2.9, ART + "jack_closed.svg"))),
        curve("Art", "position", keys((0, [0, 0]), (pop - 0.001, [0, 0]), (pop, [0, 0.35]),
                                      (2.9 - 0.001, [0, 0.35]), (2.9, [0, 0]))),
        curve("Art", "rotation", keys((0, 0), (0.15, 3), (0.3, -3), (0.45, 3), (0.6, -3),
                                      (0.75, 3), (0.9, -3), (pop, 0))),
        curve("Art", "scale", keys((pop, [1, 0.8]), (pop + 0.12, [1, 1.12]),
                                   (pop + 0.3, [1, 0.96]), (pop + 0.45, [1, 1.04]),
                                   (pop + 0.6, [1, 1])))],
        [event(pop, "HammerParticle"), event(3.2, "EndAnimation")])
    write_controller("jack", [("jack_still", None), ("jack_pop", "anim/jack_pop.anim.json")],
                     "jack_still")

    # Wall clock: tapped, the hands race round twelve hours in 1.5 s. The hands' pivots
    # turn while the clock's own ticking is held, and end on whole turns, so the hands go
    # on from exactly where they were.
    write_clip("clock_race", 1.5, [
        curve("MinutePivot", "rotation", keys((0, 0), (1.5, -4320))),
        curve("HourPivot", "rotation", keys((0, 0), (1.5, -360))),
        curve("", "enabled", keys((0, False), (1.5, True)), component="ClockScript"),
        curve("Face", "scale", keys((0, [1, 1]), (0.1, [1.08, 1.08]), (1.3, [1.08, 1.08]),
                                    (1.5, [1, 1])))],
        [event(1.5, "EndAnimation")])
    write_controller("clock", [("clock_ticking", None),
                               ("clock_race", "anim/clock_race.anim.json")], "clock_ticking")

    # Mobile: turns slowly about its string (its width swings through zero and back) and
    # sways a little; a tap makes it whirl.
    write_clip("mobile_turn", 12.0, [
        curve("Toy", "scale", turn_keys(12.0, 16)),
        curve("", "rotation", keys((0, 0), (3, 3), (9, -3), (12, 0)))], loop=True)
    write_clip("mobile_whirl", 1.4, [
        curve("Toy", "scale", turn_keys(1.4, 24, turns=3)),
        curve("", "rotation", keys((0, 0), (0.35, 8), (0.7, -8), (1.05, 4), (1.4, 0)))],
        [event(1.4, "EndAnimation")])
    write_controller("mobile", [("mobile_turn", "anim/mobile_turn.anim.json"),
                                ("mobile_whirl", "anim/mobile_whirl.anim.json")], "mobile_turn")

    # Door: tapped, it swings open on its hinge (the leaf narrows towards the hinge side,
    # the hall shows behind it), stays open a moment and closes again.
    leaf_width, narrow = 2.26, 0.18
    hinge_shift = -leaf_width / 2 * (1 - narrow)
    write_clip("door_open", 2.0, [
        curve("Leaf", "scale", keys((0, [1, 1]), (0.3, [narrow, 1]), (1.6, [narrow, 1]),
                                    (1.9, [1, 1]))),
        curve("Leaf", "position", keys((0, [0, 0]), (0.3, [round(hinge_shift, 4), 0]),
                                       (1.6, [round(hinge_shift, 4), 0]), (1.9, [0, 0]))),
        curve("Way", "active", keys((0, True), (1.9, False)))],
        [event(2.0, "EndAnimation")])
    write_controller("door", [("door_still", None), ("door_open", "anim/door_open.anim.json")],
                     "door_still")

    # Curtains: drawn open or closed.
    for look, shown in (("open", True), ("closed", False)):
        write_clip("curtains_" + look, 0.1, [
            curve("OpenLeft", "active", keys((0, shown))),
            curve("OpenRight", "active", keys((0, shown))),
            curve("Closed", "active", keys((0, not shown)))])
    write_controller("curtains", [("curtains_open", "anim/curtains_open.anim.json"),
                                  ("curtains_closed", "anim/curtains_closed.anim.json")],
                     "curtains_open")


def walls(s):
    s.state_changer("Curtains", (-10, 1.67), [box(5.4, 3.7, 0, 0.45)], [
        obj("OpenLeft", (-1.9, 0), [sprite(ART + "curtain_left_open.svg", ORDER_WALL_DECOR)]),
        obj("OpenRight", (1.9, 0), [sprite(ART + "curtain_right_open.svg", ORDER_WALL_DECOR)]),
        obj("Closed", (0, 0), [sprite(ART + "curtain_closed.svg", ORDER_WALL_DECOR)],
            active=False)],
        animated_by="anim/curtains.controller.json", isSpriteBased=False,
        arrayOfAnimatioinClips=["anim/curtains_closed.anim.json", "anim/curtains_open.anim.json"],
        tappingSound="audio/curtain.wav")
    # Each picture turns between pictures of its own, so two never show the same one.
    for i, (x, y) in enumerate(((-4.6, 2.4), (5.6, 2.6), (16.5, 2.2))):
        pics = [ART + "frame_pic%d.svg" % n for n in (i + 1, i + 4)]
        s.state_changer("Picture%d" % (i + 1), (x, y),
                        [sprite(pics[0], ORDER_WALL_DECOR), box(1.6, 1.2, trigger=True)],
                        isSpriteBased=True, arrayOfSpritesToChangeWith=pics[1:] + pics[:1],
                        tappingSound="audio/paper.wav")

    s.one_shot("Clock", (-2, 3.0), [circle(0.6)], "audio/clock_fast.wav",
               "anim/clock.controller.json", "anim/clock_race.anim.json", [
                   obj("Face", components=[sprite(ART + "clock.svg", ORDER_WALL_DECOR)]),
                   obj("HourPivot", children=[obj("Hour", rotation=55, components=[
                       sprite(ART + "hour_hand.svg", ORDER_WALL_DECOR + 1)])]),
                   obj("MinutePivot", children=[obj("Minute", rotation=-60, components=[
                       sprite(ART + "minute_hand.svg", ORDER_WALL_DECOR + 2)])])],
               extra=[{"type": "ClockScript", "hourHand": "Clock/HourPivot/Hour",
                       "minuteHand": "Clock/MinutePivot/Minute", "minuteHandSpeed": 6,
                       "increaseSpeed": 360}])

    # Lit, the lamp throws a warm pool of light over the wall and the floor round it (under
    # the pictures and the furniture, which keep their own colours), with a brighter halo
    # at the shade.
    s.add(obj("RoomLight", (-6, 0.5), [sprite(ART + "room_warm_light.svg", ORDER_WALL_DECOR - 1)],
              active=False))
    s.add(obj("LampGlow", (-6, 3.08), [sprite(ART + "lamp_glow.svg", ORDER_GLOW)],
              active=False, scale=[1.2, 1.2, 1]))
    # The light switch by the door works the same lamp: its tap area is a second collider
    # of the lamp itself, so both taps go through one switcher and can never disagree.
    lamp = (-6, 3.9)
    s.switcher("Lamp", lamp, [
        sprite(ART + "lamp_off.svg", ORDER_WALL_DECOR + 3),
        box(1.5, 1.3, 0, -0.45),
        touch_box(0.6, 0.75, LIGHT_SWITCH[0] - lamp[0], LIGHT_SWITCH[1] - lamp[1])],
        [obj("On", components=[sprite(ART + "lamp_on.svg", ORDER_WALL_DECOR + 4)], active=False)],
        arrayOfToTurnOn=["Lamp/On", "LampGlow", "RoomLight", "LightSwitchOn"],
        tappingSound="audio/lamp_switch.wav", loopingSound="audio/lamp_hum.wav")
    # The switch's rocker flipped up, drawn over the one painted on the wall.
    s.add(obj("LightSwitchOn", LIGHT_SWITCH, [sprite(ART + "light_switch_on.svg", ORDER_WALL_DECOR)],
              active=False))

    # The door opens when tapped: its leaf is drawn again over the painted one, and the hall
    # behind it covers the painted leaf while it is open.
    s.one_shot("Door", DOOR_LEAF, [box(2.2, 4.6)], "audio/wardrobe_open.wav",
               "anim/door.controller.json", "anim/door_open.anim.json",
               [obj("Way", components=[sprite(ART + "door_way.svg", ORDER_WALL_DECOR - 1)],
                    active=False),
                obj("Leaf", components=[sprite(ART + "door_leaf.svg", ORDER_WALL_DECOR)])])
    s.one_shot("Mobile", (1.5, 5.0), [box(2.0, 1.4, 0, -0.7)], "audio/spinner.wav",
               "anim/mobile.controller.json", "anim/mobile_whirl.anim.json",
               [obj("Toy", (0, -0.7), [sprite(ART + "mobile.svg", ORDER_WALL_DECOR + 3)])])
    # The dart board between the wardrobe and the door opens the darts game.
    s.tappable(obj("DartBoard", (10.8, 2.7), [
        sprite("darts/board.svg", ORDER_WALL_DECOR),
        {"type": "CircleCollider2D", "radius": 2.2, "isTrigger": True},
        {"type": "SortOrderScript"},
        {"type": "DartSceneLoaded", "settingBtn": "Canvas/CharacterButton/SettingsButton"}],
        layer="TappableObject", scale=[0.27, 0.27, 1]))


def furniture(s):
    s.add(obj("ShelfA", (-16, 1.9), [sprite(ART + "shelf_a.svg", ORDER_SHELF)]))
    s.add(obj("ShelfB", (-16, 0.7), [sprite(ART + "shelf_b.svg", ORDER_SHELF)]))
    shelf_points = [(-1.0, 0.43), (0.0, 0.43), (1.0, 0.43)]
    s.area("ShelfASpots", (-16, 1.9), (3.0, 0.9), shelf_points, "ShelfA", offset=(0, 0.5))
    s.area("ShelfBSpots", (-16, 0.7), (3.0, 0.9), shelf_points, "ShelfB", offset=(0, 0.5))

    s.add(obj("ToyChest", (-16, -1.5), [sprite(ART + "toy_chest.svg", ORDER_FURNITURE)]))
    s.area("ToyChestLid", (-16, -1.5), (2.1, 1.0), [(-0.5, 0.84), (0.5, 0.84)], "ToyChest",
           offset=(0, 0.95))

    bed = s.add(obj("Bed", (-10, -0.96), [sprite(ART + "bed.svg", ORDER_FURNITURE)]))
    # A child put on the bed lies down on it, head on the pillow, in front of the toys there.
    s.seat(bed, "Seat1", (0.15, 0.9), (3.6, 1.4), 0.03 - 0.9, "Lie", order=ORDER_FURNITURE + 8)
    s.free_area("BedTop", (-9.4, -0.58), (3.9, 0.9), "Bed", offset=(0, 0.05))

    s.locker("Nightstand", (-6.6, -1.44), ART + "nightstand_closed.svg", ART + "nightstand_open.svg",
             (1.5, 1.15), ["NightstandDrawer"], ("audio/drawer_open.wav", "audio/drawer_close.wav"),
             offset=(0, -0.08))
    # The drawer's point is low enough that the crayon box stays below the nightstand's top.
    s.area("NightstandDrawer", (-6.6, -1.44), (1.3, 0.5), [(0.0, 0.13)], "Nightstand",
           offset=(0, 0.3))
    s.area("NightstandTop", (-6.6, -1.44), (1.5, 0.7), [(0.35, 0.9)], "Nightstand",
           offset=(0, 0.93))

    s.add(obj("Desk", (4.2, -1.1), [sprite(ART + "desk.svg", ORDER_FURNITURE)]))
    s.area("DeskTop", (4.2, -1.1), (3.2, 0.9), [(-1.0, 1.14), (0.0, 1.14), (1.0, 1.14)], "Desk",
           offset=(0, 1.2))
    # The chair: a child dropped on it climbs up and hops.
    chair = s.add(obj("Chair", (3.3, -1.76), [sprite(ART + "chair.svg", ORDER_CHAIR)]))
    s.seat(chair, "Stand", (0, 1.3), (1.2, 1.6), -1.32, front=ART + "chair_front.svg")

    shelves = {"WardrobeUpper": 0.78, "WardrobeMiddle": -0.36, "WardrobeLower": -1.50}
    s.locker("Wardrobe", (8.6, 0.06), ART + "wardrobe_closed.svg", ART + "wardrobe_open.svg",
             (2.6, 4.2), list(shelves), ("audio/wardrobe_open.wav", "audio/wardrobe_close.wav"))
    for name, y in shelves.items():
        s.area(name, (8.6, 0.06 + y), (2.0, 0.8), [(-0.47, s.folded_rest()), (0.47, s.folded_rest())], "Wardrobe",
               offset=(0, 0.35))

    s.add(obj("BasketBack", (15.6, -1.76), [sprite(ART + "basket_back.svg", ORDER_FURNITURE)]))
    s.add(obj("BasketFront", (15.6, -1.76), [sprite(ART + "basket_front.svg", 22, "Default_Layer")]))
    s.area("Basket", (15.6, -1.76), (1.5, 2.0), [(0, 0.05)], "BasketBack", offset=(0, 0.55),
           tag="trash", isTouchedObjectReset=True, arrayOfObjectPlacedSounds=["audio/trash.wav"])

    s.generator("Dispenser", (18.3, -1.16), ART + "toy_dispenser.svg", (1.2, 1.9),
                ["DispenserYoyo", "DispenserDuck", "DispenserBlock"], (0, -0.77),
                "audio/dispenser.wav")
    s.place_areas()
    return shelves


def toys(s):
    s.switcher("NightLight", (-7.0, -0.50), [sprite(ART + "nightlight_off.svg", 22), touch_box(0.6, 0.8)], [
        obj("Glow", components=[particles(
            ART + "nightlight_on.svg", looping=True, duration=0.5, emissionRate=0, burstCount=1,
            startLifetime=0.55, startSpeed=0, startSize=0.6, startColor=[1, 1, 1, 1],
            endColor=[1, 1, 1, 1], spread=0, sortingOrder=23)]),
        obj("Sparkles", (0, 0.25), [particles(
            ART + "sparkle_star.svg", looping=True, duration=2, emissionRate=6, startLifetime=1.6,
            startSpeed=0.7, startSize=0.22, spread=120, gravity=[0, 0.1],
            startColor=[1, 0.95, 0.6, 1], endColor=[1, 0.85, 0.4, 0], maxParticles=40,
            randomSeed=7, sortingOrder=24)])],
        isParticleSystemBased=True,
        arrayOfParticleSystems=["NightLight/Glow#ParticleSystem",
                                "NightLight/Sparkles#ParticleSystem"],
        tappingSound="audio/nightlight_chime.wav", loopingSound="audio/nightlight_loop.wav")

    jack_y = -2.8  # on the middle strip: above the character-bar button at every pan
    s.one_shot("JackInTheBox", (-2.6, jack_y), [box(0.9, 0.9)], "audio/jack_in_box.wav",
               "anim/jack.controller.json", "anim/jack_pop.anim.json", [
                   obj("Art", components=[sprite(ART + "jack_closed.svg", world_order(jack_y),
                                                 "Default_Layer")]),
                   obj("Confetti", (0, 0.9), [particles(
                       ART + "sparkle_star.svg", duration=0.3, emissionRate=0, burstCount=14,
                       startLifetime=1.0, startSpeed=2.4, startSize=0.2, spread=110,
                       gravity=[0, -3], startColor=[1, 0.8, 0.3, 1], endColor=[1, 0.5, 0.6, 0],
                       randomSeed=3, sortingLayerName="Default_Layer",
                       sortingOrder=world_order(jack_y) + 2)])],
               hammerParticle="JackInTheBox/Confetti#ParticleSystem", hammerSound="audio/pop.wav",
               numberSound="audio/giggle.wav")


def items(s, shelves):
    s.point_item("BookBlue", "book_blue", (0.72, 0.86), "ShelfASpots", 0, ORDER_SHELF)
    s.point_item("Rocket", "rocket", (0.56, 0.96), "ShelfASpots", 1, ORDER_SHELF)
    s.point_item("Duck", "duck", (0.7, 0.64), "ShelfBSpots", 0, ORDER_SHELF)
    s.point_item("BookRed", "book_red", (0.72, 0.86), "ShelfBSpots", 2, ORDER_SHELF)
    s.point_item("Block", "block", (0.6, 0.6), "ToyChestLid", 0, ORDER_FURNITURE)
    s.point_item("Doll", "doll", (0.56, 0.96), "ToyChestLid", 1, ORDER_FURNITURE)
    s.point_item("AlarmClock", "alarm_clock", (0.64, 0.7), "NightstandTop", 0, ORDER_LOCKER - 1)
    s.point_item("CrayonBox", "crayon_box", (0.64, 0.76), "NightstandDrawer", 0, ORDER_LOCKER)
    s.point_item("Cup", "cup", (0.6, 0.6), "DeskTop", 2, ORDER_FURNITURE)
    # On the blanket (top at -0.93 in the world; an area without points keeps its items).
    s.item("Pillow", "pillow", (0.9, 0.6), parent_point="BedTop", pos=(-0.05, -0.38),
           order=ORDER_FURNITURE + 1)
    s.item("Bunny", "bunny", (0.6, 0.9), parent_point="BedTop", pos=(-1.05, -0.23),
           order=ORDER_FURNITURE + 2)
    s.item("Teddy", "teddy", (1.1, 1.3), parent_point="BedTop", pos=(1.05, -0.01),
           order=ORDER_FURNITURE + 3, extra_children=[
               obj("EyesOpen", (0, 0.23), [sprite(ART + "teddy_eyes_open.svg", ORDER_FURNITURE + 4)]),
               obj("Eyelids", (0, 0.23), [
                   sprite(ART + "teddy_eyelids.svg", ORDER_FURNITURE + 5),
                   {"type": "EyeScript", "minDelay": 2.0, "maxDelay": 4.5,
                    "IsSpriteRendererBased": True}])])
    # Toys start above the character-bar button's height, so it never covers them.
    s.floor_item("Ball", "ball", (0.7, 0.7), (-4.6, -2.95))
    s.floor_item("ToyCar", "toy_car", (0.9, 0.6), (6.4, -2.95))
    s.floor_item("Train", "toy_train", (1.0, 0.6), (-13.45, -2.9))  # wholly in or out of each first view
    # Handed out by the dispenser, one per tap, straight into the finger.
    chute = (18.3, -1.93)
    for name, art, size in (("DispenserYoyo", "yoyo", (0.5, 0.5)),
                            ("DispenserDuck", "duck", (0.7, 0.64)),
                            ("DispenserBlock", "block", (0.6, 0.6))):
        s.item(name, art, size, pos=chute, order=600, layer="Default_Layer")

    # Garments, folded in the wardrobe; they may go back on its shelves or into the basket.
    shelf_areas = [n + "#BoxCollider2D" for n in shelves] + ["Basket#BoxCollider2D"]
    slots = [(shelf, point) for shelf in shelves for point in (1, 2)]
    kinds = [("dress", "FemaleDress"), ("shirt", "MaleDress")]
    garments = [(kind, index, tag) for kind, tag in kinds for index in range(1, 4)]
    for (shelf, point), (kind, index, tag) in zip(slots, garments):
        s.garment("Garment%s%d" % (kind.capitalize(), index), tag,
                  ART + "garment_%s%d.svg" % (kind, index),
                  [ART + "garment_%s%d.svg" % (kind, k) for k in range(1, 4)], index - 1,
                  "%s/P%d" % (shelf, point), shelf_areas)

    s.balloon("Balloon", knot=(2.4, 1.2), anchor=(2.75, -0.26), art=ART + "balloon.svg",
              size=(0.8, 1.0), string_order=ORDER_WALL_DECOR + 3, limits=(0.4, 7.2, -2.0, 4.0),
              sound="audio/balloon.wav")


def build():
    write_animations()
    s = Scene("1_Bed Chamber", "tools/scenes/make_bedroom.py", art="bedroom")
    s.min_picture = 1.1  # things to drag look 7.5 mm on the phone at least
    s.character_bar(spots=[-4.5, -1.5, 1.5, 4.5], stand_areas=[
        "Chair/Stand#BoxCollider2D", "Bed/Seat1#BoxCollider2D"])
    s.services()
    s.ambience("audio/bedroom_ambience.wav")
    s.background(ART + "bg_left.svg", ART + "bg_right.svg")
    s.floor([("Back", -2.0, -1.55, -2.6), ("Middle", -3.0, -2.6, -3.5),
             ("Front", -4.0, -3.5, -4.95)])
    s.add(obj("Rug", (0, -3.7), [sprite(ART + "rug.svg", ORDER_RUG)]))
    walls(s)
    shelves = furniture(s)
    toys(s)
    items(s, shelves)
    s.sort_order_manager()
    # The bed, the window and the desk in view at the start; on a narrower screen than 16:9
    # the view opens with the bed's left end at its edge (at 4:3 it cut the bed in half).
    s.camera(position=(-3.6, 0), first_view_left=-12.48, background_color=(0.98, 0.93, 0.84, 1),
             tappables=["Curtains", "Picture1", "Picture2", "Picture3", "Clock", "Lamp",
                        "Mobile", "Door", "Dispenser", "NightLight", "JackInTheBox",
                        "DartBoard"],
             lockers=["Wardrobe", "Nightstand"])
    s.canvas()
    s.write()


if __name__ == "__main__":
    build()
