"""The app shell's pieces of scene data: UI building blocks and the overlay every play place
carries (fader, back button, settings button and panel, drop-down minigame menu, the back
key's ways back), and the main menu's exit pop-up. Used by make_shell.py (the menus) and by the play places' scripts.

UI sizes are reference pixels of a 1920 x 1080 canvas scaled by the screen height, so a
100-pixel button is 10 % of the screen's height on every device.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import text_fields  # noqa: E402

BUTTON = 150        # round buttons of the corners: big enough for small fingers
MARGIN = 28
PANEL_DIM = [0.18, 0.12, 0.16, 0.55]
INK = "#5A3A22"

# Minigames of the drop-down menu: scene names opened directly, with their pictures.
MINIGAMES = [("14. Hangman Scene", "selection/hangman.svg"),
             ("10. Memory Matching Game", "selection/memory.svg"),
             ("DartGameMiniGame", "selection/darts.svg"),
             ("Dragon Mini Game", "selection/dragon.svg"),
             ("Basement Mini Game", "selection/basement.svg")]

# The game's music, started by the main menu (or by a scene opened without it).
MUSIC = "audio/bg_music.wav"

# Round buttons: only the circle takes a touch, so a pan or a toy started beside one (in the
# corner of its square) is not swallowed.
ROUND_ART = {"ui/%s.svg" % n for n in (
    "back_arrow_button", "settings_button", "minigame_button", "bag_button", "hut_back_button",
    "music_on", "exit_button", "privacy_button", "rate_button", "play_button", "yes_button",
    "no_button", "home_button", "close_button", "key_button")} | {"ads/video_offer.svg"}


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot if pivot else anchor), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


def image(sprite=None, color=None, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color is not None:
        c["color"] = color
    c.update(extra)
    return c


def text(t, size=48, color=INK, align="MiddleCenter"):
    """A Text: `t` is a key of the text tables (assets/texts/), or digits and signs."""
    c = {"type": "Text"}
    c.update(text_fields(t))
    c.update({"fontSize": size, "color": color, "alignment": align})
    return c


def calls(path, component, operation, argument=None):
    b = {"target": "%s#%s" % (path, component), "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def node(name, components, children=None, active=True, tag=None):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def button(name, path, sprite, anchor, pos, size, on_click, pivot=None, label=None,
           children=None, enabled=True, interactable=True, tag=None, sound=True):
    art = image(sprite, raycastRound=True) if sprite in ROUND_ART else image(sprite)
    comps = [rect(anchor, pos, size, pivot), art,
             {"type": "Button", "onClickCalls": on_click, "enabled": enabled,
              "interactable": interactable}]
    if sound:
        comps.append({"type": "ButtonSound"})
    kids = list(children or [])
    if label:
        kids.append(node("Label", [rect((0.5, 0), (0, -8), (size[0] + 160, 56), (0.5, 1)),
                                   text(label, 40)]))
    return node(name, comps, kids, tag=tag)


def services(scene_music=None):
    """GameManager, SoundManager, EventSystem and the fader every scene carries."""
    sound = {"name": "SoundManager", "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "AudioSource", "playOnAwake": False, "loop": True},
        {"type": "SoundManager", "effectSource": "SoundManager#AudioSource",
         "loopSource": {"object": "SoundManager", "index": 1},
         "buttonClick": "audio/button_click.wav",
         "arrayOfCheerUps": ["audio/cheer1.wav", "audio/cheer2.wav", "audio/cheer3.wav"]}]}
    return [{"name": "GameManager", "components": [{"type": "GameManager"}]}, sound,
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "ScreenFader", "components": [{"type": "ScreenFader"}]}]


def dim(name, active=False, children=None, components=None):
    return node(name, [rect(stretch=True), image(color=PANEL_DIM)] + (components or []),
                children, active=active)


def card(name, size, children, pos=(0, 0)):
    return node(name, [rect((0.5, 0.5), pos, size), image("ui/panel.svg", imageType="Sliced")],
                children)


def exit_popup(canvas):
    """The main menu's question "Leave Tiny Trips?", with its ExitPopUp component on
    "<canvas>/ExitPopUp": "stay" is the big, inviting button (a curious child's tap keeps the
    game), "leave" a small, plain one for a grown-up."""
    base = canvas + "/ExitPopUp"
    leave = node("Leave", [rect((0.5, 0), (0, 50), (300, 100), (0.5, 0)),
                           image("ui/panel.svg", imageType="Sliced", color=[0.92, 0.9, 0.87, 1]),
                           {"type": "Button", "normalColor": [0.92, 0.9, 0.87, 1],
                            "onClickCalls": [calls(base, "ExitPopUp", "YesButton")]},
                           {"type": "ButtonSound"}],
                 [node("Label", [rect(stretch=True), text("exit.leave", 40, "#7B6A5C")])])
    pop = card("ExitPopBg", (820, 620), [
        node("Question", [rect((0.5, 1), (0, -50), (700, 110), (0.5, 1)),
                          text("exit.question", 64)]),
        button("Stay", base + "/ExitPopBg/Stay", "ui/play_button.svg", (0.5, 0.5), (0, 20),
               (240, 240), [calls(base, "ExitPopUp", "NoButton")]),
        leave,
    ])
    return node("ExitPopUp", [rect(stretch=True),
                              {"type": "ExitPopUp", "ExitPopBg": base + "/ExitPopBg",
                               "blackTexture": base + "/Black"}],
                [dim("Black", active=True), pop])


def back_key(routes):
    """The back key's ways back, topmost first: (what must be on screen, the button the key
    presses then; None: the object on screen is the button). An object without a button
    takes the key and does nothing (shell/back_key.h)."""
    return {"type": "BackKey", "whenShown": [w for w, _ in routes],
            "press": [b if b else w for w, b in routes]}


# --- the grown-ups' corner --------------------------------------------------------------

# The places that can start again: (scene, the button's words, the confirmation's question).
PLACES = [("1_Bed Chamber", "place.bedroom", "corner.again.ask.bedroom"),
          ("1_kitchen & lounge", "place.kitchen", "corner.again.ask.kitchen"),
          ("2_terminal", "place.airport", "corner.again.ask.airport"),
          ("3_island", "place.island", "corner.again.ask.island"),
          ("4_beach", "place.beach", "corner.again.ask.beach"),
          ("5-Sea port", "place.port", "corner.again.ask.port")]

# The languages of the corner's language page, in the game's order (core/language.cpp).
LANGUAGES = ["en", "es", "fr", "de", "pt-BR", "it", "pl", "tr"]

PLAIN = [0.92, 0.9, 0.87, 1]  # a plain button: no colour calls a child to it
PLAIN_INK = "#7B6A5C"
ACTION = [0.74, 0.86, 0.98, 1]  # the corner's buttons that do something
CORNER_FONT = 52              # large type: 5 % of the screen's height


def word_button(name, path, pos, size, on_click, words, font=CORNER_FONT, color=None,
                anchor=(0.5, 0.5), pivot=None, ink=INK):
    """A button that is a word on a plain rounded panel."""
    c = color or ACTION
    return node(name, [rect(anchor, pos, size, pivot),
                       image("ui/panel.svg", imageType="Sliced"),
                       {"type": "Button", "normalColor": c, "onClickCalls": on_click},
                       {"type": "ButtonSound"}],
                [node("Label", [rect(stretch=True), text(words, font, ink)])])


def grown_ups_button(canvas, anchor, pos, pivot=None, size=(250, 84)):
    """The small, plain button that asks the gate for the grown-ups' corner."""
    return word_button("GrownUpsButton", None, pos, size,
                       [calls(canvas + "/GrownUps", "GrownUpsCorner", "Open")], "corner.button",
                       font=36, color=PLAIN, anchor=anchor, pivot=pivot, ink=PLAIN_INK)


def grown_ups_corner(canvas, settings=True):
    """The grown-ups' corner on `canvas`: the gate in front of it, the main page (switches,
    play time, adverts, start again, privacy, rate us, the version) and the pages over it
    (shell/grown_ups_corner.h). `settings`: the canvas has the settings panel whose switches
    the corner shares."""
    base = canvas + "/GrownUps"

    def op(name, argument=None):
        return [calls(base, "GrownUpsCorner", name, argument)]

    def label(name, words, pos, width, font=CORNER_FONT):
        return node(name, [rect((0.5, 0.5), pos, (width, 110), (0, 0.5)),
                           text(words, font, INK, "MiddleLeft")])

    p = base + "/Panel/Card"
    left = [("Sound", "corner.sounds", "SoundSwitch"), ("Music", "corner.music", "MusicSwitch"),
            ("Vibration", "corner.vibration", "VibrationSwitch"),
            ("TapToLift", "corner.tap_to_lift", "TapToLiftSwitch")]
    rows = [265, 135, 5, -125]
    kids = [node("Title", [rect((0.5, 1), (0, -28), (900, 90), (0.5, 1)),
                           text("corner.title", 64)]),
            button("Close", p + "/Close", "ui/close_button.svg", (1, 1), (-24, -24), (130, 130),
                   op("Close"), pivot=(1, 1))]
    for (name, words, o), y in zip(left, rows):
        kids.append(label(name + "Label", words, (-640, y), 360))
        kids.append(word_button(name, None, (-170, y), (240, 108), op(o), "corner.on"))
    kids.append(label("PlayTimeLabel", "corner.play_time", (30, rows[0]), 620, 46))
    for i, words in enumerate(["corner.play_time.off", "15", "30", "60"]):
        kids.append(word_button("PlayTime%d" % i, None, (100 + i * 152, rows[1]), (136, 108),
                                op("PlayTimeChoice", [0, 15, 30, 60][i]), words))
    kids.append(label("AdsLabel", "corner.ads", (30, rows[2]), 380, 44))
    kids.append(word_button("PersonalisedAds", None, (530, rows[2]), (220, 108),
                            op("PersonalisedAdsSwitch"), "corner.off"))
    kids.append(node("Version", [rect((0.5, 0.5), (30, rows[3]), (250, 80), (0, 0.5)),
                                 text("1.0", 40, PLAIN_INK, "MiddleLeft")]))
    # The language switch: its word and a globe (a picture no flag, so no country, stands for),
    # the word moved right of the globe.
    language = word_button("Language", None, (465, rows[3]), (360, 108), op("LanguagePage"),
                           "corner.language", font=46)
    language["children"][0]["components"][0].update(sizeDelta=[-86, 0], anchoredPosition=[43, 0])
    language["children"].append(node("Globe", [rect((0, 0.5), (12, 0), (76, 76), (0, 0.5)),
                                               image("ui/language_button.svg",
                                                     raycastTarget=False)]))
    kids.append(language)
    for i, (name, words, o) in enumerate([("StartAgain", "corner.start_again", "StartAgainPage"),
                                          ("Privacy", "corner.privacy", "PrivacyNote"),
                                          ("Rate", "corner.rate", "RatePage")]):
        kids.append(word_button(name, None, ((i - 1) * 440, -300), (410, 120), op(o), words))
    main = dim("Panel", active=False, children=[card("Card", (1380, 960), kids)])

    a = base + "/StartAgain/Card"
    again = [node("Title", [rect((0.5, 1), (0, -28), (900, 90), (0.5, 1)),
                            text("corner.start_again", 64)]),
             node("Words", [rect((0.5, 1), (0, -130), (1140, 130), (0.5, 1)),
                            text("corner.again.words", 44)]),
             button("Back", a + "/Back", "ui/close_button.svg", (1, 1), (-24, -24), (130, 130),
                    op("StartAgainBack"), pivot=(1, 1))]
    for i, (_, words, _) in enumerate(PLACES):
        again.append(word_button("Place%d" % i, None, ((i % 3 - 1) * 420, 40 - (i // 3) * 150),
                                 (390, 120), op("StartAgainAsk", i), words))
    again.append(word_button("World", None, (0, -330), (640, 120),
                             op("StartAgainAsk", len(PLACES)), "corner.again.world"))
    again_page = dim("StartAgain", active=False, children=[card("Card", (1340, 900), again)])

    c = base + "/Confirm/Card"
    confirm_page = dim("Confirm", active=False, children=[card("Card", (1200, 640), [
        node("Question", [rect((0.5, 1), (0, -50), (1080, 300), (0.5, 1)),
                          text("corner.again.ask.world", CORNER_FONT)]),
        word_button("Yes", None, (-230, 90), (440, 130), op("StartAgainYes"), "corner.again.yes",
                    anchor=(0.5, 0), pivot=(0.5, 0)),
        word_button("No", None, (230, 90), (340, 130), op("StartAgainNo"), "corner.again.no",
                    anchor=(0.5, 0), pivot=(0.5, 0)),
    ])])

    v = base + "/Privacy/Card"
    privacy_page = dim("Privacy", active=False, children=[card("Card", (1360, 900), [
        node("Title", [rect((0.5, 1), (0, -36), (1000, 90), (0.5, 1)), text("privacy.title", 64)]),
        node("Body", [rect((0.5, 1), (0, -140), (1220, 560), (0.5, 1)),
                      text("privacy.body", 42, INK, "UpperLeft")]),
        word_button("Ok", None, (0, 60), (300, 120), op("PrivacyOk"), "privacy.ok",
                    anchor=(0.5, 0), pivot=(0.5, 0)),
    ])])

    r = base + "/Rate/Card"
    rate_page = dim("Rate", active=False, children=[card("Card", (900, 600), [
        node("Stars", [rect((0.5, 1), (0, -50), (420, 120), (0.5, 1))], [
            node("Star%d" % i, [rect((0.5, 0.5), ((i - 1) * 140, 0), (120, 120)),
                                image("ui/rate_button.svg")]) for i in range(3)]),
        node("Question", [rect((0.5, 1), (0, -200), (800, 120), (0.5, 1)),
                          text("rate.question", 46)]),
        button("Later", r + "/Later", "ui/no_button.svg", (0.5, 0), (150, 60), (170, 170),
               op("RateLater"), pivot=(0.5, 0)),
        button("RateNow", r + "/RateNow", "ui/yes_button.svg", (0.5, 0), (-150, 60), (170, 170),
               op("Rate"), pivot=(0.5, 0)),
    ])])

    g = base + "/Language/Card"
    languages = [node("Title", [rect((0.5, 1), (0, -28), (900, 90), (0.5, 1)),
                                text("corner.language", 64)]),
                 button("Back", g + "/Back", "ui/close_button.svg", (1, 1), (-24, -24),
                        (130, 130), op("LanguageBack"), pivot=(1, 1))]
    # Labelled by the corner with each language's own name (its table's "language.name").
    for i in range(len(LANGUAGES)):
        languages.append(word_button("Language%d" % i, None,
                                     ((i % 2) * 580 - 290, 170 - (i // 2) * 140), (540, 120),
                                     op("LanguageChoice", i), "language.name", font=48))
    language_page = dim("Language", active=False,
                        children=[card("Card", (1300, 860), languages)])

    gate = parental_gate(base)
    corner = {"type": "GrownUpsCorner", "gate": base + "#ParentalGate",
              "panel": base + "/Panel", "startAgainPage": base + "/StartAgain",
              "confirmPage": base + "/Confirm", "privacyPage": base + "/Privacy",
              "ratePage": base + "/Rate", "languagePage": base + "/Language",
              "languageChoices": [g + "/Language%d" % i for i in range(len(LANGUAGES))],
              "switches": [p + "/" + n for n in ("Sound", "Music", "Vibration", "TapToLift",
                                                 "PersonalisedAds")],
              "playTimeChoices": [p + "/PlayTime%d" % i for i in range(4)],
              "confirmText": c + "/Question#Text", "versionText": p + "/Version#Text",
              "places": [scene for scene, _, _ in PLACES],
              "confirmKeys": [ask for _, _, ask in PLACES] + ["corner.again.ask.world"],
              "onKey": "corner.on", "offKey": "corner.off", "versionKey": "corner.version",
              "rateLink": "store"}
    if settings:
        corner["settings"] = canvas + "/SettingsPanel#SettingScript"
    return node("GrownUps", [rect(stretch=True), corner, parental_gate_component(base)],
                [main, again_page, confirm_page, privacy_page, rate_page, language_page, gate])


def corner_routes(canvas):
    """The back key's ways back of the grown-ups' corner on `canvas`, topmost first."""
    base = canvas + "/GrownUps"
    return [(base + "/Gate", base + "/Gate/Card/Close"),
            (base + "/Confirm", base + "/Confirm/Card/No"),
            (base + "/Privacy", base + "/Privacy/Card/Ok"),
            (base + "/Rate", base + "/Rate/Card/Later"),
            (base + "/Language", base + "/Language/Card/Back"),
            (base + "/StartAgain", base + "/StartAgain/Card/Back"),
            (base + "/Panel", base + "/Panel/Card/Close")]


def panel_routes(canvas):
    """The ways back of the shell's panels on `canvas`: the grown-ups' check, the settings."""
    return [(canvas + "/Gate", canvas + "/Gate/Card/Close"),
            (canvas + "/SettingsPanel", canvas + "/SettingsPanel/Card/Resume")]


def drop_down_route(menu):
    """An unfolded drop-down menu folds (its first panel is scaled to nothing when folded)."""
    return (menu + "/Content/Option0", menu + "/MainButton")


def settings_panel(canvas, show_ads=True, play_button=None, exit_popup_path=None):
    """The settings (pause) panel: sound, music, vibration, home and resume, and the small
    button of the grown-ups' corner (grown_ups_corner(canvas) must be on the same canvas)."""
    base = canvas + "/SettingsPanel"
    c = base + "/Card"
    row_y = 40
    setting = {"type": "SettingScript", "showAds": show_ads, "isSpriteBased": True,
               "soundButton": c + "/Sound", "musicButton": c + "/Music",
               "vibrateButton": c + "/Vibration", "crossButton": c + "/Resume",
               "homeButton": c + "/Home", "soundOnPlay": "audio/sound_on.wav",
               "soundSprite": ["ui/sound_on.svg", "ui/sound_off.svg"],
               "musicSprite": ["ui/music_on.svg", "ui/music_off.svg"],
               "vibrateSprite": ["ui/vibrate_off.svg", "ui/vibrate_on.svg"]}
    if play_button:
        setting["playButton"] = play_button
    if exit_popup_path:
        setting["exitPopUp"] = exit_popup_path

    def toggle(name, sprite, op, x, label):
        return button(name, c + "/" + name, sprite, (0.5, 0.5), (x, row_y), (170, 170),
                      [calls(base, "SettingScript", op)], label=label)

    panel_card = card("Card", (1000, 700), [
        node("Title", [rect((0.5, 1), (0, -40), (800, 90), (0.5, 1)), text("settings.title", 72)]),
        grown_ups_button(canvas, (0, 1), (30, -30), pivot=(0, 1)),
        toggle("Sound", "ui/sound_on.svg", "SoundButtonPressed", -280, "settings.sounds"),
        toggle("Music", "ui/music_on.svg", "MusicButtonPressed", 0, "settings.music"),
        toggle("Vibration", "ui/vibrate_on.svg", "VibrationButtonPressed", 280, "settings.vibration"),
        button("Home", c + "/Home", "ui/home_button.svg", (0.5, 0), (-170, 70), (170, 170),
               [calls(base, "SettingScript", "HomeButtonPressed")], pivot=(0.5, 0)),
        button("Resume", c + "/Resume", "ui/play_button.svg", (0.5, 0), (170, 70), (170, 170),
               [calls(base, "SettingScript", "SettingButtonPressed")], pivot=(0.5, 0)),
    ])
    return dim("SettingsPanel", active=True, children=[panel_card], components=[setting])


def settings_button(canvas, pos=(-MARGIN, -MARGIN), anchor=(1, 1)):
    return button("SettingsButton", canvas + "/SettingsButton", "ui/settings_button.svg",
                  anchor, pos, (BUTTON, BUTTON),
                  [calls(canvas + "/SettingsPanel", "SettingScript", "SettingButtonPressed")])


OPTION_ROWS = 3


def drop_down(canvas, pos, options=MINIGAMES, name="MinigameMenu", anchor=(1, 1), up=False):
    """The drop-down minigame menu: a main button, its option panels (one per minigame)
    unfolding below it (or above it, with `up`), in columns of three growing inwards, so
    that every panel stays on screen, even with the row of buttons lifted by the open
    character bar."""
    base = canvas + "/" + name
    edge = (0.5, 0) if up else (0.5, 1)
    sign = 1 if up else -1
    kids = []
    for i, (scene, picture) in enumerate(options):
        kids.append({"name": "Option%d" % i, "scale": [0, 0, 1], "components": [
            rect(edge, (-(i // OPTION_ROWS) * 176, sign * ((BUTTON + 16) + (i % OPTION_ROWS) * 176)),
                 (164, 164), edge),
            image("ui/option_frame.svg"),
            {"type": "Button", "interactable": False,
             "onClickCalls": [calls(base, "DropDownMenuScript", "OptionButtonPressed", scene)]},
            {"type": "ButtonSound"}], "children": [
            node("Picture", [rect((0.5, 0.5), (0, 0), (132, 88)), image(picture, preserveAspect=True)]),
            node("Lock", [rect((1, 0), (6, -6), (70, 70), (1, 0)), image("ui/lock.svg")],
                 active=False)]})
    content = node("Content", [rect(edge, (0, 0), (BUTTON, BUTTON), edge)], kids)
    main = {"name": "MainButton", "tag": "DropDownButton", "components": [
        rect(edge, (0, 0), (BUTTON, BUTTON), edge),
        image("ui/minigame_button.svg", raycastRound=True),
        {"type": "Button", "onClickCalls": [calls(base, "DropDownMenuScript",
                                                  "MinigameButtonPressed")]},
        {"type": "ButtonSound"}]}
    return node(name, [rect(anchor, pos, (BUTTON, BUTTON), anchor),
                       {"type": "DropDownMenuScript", "content": base + "/Content",
                        "minigameButton": base + "/MainButton",
                        "minigameSprite": ["ui/minigame_button_open.svg",
                                           "ui/minigame_button.svg"],
                        "dropDownTime": 0.12, "dropDownSound": "audio/menu_open.wav",
                        "pullUpSound": "audio/menu_close.wav",
                        "optionScenes": [s for s, _ in options]}],
                [content, main])


def parental_gate(canvas_path):
    base = canvas_path + "/Gate"
    keys = []
    for d in range(10):
        x = (d % 5 - 2) * 170
        y = -40 if d < 5 else -210
        keys.append(button("Key%d" % d, base + "/Card/Key%d" % d, "ui/key_button.svg",
                           (0.5, 0.5), (x, y), (140, 140),
                           [calls(canvas_path, "ParentalGate", "Digit", d)],
                           children=[node("Digit", [rect(stretch=True), text(str(d), 64, INK)])]))
    gate_card = card("Card", (1100, 760), [
        node("Question", [rect((0.5, 1), (0, -50), (960, 130), (0.5, 1)), text("", 52)]),
        node("Progress", [rect((0.5, 1), (0, -180), (400, 80), (0.5, 1)), text("_ _ _ _ _", 60)]),
        button("Close", base + "/Card/Close", "ui/close_button.svg", (1, 1), (30, 30),
               (130, 130), [calls(canvas_path, "ParentalGate", "Close")], pivot=(1, 1)),
    ] + keys)
    return dim("Gate", active=False, children=[gate_card])


def parental_gate_component(canvas_path):
    """The ParentalGate component of the canvas that holds parental_gate(canvas_path)."""
    base = canvas_path + "/Gate/Card"
    return {"type": "ParentalGate", "panel": canvas_path + "/Gate",
            "questionText": base + "/Question#Text", "progressText": base + "/Progress#Text",
            "keys": [base + "/Key%d" % d for d in range(10)]}


def rate_us(canvas, gate=True, character_button=True):
    """The rate-us prompt of a menu: a darkening layer and a card with rate now and later,
    for a grown-up (it opens past the parental gate of `canvas`, added here with `gate`).
    Returns (the canvas's components, its children)."""
    base = canvas + "/RateUsPopUp"
    black = node("RateUsBlack", [rect(stretch=True),
                                 image("ui/dim.svg", color=[1, 1, 1, 0], raycastTarget=False)])
    pop = card("RateUsPopUp", (900, 600), [
        node("Stars", [rect((0.5, 1), (0, -50), (420, 120), (0.5, 1))], [
            node("Star%d" % i, [rect((0.5, 0.5), ((i - 1) * 140, 0), (120, 120)),
                                image("ui/rate_button.svg")]) for i in range(3)]),
        node("Question", [rect((0.5, 1), (0, -200), (800, 120), (0.5, 1)),
                          text("rate.question", 46)]),
        button("Rate", base + "/Rate", "ui/yes_button.svg", (0.5, 0), (-150, 60), (170, 170),
               [calls(canvas, "RateUsScript", "rateUsButton")], pivot=(0.5, 0)),
        button("Later", base + "/Later", "ui/no_button.svg", (0.5, 0), (150, 60), (170, 170),
               [calls(canvas, "RateUsScript", "WillRateUsLaterButton")], pivot=(0.5, 0)),
    ])
    pop["active"] = False
    script = {"type": "RateUsScript", "blackTexture": canvas + "/RateUsBlack#Image",
              "rateUsPopUp": base, "isCounterBased": True, "rateUsLink": "store",
              "hasCharacterButton": character_button}
    if not gate:
        return [script], [black, pop]
    return [script, parental_gate_component(canvas)], [black, pop, parental_gate(canvas)]


def rate_us_route(canvas):
    """The back key's way back of the rate-us prompt: later."""
    return (canvas + "/RateUsPopUp", canvas + "/RateUsPopUp/Later")


def music_starter():
    """Starts the game's music in a scene opened without the main menu first."""
    return {"type": "SceneMusic", "clip": MUSIC}


def location_overlay(parent, canvas="ShellCanvas", back_routes=None, pop_up_routes=None,
                     bar=None):
    """What a play place adds: the shell's canvas (settings panel, the back button's
    BackBtnScript, the back key's ways back) and the fader as root objects, and the back button, the settings
    button and the drop-down minigame menu as children of `parent` (the character-bar button
    in the bottom-right corner): along the bottom edge, the band a place keeps free of things
    to tap at any pan, and lifted with that button when the character bar opens, so they never
    cover a child in the bar. Returns (root objects, children of parent, button paths for
    EnableDisableItems). For the back key, after the shell's pop-ups and the drop-down: the
    place's own `pop_up_routes`, then an open character bar closes (`bar`: the bar and its
    button; the bar is switched off once closed), then the place's `back_routes` (the hut's,
    while inside) and last the place's back button."""
    step = BUTTON + 24
    # Right to left from the character-bar button: settings, minigames, back.
    settings = settings_button(canvas, (-step, 0), (0, 0))
    settings["components"][0]["pivot"] = [0, 0]
    menu = drop_down(parent, (-2 * step, 0), anchor=(0, 0), up=True)
    menu["components"][0]["pivot"] = [0, 0]
    back = button("BackButton", parent + "/BackButton", "ui/back_arrow_button.svg", (0, 0),
                  (-3 * step, 0), (BUTTON, BUTTON), [calls(canvas, "BackBtnScript", "BackBtn")],
                  pivot=(0, 0))
    # The grown-ups' gate of the place (before a rewarded video); the rate-us prompt never
    # opens over play, so a place has none.
    root = node(canvas, [
        {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortingLayerName": "PopUp_Layer", "sortingOrder": 10},
        {"type": "BackBtnScript"}, music_starter(),
        back_key(corner_routes(canvas) + panel_routes(canvas)
                 + [drop_down_route(parent + "/MinigameMenu")] + list(pop_up_routes or [])
                 + ([bar] if bar else []) + list(back_routes or [])
                 + [(parent + "/BackButton", None)]), parental_gate_component(canvas)],
        [settings_panel(canvas), parental_gate(canvas), grown_ups_corner(canvas)])
    buttons = [parent + "/BackButton", parent + "/SettingsButton",
               parent + "/MinigameMenu/MainButton"]
    fader = {"name": "ScreenFader", "components": [{"type": "ScreenFader"}]}
    return [root, fader], [settings, menu, back], buttons


# --- rewarded-video offers --------------------------------------------------------------

def offer_popups(canvas):
    """The three pop-ups of the rewarded offers on `canvas` (which carries the
    RewardedVideoScript): watch a video (yes / no), no advert to show (OK), no internet (OK).
    Children cannot read yet, so each says it with a picture as well."""
    def popup(name, picture, words, buttons):
        return dim(name, active=False, children=[card("Card", (900, 640), [
            node("Picture", [rect((0.5, 1), (0, -50), (300, 220), (0.5, 1)), image(picture)]),
            node("Words", [rect((0.5, 1), (0, -290), (800, 110), (0.5, 1)), text(words, 46)]),
        ] + buttons)])

    def ok(name, op):
        return button("Ok", canvas + "/" + name + "/Card/Ok", "ui/yes_button.svg", (0.5, 0),
                      (0, 60), (170, 170), [calls(canvas, "RewardedVideoScript", op)],
                      pivot=(0.5, 0))

    base = canvas + "/VideoAdPopUp/Card/"
    return [
        popup("VideoAdPopUp", "ads/video_offer.svg", "offer.watch", [
            button("Yes", base + "Yes", "ui/yes_button.svg", (0.5, 0), (-150, 60), (170, 170),
                   [calls(canvas, "RewardedVideoScript", "YesPressed")], pivot=(0.5, 0)),
            button("No", base + "No", "ui/no_button.svg", (0.5, 0), (150, 60), (170, 170),
                   [calls(canvas, "RewardedVideoScript", "NoPressed")], pivot=(0.5, 0))]),
        popup("NotAvailablePopUp", "ads/not_available.svg", "offer.no_video",
              [ok("NotAvailablePopUp", "OkButtonPressedForRewardedVideoNotAvailable")]),
        popup("NoInternetPopUp", "ads/no_internet.svg", "offer.no_internet",
              [ok("NoInternetPopUp", "OKButtonPressedForNoInternet")]),
    ]


def offer_routes(canvas):
    """The back key's ways back of the rewarded offers' pop-ups: no video, and OK."""
    return [(canvas + "/VideoAdPopUp", canvas + "/VideoAdPopUp/Card/No"),
            (canvas + "/NotAvailablePopUp", canvas + "/NotAvailablePopUp/Card/Ok"),
            (canvas + "/NoInternetPopUp", canvas + "/NoInternetPopUp/Card/Ok")]


def offer_canvas(canvas, offers):
    """A place's rewarded offers: returns (the canvas with the RewardedVideoScript and the
    pop-ups, the content buttons). `offers` are (parent path, name, sprite, anchor, pos,
    on_click, offer_name); each content button starts locked, with its offer button (named
    `offer_name`, the key its unlock is stored under) and a lock mark as children 0 and 1,
    and goes under the object at its parent path."""
    contents = []
    for i, (parent, name, sprite, anchor, pos, on_click, offer_name) in enumerate(offers):
        path = parent + "/" + name
        offer = button(offer_name, path + "/" + offer_name, "ads/video_offer.svg", (0.5, 0.5),
                       (0, 0), (BUTTON, BUTTON),
                       [calls(canvas, "RewardedVideoScript", "VideoAdButtonPressed", i)])
        lock = node("Lock", [rect((1, 0), (10, -10), (70, 70), (1, 0)), image("ui/lock.svg")])
        b = button(name, path, sprite, anchor, pos, (BUTTON, BUTTON), on_click,
                   interactable=False, children=[offer, lock])
        contents.append(b)
    script = {"type": "RewardedVideoScript",
              "videoAdButton": ["%s/%s/%s" % (o[0], o[1], o[6]) for o in offers],
              "videoAdPopUp": canvas + "/VideoAdPopUp",
              "RewardedVideoNotAvailablePopUp": canvas + "/NotAvailablePopUp",
              "NoInternetPopUp": canvas + "/NoInternetPopUp"}
    return node(canvas, [
        {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortingLayerName": "PopUp_Layer", "sortingOrder": 5}, script],
        offer_popups(canvas)), contents
