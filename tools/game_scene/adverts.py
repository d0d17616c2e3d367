"""The adverts: the ads adapter, and the house advert overlay drawn over everything while an advert
is on screen (a page of ours, a countdown, a close button)."""
from .common import *  # noqa: F401,F403

C_AD_BACK = [0.04, 0.10, 0.16, 0.94]
C_AD_ACCENT = "#B35F00"


def page(name, picture, key):
    """One house advert: a picture, a title and a short text, all localized; on a wide card the picture
    stands left of the texts."""
    return obj(name, None, [
        wide(obj(name + "Picture", [{"type": "Image", "sprite": picture, "preserveAspect": True, "raycastTarget": False}],
                 pos=[0, 95], size=[170, 170]),
             pos=(-250, -6), size=(220, 220)),
        wide(obj(name + "Title", [paragraph("", 30, C_HEADER), {"type": "LocalizedText", "key": key + "Title"}],
                 anchorMin=[0, 0.5], anchorMax=[1, 0.5], pos=[0, -30], size=[-48, 76]),
             pos=(130, 50), size=(520, 76)),
        wide(obj(name + "Body", [paragraph("", 21, "#4A6478"), {"type": "LocalizedText", "key": key + "Body"}],
                 anchorMin=[0, 0.5], anchorMax=[1, 0.5], pos=[0, -135], size=[-56, 130]),
             pos=(130, -60), size=(520, 140))],
        active=False, stretch=True)


def caption(name, key, color):
    return obj(name, [paragraph("", 20, color), {"type": "LocalizedText", "key": key}], active=False,
               anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], pos=[0, 22], size=[-48, 46])


# Nearly as wide as the screen, or on a screen wider than tall a wide, short card.
advert = obj("HouseAdvert", [
    {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100, "enabled": False},
    overlay_fit(cover=["HouseAdvertBackdrop"]),
    {"type": "HouseAdvertOverlay", "pages": "HouseAdvertPages", "countdownText": "HouseAdvertCountdownText",
     "countdownBadge": "HouseAdvertCountdown",
     "closeButton": "HouseAdvertClose", "rewardPending": "HouseAdvertRewardPending",
     "rewardEarned": "HouseAdvertRewardEarned", "interstitialCaption": "HouseAdvertInterstitial"}], [
    # Full screen and hit-testable: nothing underneath takes a tap while an advert is shown.
    obj("HouseAdvertBackdrop", [{"type": "Image", "color": C_AD_BACK}], stretch=True),
    wide(obj("HouseAdvertCard", [rounded("#FFFFFF", 2.0, True)], [
        obj("HouseAdvertBadge", [rounded(C_AD_ACCENT, 4.0, False)], [
            obj("HouseAdvertBadgeText", [dict(text("", 17, "#FFFFFF"), shrinkToFit=True, wrap=False),
                                         {"type": "LocalizedText", "key": "HouseAdvertBadge"}],
                stretch=True, size=[-8, 0])],
            anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], pos=[18, -18], size=[96, 30]),
        obj("HouseAdvertCountdown", [{"type": "Image", "sprite": "UI/Circle", "color": C_HEADER, "raycastTarget": False}], [
            obj("HouseAdvertCountdownText", [text("5", 26, "#FFFFFF")], stretch=True)],
            anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], pos=[0, -14], size=[50, 50]),
        obj("HouseAdvertPages", None, [
            page("HouseAdvertLanguage", "UI/Languages", "HouseAdvertLanguage"),
            page("HouseAdvertHints", "UI/Bulb", "HouseAdvertHints"),
            page("HouseAdvertPrivacy", "UI/Shield", "HouseAdvertPrivacy")],
            stretch=True),
        caption("HouseAdvertRewardPending", "HouseAdvertRewardPending", "#4A6478"),
        caption("HouseAdvertRewardEarned", "HouseAdvertRewardEarned", "#1A7F4B"),
        caption("HouseAdvertInterstitial", "HouseAdvertInterstitial", "#4A6478"),
        obj("HouseAdvertClose", [
            {"type": "Image", "sprite": "UI/Circle", "color": "#23425A"},
            {"type": "Button", "disabledColor": [0.75, 0.8, 0.85, 0.45],
             "onClick": [{"object": "HouseAdvert", "component": "HouseAdvertOverlay", "call": "close"}]}],
            [obj("HouseAdvertCloseText", [text("\u00d7", 38, "#FFFFFF")], stretch=True, pos=[0, 2])],
            anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], pos=[-10, -10], size=[TOUCH, TOUCH])],
        anchorMin=[0.053, 0.5], anchorMax=[0.947, 0.5], size=[0, 600]), size=(900, 440))],
    active=False, stretch=True)


def root_objects():
    return [obj("AdsManager", [{"type": "AdsManager"}])]


def overlay_objects():
    return [advert]
