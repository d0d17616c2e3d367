"""The privacy consent dialog, its controller and the analytics adapter it enables.

The dialog is an overlay of the shared look with a canvas of its own above every other overlay; unlike
the others its dim also covers the header, so nothing behind it takes a tap while it is open. The menu's
entry "MenuPrivacy" opens it again."""
from .common import *  # noqa: F401,F403

DIALOG = "PrivacyDialog"


def privacy_call(op):
    return [call("privacyManager", "privacyManager", op)]


def answer_button(name, key, color, y, op, stored):
    """An answer; once one is stored (the dialog reopened from the menu), its button carries a check mark."""
    mark, component = chosen_mark(name, "privacyConsent", stored, side=0)
    b = button(name, color, privacy_call(op),
               [label(name + "Title", key, 26, "#FFFFFF", stretch=True, pos=[0, 2]), mark],
               anchorMin=[0.5, 0], anchorMax=[0.5, 0], pos=[0, y], size=[300, 64])
    b["components"].append(component)
    return b


dialog = overlay(DIALOG, [panel("PrivacyPanel", [
    icon("PrivacyIcon", "UI/Eye", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], pos=[0, -22], size=[64, 64]),
    title("PrivacyTitle", "PrivacyTitle", y=92, font=36),
    # Room for ten lines: the Norwegian text needs them.
    label("PrivacyText", "PrivacyText", 20, C_DARK, "UpperCenter", **from_top(150, 255, 30)),
    obj("PrivacyPolicy", [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": privacy_call("openPrivacyURL")}],
        [label("PrivacyPolicyTitle", "PrivacyPolicy", 20, C_HEADER, stretch=True)],
        anchorMin=[0.5, 0], anchorMax=[0.5, 0], pos=[0, 198], size=[340, 40]),
    answer_button("AcceptConsent", "PrivacyAccept", C_GREEN, 125, "acceptConsent", "1"),
    answer_button("DeclineConsent", "PrivacyDecline", "#8FA6B8", 45, "declineConsent", "0"),
], 640, comps=[{"type": "Animator", "playOnEnable": "Show", "clips": {"Show": PANEL_SHOW}}])], sorting=40)
# The dim covers the whole screen, header included.
dialog["children"][0].update(anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, 0], size=[0, 0])
dialog["active"] = False


def root_objects():
    return [obj("ServicesManager", [{"type": "ServicesManager"}]),
            obj("privacyManager", [{"type": "privacyManager", "privacyDialog": DIALOG,
                                   "privacyURL": "PrivacyPolicy.html"}])]


def overlay_objects():
    return [dialog]
