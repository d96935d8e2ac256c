#!/usr/bin/env python3
"""Writes the kitchen and lounge location "1_kitchen & lounge" and its animations, in the
scene kit's words: the kitchen on the left (fridge, sink, coffee machine, stove, table, the
cook), the lounge on the right (sofa, lamp, television, record player with three disks, six
instruments of the hidden game) and the cassette player the hidden game unlocks in between.

Positions come from the placement notes of assets/ART.md. Run from anywhere:

    python3 tools/scenes/make_kitchen.py      (or tools/scenes/make_all.py for every scene)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import (ORDER_CHAIR, ORDER_FURNITURE, ORDER_GLOW, ORDER_LOCKER, ORDER_RUG,  # noqa: E402
                 ORDER_SHELF, ORDER_WALL_DECOR, Scene, audio, box, circle, curve, event,
                 guest_template, keys, obj, particles, sprite, world_order, write_clip,
                 write_controller)

K = "kitchen/"
B = "bedroom/"
FLOOR_Y = -2.15  # where furniture standing against the wall has its feet

# The record player's disks: (object name, tag, art colour, tune).
DISKS = [("DiskYellow", "DiskYellow", "yellow", "audio/tune_sunny.wav"),
         ("DiskPink", "DiskPink", "pink", "audio/tune_waltz.wav"),
         ("DiskBlue", "DiskBlue", "blue", "audio/tune_march.wav")]

# The instruments: (name, art, size, position, sound, marked for the hidden game).
INSTRUMENTS = [
    ("Drum", "drum", (1.2, 1.1), (16.9, -2.75), "audio/drum.wav", True),
    ("Xylophone", "xylophone", (1.8, 0.9), (14.6, -2.85), "audio/xylophone.wav", True),
    ("Guitar", "guitar", (1.0, 2.1), (19.35, -1.15), "audio/guitar.wav", True),
    ("Trumpet", "trumpet", (1.5, 0.7), (10.8, -2.95), "audio/trumpet.wav", True),
    ("Tambourine", "tambourine", (0.9, 0.9), (7.4, -2.85), "audio/tambourine.wav", True),
    ("Piano", "toy_piano", (1.9, 1.6), (17.0, -1.4), "audio/piano.wav", False),
]
CASSETTE = (-1.6, -0.66)


def standing(height, feet=FLOOR_Y):
    """The centre height of a picture `height` tall whose feet are at `feet`."""
    return feet + height / 2


def write_animations():
    # An instrument played: its picture bounces (and wobbles a little) for as long as its sound
    # lasts, then the clip hands the instrument back (PlayAgain).
    for name, art, size, pos, sound, _ in INSTRUMENTS:
        length = {"Drum": 0.9, "Xylophone": 1.2, "Guitar": 1.5, "Trumpet": 1.2,
                  "Tambourine": 0.8, "Piano": 1.5}[name]
        beats = max(2, int(length / 0.3))
        scale = [(0, [1, 1])]
        turn = [(0, 0)]
        for i in range(1, beats + 1):
            t = round(length * i / beats, 3)
            big = i % 2 == 1 and i < beats
            scale.append((t, [1.08, 0.93] if big else [1, 1]))
            turn.append((t, (4 if i % 4 == 1 else -4) if big else 0))
        write_clip(art + "_play", length, [curve("Art", "scale", keys(*scale)),
                                           curve("Art", "rotation", keys(*turn))],
                   [event(length, "PlayAgain")])
        write_controller(art, [(art + "_still", None), (art + "_play", "anim/%s_play.anim.json" % art)],
                         art + "_still")


def kitchen(s):
    # The fridge: its door opens on three shelves of food.
    fridge = (-18.2, standing(4.2))
    shelves = {"FridgeTop": (0.98, 0.3), "FridgeMiddle": (-0.02, 0.45), "FridgeLow": (-1.02, 0.3)}
    s.locker("Fridge", fridge, K + "fridge_closed.svg", K + "fridge_open.svg", (2.2, 4.2),
             list(shelves), ("audio/wardrobe_open.wav", "audio/drawer_close.wav"))
    for name, (top, lift) in shelves.items():
        s.area(name, (fridge[0] - 0.14, fridge[1] + top), (1.3, 0.9), [(-0.33, lift), (0.33, lift)],
               "Fridge", offset=(0, 0.45))

    # The counter with the sink; the tap runs water.
    counter = (-14.4, standing(1.9))
    s.add(obj("Counter", counter, [sprite(K + "counter.svg", ORDER_FURNITURE)]))
    top = counter[1] + 0.85
    s.area("CounterTop", (-13.3, top + 0.3), (2.6, 0.8), [(0.35, -0.08), (-1.0, -0.08), (-0.5, -0.08)],
           "Counter")
    s.switcher("Faucet", (-15.27, top + 0.38), [sprite(K + "faucet.svg", ORDER_FURNITURE + 1), box(0.8, 0.9)],
               [obj("Water", (0.29, -0.36), [sprite(K + "water_stream.svg", ORDER_FURNITURE + 2)],
                    active=False)],
               arrayOfToTurnOn=["Faucet/Water"], tappingSound="audio/lamp_switch.wav",
               loopingSound="audio/water_run.wav")
    # The coffee machine hands out cups of coffee onto the counter; they stay where they land.
    machine = (-12.95, top + 0.64)
    cups = ["CoffeeCup%d" % i for i in (1, 2, 3)]
    s.tappable(obj("CoffeeMachineButton", machine, [
        sprite(K + "coffee_machine.svg", ORDER_FURNITURE + 1),
        box(1.1, 1.4),
        {"type": "SortOrderScript"},
        {"type": "ObjectGenerator", "arrayOfObjectsHolding": cups,
         "isObjectToHideAutoAtStart": True, "instantiationPoint": "CoffeeMachineButton/Spout",
         "isGenerateInfinite": True, "isObjectPickWhenClick": False,
         "tappingSound": "audio/coffee.wav"}],
        [obj("Spout", (0, -0.04))], layer="TappableObject"))

    s.add(obj("WallShelf", (-11.9, 1.8), [sprite(B + "shelf_a.svg", ORDER_SHELF)]))
    s.area("WallShelfSpots", (-11.9, 1.8), (3.0, 0.9), [(-1.0, 0.3), (0.0, 0.3), (1.0, 0.42)],
           "WallShelf", offset=(0, 0.5))

    # The stove: a tap lights the burners and the eggs in the pan sizzle.
    stove = (-9.2, standing(2.0))
    hob = stove[1] + 0.9
    s.add(obj("Hood", (-9.2, 3.4), [sprite(K + "hood.svg", ORDER_WALL_DECOR)]))
    s.switcher("Stove", stove, [sprite(K + "stove.svg", ORDER_FURNITURE), box(2.2, 2.0)], [
        obj("Flames", (0, hob - stove[1] + 0.16), [sprite(K + "stove_fire.svg", ORDER_FURNITURE + 1)],
            active=False),
        obj("Pan", (-0.25, hob - stove[1] + 0.26), [sprite(K + "pan.svg", ORDER_FURNITURE + 2)]),
        obj("Steam", (-0.5, hob - stove[1] + 0.6), [particles(
            K + "steam_puff.svg", playOnAwake=True, looping=True, duration=1.0, emissionRate=5,
            startLifetime=1.4, startSpeed=0.7, startSize=0.35, spread=30, gravity=[0, 0.2],
            startColor=[1, 1, 1, 0.9], endColor=[1, 1, 1, 0], maxParticles=20, randomSeed=11,
            sortingOrder=ORDER_FURNITURE + 3)], active=False)],
        arrayOfToTurnOn=["Stove/Flames", "Stove/Steam"], tappingSound="audio/lamp_switch.wav",
        loopingSound="audio/sizzle.wav")

    s.one_shot("Clock", (-6.0, 3.2), [circle(0.6)], "audio/clock_fast.wav",
               "anim/clock.controller.json", "anim/clock_race.anim.json", [
                   obj("Face", components=[sprite(B + "clock.svg", ORDER_WALL_DECOR)]),
                   obj("HourPivot", children=[obj("Hour", rotation=-30, components=[
                       sprite(B + "hour_hand.svg", ORDER_WALL_DECOR + 1)])]),
                   obj("MinutePivot", children=[obj("Minute", rotation=0, components=[
                       sprite(B + "minute_hand.svg", ORDER_WALL_DECOR + 2)])])],
               extra=[{"type": "ClockScript", "hourHand": "Clock/HourPivot/Hour",
                       "minuteHand": "Clock/MinutePivot/Minute", "minuteHandSpeed": 6,
                       "increaseSpeed": 360}])

    # The table, dressed, with a chair each side a child can climb onto.
    table = (-5.6, standing(1.5, -2.3))
    s.add(obj("Table", table, [sprite(K + "table.svg", ORDER_FURNITURE)]))
    s.add(obj("Tablecloth", (table[0], table[1] + 0.42), [sprite(K + "tablecloth.svg", ORDER_FURNITURE + 1)]))
    s.area("TableTop", table, (3.0, 0.9), [(-1.15, 0.95), (-0.58, 0.95), (0.0, 0.95), (0.58, 0.95),
                                           (1.15, 0.95)], "Tablecloth", offset=(0, 1.1))
    for name, x in (("ChairLeft", -7.6), ("ChairRight", -3.6)):
        chair = s.add(obj(name, (x, -1.9), [sprite(B + "chair.svg", ORDER_CHAIR)]))
        s.seat(chair, "Stand", (0, 1.3), (1.2, 1.6), -1.32, front=B + "chair_front.svg")

    # The cassette player on the sideboard: grey until the hidden game is won.
    s.add(obj("Sideboard", (-1.6, standing(1.1)), [sprite(K + "sideboard.svg", ORDER_FURNITURE)]))
    s.add(obj("Boombox", CASSETTE, [sprite(K + "boombox.svg", ORDER_FURNITURE + 1,
                                           color=[0.62, 0.62, 0.68, 0.75])], [
        obj("PlayButton", components=[
            dict(box(1.5, 1.0), enabled=False),
            {"type": "SortOrderScript"},
            {"type": "SwitcherObject", "isParticleSystemBased": True,
             "arrayOfParticleSystems": ["Boombox/PlayButton/Notes#ParticleSystem"],
             "tappingSound": "audio/button_click.wav", "loopingSound": "audio/tune_cassette.wav"}],
            children=[obj("Notes", (0, 0.5), [notes_effect(ORDER_FURNITURE + 3)])],
            layer="TappableObject")]))
    s.tappables.append("Boombox/PlayButton")
    return shelves


def notes_effect(order, seed=5):
    return particles(K + "music_note.svg", looping=True, duration=1.5, emissionRate=3,
                     startLifetime=2.0, startSpeed=0.8, startSize=0.32, spread=50,
                     gravity=[0, 0.15], startColor=[1, 1, 1, 1], endColor=[1, 1, 1, 0],
                     maxParticles=16, randomSeed=seed, sortingOrder=order)


def lounge(s):
    s.add(obj("Rug", (7.0, -3.25), [sprite(K + "rug.svg", ORDER_RUG)]))
    lamp = (1.3, standing(4.2))
    s.add(obj("LampGlow", (1.3, lamp[1] + 1.45), [sprite(B + "lamp_glow.svg", ORDER_GLOW)],
              active=False, scale=[1.1, 1.1, 1]))
    s.add(obj("RoomLight", (2.5, 0.5), [sprite(B + "room_warm_light.svg", ORDER_WALL_DECOR - 1)],
              active=False))
    s.switcher("FloorLamp", lamp, [sprite(K + "floor_lamp_off.svg", ORDER_FURNITURE),
                                   box(1.2, 1.2, 0, 1.5), box(0.8, 3.0, 0, -0.6)],
               [obj("On", components=[sprite(K + "floor_lamp_on.svg", ORDER_FURNITURE + 1)],
                    active=False)],
               arrayOfToTurnOn=["FloorLamp/On", "LampGlow", "RoomLight"],
               tappingSound="audio/lamp_switch.wav", loopingSound="audio/lamp_hum.wav")

    sofa = s.add(obj("Sofa", (5.0, standing(1.9, -2.25)), [sprite(K + "sofa.svg", ORDER_FURNITURE)]))
    for i, x in enumerate((-1.35, 0.0, 1.35)):
        s.seat(sofa, "Seat%d" % (i + 1), (x, 1.3), (1.2, 1.6), -1.31, front=K + "sofa_front.svg")
    # The dart board above the sofa opens the darts game.
    s.tappable(obj("DartBoard", (5.0, 2.55), [
        sprite(K + "dart_board.svg", ORDER_WALL_DECOR),
        circle(0.66),
        {"type": "SortOrderScript"},
        {"type": "DartSceneLoaded"}], layer="TappableObject"))

    s.state_changer("Picture", (8.9, 2.6),
                    [sprite(B + "frame_pic3.svg", ORDER_WALL_DECOR), box(1.6, 1.2)],
                    isSpriteBased=True,
                    arrayOfSpritesToChangeWith=[B + "frame_pic1.svg", B + "frame_pic2.svg",
                                                B + "frame_pic3.svg"],
                    tappingSound="audio/paper.wav")
    cabinet = (8.9, standing(1.2))
    s.add(obj("TvCabinet", cabinet, [sprite(K + "tv_cabinet.svg", ORDER_FURNITURE)]))
    s.switcher("Tv", (8.9, cabinet[1] + 0.5 + 0.79), [sprite(K + "tv.svg", ORDER_FURNITURE + 1), box(2.2, 1.6)],
               [obj("Screen", (0, 0.1), [sprite(K + "tv_screen.svg", ORDER_FURNITURE + 2)], active=False)],
               arrayOfToTurnOn=["Tv/Screen"], tappingSound="audio/button_click.wav",
               loopingSound="audio/tv_show.wav", turnOffBGMusic=True)
    s.add(obj("Plant", (10.85, standing(1.8, -2.25)), [sprite(K + "plant.svg", ORDER_FURNITURE)]))

    # The lounge window, with curtains that draw.
    s.state_changer("Curtains", (17.0, 1.77), [box(5.0, 3.4, 0, 0.4)], [
        obj("OpenLeft", (-1.9, 0), [sprite(B + "curtain_left_open.svg", ORDER_WALL_DECOR)]),
        obj("OpenRight", (1.9, 0), [sprite(B + "curtain_right_open.svg", ORDER_WALL_DECOR)]),
        obj("Closed", (0, 0), [sprite(B + "curtain_closed.svg", ORDER_WALL_DECOR)], active=False)],
        animated_by="anim/curtains.controller.json", isSpriteBased=False,
        arrayOfAnimatioinClips=["anim/curtains_closed.anim.json", "anim/curtains_open.anim.json"],
        tappingSound="audio/curtain.wav")


def record_player(s):
    table = (12.3, standing(1.2))
    s.add(obj("SideTable", table, [sprite(K + "side_table.svg", ORDER_FURNITURE)]))
    player = (12.3, table[1] + 0.52 + 0.71)
    looks = []
    for name, tag, colour, _ in DISKS:
        looks.append(obj(name + "Playing", tag=tag, components=[
            sprite(K + "disk_%s_playing.svg" % colour, 0, enabled=False)]))
        looks.append(obj(name + "Resting", tag=tag, components=[
            sprite(K + "disk_%s.svg" % colour, 0, enabled=False)]))
    s.add(obj("DiskLooks", children=looks))
    s.add(obj("RecordPlayer", player, [sprite(K + "record_player.svg", ORDER_FURNITURE + 1),
                                       audio(loop=True)], [
        obj("MusicNotes", (0, 0.9), [notes_effect(ORDER_FURNITURE + 4, seed=9)])]))
    # The slot is a placing area whose first child is the point the disk sits on.
    slot = obj("Slot", (0, 0.15), [
        box(1.2, 1.2),
        {"type": "PlacingObjectData", "objectForReference_SP": "RecordPlayer#SpriteRenderer",
         "arrayOfPoints": ["RecordPlayer/Slot/P1"], "arrayOfObjectPlacedSounds": ["audio/pop.wav"]},
        {"type": "MusicDiskPlacementScript",
         "diskSprite": ["DiskLooks/%sPlaying" % d[0] for d in DISKS],
         "defaultDiskSprite": ["DiskLooks/%sResting" % d[0] for d in DISKS],
         "musicClip": [d[3] for d in DISKS],
         "musicPS": "RecordPlayer/MusicNotes#ParticleSystem",
         # The earned music button shows whether the player plays (it is out of view).
         "tuneButton": "Canvas/CharacterButton/MusicButton#Image",
         "tuneButtonSprites": ["ui/music_on.svg", "ui/music_off.svg"]}], [obj("P1")])
    s.find("RecordPlayer")["children"].append(slot)
    s.area_names.append("RecordPlayer/Slot")
    s.item_areas.append("RecordPlayer/Slot#BoxCollider2D")

    s.add(obj("DiskShelf", (12.3, 1.5), [sprite(B + "shelf_b.svg", ORDER_SHELF)]))
    s.area("DiskShelfSpots", (12.3, 1.5), (3.0, 1.1), [(-0.95, 0.57), (0.0, 0.57), (0.95, 0.57)],
           "DiskShelf", offset=(0, 0.55))


def instruments(s):
    number_pictures = [K + "number_%d.svg" % n for n in range(1, 7)]
    for name, art, (w, h), pos, sound, marked in INSTRUMENTS:
        order = world_order(pos[1] - h / 2) if pos[1] - h / 2 < -2.3 else ORDER_FURNITURE + 1
        layer = "Default_Layer" if pos[1] - h / 2 < -2.3 else "Default"
        s.tappable(obj(name, pos, [
            box(max(w * 0.95, 0.8), max(h * 0.95, 0.8)),
            {"type": "SortOrderScript"},
            {"type": "Animator", "controller": "anim/%s.controller.json" % art},
            {"type": "PlayDrumSoundScript",
             "instrumentAnimation": "anim/%s_play.anim.json" % art,
             "instrumentSound": sound,
             "instrumentPS": "%s/Notes#ParticleSystem" % name,
             "cassettePlayer": "Boombox",
             "number": "%s/Number" % name,
             "numberSprite": number_pictures,
             "numberSound": "audio/number_ding.wav",
             "cassetteUnlockSound": "audio/cassette_unlock.wav",
             "cassetteUnlock": "UnlockSparkles#ParticleSystem",
             "hasAnimaton": True, "hasParticleSystem": True, "isContinous": False,
             "isForHiddenGame": marked}], [
            obj("Art", components=[sprite(K + art + ".svg", order, layer)]),
            obj("Notes", (0, h / 2), [notes_effect(order + 2, seed=len(name))]),
            obj("Number", (0, h / 2 + 0.3), [sprite(number_pictures[0], 900, "Default_Layer")],
                active=False)],
            layer="TappableObject"))
    s.add(obj("UnlockSparkles", CASSETTE, [particles(
        B + "sparkle_star.svg", duration=0.4, emissionRate=0, burstCount=30, startLifetime=1.4,
        startSpeed=2.6, startSize=0.26, spread=180, gravity=[0, -1.5],
        startColor=[1, 0.9, 0.4, 1], endColor=[1, 0.5, 0.8, 0], maxParticles=40, randomSeed=13,
        sortingLayerName="Default_Layer", sortingOrder=950)]))


def items(s, fridge_shelves):
    s.point_item("Cheese", "cheese", (0.7, 0.5), "FridgeTop", 0, ORDER_LOCKER)
    s.point_item("Yogurt", "yogurt", (0.5, 0.56), "FridgeTop", 1, ORDER_LOCKER)
    s.point_item("Milk", "milk", (0.5, 0.9), "FridgeMiddle", 0, ORDER_LOCKER)
    s.point_item("Juice", "juice", (0.5, 0.8), "FridgeMiddle", 1, ORDER_LOCKER)
    s.point_item("EggBox", "egg_box", (0.8, 0.5), "FridgeLow", 0, ORDER_LOCKER)
    s.point_item("Carrot", "carrot", (0.8, 0.4), "FridgeLow", 1, ORDER_LOCKER)
    s.point_item("PlatePink", "plate_pink", (0.9, 0.3), "WallShelfSpots", 0, ORDER_SHELF)
    s.point_item("PlateTeal", "plate_teal", (0.9, 0.3), "WallShelfSpots", 1, ORDER_SHELF)
    s.point_item("HoneyJar", "honey_jar", (0.56, 0.66), "WallShelfSpots", 2, ORDER_SHELF)
    for i, (name, art, size) in enumerate((("Teapot", "teapot", (0.9, 0.7)),
                                           ("Apple", "apple", (0.6, 0.6)),
                                           ("Banana", "banana", (0.8, 0.5)),
                                           ("Pear", "pear", (0.56, 0.7)),
                                           ("Bread", "bread", (0.9, 0.56)))):
        s.point_item(name, art, size, "TableTop", i, ORDER_FURNITURE + 1)
    s.point_item("Cupcake", "cupcake", (0.56, 0.64), "CounterTop", 2, ORDER_FURNITURE)
    s.point_item("Orange", "orange", (0.56, 0.56), "CounterTop", 1, ORDER_FURNITURE)
    for i, (name, tag, colour, _) in enumerate(DISKS):
        o = s.point_item(name, "disk_" + colour, (0.9, 0.9), "DiskShelfSpots", i, ORDER_SHELF)
        o["tag"] = tag
    # Cups of coffee, handed out by the machine: they cannot be carried off.
    for i in (1, 2, 3):
        s.item("CoffeeCup%d" % i, "coffee_cup", (0.5, 0.5), pos=(-12.95, -0.1),
               order=ORDER_FURNITURE + 4)


def build():
    write_animations()
    s = Scene("1_kitchen & lounge", "tools/scenes/make_kitchen.py", art="kitchen")
    s.min_picture = 0.9  # things to drag look 6.1 mm on the phone at least (the shelves are full)
    stand = ["ChairLeft/Stand#BoxCollider2D", "ChairRight/Stand#BoxCollider2D"] + [
        "Sofa/Seat%d#BoxCollider2D" % i for i in (1, 2, 3)]
    s.character_bar(spots=[-4.5, -1.5, 1.5, 4.5], stand_areas=stand)
    s.services()
    s.ambience("audio/kitchen_ambience.wav")
    s.background(K + "bg_left.svg", K + "bg_right.svg")
    s.floor([("Back", -2.0, -1.55, -2.6), ("Middle", -3.0, -2.6, -3.5),
             ("Front", -4.0, -3.5, -4.95)])
    fridge_shelves = kitchen(s)
    lounge(s)
    record_player(s)
    s.place_areas()
    instruments(s)
    cook = guest_template("cook")
    s.guest("Cook", cook, (-8.0, -1.6), stand)
    items(s, fridge_shelves)
    s.sort_order_manager()
    s.camera(position=(-10.5, 0), background_color=(0.99, 0.95, 0.86, 1),
             lockers=["Fridge"])
    from shell_ui import offer_routes
    screen = s.canvas(pop_up_routes=offer_routes("OfferCanvas"))
    # The music features are earned by a rewarded video: the offer is named after the scene
    # (the key the record player and the instruments read); the record button it unlocks
    # starts the record player's tune.
    # It sits in the row of screen buttons along the bottom, left of the back button, and
    # rides up with them when the character bar opens.
    from shell_ui import offer_canvas, calls, BUTTON
    bar_button = "Canvas/CharacterButton"
    offers, contents = offer_canvas("OfferCanvas", [
        (bar_button, "MusicButton", "ui/music_on.svg", (0, 0), (-4 * (BUTTON + 24), 0),
         [calls("RecordPlayer/Slot", "MusicDiskPlacementScript", "StartMusic")],
         "1_kitchen & lounge")])
    for c in contents:
        c["components"][0]["pivot"] = [0, 0]
    screen["children"][0]["children"].extend(contents)  # the character-bar button's
    # Off with the other screen buttons while a pop-up or the pause is open.
    music = bar_button + "/MusicButton"
    s.switch_off_with_buttons([music, music + "/1_kitchen & lounge"])
    s.add(offers)
    s.write()


if __name__ == "__main__":
    build()
