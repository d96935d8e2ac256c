#!/usr/bin/env python3
"""Writes the hangman minigame "14. Hangman Scene" and the chick's animations.

A chick hangs from a rope under a tree branch; the letter buttons slide in below the empty
slots of the word. The words, their pictures and the keyboard come from the family's
language's list (assets/hangman/word_lists/<language>.txt); the game makes the keys from the
template key and lays them out for the screen's shape. World layout (camera size 5): branch
at y +3.9, chick at y +2.3, slots on the UI just above the screen's middle, letters below
it. Run from the repository root:

    python3 tools/scenes/make_hangman.py
"""
from minigame_scene import (demo_hand, key, settings_button, shell_overlay, call, camera, canvas, confetti, obj, pop_up, r, services, sprite,
                            sparkles, attention_animation, ui_button, ui_image, ui_text,
                            write_json, TEXT_DARK)

SCENE = "14. Hangman Scene"
GAME = "Main Camera#HangmanScript"
CHEERS = [key("hangman.cheer.%d" % i) for i in range(1, 6)]
KEY = 156        # the widest letter key, reference pixels: about 10 mm on the phone
KEY_GAP = 8
KEYBOARD_TOP = -30  # the keys stay below this (reference pixels from the middle)
SLOTS_Y = 60
CHICK_Y = 2.3
CHICK_SCALE = 0.85


def write_animations():
    # Help: the chick wriggles on its rope and looks round, then asks for the start pop-up.
    write_json("assets/anim/chick_help.anim.json", {
        "length": 1.8,
        "curves": [
            {"path": "Figure", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 0.3, "v": 8}, {"t": 0.6, "v": -8}, {"t": 0.9, "v": 8},
                      {"t": 1.2, "v": -8}, {"t": 1.5, "v": 4}, {"t": 1.8, "v": 0}]},
            {"path": "Figure", "property": "position",
             "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.45, "v": [0, 0.12]}, {"t": 0.9, "v": [0, 0]},
                      {"t": 1.35, "v": [0, 0.12]}, {"t": 1.8, "v": [0, 0]}]}],
        "events": [{"t": 1.8, "operation": "HelpAnimationComplete"}]})
    # Asleep: the chick lets go, sinks gently onto the pillow that puffs up below it, and
    # closes its eyes.
    write_json("assets/anim/chick_sleep.anim.json", {
        "length": 2.0,
        "curves": [
            {"path": "Pillow", "property": "active", "keys": [{"t": 0, "v": True}]},
            {"path": "Pillow", "property": "scale",
             "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.35, "v": [1.1, 1.1]}, {"t": 0.5, "v": [1, 1]}]},
            {"path": "Figure", "property": "position",
             "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.4, "v": [0, 0]}, {"t": 1.4, "v": [0, -0.62]},
                      {"t": 1.6, "v": [0, -0.55]}, {"t": 2.0, "v": [0, -0.6]}]},
            {"path": "Figure", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 1.4, "v": -12}, {"t": 2.0, "v": -14}]},
            {"path": "Figure/WingLeft", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 0.8, "v": 40}]},
            {"path": "Figure/WingRight", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 0.8, "v": -40}]},
            {"path": "Figure/EyesOpen", "property": "active",
             "keys": [{"t": 0, "v": True}, {"t": 1.2, "v": False}]},
            {"path": "Figure/EyesClosed", "property": "active",
             "keys": [{"t": 0, "v": False}, {"t": 1.2, "v": True}]}]})
    # Happy: hops up and down on the grass.
    write_json("assets/anim/chick_happy.anim.json", {
        "length": 0.8, "loop": True,
        "curves": [
            {"path": "Figure", "property": "position",
             "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.3, "v": [0, 0.7]}, {"t": 0.6, "v": [0, 0]},
                      {"t": 0.8, "v": [0, 0]}]},
            {"path": "Figure", "property": "scale",
             "keys": [{"t": 0, "v": [1.1, 0.9]}, {"t": 0.15, "v": [0.95, 1.06]},
                      {"t": 0.6, "v": [1.08, 0.92]}, {"t": 0.8, "v": [1.1, 0.9]}]},
            {"path": "Figure/WingLeft", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 0.3, "v": -25}, {"t": 0.6, "v": 0}]},
            {"path": "Figure/WingRight", "property": "rotation",
             "keys": [{"t": 0, "v": 0}, {"t": 0.3, "v": 25}, {"t": 0.6, "v": 0}]}]})
    write_json("assets/anim/chick.controller.json", {
        "states": [{"name": "Hanging"},
                   {"name": "Help", "clip": "anim/chick_help.anim.json"},
                   {"name": "DeathAnimation", "clip": "anim/chick_sleep.anim.json"},
                   {"name": "HappyAnimation", "clip": "anim/chick_happy.anim.json"}],
        "defaultState": "Hanging",
        "parameters": [{"name": "PlayHelp", "type": "bool", "default": False}],
        "transitions": [
            {"from": "Hanging", "to": "Help", "conditions": [{"parameter": "PlayHelp", "equals": True}]},
            {"from": "Help", "to": "Hanging",
             "conditions": [{"parameter": "PlayHelp", "equals": False}]}]})


def letter_key():
    """The key the game copies for each letter, names and lays out (text at child 0, the
    tick or cross at child 1)."""
    return ui_button("Key", "hangman/letter_button.svg", (KEY, KEY),
                     [call(GAME, "AlphabetButtonPressed", "")], interactable=False, children=[
                         ui_text("Letter", "", (KEY, KEY), (0, 4), font_size=106),
                         ui_image("Mark", "hangman/tick.svg", (70, 70), (56, 56), active=False)])


def end_card(pop):
    """The end card leaves the scene in sight: a clear backdrop (it still takes the touches
    meant for the letters), no panel behind the buttons, low on the screen."""
    backdrop, panel = pop["children"]
    backdrop["components"][1]["color"] = [0, 0, 0, 0]
    panel["components"][0]["anchoredPosition"] = [0, -330]
    panel["components"][1]["color"] = [1, 1, 1, 0]
    return pop


def build():
    write_animations()
    again_animator = attention_animation("anim/button_pulse")
    objects = []
    objects.append(camera([
        {"type": "HangmanScript",
         "alphabet": "Canvas/Alphabet", "tickSprite": "hangman/tick.svg",
         "crossSprite": "hangman/cross.svg", "wordLists": "hangman/word_lists",
         "keyTemplate": "Canvas/Templates/Key", "keySize": KEY, "keyGap": KEY_GAP,
         "keyboardTop": KEYBOARD_TOP, "keyboardBottom": 10, "keyboardSide": 30,
         "wordPicture": "Canvas/WordPicture", "hintButton": "Canvas/HintButton",
         "dash": "Canvas/Templates/Dash", "toPutDashIn": "Canvas/Slots",
         "hangman": "Chick", "rope": "Rope", "healthBar": "Canvas/HealthBar",
         "timerDifference": 0.15, "slotSpacing": 150,
         "popUpSound": "audio/pop.wav", "hangSound": "audio/uh_oh.wav",
         "helpSound": "audio/help_chirp.wav", "savedSound": "audio/saved.wav",
         "deathSound": "audio/sleepy.wav", "correctSound": "audio/correct.wav",
         "wrongSound": "audio/wrong.wav", "gameoverSound": "audio/game_over.wav",
         "completeSound": "audio/cheer2.wav", "endSound": "audio/fanfare.wav",
         "deathPS": "Chick/Zzz#ParticleSystem", "completePS": "Confetti#ParticleSystem",
         "endPS": "Sparkles#ParticleSystem",
         "cheerText": "Canvas/CheerText", "cheerTextToShow": CHEERS,
         "startingPopUp": "Canvas/StartPopUp", "gameoverPopUp": "Canvas/GameOverPopUp",
         "wonTitle": "",  # the cheer says it
         "backButton": "Canvas/BackButton", "setButton": "Canvas/SettingsButton"},
        {"type": "EnableDisableItems", "hasCameraController": False,
         "buttons": ["Canvas/SettingsButton", "Canvas/BackButton"]}], color=(0.75, 0.88, 0.95, 1)))
    objects += services()
    objects.append(obj("Background", components=[sprite("hangman/bg.svg", 0)]))
    # The rope runs from the branch down to the chick's raised wings.
    rope_top, rope_bottom = 3.95, CHICK_Y + 0.62
    objects.append(obj("Rope", (0, (rope_top + rope_bottom) / 2), [
        sprite("hangman/rope.svg", 5)], scale=[1, r((rope_top - rope_bottom) / 3.0), 1]))
    chick_parts = [
        obj("WingLeft", components=[sprite("hangman/chick_wing_left.svg", 11)]),
        obj("WingRight", components=[sprite("hangman/chick_wing_right.svg", 11)]),
        obj("Body", components=[sprite("hangman/chick_body.svg", 12)]),
        obj("EyesOpen", components=[sprite("hangman/chick_eyes_open.svg", 13)]),
        obj("EyesClosed", components=[sprite("hangman/chick_eyes_closed.svg", 13)], active=False),
    ]
    objects.append(obj("Chick", (0, CHICK_Y), [
        {"type": "Animator", "controller": "anim/chick.controller.json", "enabled": False},
        {"type": "AnimationScriptHangMan"}], [
        obj("Pillow", (0, -1.75), [sprite("hangman/pillow.svg", 9)], active=False, scale=[0, 0, 1]),
        obj("Figure", children=chick_parts),
        obj("Zzz", (0.6, 0.3), [{
            "type": "ParticleSystem", "sprite": "hangman/zzz.svg", "playOnAwake": False,
            "looping": True, "duration": 1.2, "emissionRate": 1.2, "burstCount": 1,
            "startLifetime": 2.4, "startSpeed": 0.6, "startSize": 0.4, "spread": 30,
            "gravity": [0.1, 0], "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0],
            "randomSeed": 5, "sortingOrder": 20}])], scale=[CHICK_SCALE, CHICK_SCALE, 1]))
    objects.append(confetti("Confetti", (0, 0), 11))
    objects.append(sparkles("Sparkles", (0, 1), 12, looping=True, size=0.45))

    # A strip as wide as the screen; the game fills it with the language's keys.
    alphabet = obj("Alphabet", components=[
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
         "anchoredPosition": [0, -800], "sizeDelta": [0, 3 * (KEY + KEY_GAP)]}])

    dash = obj("Dash", components=[
        {"type": "RectTransform", "sizeDelta": [130, 150]},
        {"type": "Image", "sprite": "hangman/slot.svg", "color": [1, 1, 1, 0]}],
        children=[ui_text("Letter", "", (130, 150), (0, 8), font_size=104)], active=False)

    start_panel = [
        ui_text("Title", "hangman.title", (1100, 200), (0, 240), font_size=110),
        ui_button("StartButton", "ui/minigame_play.svg", (380, 380), [call(GAME, "StartGame")],
                  pos=(0, -90), interactable=False),
    ]
    # The end card, after a win or a loss: again and home on either side of the chick, low
    # on the screen where the letters were, the title between them and the word, so neither the word,
    # its picture nor the chick is covered (the panel opens to scale 0.75: these positions
    # are drawn three quarters as far from its centre).
    over_panel = [
        ui_text("Title", "hangman.lost", (1600, 180), (0, 253), font_size=128),
        ui_button("PlayAgain", "ui/minigame_replay.svg", (320, 320),
                  [call(GAME, "GameoverPopUpButtonPressed", True)], pos=(-600, 0),
                  interactable=False,
                  extra=[{"type": "Animator", "controller": again_animator, "enabled": False}]),
        ui_button("Leave", "ui/minigame_home.svg", (320, 320),
                  [call(GAME, "GameoverPopUpButtonPressed", False)], pos=(600, 0),
                  interactable=False),
    ]
    ui = [
        obj("Slots", components=[{"type": "RectTransform", "anchoredPosition": [0, SLOTS_Y],
                                  "sizeDelta": [900, 150]}]),
        alphabet,
        ui_image("HealthBar", "hangman/health_back.svg", (520, 80), (200, -40), anchor=(0, 1),
                 image={"preserveAspect": False}, children=[
                     ui_image("Fill", "hangman/health_fill.svg", (440, 44), (30, 0),
                              image={"preserveAspect": False, "imageType": "Filled",
                                     "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 1}),
                     ui_image("Heart", "hangman/heart.svg", (96, 96), (-232, 0))]),
        ui_button("HintButton", "hangman/hint_button.svg", (170, 170), [call(GAME, "ShowHint")],
                  pos=(-190, 255), anchor=(1, 0.5), pivot=(0.5, 0.5), active=False),
        # Above the slots of the longest word, under the settings button.
        ui_image("WordPicture", "hangman/picture_card.svg", (240, 240), (-190, 255),
                 anchor=(1, 0.5), pivot=(0.5, 0.5), active=False, children=[
                     obj("Picture", components=[
                         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                          "sizeDelta": [-52, -52], "anchoredPosition": [0, 5]},
                         {"type": "Image", "preserveAspect": True}])]),
        ui_text("CheerText", "", (1300, 200), (0, 190), font_size=120,
                color=[0.85, 0.35, 0.45, 0]),
        settings_button(active=False),
        obj("Templates", components=[{"type": "RectTransform"}], children=[dash, letter_key()],
            active=False),
        pop_up("StartPopUp", (1200, 860), start_panel),
        end_card(pop_up("GameOverPopUp", (1600, 400), over_panel)),
        # Above the pop-ups: the way home is there from the start.
        ui_button("BackButton", "ui/back_button.svg", (130, 130), [call(GAME, "BackButtonPressed")],
                  pos=(30, -30), anchor=(0, 1)),
    ]
    objects.append(canvas(ui))
    objects += shell_overlay([("Canvas/GameOverPopUp/Panel", "Canvas/GameOverPopUp/Panel/Leave")])
    # The moves shown: start, a letter of the word (the game names it), again.
    start, again = "Canvas/StartPopUp/Panel/StartButton", "Canvas/GameOverPopUp/Panel/PlayAgain"
    objects.append(demo_hand([("Canvas/StartPopUp/Panel", start, start),
                              ("Canvas/GameOverPopUp/Panel", again, again),
                              ("Canvas/Alphabet", "Main Camera", "Main Camera")]))
    write_json("scenes/%s.scene.json" % SCENE, {
        "scene": SCENE,
        "comment": "Generated by tools/scenes/make_hangman.py; edit that script, not this file.",
        "objects": objects})


if __name__ == "__main__":
    build()
