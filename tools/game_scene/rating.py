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
        [obj(name + "Title", [text(default, 24, text_color), {"type": "LocalizedText", "key": key}], stretch=True,
             pos=[0, 2])],
        pos=[0, y], size=[300, 62])


stars = [obj(f"RateUsStar ({i})", [{"type": "Image", "sprite": "UI/Star", "color": "#FFC83D", "raycastTarget": False}],
             pos=[(i - 3) * 58, 118], size=[50, 50]) for i in range(1, 6)]

dialog = obj("RateUsDialog", [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 30, "enabled": False}], [
    obj("RateUsDim", [{"type": "Image", "color": [0.05, 0.12, 0.18, 0.6]}], stretch=True),
    obj("RateUsPanel", [rounded("#FFFFFF", 2.0, True),
                        {"type": "Animator", "playOnEnable": "Show", "clips": {"Show": PANEL_SHOW}}], stars + [
        obj("RateUsTitle", [text("Enjoying PeekWord?", 32, C_HEADER), {"type": "LocalizedText", "key": "RateUsTitle"}],
            pos=[0, 50], size=[380, 50]),
        obj("RateUsText", [text("A rating in the store helps us a lot. It only takes a moment.", 21, C_DARK),
                           {"type": "LocalizedText", "key": "RateUsText"}],
            pos=[0, -8], size=[360, 66]),
        wide_button("RateUsRate", "RateUsRate", "Rate now", "#3BB273", "#FFFFFF", "Rate", -82),
        wide_button("RateUsNo", "RateUsNo", "No, thanks", "#D5E3EC", C_DARK, "DontRate", -154),
        obj("RateUsClose", [rounded(C_HEADER, 2.0, True), {"type": "Button", "onClick": call("closeRateUsDialog")}],
            [obj("RateUsCloseIcon", [{"type": "Image", "sprite": "UI/Close", "raycastTarget": False}], stretch=True,
                 size=[-18, -18])],
            anchorMin=[1, 1], anchorMax=[1, 1], pivot=[0.5, 0.5], pos=[-30, -30], size=[44, 44])],
        size=[420, 420]),
], active=False, stretch=True)


def root_objects():
    return [obj("rateUs", [{"type": "rateUs", "rateUsDialog": "RateUsDialog"}])]


def overlay_objects():
    return [dialog]
