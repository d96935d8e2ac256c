#!/usr/bin/env python3
"""Writes the airport location "2_terminal" and its animations, in the scene kit's words: the
gift stand with its glass display case and the fish scale, the travel-clothes shelf, the
check-in desk under the departure board with the luggage scale, the seats by the window with
a plane outside, the x-ray belt and the body scanner, the pilot, bags, tickets and a trolley.

Positions come from the placement notes of assets/ART.md. Run from anywhere:

    python3 tools/scenes/make_terminal.py     (or tools/scenes/make_all.py for every scene)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import (ORDER_FURNITURE, ORDER_SHELF, ORDER_WALL_DECOR, PLACE_SOUNDS,  # noqa: E402
                 Scene, audio, box, curve, event, guest_template, keys, obj, sprite, write_clip,
                 write_controller)

T = "terminal/"
B = "bedroom/"
FLOOR_Y = -2.15

# The bags: (object name, picture, size, floor position, holds something forbidden).
BAGS = [("RedSuitcase", "suitcase_red", (1.2, 1.0), (-6.2, -2.75), False),
        ("BlueSuitcase", "suitcase_blue", (0.92, 1.2), (-1.9, -2.65), False),
        ("GreenBackpack", "backpack_green", (0.86, 0.98), (4.2, -2.75), True),
        ("YellowBag", "bag_yellow", (1.12, 0.72), (7.2, -2.9), False),
        ("PinkCase", "case_pink", (0.76, 0.88), (13.4, -2.8), False),
        ("PurpleDuffel", "duffel_purple", (1.22, 0.72), (-11.6, -2.9), True)]

BELT = (10.6, FLOOR_Y + 0.65)
BELT_TOP = BELT[1] + 0.47
BAG_ON_BELT = BELT_TOP + 0.45
BELT_START, SCANNER_X, BELT_EXIT = 8.3, 10.6, 12.9
SCREEN_Y = 1.98  # the middle of the screen hanging over the belt


def standing(height, feet=FLOOR_Y):
    return feet + height / 2


def write_animations():
    # The belt's stripes run while a bag rides.
    write_clip("xray_belt_run", 0.5, [curve("", "position", keys((0, [0, 0.34]), (0.5, [0.3, 0.34])))],
               loop=True)
    write_controller("xray_belt", [("xray_belt_run", "anim/xray_belt_run.anim.json")], "xray_belt_run")
    # The body scanner's light pulses and its beam sweeps while it scans.
    write_clip("scanner_scan", 1.0, [
        curve("", "alpha", keys((0, 1.0), (0.5, 0.35), (1.0, 1.0))),
        curve("Beam", "alpha", keys((0, 0.0), (0.25, 0.8), (0.5, 0.2), (0.75, 0.8), (1.0, 0.0))),
        curve("Beam", "position", keys((0, [0, -0.9]), (0.5, [0, -1.9]), (1.0, [0, -0.9])))],
        loop=True)
    write_controller("scanner_light", [("scanner_scan", "anim/scanner_scan.anim.json")],
                     "scanner_scan")
    # The display case's key: put in the lock it turns, and the glass slides (the key's glass
    # behaviour answers the clip's first event; the second one lets the view pan again).
    write_clip("key_turn", 0.4, [curve("", "rotation", keys((0, 0), (0.2, 25), (0.4, 0)))],
               [event(0.0, "StartActivity"), event(0.05, "StopActivity")])
    write_controller("key", [("key_still", None), ("key_turn", "anim/key_turn.anim.json")],
                     "key_still")
    # The plane taxis, takes off across the window, and is back on the runway a moment later.
    write_clip("plane_takeoff", 4.0, [
        curve("Art", "position", keys((0, [0, 0]), (1.2, [2.5, 0]), (2.6, [7.5, 1.6]),
                                      (2.61, [-6.0, 0]), (4.0, [0, 0]))),
        curve("Art", "rotation", keys((0, 0), (1.2, 0), (1.6, 8), (2.6, 8), (2.61, 0))),
        curve("Art", "alpha", keys((0, 1), (2.2, 1), (2.6, 0), (2.7, 0), (3.8, 1)))],
        [event(4.0, "EndAnimation")])
    write_controller("plane", [("plane_still", None), ("plane_takeoff", "anim/plane_takeoff.anim.json")],
                     "plane_still")


def gift_stand(s):
    counter = (-12.7, standing(1.6))
    top = counter[1] + 0.7
    s.add(obj("GiftStand", counter, [sprite(T + "gift_stand.svg", ORDER_FURNITURE)], scale=[1.25, 1, 1]))
    s.area("GiftCounter", (-12.55, top), (0.9, 0.8), [(0, 0.2)], "GiftStand", offset=(0, 0.35))

    # The display case: a key turned in its lock slides the glass up (and down again).
    case = (-14.0, top + 1.7)
    s.add(obj("DisplayCase", case, [sprite(T + "display_case.svg", ORDER_FURNITURE + 1)]))
    shelf = s.area("CaseShelf", (case[0], case[1] - 1.26), (1.6, 0.9), [(-0.4, 0.36), (0.4, 0.3)],
                   "DisplayCase", offset=(0, 0.4))
    shelf["components"][0]["enabled"] = False  # behind the closed glass
    # The glass's own positions are fixed (closed 2.0, open 3.88 above its rail).
    s.add(obj("GlassRail", (case[0] - 0.5, case[1] - 0.85 - 2.0), children=[
        obj("Glass", (0.5, 2.0), [sprite(T + "case_glass.svg", ORDER_FURNITURE + 6)])]))
    s.area("CaseLock", (case[0] + 0.72, case[1] - 1.5), (0.7, 0.6), [(0, 0)], None,
           arrayOfObjectPlacedSounds=["audio/lamp_switch.wav"], clipToPlay="anim/key_turn.anim.json",
           isManualMode=True, sortingOrderOfPlacingObject=ORDER_FURNITURE + 7)

    # The fish scale on the counter.
    scale = (-11.2, top + 0.84)
    s.add(obj("FishScale", scale, [
        sprite(T + "fish_scale.svg", ORDER_FURNITURE + 1),
        box(1.3, 1.2, 0, -0.2),
        {"type": "PlacingObjectData", "objectForReference_SP": "FishScale#SpriteRenderer",
         "arrayOfPoints": ["FishScale/P1"], "arrayOfObjectPlacedSounds": PLACE_SOUNDS},
        {"type": "FishWeightHandler", "needle": "FishScale/Needle"}], [
        obj("P1", (0, -0.23)),
        obj("Needle", (0, 0.42), [sprite(T + "needle.svg", ORDER_FURNITURE + 2)])]))
    s.item_areas.append("FishScale#BoxCollider2D")
    s.add(obj("FishCrate", (-9.75, standing(0.9, -2.6)), [sprite(T + "fish_crate.svg", ORDER_FURNITURE + 2,
                                                               "Default")]))
    s.area("FishCrateTop", (-9.75, standing(0.9, -2.6)), (1.6, 0.9), [(-0.4, 0.45), (0.4, 0.45)], "FishCrate",
           offset=(0, 0.45))


def clothes(s):
    shelf = (-7.6, standing(2.6))
    s.add(obj("ClothesShelf", shelf, [sprite(T + "clothes_shelf.svg", ORDER_FURNITURE)]))
    for name, top in (("ClothesUpper", 0.1), ("ClothesLower", -0.96)):
        s.area(name, (shelf[0], shelf[1] + top), (1.9, 0.8),
               [(-0.47, s.folded_rest()), (0.47, s.folded_rest())],
               "ClothesShelf", offset=(0, 0.35))


def hall(s):
    s.add(obj("Plant", (-15.9, standing(1.8)), [sprite("kitchen/plant.svg", ORDER_FURNITURE)]))
    boards = [T + "departure_board_%d.svg" % n for n in (1, 2, 3)]
    s.state_changer("DepartureBoard", (-3.6, 3.0), [sprite(boards[0], ORDER_WALL_DECOR), box(4.4, 1.9)],
                    isSpriteBased=True, arrayOfSpritesToChangeWith=boards[1:] + boards[:1],
                    tappingSound="audio/ding_dong.wav")
    desk = (-3.6, standing(1.7))
    s.add(obj("CheckInDesk", desk, [sprite(T + "checkin_desk.svg", ORDER_FURNITURE)]))
    s.area("DeskTop", desk, (3.6, 0.8), [(-1.2, 0.97), (-0.4, 0.97), (0.9, 1.02)], "CheckInDesk",
           offset=(0, 1.0))

    # The luggage scale: its needle swings and the bag's weight shows on its display.
    scale = (-0.3, standing(2.1))
    shots = [obj(name, (scale[0] + 0.72, scale[1] - 0.23),
                 [sprite(T + "weight_%s.svg" % art, ORDER_FURNITURE + 3)], active=False)
             for name, art, _, _, _ in BAGS]
    s.add(obj("LuggageScale", scale, [
        sprite(T + "luggage_scale.svg", ORDER_FURNITURE),
        box(1.7, 1.4, -0.31, -0.3),
        {"type": "PlacingObjectData", "objectForReference_SP": "LuggageScale#SpriteRenderer",
         "arrayOfPoints": ["LuggageScale/P1"], "arrayOfObjectPlacedSounds": PLACE_SOUNDS},
        {"type": "WeightMeasuringHandler", "needle": "LuggageScale/Needle",
         "bagsOnScreen": ["WeightPictures/%s" % b[0] for b in BAGS]}], [
        obj("P1", (-0.31, -0.13)),
        obj("Needle", (0.72, 0.55), [sprite(T + "needle.svg", ORDER_FURNITURE + 1)])]))
    s.add(obj("WeightPictures", children=shots))
    s.item_areas.append("LuggageScale#BoxCollider2D")

    seats = s.add(obj("Seats", (2.9, standing(1.4, -2.2)), [sprite(T + "seats.svg", ORDER_FURNITURE)]))
    for i, x in enumerate((-1.19, 0.03, 1.25)):
        s.seat(seats, "Seat%d" % (i + 1), (x, 1.3), (1.1, 1.6), -1.26,
               front=T + "seat_front_%s.svg" % ("teal" if i == 1 else "blue"))

    s.one_shot("Plane", (5.4, 1.3), [box(5.0, 1.6)], "audio/plane_whoosh.wav",
               "anim/plane.controller.json", "anim/plane_takeoff.anim.json",
               [obj("Art", components=[sprite(T + "plane.svg", ORDER_WALL_DECOR)])])


def security(s):
    # The x-ray belt: a bag put at its start rides into the scanner, its x-ray picture on
    # the screen above riding along with it.
    # Everything of the belt sits in one group: the pictures come back to it after a run.
    group = []
    group.append(obj("XrayScreen", (BELT[0], 5.0 - 1.9), [sprite(T + "xray_screen.svg", ORDER_FURNITURE)]))
    group += [obj(name, (BELT_START, SCREEN_Y), [sprite(T + "xray_%s.svg" % art, ORDER_FURNITURE + 1)],
                  active=False) for name, art, _, _, _ in BAGS]
    belt = "Security/XrayBelt"
    group.append(obj("XrayBelt", BELT, [
        sprite(T + "xray_belt.svg", ORDER_FURNITURE),
        box(1.8, 1.6, BELT_START - BELT[0], 0.9),
        {"type": "PlacingObjectData", "objectForReference_SP": belt + "#SpriteRenderer",
         "arrayOfPoints": [belt + "/P1"], "arrayOfObjectPlacedSounds": PLACE_SOUNDS},
        {"type": "BagScanningHandler", "conveyer": belt + "/Stripes",
         "point": belt + "/ScanPoint", "exit": belt + "/ExitPoint", "conveyerSpeed": 1.6,
         "conveyerSound": "audio/belt_loop.wav", "crossMark": "Security/CrossMark",
         "bagsOnScreen": ["Security/%s" % b[0] for b in BAGS], "bagPoint": "Security/BagPicturePark",
         "alarmSound": "audio/alarm.wav", "beepSound": "audio/xray_beep.wav"}], [
        obj("P1", (BELT_START - BELT[0], BAG_ON_BELT - BELT[1])),
        obj("ScanPoint", (SCANNER_X - BELT[0], BAG_ON_BELT - BELT[1])),
        obj("ExitPoint", (BELT_EXIT - BELT[0], BAG_ON_BELT - BELT[1])),
        obj("Stripes", (0, 0.34), [sprite(T + "xray_belt_stripes.svg", ORDER_FURNITURE + 1),
                                   {"type": "Animator", "enabled": False,
                                    "controller": "anim/xray_belt.controller.json"}])]))
    group.append(obj("BagPicturePark", (BELT_START, SCREEN_Y)))
    # Cleared bags wait at the end of the belt: whatever is let go there stays on it.
    group.append(obj("BeltEnd", (BELT_EXIT + 0.2, BAG_ON_BELT), [box(1.6, 0.9, 0, 0.1)], tag="Ground"))
    group.append(obj("XrayTunnel", (SCANNER_X, BAG_ON_BELT + 0.35),
                     [sprite(T + "xray_tunnel.svg", ORDER_FURNITURE + 8)]))
    group.append(obj("CrossMark", (SCANNER_X, BAG_ON_BELT + 0.1),
                     [sprite(T + "cross_mark.svg", ORDER_FURNITURE + 9)], active=False))
    s.add(obj("Security", (0, 0), children=group))
    s.item_areas.append(belt + "#BoxCollider2D")

    # The body scanner: its light pulses and it hums while a child stands in it.
    scanner = (15.8, standing(3.9, -2.2))
    s.add(obj("BodyScanner", scanner, [
        sprite(T + "body_scanner.svg", ORDER_FURNITURE),
        box(1.5, 3.0, 0, -0.3),
        audio("audio/scanner_hum.wav", loop=True),
        {"type": "PlacingObjectData", "objectForReference_SP": "BodyScanner#SpriteRenderer",
         "arrayOfPoints": ["BodyScanner/Spot"], "arrayOfObjectPlacedSounds": PLACE_SOUNDS},
        {"type": "SecurityScannerHandler", "scannerLight": "BodyScanner/Light",
         "scannerSound": "BodyScanner#AudioSource"}], [
        obj("Spot", (0, -0.33)),
        obj("Light", (0, 1.62), [
            sprite(T + "scanner_light.svg", ORDER_FURNITURE + 1, color=[1, 1, 1, 0.35]),
            {"type": "Animator", "enabled": False, "controller": "anim/scanner_light.controller.json"}],
            [obj("Beam", (0, -0.9), [sprite(T + "scanner_beam.svg", ORDER_FURNITURE + 5,
                                            color=[1, 1, 1, 0])], scale=[1, 0.35, 1])])]))


def items(s):
    for name, art, size, pos, weapon in BAGS:
        o = s.floor_item(name, art, size, pos)
        if weapon:
            o["tag"] = "ContainsWeapon"
    s.floor_item("Trolley", "trolley", (1.8, 1.5), (5.9, -2.5))
    s.point_item("TicketBlue", "ticket_blue", (0.84, 0.46), "DeskTop", 0, ORDER_FURNITURE)
    s.point_item("TicketPink", "ticket_pink", (0.84, 0.46), "DeskTop", 1, ORDER_FURNITURE)
    s.point_item("Passport", "passport", (0.54, 0.68), "DeskTop", 2, ORDER_FURNITURE)
    key = s.point_item("Key", "key", (0.7, 0.4), "GiftCounter", 0, ORDER_FURNITURE)
    key["components"] += [
        {"type": "Animator", "controller": "anim/key.controller.json"},
        {"type": "UperRightGLass", "glass": "GlassRail/Glass", "placingObjectsInsideGlass": "CaseShelf",
         "glassSound": "audio/glass_slide.wav"}]
    for i, (name, art) in enumerate((("SnowGlobe", "snow_globe"), ("ToyPlane", "toy_plane"))):
        o = s.point_item(name, art, (0.64, 0.76) if i == 0 else (0.96, 0.56), "CaseShelf", i,
                         ORDER_FURNITURE + 1)
        o["components"][3]["isAllowToDrag"] = False  # behind the glass until it slides up
    s.point_item("FishBlue", "fish_blue", (1.0, 0.56), "FishCrateTop", 0, ORDER_FURNITURE + 2)
    s.point_item("FishOrange", "fish_orange", (1.0, 0.56), "FishCrateTop", 1, ORDER_FURNITURE + 2)

    # Travel clothes on their shelf: a coat and a sun-hat outfit for the girls and the boys.
    areas = ["ClothesUpper#BoxCollider2D", "ClothesLower#BoxCollider2D"]
    girls = [B + "garment_dress%d.svg" % k for k in (1, 2, 3)] + [T + "garment_coat_girl.svg",
                                                                  T + "garment_sun_girl.svg"]
    boys = [B + "garment_shirt%d.svg" % k for k in (1, 2, 3)] + [T + "garment_coat_boy.svg",
                                                                 T + "garment_sun_boy.svg"]
    for name, tag, folded, index, slot in (
            ("GirlsCoat", "FemaleDress", girls, 3, "ClothesUpper/P1"),
            ("GirlsSunHat", "FemaleDress", girls, 4, "ClothesUpper/P2"),
            ("BoysCoat", "MaleDress", boys, 3, "ClothesLower/P1"),
            ("BoysSunHat", "MaleDress", boys, 4, "ClothesLower/P2")):
        s.garment(name, tag, folded[index], folded, index, slot, areas, order=ORDER_FURNITURE + 1)


def build():
    write_animations()
    s = Scene("2_terminal", "tools/scenes/make_terminal.py", art="terminal")
    s.min_picture = 0.9  # things to drag look 6.1 mm on the phone at least (the shelves are full)
    stand = ["Seats/Seat%d#BoxCollider2D" % i for i in (1, 2, 3)] + ["BodyScanner#BoxCollider2D"]
    s.character_bar(spots=[-4.5, -1.5, 1.5, 4.5], stand_areas=stand)
    s.services()
    s.ambience("audio/terminal_ambience.wav")
    s.background(T + "bg_left.svg", T + "bg_right.svg")
    s.floor([("Back", -2.0, -1.55, -2.6), ("Middle", -3.0, -2.6, -3.5),
             ("Front", -4.0, -3.5, -4.95)])
    gift_stand(s)
    clothes(s)
    hall(s)
    s.place_areas()
    security(s)
    s.guest("Pilot", guest_template("pilot"), (17.6, -1.75), stand)
    items(s)
    s.sort_order_manager()
    s.camera(position=(-7.5, 0), background_color=(0.92, 0.95, 0.97, 1))
    s.canvas()
    s.write()


if __name__ == "__main__":
    build()
