"""The rating prompt: the controller that counts solved levels and its dialog, drawn over the game
screen with a dim that keeps taps from the board while it is open."""
from .common import *  # noqa: F401,F403


def call(op):
    return [{"object": "rateUs", "component": "rateUs", "call": op}]


def wide_button(name, key, default, color, text_color, op, y):
    return obj(name, [
        {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
         "pixelsPerUnit": 2.0, "color": color},
        {"type": "Button", "onClick": call(op)}],
        [obj(name + "Title", [dict(text(default, 24, text_color), shrinkToFit=True, wrap=False),
                              {"type": "LocalizedText", "key": key}], stretch=True, pos=[0, 2], size=[-16, 0])],
        pos=[0, y], size=[300, 64])


stars = [obj(f"RateUsStar ({i})", [{"type": "Image", "sprite": "UI/Star", "color": "#FFC83D", "raycastTarget": False}],
             pos=[(i - 3) * 52, 120], size=[44, 44]) for i in range(1, 6)]

# Nearly as wide as the screen, or on a screen wider than tall as wide as it is high.
dialog = obj("RateUsDialog", [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 30, "enabled": False},
                              overlay_fit(cover=["RateUsDim"])], [
    obj("RateUsDim", [{"type": "Image", "color": [0.05, 0.12, 0.18, 0.6]}], stretch=True),
    wide(obj("RateUsPanel", [rounded("#FFFFFF", 2.0, True),
                             {"type": "Animator", "playOnEnable": "Show", "clips": {"Show": PANEL_SHOW}}], stars + [
        obj("RateUsTitle", [dict(text("Enjoying PeekWord?", 32, C_HEADER), shrinkToFit=True, wrap=False),
                            {"type": "LocalizedText", "key": "RateUsTitle"}],
            anchorMin=[0, 0.5], anchorMax=[1, 0.5], pos=[0, 62], size=[-48, 50]),
        obj("RateUsText", [paragraph("A rating in the store helps us a lot. It only takes a moment.", 21, C_DARK),
                           {"type": "LocalizedText", "key": "RateUsText"}],
            anchorMin=[0, 0.5], anchorMax=[1, 0.5], pos=[0, -10], size=[-48, 80]),
        wide_button("RateUsRate", "RateUsRate", "Rate now", "#1A7F4B", "#FFFFFF", "Rate", -92),
        wide_button("RateUsNo", "RateUsNo", "No, thanks", "#4A6A80", "#FFFFFF", "DontRate", -168),
        obj("RateUsClose", [rounded(C_HEADER, 2.0, True), {"type": "Button", "onClick": call("closeRateUsDialog")}],
            [obj("RateUsCloseIcon", [{"type": "Image", "sprite": "UI/Close", "raycastTarget": False}], stretch=True,
                 size=[-22, -22])],
            anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], pos=[-10, -10], size=[TOUCH, TOUCH])],
        anchorMin=[0.053, 0.5], anchorMax=[0.947, 0.5], size=[0, 440]), size=(520, 440)),
], active=False, stretch=True)


def root_objects():
    return [obj("rateUs", [{"type": "rateUs", "rateUsDialog": "RateUsDialog"}])]


def overlay_objects():
    return [dialog]
