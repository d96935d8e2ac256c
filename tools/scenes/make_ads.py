#!/usr/bin/env python3
"""Writes the views of the local ad network's house adverts (assets/templates/ads/): the
banner, the full-screen interstitial with its close button and the rewarded card with its
countdown and close button. platform/ads/local_ad_views.cpp puts copies on screen.

Sizes are reference pixels of a canvas 1080 high. The banner is 380 x 64 at the top centre
(LocalAdViews::kBannerWidth/kBannerHeight): the design-rule check keeps screen buttons out
of that strip in the scenes where a banner can show.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from kit import write_json  # noqa: E402
from shell_ui import rect, image, text, node  # noqa: E402

INK = "#5A3A22"
CLOSE = 150  # the close button: as big as the game's own corner buttons


def overlay(name, children, blocker=True):
    comps = [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
              "sortingLayerName": "PopUpDrag_Layer", "sortingOrder": 1000}]
    kids = []
    if blocker:
        # Catches every tap, so nothing of the game is touched through the advert.
        kids.append(node("Backdrop", [rect(stretch=True), image(color=[0.16, 0.12, 0.2, 0.92])]))
    return {"name": name, "components": comps, "children": kids + children}


def close_button(view):
    return node("Close", [rect((1, 1), (-40, -40), (CLOSE, CLOSE), (1, 1)),
                          image("ui/close_button.svg"),
                          {"type": "Button", "onClickCalls": [
                              {"target": ".#LocalAdView", "operation": "Close"}]}])


def house(name, picture, caption):
    return node(name, [rect((0.5, 0.5), (0, 20), (1400, 788)), image(picture)], [
        node("Caption", [rect((0.5, 0), (0, 30), (1300, 110), (0.5, 0)),
                         image(color=[1, 0.96, 0.88, 0.9])], [
            node("Text", [rect(stretch=True), text(caption, 60, INK)])])])


# The banner's words: the centre and the width of their place in the 380-pixel strip, clear
# of the sun (to x 56) and the boat (from x 322), as tools/art/draw_ads.py draws them.
BANNER_WORDS = (189, 262)


def banner():
    view = {"type": "LocalAdView", "creatives": ["Strip/Beach", "Strip/Games"]}
    # The words sit between the sun at the strip's left end and the boat at its right (over
    # the whole strip the sun covered their first letter, the boat their last).
    words = rect((0.5, 0.5), (BANNER_WORDS[0] - 190, 0), (BANNER_WORDS[1], 64))
    strip = node("Strip", [rect((0.5, 1), (0, 0), (380, 64), (0.5, 1)), image("ads/banner.svg")], [
        # One line in the strip's height in every language: a longer one shrinks.
        node("Beach", [words, dict(text("ads.banner.beach", 20, INK), wrap=False)]),
        node("Games", [dict(words), dict(text("ads.banner.games", 20, INK), wrap=False)],
             active=False)])
    t = overlay("HouseBanner", [strip], blocker=False)
    t["components"].append(view)
    return t


def interstitial():
    view = {"type": "LocalAdView", "creatives": ["Beach", "Games", "Friends"],
            "closeButton": "Close", "closeDelay": 2.5}
    t = overlay("HouseInterstitial", [
        house("Beach", "ads/house_beach.svg", "ads.house.beach"),
        house("Games", "ads/house_games.svg", "ads.house.games"),
        house("Friends", "ads/house_friends.svg", "ads.house.friends"),
        node("Badge", [rect((0, 1), (40, -40), (150, 70), (0, 1)), image(color="#FFD34D")], [
            node("Text", [rect(stretch=True), text("ads.badge", 44, INK)])]),
        close_button("HouseInterstitial")])
    t["components"].append(view)
    return t


def rewarded():
    view = {"type": "LocalAdView", "rewarded": True, "creatives": ["Card"],
            "closeButton": "Close", "countdownText": "Countdown/Seconds#Text",
            "countdownRing": "Countdown/Ring#Image", "bobbing": "Card/Treasure",
            "countdown": 5}
    card = node("Card", [rect((0.5, 0.5), (0, 10), (1000, 680)), image("ads/reward_card.svg")], [
        node("Treasure", [rect((0.5, 0.5), (0, 40), (420, 340)), image("ads/treasure.svg")]),
        node("Caption", [rect((0.5, 0), (0, 90), (860, 80), (0.5, 0)),
                         text("ads.rewarded", 46, INK)])])
    countdown = node("Countdown", [rect((0, 1), (40, -40), (160, 160), (0, 1))], [
        node("Ring", [rect(stretch=True), image("ads/ring.svg", imageType="Filled",
                                                fillMethod="Radial360", fillAmount=0)]),
        node("Seconds", [rect(stretch=True), text("5", 72, "#FFF4E0")])])
    t = overlay("HouseRewarded", [card, countdown, close_button("HouseRewarded")])
    t["components"].append(view)
    return t


if __name__ == "__main__":
    write_json("assets/templates/ads/banner.json", banner())
    write_json("assets/templates/ads/interstitial.json", interstitial())
    write_json("assets/templates/ads/rewarded.json", rewarded())
