#!/usr/bin/env python3
"""Writes the darts minigame "DartGameMiniGame".

The board hangs on a playroom wall (centre (0, 0.8), radius 1.68 world units); the
crosshair drifts within 2 units of its centre, so some throws miss. Five darts wait at the
bottom of the screen, three hearts are the lives. Run from the repository root:

    python3 tools/scenes/make_darts.py
"""
from minigame_scene import (demo_hand, settings_button, shell_overlay, BACKDROP, attention_animation, call, camera, canvas, confetti, obj,
                            rect_t, services, sprite, stretch, ui_button, ui_image, ui_text,
                            write_json)

SCENE = "DartGameMiniGame"
GAME = "Main Camera#DartGameScript"
DARTS = 5
LIVES = 3
BOARD = (0, 0.8)
BOARD_SCALE = 0.8
HAND = (0, -3.0)


def result_pop_up(name, title, picture):
    panel = obj("Panel", components=[rect_t((900, 700)), {
        "type": "Image", "sprite": "ui/minigame_panel.svg"}], children=[
        ui_text("Title", title, (800, 140), (0, 250), font_size=100),
        ui_image("Picture", picture, (230, 230), (0, 80)),
        ui_button("PlayAgain", "ui/minigame_replay.svg", (230, 230), [call(GAME, "ResetDart")],
                  pos=(-150, -170)),
        ui_button("Close", "ui/minigame_home.svg", (230, 230), [call(GAME, "CloseButtonPressed")],
                  pos=(150, -170)),
    ], scale=[0.8, 0.8, 1])
    return obj(name, components=[stretch()], children=[
        obj("Backdrop", components=[stretch(), {"type": "Image", "color": BACKDROP}]), panel],
        active=False)


def build():
    pulse = attention_animation("anim/button_pulse")
    darts, tips = [], []
    dart_objects = []
    for i in range(DARTS):
        dart_objects.append(obj("Dart%d" % (i + 1), HAND, [sprite("darts/dart.svg", 30 + i)], [
            obj("Tip", components=[{"type": "CircleCollider2D", "radius": 0.1, "isTrigger": True}])],
            active=(i == 0), scale=[0.6, 0.6, 1]))
        darts.append("Darts/Dart%d" % (i + 1))
        tips.append("Darts/Dart%d/Tip" % (i + 1))
    icons = ["Canvas/DartIcons/Icon%d" % (i + 1) for i in range(DARTS)]
    hearts = ["Canvas/Lives/Heart%d" % (i + 1) for i in range(LIVES)]
    objects = [camera([
        {"type": "DartGameScript", "dartBoard": "Board", "crosshair": "Crosshair",
         "circle": "Board/Centre", "arrow": darts, "arrowCol": tips, "arrowList": icons,
         "lives": hearts, "arrowR": darts, "arrowColR": tips, "arrowListR": icons,
         "livesR": hearts, "dartHitSound": "audio/dart_hit.wav",
         "dartMissedSound": "audio/dart_miss.wav", "endSound": "audio/fanfare.wav",
         "endPS": "Confetti#ParticleSystem", "speed": 1.6, "arrowSpeed": 7, "driftRadius": 2,
         "hitButton": "Canvas/HitButton", "VictoryPopUp": "Canvas/VictoryPopUp",
         "TRyAgainPopUp": "Canvas/TryAgainPopUp", "closeButton": "Canvas/VictoryPopUp/Panel/Close",
         "backButton": "Canvas/BackButton"},
        {"type": "EnableDisableItems", "hasCameraController": False,
         "buttons": ["Canvas/BackButton", "Canvas/SettingsButton",
                     "Canvas/HitButton"]}], color=(0.98, 0.93, 0.84, 1))]
    objects += services()
    objects.append(obj("Background", components=[sprite("darts/bg.svg", 0)]))
    objects.append(obj("Board", BOARD, [sprite("darts/board.svg", 10),
                                        {"type": "CircleCollider2D", "radius": 2.1,
                                         "isTrigger": True}],
                       [obj("Centre")], scale=[BOARD_SCALE, BOARD_SCALE, 1]))
    objects.append(obj("Crosshair", BOARD, [sprite("darts/crosshair.svg", 50)]))
    objects.append(obj("Darts", children=dart_objects))
    objects.append(confetti("Confetti", (0, 1), 31, order=60, count=80))

    ui = [
        obj("Lives", components=[rect_t((360, 100), (180, -40), anchor=(0, 1), pivot=(0, 1))],
            children=[ui_image("Heart%d" % (i + 1), "darts/heart.svg", (90, 90),
                               (-120 + 110 * i, 0)) for i in range(LIVES)]),
        obj("DartIcons", components=[rect_t((360, 120), (-190, -30), anchor=(1, 1), pivot=(1, 1))],
            children=[ui_image("Icon%d" % (i + 1), "darts/dart_icon.svg", (54, 108),
                               (140 - 66 * i, 0)) for i in range(DARTS)]),
        ui_button("HitButton", "darts/hit_button.svg", (260, 260), [call(GAME, "HitBoard")],
                  pos=(-50, 50), anchor=(1, 0), pivot=(1, 0),
                  extra=[{"type": "Animator", "controller": pulse}]),
        ui_button("BackButton", "ui/back_button.svg", (130, 130), [call(GAME, "BackButtonPressed")],
                  pos=(30, -30), anchor=(0, 1)),
        result_pop_up("VictoryPopUp", "darts.won", "darts/trophy.svg"),
        result_pop_up("TryAgainPopUp", "darts.lost", "darts/sad_board.svg"),
        # Above the pop-ups, so a child can pause from a pop-up too.
        settings_button(),
    ]
    objects.append(canvas(ui))
    objects += shell_overlay([(p, p + "/Panel/Close") for p in ("Canvas/VictoryPopUp",
                                                                "Canvas/TryAgainPopUp")])
    # The first move shown: the big red button; at the end, again.
    objects.append(demo_hand([(p, p + "/Panel/PlayAgain", p + "/Panel/PlayAgain")
                              for p in ("Canvas/VictoryPopUp", "Canvas/TryAgainPopUp")] +
                             [("Canvas/HitButton",) * 3]))
    write_json("scenes/%s.scene.json" % SCENE, {
        "scene": SCENE,
        "comment": "Generated by tools/scenes/make_darts.py; edit that script, not this file.",
        "objects": objects})


if __name__ == "__main__":
    build()
