"""The privacy consent dialog over the whole screen, its controller and the analytics adapter it enables.

The dialog has a canvas of its own above every other overlay, and a full-screen dim that takes every
tap, so nothing behind it can be played while it is open."""
from .common import *  # noqa: F401,F403

C_ACCEPT = "#3BB273"; C_DECLINE = "#8FA6B8"; C_LINK = "#1D7CA7"


def privacy_call(call):
    return [{"object": "privacyManager", "component": "privacyManager", "call": call}]


def dialog_button(name, key, fallback, color, y, call):
    return obj(name, [
        {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
         "pixelsPerUnit": 2.0, "color": color},
        {"type": "Button", "onClick": privacy_call(call)}],
        [obj(name + "Title", [text(fallback, 26, "#FFFFFF"), {"type": "LocalizedText", "key": key}], stretch=True,
             pos=[0, 2])],
        pos=[0, y], size=[300, 64])


dialog = obj("PrivacyDialog", [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 40, "enabled": False}], [
    obj("PrivacyDim", [{"type": "Image", "color": [0.05, 0.12, 0.18, 0.6]}], stretch=True),
    obj("PrivacyPanel", [rounded("#FFFFFF", 2.0, True),
                         {"type": "Animator", "playOnEnable": "Show", "clips": {"Show": PANEL_SHOW}}], [
        obj("PrivacyIcon", [{"type": "Image", "sprite": "UI/Eye", "color": C_HEADER, "raycastTarget": False}],
            pos=[0, 240], size=[64, 64]),
        obj("PrivacyTitle", [text("Your privacy", 36, C_HEADER), {"type": "LocalizedText", "key": "PrivacyTitle"}],
            pos=[0, 180], size=[400, 52]),
        obj("PrivacyText", [text("", 20, C_DARK, "UpperCenter"), {"type": "LocalizedText", "key": "PrivacyText"}],
            pos=[0, 45], size=[400, 210]),
        obj("PrivacyPolicy", [
            {"type": "Image", "color": [1, 1, 1, 0]},
            {"type": "Button", "onClick": privacy_call("openPrivacyURL")}],
            [obj("PrivacyPolicyTitle", [text("Read our privacy policy", 20, C_LINK),
                                        {"type": "LocalizedText", "key": "PrivacyPolicy"}], stretch=True)],
            pos=[0, -85], size=[320, 40]),
        dialog_button("AcceptConsent", "PrivacyAccept", "Yes, gladly", C_ACCEPT, -160, "acceptConsent"),
        dialog_button("DeclineConsent", "PrivacyDecline", "No, thanks", C_DECLINE, -240, "declineConsent")],
        size=[460, 600]),
], active=False, stretch=True)


def root_objects():
    return [obj("ServicesManager", [{"type": "ServicesManager"}]),
            obj("privacyManager", [{"type": "privacyManager", "privacyDialog": "PrivacyDialog",
                                   "privacyURL": "PrivacyPolicy.html"}])]


def overlay_objects():
    return [dialog]
