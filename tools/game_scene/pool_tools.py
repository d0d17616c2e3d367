"""The letter pool's helpers: "ShuffleLetters" and "ClearAnswer", two small buttons in the middle of
the bottom bar (between the menu and the store), and the controller they call."""
from .common import *  # noqa: F401,F403

CONTROLLER = "LetterPoolControls"


# Width of each of the two (a finger's size); the menu and store buttons leave the middle of the bar to
# them.
WIDTH = TOUCH
GAP = 4


def _small_button(name, sprite, color, op, x):
    return button(name, color, [call(CONTROLLER, CONTROLLER, op)], [
        icon(name + "Icon", sprite, stretch=True, size=[-8, -8], pos=[0, 2])],
        anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pos=[x, 0], size=[WIDTH, TOUCH])


def bar_buttons():
    """The two buttons, for the bottom bar's children."""
    return [_small_button("ShuffleLetters", "UI/Shuffle", C_GREEN, "ShuffleLetters", -(WIDTH + GAP) / 2),
            _small_button("ClearAnswer", "UI/ClearRow", C_MUTED, "ClearAnswer", (WIDTH + GAP) / 2)]


def root_objects():
    return [obj(CONTROLLER, [{"type": CONTROLLER}])]
