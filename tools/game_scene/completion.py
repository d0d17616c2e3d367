"""The completion panel: the rewards, the bonus bar with its claim button, the next-level button and
the confetti."""
from .common import *  # noqa: F401,F403

complete = obj("LevelCompleteCanvas", [
    {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10, "enabled": False}, {"type": "VFX_Effects"}], [
    obj("Dim", [{"type": "Image", "color": [0.05, 0.12, 0.18, 0.55]}], stretch=True),
    obj("LevelCompletePanel", [rounded("#FFFFFF", 2.0, True),
                               {"type": "CompletionPicture", "picture": "CompletedPicture", "word": "CompletedWord",
                                "source": "ImageToGuess"},
                               {"type": "Animator", "playOnEnable": "Show", "clips": {"Show": PANEL_SHOW}}], [
        # One ribbon across the top, in two halves that meet in the middle, so that each keeps its
        # folded tail when the screen fitting widens or narrows them.
        obj("BannerL", [{"type": "Image", "sprite": "UI/RibbonLeft", "imageType": "Sliced", "border": [60, 0, 0, 0],
                         "pixelsPerUnit": 1.0, "raycastTarget": False}],
            pivot=[1, 0.5], pos=[0, 322], size=[240, 90]),
        obj("BannerR", [{"type": "Image", "sprite": "UI/RibbonRight", "imageType": "Sliced", "border": [0, 0, 60, 0],
                         "pixelsPerUnit": 1.0, "raycastTarget": False}],
            pivot=[0, 0.5], pos=[0, 322], size=[240, 90]),
        obj("LevelCompletedText", [text("Well done!", 36, "#FFFFFF"), {"type": "LocalizedText", "key": "LevelComplete"}],
            pos=[0, 328], size=[400, 56]),
        # The solved picture, uncovered, and its word.
        obj("CompletedPictureFrame", [rounded(C_BG, 2.0, False)], [
            obj("CompletedPicture", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
                size=[160, 160])],
            pos=[0, 178], size=[180, 180]),
        obj("CompletedWord", [dict(text("", 34, C_HEADER), bold=True, shrinkToFit=True)],
            pos=[0, 62], size=[400, 46]),
        panel_text("LevelCompleteRewards", "", 26, -2, 380, 76),
        obj("PanelProgressBonus", [rounded("#EAF4FB", 2.0, False)], [
            obj("PanelProgressBonusImage", [{"type": "Image", "sprite": "UI_Fill_Orange", "imageType": "Filled",
                                             "fillAmount": 0.0, "raycastTarget": False}], [
                obj("PanelProgressBonusClaim", [rounded("#7FF83A", 2.0, True), {"type": "Button", "interactable": False}],
                    [obj("ClaimTitle", [text("", 18, C_DARK), {"type": "LocalizedText", "key": "Claim"}], stretch=True)],
                    anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], pos=[14, 0], size=[70, 34])],
                anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[16, 0], size=[230, 26]),
            obj("DisplayBonusProgressText", [text("0 / 50", 20, C_DARK)], anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                pivot=[0.5, 0.5], pos=[131, 0], size=[200, 30])],
            pos=[0, -80], size=[360, 60]),
        obj("BonusHelpSmall", [text("", 17, "#5A7A90"), {"type": "LocalizedText", "key": "BonusHelp"}], pos=[0, -128],
            size=[380, 30]),
        obj("WatchBonusAd", [{"type": "Canvas", "enabled": False}, rounded("#F5A623", 2.0, True), {"type": "Button"}],
            [obj("WatchBonusAdTitle", [text("+150 Bonus", 20, "#FFFFFF")], stretch=True)],
            active=False, pos=[0, -176], size=[220, 50]),
        obj("NextLevel", [
            {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
             "pixelsPerUnit": 2.0, "color": "#3BB273"},
            {"type": "Button", "onClick": [{"object": "Manager", "component": "Manager", "call": "toggleLevelComplete"}]}],
            [obj("NextLevelTitle", [text("Next level", 28, "#FFFFFF")], stretch=True, pos=[0, 2])],
            pos=[0, -262], size=[260, 70])],
        pos=[0, 0], size=[440, 680]),
    obj("WindowConfetti", [{"type": "ParticleSystem", "sprite": "UI/Confetti", "duration": 1.2, "burstCount": 70,
                            "rateOverTime": 40, "aspect": 1.8, "startLifetimeMin": 1.6, "startLifetimeMax": 2.6,
                            "startSpeedMin": 120, "startSpeedMax": 420, "startSizeMin": 7, "startSizeMax": 11,
                            "startColorA": "#FF5A5F", "startColorB": "#FFC83D", "directionDegrees": -90,
                            "spreadDegrees": 70, "emitArea": [520, 10], "gravity": 260, "drag": 0.6,
                            "spinMin": -360, "spinMax": 360, "fadeOut": True}],
        anchorMin=[0.5, 1], anchorMax=[0.5, 1], pos=[0, 10], size=[10, 10]),
], active=False, stretch=True)



def overlay_objects():
    return [complete]
