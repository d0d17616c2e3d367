"""The player's comfort switches on the menu's main page: "TextSizeButton" (large text) and
"LessMotionButton" (no flying coins, particles or shake). Each switches its choice through the
ComfortSwitch component on the entry and shows it on with a check mark (ChosenMark), so that the state
reads without its colour."""
from .common import *  # noqa: F401,F403

SWITCHES = [("TextSizeButton", "LargeText", "textSize", "UI/TextSize"),
            ("LessMotionButton", "LessMotion", "lessMotion", "UI/LessMotion")]


def switch_entry(name, key, choice, sprite):
    mark, marker = chosen_mark(name, choice, "1")
    entry = list_entry(name, key, [call(name, "ComfortSwitch", "Toggle")], sprite=sprite,
                       comps=[{"type": "ComfortSwitch", "choice": choice}, marker], children=[mark])
    # The label stops short of the check mark at the entry's right end.
    for child in entry["children"]:
        if child["name"] == name + "Title":
            child["size"] = [child["size"][0] - 48, child["size"][1]]
    return entry


def menu_entries():
    """The entries, in the order they stand on the menu."""
    return [switch_entry(*s) for s in SWITCHES]
