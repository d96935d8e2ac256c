"""The washroom's platform game as a scene-kit piece: `platform_game()` builds the pop-up's
objects (the level in the world, its controls and panels on a canvas of its own) under one
root object that carries the `PlatformGame` component. The room's scene adds the root,
hidden, shows it when the child taps the game object and calls `PlatformGame.Open`
(minigames/washroom/platform_game.h tells how the room and the game meet).

The level is drawn for a camera at the world origin with orthographicSize 5 (10 units high):
the frame spans x -6.4..6.4 (inside a 4:3 tablet's 13.3 units) and y -2.75..3.95, so the
move buttons in the bottom corners and the hearts and the timer along the top edge never
cover a platform on any screen from 4:3 to 19.5:9. The germ is about 0.85 units tall, each
mushroom 0.6: on a 6.4-inch phone that is as big as a fingertip. Art: assets/platform/
(tools/art/draw_platform.py); sounds: tools/soundgen.cpp.
"""
from kit import obj, r, sprite, write_clip, write_controller, curve, keys
from texts import text_fields

LAYER = "PopUp_Layer"
GROUND_TOP = -2.2
MOVE_SPEED = 3.2
JUMP_FORCE = 7.6
MAX_TIMER = 10
DIFFERENCE_TIMER = 1

# Draw orders on the pop-up layer, back to front.
O_DIM, O_SKY, O_DECOR, O_PLATFORM, O_DOOR, O_THING, O_ENEMY, O_GERM, O_FX = (
    0, 1, 2, 5, 6, 7, 8, 10, 20)

# The level's layout. The key-only runs through it (make_platform_play.py, and the washroom's
# runner session in tests/minigames/washroom_runner_test.cpp) follow it step by step: change
# them with it.

# (name, centre x, top y, width): the platforms the germ stands and jumps on.
PLATFORMS = [
    ("Ledge1", -3.3, -0.55, 2.4),
    ("Ledge2", 0.3, 0.75, 2.6),
    ("Ledge3", 3.9, -0.35, 2.2),
    ("Ledge4", -5.0, 2.05, 2.0),
]
# Mushrooms to collect: (x, y of the centre).
MUSHROOMS = [(-1.6, -1.85), (-3.3, -0.2), (1.25, 1.9), (-5.0, 2.4), (3.1, 0.0)]
# Thorny bushes on the ground: (x).
OBSTACLES = [-0.2, 2.4]
# Bubbles that roll to and fro: (x, y of the centre, patrol distance to the right).
ENEMIES = [(0.4, -1.86, 1.5), (-0.35, 1.1, 1.3)]
GERM_START = (-5.4, -1.77)
DOOR_AT = (5.55, -1.55)
# The power mushroom sprouts at the right end of Ledge3 when the germ walks onto the ledge.
POWER_AT = (4.6, -0.3)
TRIGGER_AT = (3.9, 0.05)

GERM_PARTS = ["feet", "body", "cheeks", "face", "sprout"]


def _platform(name, x, top, width):
    return obj(name, (x, top - 0.2), [
        sprite("platform/ledge_%d.svg" % round(width * 10), O_PLATFORM, LAYER),
        {"type": "BoxCollider2D", "size": [r(width), 0.4], "isTrigger": False}])


def _germ():
    parts = [obj("Part%d" % i, components=[sprite("platform/germ_%s.svg" % p, O_GERM + i, LAYER)])
             for i, p in enumerate(GERM_PARTS)]
    return obj("Germ", GERM_START, [
        {"type": "Rigidbody2D", "freezeRotation": True, "gravityScale": 1},
        # No friction: pushed against a wall or a ledge's side in the air, it slides down.
        {"type": "BoxCollider2D", "size": [0.7, 0.78], "offset": [0, -0.02],
         "isTrigger": False, "friction": 0}], parts)


def _enemy_animation(i, x, y, distance):
    # Rolls right and back (positions are the bubble's own, in the level); the body turns as
    # it rolls, the face stays upright.
    length = 2.0 * distance / 0.9
    half = r(length / 2)
    clip = write_clip("platform_bubble%d_roll" % (i + 1), r(length), [
        curve("", "position", keys((0, [x, y]), (half, [r(x + distance), y]),
                                   (r(length), [x, y]))),
        curve("Body", "rotation", keys((0, 0), (half, -360), (r(length), 0))),
    ], loop=True)
    return write_controller("platform_bubble%d" % (i + 1), [("roll", clip)], "roll")


def _power_animation():
    clip = write_clip("platform_power_glow", 1.0, [curve("", "scale", keys(
        (0, [1, 1]), (0.5, [1.12, 1.12]), (1.0, [1, 1])))], loop=True)
    return write_controller("platform_power_glow", [("glow", clip)], "glow")


def _ui_rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot if pivot else anchor), "anchoredPosition": [r(pos[0]), r(pos[1])],
            "sizeDelta": [r(size[0]), r(size[1])]}


def _ui_image(name, art, size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None, children=None,
              **keys_):
    return obj(name, components=[_ui_rect(size, pos, anchor, pivot),
                                 {"type": "Image", "sprite": art, "preserveAspect": True}],
               children=children, **keys_)


def _ui_text(name, text, size, pos=(0, 0), font_size=64, color=(0.3, 0.2, 0.12, 1)):
    return obj(name, components=[_ui_rect(size, pos), {
        "type": "Text", **text_fields(text), "fontSize": font_size, "color": list(color),
        "alignment": "MiddleCenter"}])


def _control(name, art, pos, anchor, axis=None, value=0, button=None):
    c = {"type": "PlatformControlButton", "interactable": False}
    if axis:
        c["axis"] = axis
        c["axisValue"] = value
    if button:
        c["virtualButton"] = button
    return obj(name, components=[_ui_rect((210, 210), pos, anchor),
                                 {"type": "Image", "sprite": art, "preserveAspect": True}, c],
               active=False)


def _game_over_button(name, art, pos, game, operation, pulse):
    return obj(name, components=[
        _ui_rect((230, 230), pos),
        {"type": "Image", "sprite": art, "preserveAspect": True},
        {"type": "Button", "interactable": False,
         "onClickCalls": [{"target": game, "operation": operation}]},
        {"type": "Animator", "controller": pulse, "enabled": False}])


def platform_game(path="PlatformPopUp", active=False, pulse="anim/button_pulse.controller.json",
                  canvas_order=20):
    """The pop-up root at `path` (its name is the last part): hidden by default. `pulse` is
    the attention animator of the game-over buttons."""
    name = path.split("/")[-1]
    game = path + "#PlatformGame"
    level = path + "/Level"
    ui = path + "/Canvas"

    platforms = [_platform(n, x, top, w) for n, x, top, w in PLATFORMS]
    platforms.append(obj("Ground", (0, GROUND_TOP - 0.28), [
        sprite("platform/ground.svg", O_PLATFORM, LAYER),
        {"type": "BoxCollider2D", "size": [12.8, 0.56], "isTrigger": False}]))
    # Walls at the frame's sides keep the germ in the level.
    for side, x in (("WallLeft", -6.6), ("WallRight", 6.6)):
        platforms.append(obj(side, (x, 0.6), [
            {"type": "BoxCollider2D", "size": [0.4, 7.0], "isTrigger": False}]))

    mushrooms = [obj("Mushroom%d" % (i + 1), p, [
        sprite("platform/mushroom.svg", O_THING, LAYER),
        {"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": True}])
        for i, p in enumerate(MUSHROOMS)]
    obstacles = [obj("Thorns%d" % (i + 1), (x, GROUND_TOP + 0.24), [
        sprite("platform/thorns.svg", O_THING, LAYER),
        {"type": "BoxCollider2D", "size": [0.62, 0.4], "offset": [0, -0.02], "isTrigger": True}])
        for i, x in enumerate(OBSTACLES)]
    enemies = []
    for i, (x, y, distance) in enumerate(ENEMIES):
        enemies.append(obj("Bubble%d" % (i + 1), (x, y), [
            {"type": "BoxCollider2D", "size": [0.56, 0.56], "isTrigger": True},
            {"type": "Animator", "controller": _enemy_animation(i, x, y, distance)}],
            [obj("Body", components=[sprite("platform/bubble.svg", O_ENEMY, LAYER)]),
             obj("Face", components=[sprite("platform/bubble_face.svg", O_ENEMY + 1, LAYER)])]))
    door = obj("Door", DOOR_AT, [
        sprite("platform/door.svg", O_DOOR, LAYER, color=[1, 1, 1, 0]),
        {"type": "BoxCollider2D", "size": [0.6, 1.0], "isTrigger": True, "enabled": False}],
        [obj("Glow", (0, 0.05), [sprite("platform/door_glow.svg", O_DOOR - 1, LAYER,
                                        color=[1, 1, 1, 0])])], active=False)
    power = obj("PowerMushroom", POWER_AT, [
        sprite("platform/power_mushroom.svg", O_THING, LAYER),
        {"type": "BoxCollider2D", "size": [0.56, 0.56], "isTrigger": True, "enabled": False},
        {"type": "Animator", "controller": _power_animation(), "enabled": False}], active=False)
    trigger = obj("PowerTrigger", TRIGGER_AT, [
        {"type": "BoxCollider2D", "size": [0.5, 0.7], "isTrigger": True}])
    effects = [
        obj("DoorSparkles", DOOR_AT, [{
            "type": "ParticleSystem", "sprite": "ui/minigame_sparkle.svg", "playOnAwake": False,
            "looping": True, "duration": 1.0, "emissionRate": 14, "startLifetime": 1.0,
            "startSpeed": 1.2, "startSize": 0.25, "spread": 360, "gravity": [0, 0.4],
            "startColor": [1, 0.95, 0.6, 1], "endColor": [1, 0.8, 0.5, 0], "randomSeed": 31,
            "maxParticles": 60, "sortingLayerName": LAYER, "sortingOrder": O_FX}]),
        obj("PopStars", (0, 0), [{
            "type": "ParticleSystem", "sprite": "ui/minigame_sparkle.svg", "playOnAwake": False,
            "duration": 0.5, "emissionRate": 0, "burstCount": 14, "startLifetime": 0.7,
            "startSpeed": 2.4, "startSize": 0.3, "spread": 360, "gravity": [0, -1],
            "startColor": [0.7, 0.9, 1, 1], "endColor": [1, 1, 1, 0], "randomSeed": 32,
            "maxParticles": 40, "sortingLayerName": LAYER, "sortingOrder": O_FX}]),
    ]
    world = [
        obj("Dim", (0, 0), [sprite("platform/dim.svg", O_DIM, LAYER)], scale=[40, 12, 1]),
        obj("Frame", (0, 0.6), [sprite("platform/sky.svg", O_SKY, LAYER)]),
    ] + platforms + mushrooms + obstacles + enemies + [trigger, power, door, _germ()] + effects

    hearts = [_ui_image("Life%d" % (i + 1), "platform/heart_empty.svg", (99, 90),
                        (36 + 108 * i, -12), anchor=(0, 1), pivot=(0, 1),
                        children=[_ui_image("Full", "platform/heart_full.svg", (99, 90))])
              for i in range(3)]
    timer = obj("Timer", components=[_ui_rect((270, 99), (-36, -12), (1, 1), (1, 1)),
                                     {"type": "Image", "sprite": "platform/timer_back.svg"}],
                children=[
                    obj("Count", components=[_ui_rect((150, 90), (45, 0)), {
                        "type": "Text", "text": str(MAX_TIMER), "fontSize": 64,
                        "color": [0.55, 0.3, 0.05, 1], "alignment": "MiddleCenter"}]),
                    _ui_image("Icon", "platform/power_mushroom.svg", (80, 80), (-80, 0))],
                active=False)
    controls = [
        _control("LeftButton", "platform/button_left.svg", (30, 12), (0, 0), "Horizontal", -1),
        _control("RightButton", "platform/button_right.svg", (270, 12), (0, 0), "Horizontal", 1),
        _control("JumpButton", "platform/button_jump.svg", (-30, 12), (1, 0), button="Jump"),
    ]
    dialogue = _ui_image("Dialogue", "platform/dialogue.svg", (1000, 520), (0, 40), children=[
        _ui_image("Germ", "platform/germ_portrait.svg", (260, 260), (-330, 20)),
        _ui_image("Mushroom", "platform/mushroom.svg", (120, 120), (80, 60)),
        _ui_image("Arrow", "platform/arrow.svg", (120, 80), (220, 60)),
        _ui_image("Door", "platform/door.svg", (110, 160), (360, 60)),
        _ui_text("Line", "germ.collect", (640, 120), (150, -130), font_size=60),
    ], active=False)
    over = obj("GameOver", components=[_ui_rect((900, 600), (0, 1300)),
                                       {"type": "Image", "sprite": "platform/panel.svg"}],
               children=[
                   _ui_image("Germ", "platform/germ_portrait.svg", (220, 220), (0, 130)),
                   _game_over_button("Restart", "ui/minigame_replay.svg", (-170, -120), game,
                                     "OnClickRestart", pulse),
                   _game_over_button("Exit", "ui/minigame_home.svg", (170, -120), game,
                                     "OnClickExit", pulse)])
    # The back key's way out while the game is open (no picture: only the key presses it).
    key_exit = obj("KeyExit", components=[
        _ui_rect((0, 0)), {"type": "Button", "onClickCalls": [
            {"target": game, "operation": "LeaveNow"}]}])
    canvas = obj("Canvas", components=[
        {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortingLayerName": LAYER, "sortingOrder": canvas_order}],
        children=hearts + [timer] + controls + [dialogue, over, key_exit])

    n_m = len(MUSHROOMS)
    component = {
        "type": "PlatformGame",
        "dialogueBox": ui + "/Dialogue",
        "controlButtons": [ui + "/" + c["name"] for c in controls],
        "germ": level + "/Germ",
        "germSprite": ["platform/germ_power_%s.svg" % p for p in GERM_PARTS],
        "germSpriteR": ["platform/germ_%s.svg" % p for p in GERM_PARTS],
        "moveSpeed": MOVE_SPEED, "jumpForce": JUMP_FORCE,
        "mushrooms": [level + "/Mushroom%d" % (i + 1) for i in range(n_m)],
        "mushroomsR": [level + "/Mushroom%d" % (i + 1) for i in range(n_m)],
        "door": level + "/Door", "doorPS": level + "/DoorSparkles#ParticleSystem",
        "obstacles": [level + "/Thorns%d" % (i + 1) for i in range(len(OBSTACLES))],
        "enemies": [level + "/Bubble%d" % (i + 1) for i in range(len(ENEMIES))],
        "enemiesR": [level + "/Bubble%d" % (i + 1) for i in range(len(ENEMIES))],
        "triggerBox": level + "/PowerTrigger",
        "powerMushroom": level + "/PowerMushroom", "powerMushroomR": level + "/PowerMushroom",
        "timer": ui + "/Timer", "maxTimer": MAX_TIMER, "differenceTimer": DIFFERENCE_TIMER,
        "health": [ui + "/Life%d" % (i + 1) for i in range(3)],
        "healthR": [ui + "/Life%d" % (i + 1) for i in range(3)],
        "gameOverScreen": ui + "/GameOver",
        "gameOverButtons": [ui + "/GameOver/Restart", ui + "/GameOver/Exit"],
        "itemSound": "audio/platform_collect.wav", "jumpSound": "audio/platform_jump.wav",
        "obstacleHitSound": "audio/platform_bump.wav", "fallingSound": "audio/platform_fall.wav",
        "specialItemSound": "audio/platform_power_up.wav",
        "revertSound": "audio/platform_power_down.wav",
        "powerMushroomSound": "audio/platform_sprout.wav",
        "hitSound": "audio/platform_knock.wav", "gameOverSound": "audio/game_over.wav",
        "hitPS": level + "/PopStars#ParticleSystem",
    }
    return obj(name, (0, 0), [component], [obj("Level", (0, 0), children=world), canvas],
               active=active)
