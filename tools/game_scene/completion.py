"""The completion panel: the rewards, the bonus bar with its claim button, the next-level button and
the confetti."""
from .common import *  # noqa: F401,F403

# The coin effect of every reward: a burst at the start point, coins flying to the coin counter,
# the counter counting up as they land; the rewards' sparkle pauses while coins launch.
REWARD_EFFECT = {"type": "VFX_Effects", "clickedVFX": "CoinBurst", "glowVFX": "RewardsGlow", "UIvfx": "CoinItem",
                 "destination": "CoinIcon", "easeType": "easeInOutQuad", "time": 0.7, "rate": 0.03,
                 "offset": [0, 0, 0], "icon": "CoinIcon", "textObject": "DisplayCurrencyText",
                 "text": "DisplayCurrencyText"}

TEMPLATES = [
    # Each with a canvas of its own above the overlays, so that coins fly over the completion panel.
    obj("CoinItem", [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 40},
                     {"type": "Image", "sprite": "UI/CoinSmall", "preserveAspect": True, "raycastTarget": False}],
        size=[34, 34]),
    obj("CoinBurst", [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 40},
                      {"type": "ParticleSystem", "sprite": "UI/Sparkle", "playOnAwake": True, "duration": 0.25,
                       "burstCount": 26, "rateOverTime": 0, "startLifetimeMin": 0.35, "startLifetimeMax": 0.7,
                       "startSpeedMin": 120, "startSpeedMax": 320, "startSizeMin": 10, "startSizeMax": 22,
                       "startColorA": "#FFE07A", "startColorB": "#FFFFFF", "spreadDegrees": 360, "drag": 2.0,
                       "endSizeFactor": 0.3, "fadeOut": True, "useUnscaledTime": True}],
        size=[10, 10]),
    # The glow around the bonus panel while a claim is possible.
    obj("BonusGlow", [{"type": "ParticleSystem", "sprite": "UI/Glow", "playOnAwake": True, "looping": True,
                       "duration": 1.0, "rateOverTime": 22, "startLifetimeMin": 0.8, "startLifetimeMax": 1.4,
                       "startSpeedMin": 4, "startSpeedMax": 14, "startSizeMin": 22, "startSizeMax": 40,
                       "startColorA": [1.0, 0.82, 0.25, 0.45], "startColorB": [1.0, 0.93, 0.55, 0.3],
                       "spreadDegrees": 360, "emitArea": [300, 56], "endSizeFactor": 1.4, "fadeOut": True}],
        size=[10, 10]),
]

# The bonus bar sits left of the middle to leave room for its count; the claim button under it
# stays centred. A bonus to claim draws the bar's panel half as large again, still inside the panel.
BONUS_BAR_X_OFFSET = 40
BONUS_W, BONUS_BAR_W = 230, 130

# Top down: the ribbon, the picture and its word, the rewards, the bonus bar with its claim button,
# the help line or the advert button, the next-level button. On a wide screen the picture, its word
# and the next-level button stand on the left, the rest on the right.
WIDE_PANEL = (900, 416)
LEFT, RIGHT = -240, 210

complete = obj("LevelCompleteCanvas", [
    {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10, "enabled": False}, REWARD_EFFECT,
    overlay_fit(cover=["Dim"])], [
    obj("Dim", [{"type": "Image", "color": [0.05, 0.12, 0.18, 0.55]}], stretch=True),
    wide(obj("LevelCompletePanel", [rounded("#FFFFFF", 2.0, True),
                                    {"type": "CompletionPicture", "picture": "CompletedPicture", "word": "CompletedWord",
                                     "source": "ImageToGuess"},
                                    {"type": "Animator", "playOnEnable": "Show", "clips": {"Show": PANEL_SHOW}}], [
        # One ribbon across the top, in two halves that meet in the middle, so that each keeps its
        # folded tail when the screen fitting widens or narrows them.
        wide(obj("BannerL", [{"type": "Image", "sprite": "UI/RibbonLeft", "imageType": "Sliced", "border": [60, 0, 0, 0],
                              "pixelsPerUnit": 1.0, "raycastTarget": False}],
                 pivot=[1, 0.5], pos=[0, 322], size=[240, 90]),
             pivot=(1, 0.5), pos=(0, 190), size=(300, 90)),
        wide(obj("BannerR", [{"type": "Image", "sprite": "UI/RibbonRight", "imageType": "Sliced", "border": [0, 0, 60, 0],
                              "pixelsPerUnit": 1.0, "raycastTarget": False}],
                 pivot=[0, 0.5], pos=[0, 322], size=[240, 90]),
             pivot=(0, 0.5), pos=(0, 190), size=(300, 90)),
        wide(obj("LevelCompletedText", [dict(text("Well done!", 36, C_DARK), shrinkToFit=True, wrap=False),
                                        {"type": "LocalizedText", "key": "LevelComplete"}],
                 pos=[0, 328], size=[400, 56]),
             pos=(0, 196), size=(440, 56)),
        # The solved picture, uncovered, and its word.
        wide(obj("CompletedPictureFrame", [rounded(C_BG, 2.0, False)], [
            obj("CompletedPicture", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
                stretch=True, size=[-20, -20])],
            pos=[0, 185], size=[180, 180]),
             pos=(LEFT, 50), size=(180, 180)),
        wide(obj("CompletedWord", [dict(text("", 34, C_HEADER), bold=True, shrinkToFit=True, wrap=False)],
                 anchorMin=[0, 0.5], anchorMax=[1, 0.5], pos=[0, 70], size=[-40, 46]),
             pos=(LEFT, -70), size=(360, 46)),
        wide(obj("LevelCompleteRewards", [paragraph("", 26, C_DARK)], anchorMin=[0, 0.5], anchorMax=[1, 0.5],
                 pos=[0, 5], size=[-60, 76]),
             pos=(RIGHT, 100), size=(400, 76)),
        obj("RewardsGlow", [{"type": "ParticleSystem", "sprite": "UI/Sparkle", "playOnAwake": True, "looping": True,
                             "duration": 1.0, "rateOverTime": 6, "startLifetimeMin": 0.6, "startLifetimeMax": 1.1,
                             "startSpeedMin": 2, "startSpeedMax": 10, "startSizeMin": 8, "startSizeMax": 16,
                             "startColorA": "#FFC83D", "startColorB": "#FFE9A8", "spreadDegrees": 360,
                             "emitArea": [300, 60], "endSizeFactor": 0.2, "fadeOut": True}],
            pos=[0, 5], size=[10, 10]),
        wide(obj("PanelProgressBonus", [rounded("#EAF4FB", 2.0, False)], [
            obj("PanelProgressBonusImage", [{"type": "Image", "sprite": "UI_Fill_Orange", "imageType": "Filled",
                                             "fillAmount": 0.0, "raycastTarget": False}], [
                # Moved to the panel's canvas while a claim is possible, back under the bar after it.
                obj("PanelProgressBonusClaim", [
                    {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
                     "pixelsPerUnit": 2.0, "color": "#1A7F4B"},
                    {"type": "Button", "interactable": False, "disabledColor": [0.62, 0.68, 0.72, 0.55],
                     "onClick": [{"object": "Manager", "component": "Manager", "call": "claimBonus"}]}],
                    [obj("ClaimTitle", [dict(text("", 22, "#FFFFFF"), shrinkToFit=True, wrap=False),
                                        {"type": "LocalizedText", "key": "Claim"}],
                         stretch=True, pos=[0, 2], size=[-12, 0])],
                    pos=[BONUS_BAR_X_OFFSET, -56], size=[150, TOUCH])],
                pos=[-BONUS_BAR_X_OFFSET, 0], size=[BONUS_BAR_W, 24]),
            # The count stands beside the bar, never on its fill.
            obj("DisplayBonusProgressText", [dict(text("0 / 50", 19, C_DARK), shrinkToFit=True, wrap=False)],
                pos=[70, 0], size=[80, 30])],
            pos=[0, -66], size=[BONUS_W, 44]),
             pos=(RIGHT, 22), size=(BONUS_W, 44)),
        wide(obj("BonusHelpSmall", [paragraph("", 17, "#46657A"), {"type": "LocalizedText", "key": "BonusHelp"}],
                 anchorMin=[0, 0.5], anchorMax=[1, 0.5], pos=[0, -216], size=[-40, 44]),
             pos=(RIGHT, -150), size=(400, 44)),
        wide(obj("WatchBonusAd", [{"type": "Canvas", "enabled": False}, rounded("#B35F00", 2.0, True),
                                  {"type": "Button", "onClick": [{"object": "Manager", "component": "Manager",
                                                                  "call": "ShowIncreaseBonusAd"}]}],
                 [obj("WatchBonusAdIcon", [{"type": "Image", "sprite": "UI/Video", "preserveAspect": True,
                                            "raycastTarget": False}],
                      anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[10, 1], size=[30, 30]),
                  obj("WatchBonusAdTitle", [paragraph("+150 Bonus", 20, "#FFFFFF"),
                                            {"type": "LocalizedText", "key": "WatchBonusAd"}],
                      anchorMin=[0, 0], anchorMax=[1, 1], pos=[22, 1], size=[-64, 0])],
                 active=False, pos=[0, -228], size=[240, TOUCH]),
             pos=(RIGHT, -150), size=(260, TOUCH)),
        wide(obj("NextLevel", [
            {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
             "pixelsPerUnit": 2.0, "color": "#1A7F4B"},
            {"type": "Button", "onClick": [{"object": "Manager", "component": "Manager", "call": "claimAndMoveOn"}]}],
            [obj("NextLevelTitle", [dict(text("Next level", 28, "#FFFFFF"), shrinkToFit=True, wrap=False)],
                 stretch=True, pos=[0, 2], size=[-20, 0])],
            pos=[0, -300], size=[260, 70]),
             pos=(LEFT, -150), size=(300, 70))],
        pos=[0, -HEADER_HEIGHT / 2], size=[440, 680]), pos=(0, -HEADER_HEIGHT / 2), size=WIDE_PANEL),
    obj("WindowConfetti", [{"type": "ParticleSystem", "sprite": "UI/Confetti", "duration": 1.2, "burstCount": 70,
                            "rateOverTime": 40, "aspect": 1.8, "startLifetimeMin": 1.6, "startLifetimeMax": 2.6,
                            "startSpeedMin": 120, "startSpeedMax": 420, "startSizeMin": 7, "startSizeMax": 11,
                            "startColorA": "#FF5A5F", "startColorB": "#FFC83D", "directionDegrees": -90,
                            "spreadDegrees": 70, "emitArea": [520, 10], "gravity": 260, "drag": 0.6,
                            "spinMin": -360, "spinMax": 360, "fadeOut": True}],
        anchorMin=[0.5, 1], anchorMax=[0.5, 1], pos=[0, 10], size=[10, 10]),
], stretch=True)


def templates():
    return TEMPLATES


# Where the coins of a bonus claimed by the main button start (moved to the bonus panel's place by
# the controller): outside the completion panel, which closes while they fly.
coin_flight_start = obj("CoinFlightStart", None, size=[10, 10])


def overlay_objects():
    return [complete, coin_flight_start]
