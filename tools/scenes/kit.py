"""The scene kit: the words a location's script is written in.

A location is laid out in world units (+y up). A `Scene` collects the objects in the order
they are added and keeps the lists the room's managers need (items, garments, areas,
tappables, lockers, the characters' hands), so a script only says what stands where:

    s = Scene("1_Bed Chamber", "tools/scenes/bedroom.py", art="bedroom")
    s.character_bar(spots=[-4.5, -1.5, 1.5, 4.5], stand_areas=["Chair/Stand#BoxCollider2D"])
    s.services()
    s.floor([("Back", -2.0, -1.55, -2.6), ...])
    s.add(obj("Desk", (4.2, -1.1), [sprite("bedroom/desk.svg", ORDER_FURNITURE)]))
    s.area("DeskTop", (4.2, -1.1), (3.2, 0.9), [(-1.0, 1.14), (0.0, 1.14)], "Desk", offset=(0, 1.2))
    s.place_areas()
    s.point_item("Cup", "cup", (0.6, 0.6), "DeskTop", 0, ORDER_FURNITURE)
    s.camera(position=(-3.6, 0))
    s.canvas()
    s.write()

Every helper returns the object it made (a plain dict), so a script can still add to it.
docs/scene-format.md describes the kit; `tools/scenes/make_all.py` runs every scene script.
"""
import json
import math
import re
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

PLACE_SOUNDS = ["audio/place.wav", "audio/place2.wav", "audio/place3.wav"]

# Draw orders on the sorting layer "Default": a room is painted back to front.
ORDER_WALL = 0
ORDER_RUG = 3
ORDER_WALL_DECOR = 6
ORDER_GLOW = 8  # over the wall and its pictures, under the furniture
ORDER_SHELF = 10
ORDER_FURNITURE = 20
ORDER_LOCKER = 21  # a closed locker draws one below its scene value
ORDER_CHAIR = 24

# One world unit is this many pixels on the 1080-pixel reference screen.
PIXELS_PER_UNIT = 108

# The smallest side of anything a child drags or taps, in world units: with the pick radius
# (2.5 mm round the finger) it makes a 10 mm target on a 6.4-inch 2340 x 1080 phone
# (core/touch_targets.h; the design-rule check holds every scene to it).
MIN_TOUCH = 0.75
# The smallest side of the picture of anything a child drags, in world units: grown by the
# pick radius it makes the same 10 mm (tests/scenes/design_rules_test.cpp holds every scene
# to it). A smaller picture is drawn larger, keeping its shape. A place whose shelves have
# room draws its things larger still (Scene.min_picture): 1.47 units is 10 mm on the phone.
MIN_PICTURE = 0.74


def svg_size(asset):
    """The size of an SVG picture under assets/, in world units (100 SVG units each)."""
    with open(os.path.join(ROOT, "assets", asset)) as f:
        head = f.read(600)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w / 100, h / 100


# The character bar: its height, and the scale of the children standing in it (on the phone
# each child in the bar looks 10 mm wide and 21 mm tall, a finger wide).
BAR_HEIGHT = 3.4
BAR_CHARACTER_SCALE = 1.06


# A folded garment too small for a finger is drawn this wide at most (two share a shelf).
FOLDED_WIDTH = 0.92



def shown_size(asset, minimum=MIN_PICTURE):
    """A picture too small for a finger (`minimum` on its short side) is drawn larger, keeping
    its shape: the factor, and the sprite settings that draw it so."""
    w, h = svg_size(asset)
    k = minimum / min(w, h)
    if k <= 1:
        return 1, {}
    return k, {"drawMode": "Sliced", "size": [r(w * k), r(h * k)]}


# ---------------------------------------------------------------------------------------
# Plain pieces: objects and components
# ---------------------------------------------------------------------------------------

def r(v):
    """Rounds a coordinate so the files stay readable and stable."""
    return round(v, 4)


def whole(v):
    """A whole number written without ".0"."""
    return int(v) if float(v).is_integer() else v


def sprite(path, order, layer="Default", **extra):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayerName": layer, "sortingOrder": order}
    c.update(extra)
    return c


def touch_box(w, h, ox=0.0, oy=0.0):
    """A tap or pick box at least MIN_TOUCH on each side, however small the picture."""
    return box(max(w, MIN_TOUCH), max(h, MIN_TOUCH), ox, oy)


def box(w, h, ox=0.0, oy=0.0, trigger=True):
    return {"type": "BoxCollider2D", "size": [r(w), r(h)], "offset": [r(ox), r(oy)],
            "isTrigger": trigger}


def circle(radius, trigger=True):
    return {"type": "CircleCollider2D", "radius": radius, "isTrigger": trigger}


def audio(clip=None, loop=False):
    c = {"type": "AudioSource"}
    if clip is not None:
        c["clip"] = clip
    c["playOnAwake"] = False
    if loop:
        c["loop"] = True
    return c


def animator(controller):
    return {"type": "Animator", "controller": controller}


def particles(sprite_path, **settings):
    c = {"type": "ParticleSystem", "sprite": sprite_path, "playOnAwake": False}
    c.update(settings)
    return c


def obj(name, pos=None, components=None, children=None, **keys):
    """An object; `keys` are its other object keys (tag, layer, active, rotation, scale...)."""
    o = {"name": name}
    if pos is not None:
        o["position"] = [r(pos[0]), r(pos[1]), 0]
    o.update(keys)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def points(prefix, local_positions):
    """Child objects P1, P2... at local positions, and their paths under `prefix`."""
    children = [obj("P%d" % (i + 1), p) for i, p in enumerate(local_positions)]
    paths = ["%s/P%d" % (prefix, i + 1) for i in range(len(local_positions))]
    return children, paths


def world_order(y):
    """The order an item standing at height y takes on a 1080-pixel screen."""
    return abs(540 - int(y * 10))


def write_json(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------
# Animation clips and controllers (assets/anim/)
# ---------------------------------------------------------------------------------------

def keys(*pairs):
    """Key frames from (time, value) pairs."""
    return [{"t": t, "v": v} for t, v in pairs]


def curve(path, prop, key_list, component=None):
    c = {"path": path, "property": prop}
    if component is not None:
        c["component"] = component
    c["keys"] = key_list
    return c


def event(t, operation):
    return {"t": t, "operation": operation}


def write_clip(name, length, curves, events=None, loop=False):
    """Writes assets/anim/<name>.anim.json and returns its asset path."""
    clip = {"length": length}
    if loop:
        clip["loop"] = True
    clip["curves"] = curves
    if events:
        clip["events"] = events
    write_json("assets/anim/%s.anim.json" % name, clip)
    return "anim/%s.anim.json" % name


def write_controller(name, states, default, transitions=None):
    """`states` are (state name, clip asset or None); writes assets/anim/<name>.controller.json."""
    data = {"states": [{"name": s} if clip is None else {"name": s, "clip": clip}
                       for s, clip in states],
            "defaultState": default}
    if transitions:
        data["transitions"] = transitions
    write_json("assets/anim/%s.controller.json" % name, data)
    return "anim/%s.controller.json" % name


def turn_keys(length, steps, turns=1):
    """Scale keys of a flat picture turning about its vertical axis `turns` times."""
    return [{"t": r(length * i / steps), "v": [r(math.cos(2 * math.pi * turns * i / steps)), 1]}
            for i in range(steps + 1)]


# ---------------------------------------------------------------------------------------
# Characters (templates shared by every location)
# ---------------------------------------------------------------------------------------

CHILDREN = [("lily", "girl"), ("amara", "girl"), ("ravi", "boy"), ("sam", "boy")]
OUTFITS = {"lily": (1, 0), "amara": (2, 0), "ravi": (1, 1), "sam": (2, 2)}  # (top, pants)
HAND = (0.40, -0.47)
CHARACTER_CONTROLLER = "anim/child.controller.json"
HOP_CLIP = "anim/child_hop.anim.json"
SIT_CLIP = "anim/child_sit.anim.json"

# Where the legs of the children's frame fold (local units of the figure, +y up): the top of
# the thighs, the knees and the soles. Sitting draws `THIGH_KEPT` of the thighs (CharacterPose).
HIP_Y, KNEE_Y, SOLE_Y = -0.60, -0.98, -1.46
THIGH_KEPT = 0.4
# How high above a seat's surface a character's pivot is in each pose: standing on it, the
# folded thighs on it (on a chair, or on the floor with the shins tucked under), or lying
# along it (half the body's depth).
LAP_Y = HIP_Y - THIGH_KEPT * (HIP_Y - KNEE_Y)  # the folded thighs' underside
POSE_PIVOT_ABOVE = {"Stand": -SOLE_Y, "Sit": -LAP_Y, "SitOnFloor": -LAP_Y, "Lie": 0.3}
# How far below a seat's top its drop box reaches (over the seat's front).
SEAT_REACH_BELOW = 0.3


def pose_component():
    return {"type": "CharacterPose", "figure": "Figure", "hipY": HIP_Y, "kneeY": KNEE_Y,
            "soleY": SOLE_Y, "thighKept": THIGH_KEPT, "lap": "Lap#SpriteRenderer"}


def lap_part():
    """Where a seat's front is drawn over a seated child's thighs (at the seat's top, over
    her clothes): empty until she sits on a seat that has one."""
    return obj("Lap", (0, LAP_Y), [sprite(None, 15, "Character_Layer")])


def write_child_animations():
    # A gentle breath while standing, a hop with a boing when landing on a seat.
    write_clip("child_idle", 2.4, [curve("Figure", "scale", keys(
        (0, [1, 1]), (1.2, [1.0, 1.02]), (2.4, [1, 1])))], loop=True)
    write_clip("child_hop", 0.6, [
        curve("Figure", "position", keys((0, [0, 0]), (0.2, [0, 0.35]), (0.4, [0, 0]),
                                         (0.5, [0, 0.08]), (0.6, [0, 0]))),
        curve("Figure", "scale", keys((0, [1.06, 0.94]), (0.2, [0.96, 1.05]),
                                      (0.4, [1.05, 0.95]), (0.6, [1, 1])))],
        [event(0.0, "BounceSoundPlay"), event(0.6, "ResetMyAnimatorEventValues")])
    # Sitting down: the figure settles onto the seat.
    write_clip("child_sit", 0.4, [curve("Figure", "scale", keys(
        (0, [1.04, 0.95]), (0.15, [0.98, 1.03]), (0.4, [1, 1])))],
        [event(0.4, "ResetMyAnimatorEventValues")])
    write_controller("child", [("child_idle", "anim/child_idle.anim.json"),
                               ("child_hop", HOP_CLIP), ("child_sit", SIT_CLIP)], "child_idle",
                     [{"from": "child_hop", "to": "child_idle", "exitTime": 1},
                      {"from": "child_sit", "to": "child_idle", "exitTime": 1}])


# Tops each child has: the three everyday ones, then the travel clothes of the terminal (a coat
# and a sun-hat outfit), then the beach's swimsuit (girls) or bare top (boys), plain and with a
# sun hat; the folded garments of a place name the index they stand for.
TOPS = 7
# Pants of the boys: three everyday ones, then the beach's two swimming trunks.
PANTS = 5


def figure_parts(art, layer="Character_Layer"):
    """The body and both arms of a figure drawn in the children's frame, with the hands that
    hold things."""
    parts = [obj("Body", components=[sprite(art + "_body.svg", 10, layer)])]
    for side, sign in (("Left", -1), ("Right", 1)):
        hand = obj(side + "Hand", (sign * HAND[0], HAND[1]), tag="handObject",
                   components=[
                       circle(0.32),
                       {"type": "PlacingObjectData", "character": ".",
                        "objectForReference_SP": "Figure/Body#SpriteRenderer",
                        "arrayOfPoints": ["Figure/%sArm_3/%sHand/Grip" % (side, side)],
                        "arrayOfObjectPlacedSounds": ["audio/pop.wav"]}],
                   children=[obj("Grip", (sign * 0.2, -0.04))])
        parts.append(obj(side + "Arm_3", components=[
            sprite("%s_%s_arm.svg" % (art, side.lower()), 11 if side == "Left" else 12, layer)],
            children=[hand]))
    return parts


def character_root(name, parts, dresses, pants, is_male, is_female, **manager):
    return {
        "name": name,
        "tag": "Character",
        "layer": "InteractableObject",
        "components": [
            box(1.1, 2.9, 0, -0.05),
            {"type": "SortOrderScript"},
            pose_component(),
            animator(CHARACTER_CONTROLLER),
            dict({"type": "CharacterManager",
                  "isMale": is_male, "isFemale": is_female,
                  "AutoGetParts": True,
                  "arrayOfDress": dresses, "arrayOfPants": pants,
                  "tappingSound": "audio/giggle.wav",
                  "bounceSound": "audio/bounce.wav",
                  "arrayOfObjectPlacedSounds": PLACE_SOUNDS}, **manager),
        ],
        "children": [obj("Figure", children=parts), lap_part()],
    }


def character_template(name, sex, dress_on, pants_on):
    art = "characters/" + name
    layer = "Character_Layer"
    # Draw order inside the figure: body, arms (under the clothes), pants, top.
    parts = figure_parts(art, layer)
    dresses, pants = [], []
    if sex == "boy":
        for i in range(1, PANTS + 1):
            parts.append(obj("Pants%d" % i, active=(i == pants_on),
                             components=[sprite("%s_pants%d.svg" % (art, i), 13, layer)]))
            pants.append("Figure/Pants%d" % i)
        for i in range(1, TOPS + 1):
            parts.append(obj("Shirt%d" % i, active=(i == dress_on),
                             components=[sprite("%s_shirt%d.svg" % (art, i), 14, layer)]))
            dresses.append("Figure/Shirt%d" % i)
    else:
        for i in range(1, TOPS + 1):
            parts.append(obj("Dress%d" % i, active=(i == dress_on),
                             components=[sprite("%s_dress%d.svg" % (art, i), 14, layer)]))
            dresses.append("Figure/Dress%d" % i)
    return character_root(name.capitalize(), parts, dresses, pants, sex == "boy", sex == "girl")


def guest_template(name):
    """A grown-up of a place (the cook, the pilot), put together like the children from
    characters/<name>_body, _left_arm, _right_arm and _uniform. Children's clothes do not fit
    them, so they are neither boy nor girl to the garments."""
    art = "characters/" + name
    parts = figure_parts(art)
    parts.append(obj("Uniform", components=[sprite(art + "_uniform.svg", 14, "Character_Layer")]))
    write_json("assets/templates/%s.json" % name,
               character_root(name.capitalize(), parts, ["Figure/Uniform"], [], False, False))
    return "templates/%s.json" % name


def write_characters():
    """The four children's templates (assets/templates/) and their animations."""
    write_child_animations()
    for name, sex in CHILDREN:
        top, pants = OUTFITS[name]
        write_json("assets/templates/%s.json" % name, character_template(name, sex, top, pants))


# ---------------------------------------------------------------------------------------
# A scene
# ---------------------------------------------------------------------------------------

class Scene:
    def __init__(self, name, script, art):
        self.name = name
        self.script = script  # named in the file's comment
        self.art = art  # the art folder under assets/ that items are drawn from
        self.objects = []
        self.pending_areas = []  # areas made but not yet put into the scene
        self.area_names = []
        self.items = []  # paths of the loose items, in the order they were made
        self.garments = []
        self.attachers = []
        self.tappables = []
        self.lockers = []
        self.character_paths = []
        self.hands = []
        # Every loose item may be dropped on every area and hand: one list shared by all of
        # them, filled as areas are made, so items made before an area still see it.
        self.item_areas = []
        self.bar = None
        # The short side every loose item and folded garment is drawn at least (MIN_PICTURE).
        self.min_picture = MIN_PICTURE

    def folded_rest(self):
        """How high above its shelf a folded garment rests (its centre)."""
        return self.min_picture / 2

    # --- putting objects in ------------------------------------------------------------
    def add(self, o):
        self.objects.append(o)
        return o

    def tappable(self, o):
        """Adds an object a child can tap; the interactive-item switch turns it on and off."""
        self.tappables.append(o["name"])
        return self.add(o)

    def find(self, path):
        level = self.objects + self.pending_areas
        found = None
        for part in path.split("/"):
            found = next(o for o in level if o["name"] == part)
            level = found.setdefault("children", [])
        return found

    def place(self, o, parent_path=None):
        """Puts an object into the scene, under `parent_path` when given; returns its path."""
        if parent_path:
            self.find(parent_path)["children"].append(o)
            return parent_path + "/" + o["name"]
        self.objects.append(o)
        return o["name"]

    # --- the managers every location has ----------------------------------------------
    def services(self, bottom_y_limit=-2, min_scaling=0.9, max_scaling=1.0):
        self.add(obj("GameManager", components=[{"type": "GameManager"}]))
        self.add(obj("SoundManager", components=[
            audio(), audio(loop=True),
            {"type": "SoundManager", "effectSource": "SoundManager#AudioSource",
             "loopSource": {"object": "SoundManager", "index": 1},
             "buttonClick": "audio/button_click.wav",
             "arrayOfCheerUps": ["audio/cheer1.wav", "audio/cheer2.wav", "audio/cheer3.wav"]}]))
        self.add(obj("ItemMover", components=[
            {"type": "ItemMover", "BottomYLimit": bottom_y_limit, "minScaling": min_scaling,
             "maxScaling": max_scaling}]))
        self.add(obj("EventSystem", components=[{"type": "EventSystem"}]))

    def ambience(self, clip):
        """The room's soft sound bed, looping from the start so a room is never silent."""
        return self.add(obj("Ambience", components=[
            {"type": "AudioSource", "clip": clip, "playOnAwake": True, "loop": True}]))

    def background(self, left, right, width=40, height=10):
        """Two painted halves side by side. The measuring sprite spans both, so the camera
        limits and the drag height come from the whole room; it is never drawn."""
        return self.add(obj("Background", (0, 0), [
            {"type": "SpriteRenderer", "sprite": left, "enabled": False,
             "drawMode": "Sliced", "size": [width, height], "sortingOrder": ORDER_WALL}], [
            obj("Left", (-whole(width / 4), 0), [sprite(left, ORDER_WALL)]),
            obj("Right", (whole(width / 4), 0), [sprite(right, ORDER_WALL)]),
        ]))

    def floor(self, strips, width=40):
        """Floor strips (name, pivot y, top, bottom): whatever is let go over one stays there;
        whatever is let go above the floor drops onto the strip with the nearest pivot."""
        children = [obj(name, (0, y), [box(width, top - bottom, 0, (top + bottom) / 2 - y)],
                        tag="Ground") for name, y, top, bottom in strips]
        return self.add(obj("Floor", children=children))

    # --- places things go ---------------------------------------------------------------
    def area(self, name, pos, size, local_points, ref, offset=(0, 0), tag=None, **settings):
        """A placing area: a trigger box with a PlacingObjectData and points P1, P2... at
        local positions. `ref` is the object whose sprite things placed there sort above.
        Kept aside until `place_areas`, so a room's areas come after its furniture."""
        children, paths = points(name, local_points)
        pod = {"type": "PlacingObjectData", "arrayOfPoints": paths,
               "arrayOfObjectPlacedSounds": PLACE_SOUNDS}
        if ref:
            pod["objectForReference_SP"] = ref + "#SpriteRenderer"
        pod.update(settings)
        o = obj(name, pos, [box(size[0], size[1], offset[0], offset[1]), pod], children)
        if tag:
            o["tag"] = tag
        return self._area(o)

    def free_area(self, name, pos, size, ref, offset=(0, 0)):
        """An area without points: it keeps things where they are put, sorted by height."""
        return self._area(obj(name, pos, [
            box(size[0], size[1], offset[0], offset[1]),
            {"type": "PlacingObjectData", "objectForReference_SP": ref + "#SpriteRenderer",
             "sortObjectAccordingToPlace": True, "arrayOfObjectPlacedSounds": PLACE_SOUNDS}]))

    def seat(self, parent, name, pos, size, surface, pose="Sit", lie_angle=90, order=None,
             front=None):
        """A place on `parent` a child dropped there sits on (or sits on the floor of, lies in,
        stands on: `pose`); `surface` is the height of the seat's top above `pos`, and the
        child's pivot goes as high above it as the pose needs. The child is drawn just over
        `parent`, or from `order` up when things lying on `parent` must stay behind her.
        `front` is the seat's front drawn over her lap (tools/art/draw_seat_fronts.py)."""
        clip = HOP_CLIP if pose == "Stand" else SIT_CLIP
        area = {"type": "PlacingObjectData", "arrayOfPoints": ["%s/%s/Spot" % (parent["name"], name)],
                "clipToPlay": clip, "arrayOfObjectPlacedSounds": PLACE_SOUNDS}
        if order is None:
            area["objectForReference_SP"] = parent["name"] + "#SpriteRenderer"
        else:
            area.update(isManualMode=True, sortingOrderOfPlacingObject=order,
                        sortingLayerNameOfPlacingObject="Default_Layer")
        # The box reaches down over the seat itself, so a finger let go on the seat counts.
        top, bottom = size[1] / 2, min(-size[1] / 2, surface - SEAT_REACH_BELOW)
        seat = obj(name, pos, [
            box(size[0], top - bottom, 0, (top + bottom) / 2),
            area,
            dict({"type": "Seat", "pose": pose, "lieAngle": lie_angle},
                 **({"front": front} if front else {}))],
            [obj("Spot", (0, surface + POSE_PIVOT_ABOVE[pose]))])
        parent.setdefault("children", []).append(seat)
        return seat

    def _area(self, o):
        self.pending_areas.append(o)
        self.area_names.append(o["name"])
        self.item_areas.append(o["name"] + "#BoxCollider2D")
        return o

    def place_areas(self):
        self.objects.extend(self.pending_areas)
        self.pending_areas = []

    # --- tappables ----------------------------------------------------------------------
    def locker(self, name, pos, closed, opened, size, areas, sounds, offset=None,
               order=ORDER_LOCKER):
        """A door or drawer that opens on a tap and shows (or hides) what its areas hold;
        `sounds` are (opening, closing), `offset` the tap box's offset from the pivot."""
        self.lockers.append(name)
        tap_box = box(size[0], size[1]) if offset is None else box(size[0], size[1], *offset)
        offset = offset or (0, 0)
        return self.tappable(obj(name, pos, [
            sprite(closed, order),
            tap_box,
            {"type": "SortOrderScript"},
            {"type": "LockerObject",
             "arrayOfAreaUnderConsidration": [a + "#BoxCollider2D" for a in areas],
             "isToHideAlsoWhenClosed": True,
             "openStateImage": opened, "closeStateImage": closed,
             "openOffset": list(offset), "openSize": list(size),
             "closeOffset": list(offset), "closeSize": list(size),
             "openingSound": sounds[0], "closingSound": sounds[1]}],
            layer="TappableObject"))

    def switcher(self, name, pos, components, children=None, **switch):
        """Something a tap turns on and off (`switch` are the SwitcherObject's settings);
        `components` (its picture and tap boxes) come before the switcher."""
        return self.tappable(obj(name, pos, components + [
            {"type": "SortOrderScript"}, dict({"type": "SwitcherObject"}, **switch)],
            children, layer="TappableObject"))

    def state_changer(self, name, pos, components, children=None, animated_by=None, **states):
        """Something each tap moves on to its next look: sprites, or the animation clips of
        the controller `animated_by`. `components` are its picture and tap boxes."""
        more = [animator(animated_by)] if animated_by else []
        return self.tappable(obj(name, pos, components + [{"type": "SortOrderScript"}] + more + [
            dict({"type": "StateChangerObject"}, **states)], children, layer="TappableObject"))

    def one_shot(self, name, pos, colliders, clip_sound, controller, clip, children=None,
                 extra=None, **script):
        """Something a tap plays one animation on (with a sound), e.g. a jack-in-the-box;
        `extra` are components after the animation script."""
        comps = colliders + [{"type": "SortOrderScript"}, audio(clip_sound), animator(controller),
                             dict({"type": "SingleAnimationScript", "animationClipToPlay": clip},
                                  **script)]
        return self.tappable(obj(name, pos, comps + (extra or []), children,
                                 layer="TappableObject"))

    def generator(self, name, pos, art, size, held, chute, sound, order=ORDER_FURNITURE):
        """A dispenser: each tap hands one of the `held` items (made with `item`) into the
        finger, from the chute point (local position)."""
        return self.tappable(obj(name, pos, [
            sprite(art, order),
            box(size[0], size[1]),
            {"type": "SortOrderScript"},
            {"type": "ObjectGenerator", "arrayOfObjectsHolding": held,
             "isObjectToHideAutoAtStart": True, "instantiationPoint": name + "/Chute",
             "isGenerateInfinite": True, "isObjectPickWhenClick": True,
             "tappingSound": sound}],
            [obj("Chute", chute)], layer="TappableObject"))

    # --- things a child moves ---------------------------------------------------------
    def item(self, name, art, size, parent_point=None, pos=None, order=None, layer="Default",
             extra_children=None, **settings):
        """A loose item: drawn from <art folder>/<art>.svg, picked by a box a little smaller
        than the picture (never below MIN_TOUCH), droppable on every area and hand."""
        picture = "%s/%s.svg" % (self.art, art)
        k, drawn = shown_size(picture, self.min_picture)
        base = shown_size(picture)[0]
        if k > base and settings.get("isOnGround") and pos is not None:
            # Drawn larger than the least, it keeps its foot where it stood.
            pos = (pos[0], pos[1] + svg_size(picture)[1] * (k - base) / 2)
        comps = [sprite(picture, order if order is not None else 0, layer, **drawn),
                 touch_box(size[0] * k * 0.9, size[1] * k * 0.9),
                 {"type": "SortOrderScript"},
                 dict({"type": "Interactable", "keepId": name,
                       "arrayOfAreasToCollideWith": self.item_areas,
                       "tappingSound": "audio/tap.wav", "arrayOfObjectPlacedSounds": PLACE_SOUNDS},
                      **settings)]
        o = obj(name, pos if pos is not None else (0, 0), comps, extra_children,
                layer="InteractableObject")
        self.items.append(self.place(o, parent_point))
        return o

    def point_item(self, name, art, size, area_name, index, ref_order):
        """An item held at point `index` of an area, drawn over the area's furniture."""
        return self.item(name, art, size, parent_point="%s/P%d" % (area_name, index + 1),
                         pos=(0, 0), order=ref_order + 1)

    def floor_item(self, name, art, size, pos):
        """An item standing on the floor, sorted by how low it stands."""
        return self.item(name, art, size, pos=pos, order=world_order(pos[1]),
                         layer="Default_Layer", isOnGround=True)

    def garment(self, name, tag, art, folded, index, parent_point, areas, size=(0.8, MIN_TOUCH),
                order=ORDER_LOCKER + 1, pants=None):
        """A folded garment a child can be dressed in (tag "FemaleDress" or "MaleDress");
        `folded` are the folded pictures of its kind, `index` which one this is; `pants`, the
        pants a boy changes into with it (swimming trunks)."""
        k, drawn = shown_size(art, self.min_picture)
        if drawn:
            # Folded flat it is drawn thicker rather than wider, so two still fit a shelf.
            w, h = svg_size(art)
            drawn["size"] = [r(max(w, min(w * k, FOLDED_WIDTH))), r(h * k)]
            size = (max(size[0], drawn["size"][0] * 0.9), max(size[1], drawn["size"][1] * 0.9))
        o = {"name": name, "tag": tag, "layer": "InteractableObject", "position": [0, 0, 0],
             "components": [
                 sprite(art, order, **drawn),
                 box(size[0], size[1]),
                 {"type": "SortOrderScript"},
                 {"type": "ClothAttacherObjects", "keepId": name,
                  "arrayOfAreasToCollideWith": areas,
                  "currentIndexHolding": index, "targetObjectTag": "Character",
                  "tappingSound": "audio/tap.wav", "arrayOfObjectPlacedSounds": PLACE_SOUNDS,
                  "arrayOfFoldedTextures": folded}]}
        if pants is not None:
            o["components"][3]["pantsIndexToWear"] = pants
        self.garments.append(self.place(o, parent_point))
        return o

    def balloon(self, name, knot, anchor, art, size, string_order, limits, sound,
                thread_color=(0.45, 0.35, 0.3, 1), lift=0.46, held_lift=None):
        """Something on a string tied at `anchor`, that children can take in their hands.
        The object sits at the knot, turned upside down, with the picture turned back: held
        in a hand (which turns it to -160 degrees) it floats above the hand, leaning a little.
        `limits` are (minX, maxX, minY, maxY) for the free end; the picture's centre is `lift`
        above the knot. With `held_lift`, held in a hand the picture flies that much higher,
        the string running from the anchor through the hand up to it (a kite)."""
        anchor_name = name + "Anchor"
        tether = {"type": "AttacherObjects", "keepId": name,
                  "arrayOfAreasToCollideWith": self.hands,
                  "startingStaticPoint": anchor_name, "endingMovingPoint": name,
                  "ThreadPrefab": "Templates/Thread", "threadColor": list(thread_color),
                  "threadWidth": 0.03, "minX": limits[0], "maxX": limits[1], "minY": limits[2],
                  "maxY": limits[3], "tappingSound": sound, "arrayOfObjectPlacedSounds": [sound]}
        picture = obj("Picture", (0, -lift), [sprite(art, string_order + 1)], rotation=180)
        points = ["Start", "End"]
        if held_lift:
            # The picture hangs from a flyer at the knot, where the string ends: the flyer
            # rises up the string in a hand, and what sways it swings it about the knot.
            picture = obj("Flyer", rotation=180, children=[
                obj("Picture", (0, lift), [sprite(art, string_order + 1)])])
            tether.update({"endingMovingPoint": name + "/Flyer", "picture": name + "/Flyer",
                           "heldLift": held_lift})
            points = ["Start", "Hand", "End"]
        o = obj(name, knot, [box(size[0], size[1], 0, -size[1] / 2), {"type": "SortOrderScript"},
                             tether], [picture], layer="InteractableObject", rotation=180)
        self.add(obj(anchor_name, anchor))
        self.attachers.append(name)
        self.add(o)
        self.add(obj("Templates", active=False, children=[
            obj("Thread", tag="Thread", components=[
                {"type": "LineRenderer", "startWidth": 0.03, "endWidth": 0.03,
                 "sortingLayerName": "Default", "sortingOrder": string_order},
                {"type": "ThreadRenderer",
                 "arrayOfThreadPoints": ["Templates/Thread/" + p for p in points]}],
                children=[obj(p) for p in points])]))
        return o

    # --- characters, camera, screen buttons -----------------------------------------
    def character_bar(self, spots, stand_areas, bar_y=-5 - BAR_HEIGHT / 2, spot_y=-0.02):
        """The four children, standing in the bar under the camera (which `camera` adds)."""
        bar_path = "Main Camera/CharacterBar"
        children = []
        for i, (name, _) in enumerate(CHILDREN):
            spot = "Spot%d" % (i + 1)
            path = "%s/%s/%s" % (bar_path, spot, name.capitalize())
            self.character_paths.append(path)
            children.append(obj(spot, (spots[i], spot_y), children=[
                {"template": "templates/%s.json" % name,
                 "overrides": {".": {"CharacterManager": {
                     "keepId": name.capitalize(),
                     "arrayOfAreasToCollideWith": stand_areas}}}}]))
            for side in ("Left", "Right"):
                self.hands.append("%s/Figure/%sArm_3/%sHand#CircleCollider2D" % (path, side, side))
        # Hands come first among the places an item may go.
        self.item_areas[:0] = self.hands
        self.bar = (bar_path, children, len(spots), bar_y)

    def guest(self, name, template, pos, stand_areas):
        """A grown-up (see `guest_template`) standing on the floor at `pos` (its feet 1.46
        below), who can be moved about and given things like the children."""
        self.add({"template": template, "position": [r(pos[0]), r(pos[1]), 0],
                  "overrides": {".": {"CharacterManager": {
                      "keepId": name, "arrayOfAreasToCollideWith": stand_areas,
                      "isOnGround": True}}}})
        self.character_paths.append(name)
        hands = ["%s/Figure/%sArm_3/%sHand#CircleCollider2D" % (name, side, side)
                 for side in ("Left", "Right")]
        self.hands.extend(hands)
        self.item_areas[:0] = hands
        return name

    def sort_order_manager(self):
        return self.add(obj("SortOrderManager", components=[
            {"type": "SortOrderManager",
             "arrayOfInteractableObjects": self.items + self.character_paths}]))

    def camera(self, position, background_color, tappables=None, lockers=None,
               button_y=24, bar_height=BAR_HEIGHT, first_view_left=None):
        """The main camera, with the character bar below it and the interactive-item switch.
        Goes first in the scene. `tappables`/`lockers` default to what was added, in order."""
        bar_path, bar_children, count, bar_y = self.bar
        camera = obj("Main Camera", None, [
            {"type": "Camera", "orthographicSize": 5, "backgroundColor": list(background_color)},
            {"type": "MainScript", "bgTransform": "Background"},
            dict({"type": "CameraController"},
                 **({"firstViewLeft": first_view_left} if first_view_left is not None else {})),
            {"type": "EnableDisableItems", "disableMutliTouch": False,
             "tapObject": tappables if tappables is not None else self.tappables,
             "dragObject": self.items + self.garments + self.attachers,
             "characterObject": self.character_paths,
             "lockers": lockers if lockers is not None else self.lockers,
             "buttons": ["Canvas/CharacterButton"]}], [
            obj("CharacterBar", None, [
                {"type": "SpriteRenderer", "sprite": "ui/bar_bg.svg",
                 "sortingLayerName": "Character_Layer", "sortingOrder": 0,
                 "drawMode": "Sliced", "size": [20, bar_height]},
                {"type": "CharacterBarController", "isScrollingOff": True,
                 "arrayOfStandingPoints": ["%s/Spot%d" % (bar_path, i + 1) for i in range(count)],
                 "CharacterScalingUpFactor": BAR_CHARACTER_SCALE, "CharacterScalingDownFactor": 0.1,
                 "characterPanelTransform": "Canvas/CharacterButton",
                 "ButtonYPositionWithHiddenPanel": button_y,
                 "ButtonYPositionWithShowingPanel": button_y + bar_height * PIXELS_PER_UNIT}],
                bar_children),
        ], tag="MainCamera")
        camera["position"] = [position[0], position[1], -10]
        camera["children"][0]["position"] = [0, bar_y, 10]
        self.objects.insert(0, camera)
        return camera

    def switch_off_with_buttons(self, paths):
        """Adds UI buttons to the ones the interactive-item switch turns off and on."""
        for o in self.objects:
            if o.get("name") == "Main Camera":
                for c in o["components"]:
                    if c["type"] == "EnableDisableItems":
                        c["buttons"] = c["buttons"] + list(paths)

    def canvas(self, margin=24, button_size=150, shell=True, back_routes=None,
               pop_up_routes=None):
        """The screen buttons: the character-bar button in the bottom-right corner, and (with
        `shell`) the app shell's overlay: fader, back button, settings button and panel, the
        drop-down minigame menu and the back key's ways back: the place's `pop_up_routes`, the
        open character bar, then `back_routes` before the back button's
        (tools/scenes/shell_ui.py)."""
        shell_children = []
        if shell:
            from shell_ui import location_overlay
            shell_objects, shell_children, shell_buttons = location_overlay(
                "Canvas/CharacterButton", back_routes=back_routes, pop_up_routes=pop_up_routes,
                bar=(self.bar[0], "Canvas/CharacterButton") if self.bar else None)
            self.switch_off_with_buttons(shell_buttons)
            self.objects.extend(shell_objects)
        return self.add(obj("Canvas", components=[
            {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
             "sortingLayerName": "PopUp_Layer"}], children=[
            obj("CharacterButton", components=[
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                 "pivot": [1, 0], "anchoredPosition": [-margin, margin],
                 "sizeDelta": [button_size, button_size]},
                {"type": "Image", "sprite": "ui/bag_button.svg", "raycastRound": True},
                {"type": "Button", "targetGraphic": "Canvas/CharacterButton#Image"}],
                children=shell_children or None)]))

    def write(self):
        """Writes scenes/<name>.scene.json."""
        assert not self.pending_areas, "place_areas() was not called"
        write_json("scenes/%s.scene.json" % self.name, {
            "scene": self.name,
            "comment": "Generated by %s; edit that script, not this file." % self.script,
            "objects": self.objects})
