#!/usr/bin/env python3
"""Writes the memory matching minigame "10. Memory Matching Game".

Twelve cards (six pairs, paired by their tags "MemoryPair1".."MemoryPair6") lie face down on
a checked tablecloth in four columns and three rows; each card is 1.8 world units across
(its resting scale 0.6), big enough for a small finger on a phone. Run from the repository
root:

    python3 tools/scenes/make_memory.py
"""
from minigame_scene import (demo_hand, key, settings_button, shell_overlay, attention_animation, call, camera, canvas, confetti, obj, pop_up,
                            services, sparkles, sprite, ui_button, ui_image, ui_text, write_json)

SCENE = "10. Memory Matching Game"
GAME = "Main Camera#MemoryMatchingScript"
FACES = ["strawberry", "butterfly", "flower", "rainbow", "whale", "rocket"]
CHEERS = [key("memory.cheer.%d" % i) for i in range(1, 5)]
COLUMNS = [-3.0, -1.0, 1.0, 3.0]
ROWS = [1.3, -0.7, -2.7]
CARD_SCALE = 0.6


def card(index, face_index, x, y):
    face = FACES[face_index]
    return obj("Block%d" % (index + 1), (x, y), [
        {"type": "BoxCollider2D", "size": [2.9, 2.9], "isTrigger": True}], [
        obj("Cover", components=[sprite("memory/card_back.svg", 10)]),
        obj("Face", components=[sprite("memory/face_%s.svg" % face, 10)], active=False),
    ], tag="MemoryPair%d" % (face_index + 1), scale=[CARD_SCALE, CARD_SCALE, 1])


def build():
    again_animator = attention_animation("anim/button_pulse")
    objects = []
    blocks = []
    cards = []
    i = 0
    for row, y in enumerate(ROWS):
        for col, x in enumerate(COLUMNS):
            cards.append(card(i, i // 2, x, y))
            blocks.append("Cards/Block%d" % (i + 1))
            i += 1
    objects.append(camera([
        {"type": "MemoryMatchingScript", "blocks": blocks, "timerBar": "Canvas/Timer/Fill",
         "timerSpeed": 0.5, "timerDifference": 0.005,
         "correctSound": "audio/correct.wav", "wrongSound": "audio/wrong.wav",
         "gameoverSound": "audio/game_over.wav", "completeSound": "audio/fanfare.wav",
         "completePS": "Confetti#ParticleSystem", "correctPS": "PairSparkles1#ParticleSystem",
         "correctPS1": "PairSparkles2#ParticleSystem",
         "cheerText": "Canvas/CheerText", "cheerTextToShow": CHEERS,
         "startingPopUp": "Canvas/StartPopUp", "gameoverPopUp": "Canvas/GameOverPopUp",
         "wonTitle": key("memory.won"),
         "backButton": "Canvas/BackButton"},
        {"type": "EnableDisableItems", "hasCameraController": False, "tapObject": blocks,
         "buttons": ["Canvas/SettingsButton", "Canvas/BackButton"]}],
        color=(0.86, 0.93, 0.9, 1)))
    objects += services()
    objects.append(obj("Background", (0, 0), [sprite("memory/bg.svg", 0)]))
    objects.append(obj("Cards", children=cards))
    objects.append(sparkles("PairSparkles1", (0, 0), 21))
    objects.append(sparkles("PairSparkles2", (0, 0), 22))
    objects.append(confetti("Confetti", (0, 0), 23))

    start_panel = [
        ui_text("Title", "memory.title", (800, 140), (0, 190), font_size=100),
        ui_button("StartButton", "ui/minigame_play.svg", (280, 280), [call(GAME, "StartGame")],
                  pos=(0, -90), interactable=False),
        ui_image("CardA", "memory/face_flower.svg", (150, 150), (-290, -90)),
        ui_image("CardB", "memory/face_flower.svg", (150, 150), (290, -90)),
    ]
    over_panel = [
        ui_text("Title", "memory.time_up", (800, 140), (0, 190), font_size=100),
        ui_button("PlayAgain", "ui/minigame_replay.svg", (240, 240),
                  [call(GAME, "GameoverPopUpButtonPressed", True)], pos=(-160, -80),
                  interactable=False,
                  extra=[{"type": "Animator", "controller": again_animator, "enabled": False}]),
        ui_button("Leave", "ui/minigame_home.svg", (240, 240),
                  [call(GAME, "GameoverPopUpButtonPressed", False)], pos=(160, -80),
                  interactable=False),
    ]
    ui = [
        ui_image("Timer", "memory/timer_back.svg", (1000, 80), (40, -50), anchor=(0.5, 1),
                 image={"preserveAspect": False}, children=[
                     ui_image("Fill", "memory/timer_fill.svg", (940, 44), (0, 0),
                              image={"preserveAspect": False, "imageType": "Filled",
                                     "fillMethod": "Horizontal", "fillOrigin": 0,
                                     "fillAmount": 1}),
                     ui_image("Clock", "memory/clock_icon.svg", (100, 100), (-530, 0))]),
        ui_text("CheerText", "", (1300, 200), (0, 0), font_size=130, color=[0.85, 0.35, 0.45, 0]),
        pop_up("StartPopUp", (900, 640), start_panel),
        pop_up("GameOverPopUp", (900, 640), over_panel),
        # Above the pop-ups: the way home is there from the start.
        ui_button("BackButton", "ui/back_button.svg", (130, 130), [call(GAME, "BackButtonPressed")],
                  pos=(30, -30), anchor=(0, 1)),
        # Above the pop-ups, so a child can pause from a pop-up too.
        settings_button(),
    ]
    objects.append(canvas(ui))
    objects += shell_overlay([("Canvas/GameOverPopUp/Panel", "Canvas/GameOverPopUp/Panel/Leave")])
    # The moves shown: start, a card to turn (the game names it), again.
    start, again = "Canvas/StartPopUp/Panel/StartButton", "Canvas/GameOverPopUp/Panel/PlayAgain"
    objects.append(demo_hand([("Canvas/StartPopUp/Panel", start, start),
                              ("Canvas/GameOverPopUp/Panel", again, again),
                              ("Cards", "Main Camera", "Main Camera")]))
    write_json("scenes/%s.scene.json" % SCENE, {
        "scene": SCENE,
        "comment": "Generated by tools/scenes/make_memory.py; edit that script, not this file.",
        "objects": objects})


if __name__ == "__main__":
    build()
