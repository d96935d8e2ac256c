"""Building blocks of the minigame scenes (imported by make_hangman.py, make_memory.py and
make_darts.py): the scene services, the camera, UI elements on a 1920x1080 reference canvas
scaled by height, pop-ups laid out as the minigames expect, particle effects.

Objects, sprites and file writing come from the shared scene kit (kit.py). UI positions
are reference pixels from the anchor; a 4:3 tablet shows 1440 of the 1920
reference pixels across, so whatever must be reached stays within 720 of the centre or is
anchored to an edge.
"""
from kit import ROOT, obj, r, sprite, write_json  # noqa: F401  (re-exported to the scripts)
from shell_ui import music_starter  # noqa: E402
from texts import key, text_fields  # noqa: E402,F401  (key re-exported)

TEXT_DARK = [0.36, 0.24, 0.16, 1]
BACKDROP = [0.22, 0.15, 0.1, 0.45]


def services():
    """GameManager, SoundManager (effects and loop sources), EventSystem."""
    return [
        obj("GameManager", components=[{"type": "GameManager"}]),
        obj("SoundManager", components=[
            {"type": "AudioSource", "playOnAwake": False},
            {"type": "AudioSource", "playOnAwake": False, "loop": True},
            {"type": "SoundManager", "effectSource": "SoundManager#AudioSource",
             "loopSource": {"object": "SoundManager", "index": 1},
             "buttonClick": "audio/button_click.wav",
             "arrayOfCheerUps": ["audio/cheer1.wav", "audio/cheer2.wav", "audio/cheer3.wav"]}]),
        obj("EventSystem", components=[{"type": "EventSystem"}]),
    ]


def camera(components, color=(0.98, 0.93, 0.84, 1)):
    return obj("Main Camera", None, [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": list(color)}] + components,
        tag="MainCamera", position=[0, 0, -10])


def rect_t(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot if pivot else anchor), "anchoredPosition": [r(pos[0]), r(pos[1])],
            "sizeDelta": [r(size[0]), r(size[1])]}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def ui_image(name, art, size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None, children=None,
             image=None, **keys):
    img = {"type": "Image", "sprite": art, "preserveAspect": True}
    if image:
        img.update(image)
    return obj(name, components=[rect_t(size, pos, anchor, pivot), img], children=children, **keys)


def ui_text(name, text, size, pos=(0, 0), font_size=72, color=TEXT_DARK, anchor=(0.5, 0.5),
            **keys):
    return obj(name, components=[rect_t(size, pos, anchor), {
        "type": "Text", **text_fields(text), "fontSize": font_size, "color": list(color),
        "alignment": "MiddleCenter"}], **keys)


def call(target, operation, argument=None):
    c = {"target": target, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def ui_button(name, art, size, calls, pos=(0, 0), anchor=(0.5, 0.5), pivot=None,
              interactable=True, children=None, extra=None, **keys):
    comps = [rect_t(size, pos, anchor, pivot),
             {"type": "Image", "sprite": art, "preserveAspect": True},
             {"type": "Button", "interactable": interactable, "onClickCalls": calls}]
    if extra:
        comps += extra
    return obj(name, components=comps, children=children, **keys)


def backdrop(name="Backdrop"):
    return obj(name, components=[stretch(), {"type": "Image", "color": BACKDROP}], active=False)


def pop_up(name, panel_size, panel_children, panel_art="ui/minigame_panel.svg", active=True):
    """A pop-up: a backdrop at child 0, the panel (closed: scale 0) at child 1."""
    panel = obj("Panel", components=[rect_t(panel_size), {
        "type": "Image", "sprite": panel_art}], children=panel_children, scale=[0, 0, 1])
    return obj(name, components=[stretch()], children=[backdrop(), panel], active=active)


def canvas(children, order=0):
    return obj("Canvas", components=[
        {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortingLayerName": "PopUp_Layer", "sortingOrder": order}], children=children)


def attention_animation(rel):
    """A gentle pulse that draws a finger to a button (loops while its animator is on)."""
    write_json("assets/%s.anim.json" % rel, {
        "length": 1.2, "loop": True,
        "curves": [{"path": "", "property": "scale",
                    "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.6, "v": [1.1, 1.1]},
                             {"t": 1.2, "v": [1, 1]}]}]})
    write_json("assets/%s.controller.json" % rel, {
        "states": [{"name": "pulse", "clip": "%s.anim.json" % rel}], "defaultState": "pulse"})
    return "%s.controller.json" % rel


def confetti(name, pos, seed, order=40, count=60):
    return obj(name, pos, [{
        "type": "ParticleSystem", "sprite": "ui/minigame_confetti.svg", "playOnAwake": False,
        "duration": 0.4, "emissionRate": 0, "burstCount": count, "startLifetime": 2.2,
        "startSpeed": 6, "startSize": 0.22, "spread": 160, "gravity": [0, -5],
        "startColor": [1, 0.78, 0.25, 1], "endColor": [0.45, 0.7, 1, 0.2], "randomSeed": seed,
        "maxParticles": 200, "sortingOrder": order}])


def sparkles(name, pos, seed, order=41, looping=False, size=0.35, count=16):
    return obj(name, pos, [{
        "type": "ParticleSystem", "sprite": "ui/minigame_sparkle.svg", "playOnAwake": False,
        "looping": looping, "duration": 1.5, "emissionRate": 8 if looping else 0,
        "burstCount": count, "startLifetime": 1.2, "startSpeed": 2.2, "startSize": size,
        "spread": 360, "gravity": [0, 0.5], "startColor": [1, 0.95, 0.6, 1],
        "endColor": [1, 0.8, 0.5, 0], "randomSeed": seed, "maxParticles": 120,
        "sortingOrder": order}])


SHELL_CANVAS = "ShellCanvas"


def demo_hand(moves, idle=4):
    """The hand that makes the first move itself after `idle` seconds without a touch, for
    children who cannot read yet (stage/demo_hand.h): `moves` are (what is on screen, what the
    hand takes, where it lets go), the first that applies shown; the same thing twice is a
    tap. On a canvas of its own above every other."""
    hand = obj("Hand", components=[
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "pivot": [r(40 / 120.0), 1], "anchoredPosition": [0, 0], "sizeDelta": [120, 160]},
        {"type": "Image", "sprite": "ui/hint_hand.svg", "raycastTarget": False,
         "enabled": False},
        {"type": "DemoHand", "whenShown": [w for w, _, _ in moves],
         "from": [f for _, f, _ in moves], "to": [t for _, _, t in moves],
         "idleSeconds": idle}])
    return obj("HintCanvas", components=[
        {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortingLayerName": "PopUp_Layer", "sortingOrder": 30}], children=[hand])


def settings_button(pos=(-30, -30), size=130, active=True):
    """The pause button in the top-right corner; it opens the shell's settings panel."""
    return ui_button("SettingsButton", "ui/minigame_settings.svg", (size, size),
                     [call(SHELL_CANVAS + "/SettingsPanel#SettingScript", "SettingButtonPressed")],
                     pos=pos, anchor=(1, 1), active=active,
                     extra=[{"type": "ButtonSound"}])


def shell_overlay(back_routes=(), back_button="Canvas/BackButton"):
    """What every minigame carries from the app shell: the fader that opens and leaves the
    scene, the settings (pause) panel with its sound and music switches, the back key (the
    settings first, then the game's own `back_routes`: its pop-ups and panels, topmost first,
    as (what is on screen, the button pressed), then its back button), and the set-up that
    applies the sound and music switches at start."""
    from shell_ui import back_key, corner_routes, grown_ups_corner, panel_routes, settings_panel
    panel = settings_panel(SHELL_CANVAS)
    routes = (corner_routes(SHELL_CANVAS) + panel_routes(SHELL_CANVAS)[1:] + list(back_routes)
              + [(back_button, None)])
    shell_canvas = obj(SHELL_CANVAS, components=[
        {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
         "sortingLayerName": "PopUp_Layer", "sortingOrder": 10}, back_key(routes)],
        children=[panel, grown_ups_corner(SHELL_CANVAS)])
    return [shell_canvas,
            obj("ScreenFader", components=[{"type": "ScreenFader"}]),
            obj("MinigameAudio", components=[{"type": "MinigameAudioScript"}, music_starter()])]
