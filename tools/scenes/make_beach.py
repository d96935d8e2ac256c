#!/usr/bin/env python3
"""Writes the beach location "4_beach" and its animations, in the scene kit's words: the beach
hut with the swimming things and the lifeguard, the parasol over a towel, the kite on its
string, the ice-cream cart, towels, buckets, spades and the beach ball on the sand, the rack of
beach clothes and the beach shower; the waves run up the shore and a boat sails past.

Positions come from the art of tools/art/draw_beach.py (100 SVG pixels to the world unit, the
sea meeting the sand at y -1.4). Run from anywhere:

    python3 tools/scenes/make_beach.py        (or tools/scenes/make_all.py for every scene)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import (ORDER_FURNITURE, ORDER_LOCKER, ORDER_RUG, ORDER_WALL,  # noqa: E402
                 ORDER_WALL_DECOR, Scene, animator, box, curve, guest_template, keys, obj, sprite,
                 world_order, write_clip, write_controller)

A = "beach/"
FLOOR_Y = -2.15  # where things standing at the back of the sand have their feet

HUT = (-16.4, FLOOR_Y + 2.1)
HUT_SHELVES = {"HutUpper": -0.26, "HutLower": -1.46}  # shelf tops, local to the hut
PARASOL = (-10.0, FLOOR_Y + 2.0)
KITE_KNOT = (-4.6, 1.9)
KITE_STAKE = (-6.3, -2.35)
KITE_LIMITS = (-15.0, -2.0, -2.6, 3.6)  # minX, maxX, minY, maxY of the kite's free end
CART = (-0.5, FLOOR_Y + 1.5)
RACK = (12.6, FLOOR_Y + 1.5)
RACK_RAILS = {"RackTop": 1.16, "RackLow": -0.14}  # rails, local to the rack
SHOWER = (16.6, FLOOR_Y + 2.1)
CASTLE = (-5.2, -2.8)
# The towels on the sand: (name, picture, centre).
TOWELS = [("TowelPink", "towel_pink", (-10.4, -2.95)),
          ("TowelTeal", "towel_teal", (3.6, -2.9)),
          ("TowelYellow", "towel_yellow", (7.6, -3.0))]
FOAM_Y = -1.32
BOAT_Y = 1.2


def lane_keys(start, length, step, bob):
    """Position keys of something crossing the whole beach (x -26..26) once in `length`
    seconds, starting at x `start` and coming round again out of sight, bobbing by `bob`."""
    def x_at(t):
        x = start + 52 * t / length
        return round(x - 52 if x > 26 else x, 2)
    times = [round(k * step, 2) for k in range(int(round(length / step)) + 1)]
    out = []
    for i, t in enumerate(times):
        if i and x_at(t) < x_at(times[i - 1]):  # the jump back, out of sight
            out.append((round(times[i - 1] + step * 0.92, 2), [26, 0]))
            out.append((round(times[i - 1] + step * 0.924, 3), [-26, 0]))
        out.append((t, [x_at(t), bob if i % 2 else -bob]))
    return out


def write_animations():
    # The waves: the foam runs up the sand and back, the crests roll on the water.
    write_clip("wave_foam", 4.0, [
        curve("", "position", keys((0, [0, 0]), (1.6, [0.35, 0.12]), (4.0, [0, 0]))),
        curve("", "alpha", keys((0, 0.95), (1.6, 0.6), (4.0, 0.95)))], loop=True)
    write_controller("wave_foam", [("wave_foam", "anim/wave_foam.anim.json")], "wave_foam")
    write_clip("wave_crest", 6.0, [
        curve("", "position", keys((0, [0, 0]), (3.0, [1.2, -0.08]), (6.0, [0, 0]))),
        curve("", "alpha", keys((0, 0.2), (1.5, 0.9), (4.5, 0.9), (6.0, 0.2)))], loop=True)
    write_controller("wave_crest", [("wave_crest", "anim/wave_crest.anim.json")], "wave_crest")
    # The boat sails along the whole beach in 50 s, bobbing on the swell, and comes round again.
    bob = lane_keys(-6, 50.0, 2.5, 0.05)
    write_clip("boat_sail", 50.0, [curve("", "position", keys(*bob)),
                                   curve("", "rotation", keys(*[
                                       (k * 1.25, (0, 3, 0, -3)[k % 4]) for k in range(41)]))], loop=True)
    write_controller("boat", [("boat_sail", "anim/boat_sail.anim.json")], "boat_sail")
    # Two gulls glide across the sky, flapping now and then.
    for name, start, length in (("gull_a", -10, 36.0), ("gull_b", 8, 44.0)):
        flaps = [(round(k * 0.4, 2), [1, 1] if k % 2 == 0 or (k // 6) % 2 else [1, 0.6])
                 for k in range(int(length / 0.4) + 1)]
        write_clip(name, length, [curve("", "position", keys(*lane_keys(start, length, 2.0, 0.15))),
                                  curve("", "scale", keys(*flaps))], loop=True)
        write_controller(name, [(name, "anim/%s.anim.json" % name)], name)
    # The kite dances in the wind: a slow sway about its knot (its flyer is turned upside
    # down inside the tethered item, hence the angles round 180).
    write_clip("kite_sway", 3.0, [curve("", "rotation", keys((0, 180), (0.75, 186), (1.5, 180),
                                                             (2.25, 174), (3.0, 180)))],
               loop=True)
    write_controller("kite", [("kite_sway", "anim/kite_sway.anim.json")], "kite_sway")


def sea(s):
    """What moves by itself: the waves on the shore and on the water, and the boat."""
    lane = obj("BoatLane", (0, BOAT_Y), children=[
        obj("Boat", (-26, 0), [sprite(A + "boat.svg", ORDER_WALL + 1),
                               animator("anim/boat.controller.json")], scale=[0.6, 0.6, 1])])
    # Each wave's clip moves it about its own spot, which its parent holds.
    crests = [obj("Crest%d" % (i + 1), (x, y), children=[
        obj("Wave", components=[sprite(A + "wave_crest.svg", ORDER_WALL + 2),
                                animator("anim/wave_crest.controller.json")])])
        for i, (x, y) in enumerate(((-16, 0.4), (-7, -0.3), (2, 0.6), (11, -0.2), (18, 0.3)))]
    # The foam strips lie edge to edge along the whole shore and run up to the right together;
    # one more waits beyond the left end, so the shore there is never left bare.
    foam = [obj("Foam%d" % (i + 1), (x, FOAM_Y), children=[
        obj("Wave", components=[sprite(A + "wave_foam.svg", ORDER_WALL + 3),
                                animator("anim/wave_foam.controller.json")])])
        for i, x in enumerate((-25, -15, -5, 5, 15))]
    gulls = [obj("GullLane%d" % (i + 1), (0, y), children=[
        obj("Gull", (-26, 0), [sprite(A + "gull.svg", ORDER_WALL + 1),
                               animator("anim/gull_%s.controller.json" % k)],
            scale=[1.5, 1.5, 1])])
        for i, (k, y) in enumerate((("a", 3.9), ("b", 3.3)))]
    s.add(obj("Sea", children=[lane] + crests + foam + gulls))


def hut(s):
    # The beach hut: its door opens on two shelves of swimming things.
    s.locker("BeachHut", HUT, A + "hut_closed.svg", A + "hut_open.svg", (2.4, 3.0),
             list(HUT_SHELVES), ("audio/wardrobe_open.wav", "audio/wardrobe_close.wav"),
             offset=(0, -0.3))
    for name, top in HUT_SHELVES.items():
        s.area(name, (HUT[0], HUT[1] + top), (1.9, 1.0), [(-0.5, 0.05), (0.5, 0.05)], "BeachHut",
               offset=(0, 0.5))


def parasol(s):
    # Each tap folds the parasol or opens it again.
    s.state_changer("Parasol", PARASOL, [sprite(A + "parasol_open.svg", ORDER_FURNITURE),
                                         box(2.4, 1.1, 0, 1.25), box(0.8, 2.7, 0, -0.6)],
                    isSpriteBased=True,
                    arrayOfSpritesToChangeWith=[A + "parasol_closed.svg", A + "parasol_open.svg"],
                    tappingSound="audio/parasol.wav")


def sand_castle(s):
    # Each tap pats the sand castle into its next shape: a heap, a little castle, towers and
    # a flag, and back to a heap.
    looks = [A + "castle_%s.svg" % k for k in ("small", "built", "heap")]
    s.state_changer("SandCastle", CASTLE, [
        sprite(A + "castle_heap.svg", world_order(CASTLE[1] - 0.5), "Default_Layer"),
        box(1.3, 0.9, 0, 0.05)], isSpriteBased=True, arrayOfSpritesToChangeWith=looks,
        tappingSound="audio/sand_pat.wav")


def towels(s):
    """Towels on the sand: things put on one lie on it, a child put on one sits there."""
    seats = []
    for name, art, pos in TOWELS:
        towel = s.add(obj(name, pos, [sprite(A + art + ".svg", ORDER_RUG)]))
        s.area(name + "Top", pos, (2.8, 0.9), [(-0.9, 0.3), (0.9, 0.3)], name)
        s.seat(towel, "Seat", (0, 1.3), (1.4, 1.6), -1.30, "SitOnFloor")
        seats.append(name + "/Seat#BoxCollider2D")
    return seats


def shower(s):
    s.switcher("Shower", SHOWER, [sprite(A + "shower.svg", ORDER_FURNITURE), box(1.2, 3.4, 0, -0.3)],
               [obj("Water", (0.44, 0.06), [sprite(A + "shower_water.svg", ORDER_FURNITURE + 1)],
                    active=False)],
               arrayOfToTurnOn=["Shower/Water"], tappingSound="audio/lamp_switch.wav",
               loopingSound="audio/water_run.wav")


def cart(s):
    # The ice-cream cart hands an ice cream into the finger at each tap.
    s.generator("IceCreamCart", CART, A + "ice_cream_cart.svg", (2.4, 2.8),
                ["IceCreamPink", "IceCreamChoc", "IceCreamMint"], (0, 0.2),
                "audio/ice_cream.wav")


def rack(s):
    s.add(obj("ClothesRack", RACK, [sprite(A + "clothes_rack.svg", ORDER_FURNITURE)]))
    for name, rail in RACK_RAILS.items():
        s.area(name, (RACK[0], RACK[1] + rail - 0.5), (2.5, 1.0), [(-0.6, 0.0), (0.6, 0.0)],
               "ClothesRack")


def items(s):
    # Swimming things in the hut.
    for name, art, size, shelf, i in (("SwimRing", "swim_ring", (0.9, 0.9), "HutUpper", 0),
                                      ("Goggles", "goggles", (0.8, 0.44), "HutUpper", 1),
                                      ("Flippers", "flippers", (0.9, 0.6), "HutLower", 0),
                                      ("WaterWings", "water_wings", (0.9, 0.5), "HutLower", 1)):
        s.item(name, art, size, parent_point="%s/P%d" % (shelf, i + 1),
               pos=(0, size[1] / 2 - 0.05), order=ORDER_LOCKER + 1)
    # Buckets, spades and the ball on the sand, clear of the screen buttons' band.
    s.floor_item("BucketRed", "bucket_red", (0.8, 0.8), (2.4, -2.75))
    s.floor_item("SpadeYellow", "spade_yellow", (0.4, 1.0), (3.2, -2.3))
    s.floor_item("BeachBall", "beach_ball", (0.8, 0.8), (5.6, -2.8))
    s.floor_item("BucketBlue", "bucket_blue", (0.8, 0.8), (9.9, -2.75))
    s.floor_item("SpadeGreen", "spade_green", (0.4, 1.0), (-7.6, -2.3))
    # Ice creams, handed out by the cart.
    chute = (CART[0], CART[1] + 0.2)
    for name, art in (("IceCreamPink", "ice_cream_pink"), ("IceCreamChoc", "ice_cream_choc"),
                      ("IceCreamMint", "ice_cream_mint")):
        s.item(name, art, (0.5, 0.9), pos=chute, order=600, layer="Default_Layer")


def clothes(s):
    """Beach clothes on the rack: a swimsuit and a swimsuit with a sun hat for the girls,
    trunks and trunks with a sun hat for the boys (the trunks change the boys' pants too)."""
    areas = [n + "#BoxCollider2D" for n in RACK_RAILS]
    girls = ["bedroom/garment_dress%d.svg" % k for k in (1, 2, 3)] + [
        "terminal/garment_coat_girl.svg", "terminal/garment_sun_girl.svg",
        A + "garment_swimsuit_girl.svg", A + "garment_swimhat_girl.svg"]
    boys = ["bedroom/garment_shirt%d.svg" % k for k in (1, 2, 3)] + [
        "terminal/garment_coat_boy.svg", "terminal/garment_sun_boy.svg",
        A + "garment_trunks_boy.svg", A + "garment_trunkshat_boy.svg"]
    for name, tag, folded, index, pants, slot in (
            ("GirlsSwimsuit", "FemaleDress", girls, 5, None, "RackTop/P1"),
            ("GirlsSwimsuitHat", "FemaleDress", girls, 6, None, "RackTop/P2"),
            ("BoysTrunks", "MaleDress", boys, 5, 3, "RackLow/P1"),
            ("BoysTrunksHat", "MaleDress", boys, 6, 4, "RackLow/P2")):
        s.garment(name, tag, folded[index], folded, index, slot, areas, size=(0.8, 0.9),
                  order=ORDER_FURNITURE + 1, pants=pants)


def kite(s):
    # The knot is at the diamond's lower tip, 0.3 below the picture's centre; the tail hangs
    # below it. In a hand the kite flies 2.1 higher, its string running through the hand.
    o = s.balloon("Kite", knot=KITE_KNOT, anchor=(KITE_STAKE[0], KITE_STAKE[1] + 0.2),
                  art=A + "kite.svg", size=(1.1, 1.1), string_order=ORDER_WALL_DECOR + 3,
                  limits=KITE_LIMITS, sound="audio/kite.wav", lift=0.3, held_lift=2.1)
    o["children"][0].setdefault("components", []).append(animator("anim/kite.controller.json"))
    s.add(obj("KiteStake", KITE_STAKE, [sprite(A + "kite_stake.svg", ORDER_FURNITURE)]))


def build():
    write_animations()
    s = Scene("4_beach", "tools/scenes/make_beach.py", art="beach")
    s.min_picture = 1.1  # things to drag look 7.5 mm on the phone at least
    stand = ["%s/Seat#BoxCollider2D" % t[0] for t in TOWELS]
    s.character_bar(spots=[-4.5, -1.5, 1.5, 4.5], stand_areas=stand)
    s.services()
    s.ambience("audio/sea_ambience.wav")
    s.background(A + "bg_left.svg", A + "bg_right.svg")
    s.floor([("Back", -2.0, -1.55, -2.6), ("Middle", -3.0, -2.6, -3.5),
             ("Front", -4.0, -3.5, -4.95)])
    sea(s)
    hut(s)
    parasol(s)
    towels(s)
    cart(s)
    rack(s)
    shower(s)
    sand_castle(s)
    s.place_areas()
    kite(s)
    s.guest("Lifeguard", guest_template("lifeguard"), (-13.2, -1.7), stand)
    items(s)
    clothes(s)
    s.sort_order_manager()
    # The first view starts at the beach's left end on every screen (the camera is held inside
    # the beach): from the narrowest screen to the widest, its right edge then falls in the
    # gaps between things (x -6.7, -4, -2.2 and 1.7), so nothing on the sand is cut in half.
    s.camera(position=(-20.0, 0), background_color=(0.62, 0.85, 0.95, 1))
    s.canvas()
    s.write()


if __name__ == "__main__":
    build()
