"""The privacy consent dialog, its controller and the analytics adapter it enables.

The dialog is an overlay of the shared look with a canvas of its own above every other overlay; unlike
the others its dim also covers the header, so nothing behind it takes a tap while it is open. The menu's
entry "MenuPrivacy" opens it again."""
from .common import *  # noqa: F401,F403

DIALOG = "PrivacyDialog"


def privacy_call(op):
    return [call("privacyManager", "privacyManager", op)]


def answer_button(name, key, color, y, op, wide_x, stored):
    """An answer; once one is stored (the dialog reopened from the menu), its button carries a check mark."""
    mark, component = chosen_mark(name, "privacyConsent", stored, side=0)
    b = button(name, color, privacy_call(op),
               [label(name + "Title", key, 26, "#FFFFFF", fit=True, stretch=True, pos=[0, 2], size=[-16, 0]), mark],
               anchorMin=[0.5, 0], anchorMax=[0.5, 0], pos=[0, y], size=[300, 64])
    b["components"].append(component)
    # Side by side at the bottom of the wide panel.
    return wide(b, anchorMin=(0.5, 0), pos=(wide_x, 16 + 32), size=(300, 64))


# Top down: the eye, the title, the text, the policy link; the two answers at the bottom. On a wide
# screen the panel is wide and short, the answers side by side.
HEIGHT, WIDE = 680, (900, 440)
TEXT_TOP, TEXT_BOTTOM = 150, 16 + 64 + 16 + 64 + 12 + TOUCH + 8
WIDE_TEXT_TOP, WIDE_TEXT_BOTTOM = 128, 16 + 64 + 8 + TOUCH + 8

dialog = overlay(DIALOG, [panel("PrivacyPanel", [
    wide(icon("PrivacyIcon", "UI/Eye", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], pos=[0, -22], size=[64, 64]),
         anchorMin=(0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(56, 56)),
    wide(title("PrivacyTitle", "PrivacyTitle", y=92, font=36),
         anchorMin=(0, 1), anchorMax=(1, 1), pivot=(0.5, 1), pos=(0, -74), size=(-2 * (TOUCH + 16), 46)),
    # The text takes what is left between the title and the link, smaller where it needs more lines
    # (the Norwegian text needs about ten at full size).
    wide(label("PrivacyText", "PrivacyText", 20, C_DARK, "UpperCenter", wraps=True,
               anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], pos=[0, (TEXT_BOTTOM - TEXT_TOP) / 2],
               size=[-60, -(TEXT_TOP + TEXT_BOTTOM)]),
         anchorMin=(0, 0), anchorMax=(1, 1), pos=(0, (WIDE_TEXT_BOTTOM - WIDE_TEXT_TOP) / 2),
         size=(-60, -(WIDE_TEXT_TOP + WIDE_TEXT_BOTTOM))),
    wide(obj("PrivacyPolicy", [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": privacy_call("openPrivacyURL")}],
             [label("PrivacyPolicyTitle", "PrivacyPolicy", 20, C_HEADER, fit=True, stretch=True, size=[-12, 0])],
             anchorMin=[0.5, 0], anchorMax=[0.5, 0], pos=[0, 16 + 64 + 16 + 64 + 12 + TOUCH / 2], size=[340, TOUCH]),
         anchorMin=(0.5, 0), pos=(0, 16 + 64 + 8 + TOUCH / 2), size=(400, TOUCH)),
    answer_button("AcceptConsent", "PrivacyAccept", C_GREEN, 16 + 64 + 16 + 32, "acceptConsent", -160, "1"),
    answer_button("DeclineConsent", "PrivacyDecline", "#4A6A80", 16 + 32, "declineConsent", 160, "0"),
], HEIGHT, comps=[{"type": "Animator", "playOnEnable": "Show", "clips": {"Show": PANEL_SHOW}}], wide_size=WIDE)],
    sorting=40, dim_header=True)
# The dim covers the whole screen, header included.
dialog["children"][0].update(anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, 0], size=[0, 0])
dialog["active"] = False


def root_objects():
    return [obj("ServicesManager", [{"type": "ServicesManager"}]),
            obj("privacyManager", [{"type": "privacyManager", "privacyDialog": DIALOG,
                                   "privacyURL": "PrivacyPolicy.html"}])]


def overlay_objects():
    return [dialog]
