"""The menu's "Keep every picture for offline play" ("MenuKeepPictures"): where the level pictures arrive
as play needs them (the browser page) it fetches every one not here yet, the page showing its progress;
elsewhere the entry switches itself off and the menu keeps the height of its other entries."""
from .common import *  # noqa: F401,F403

NAME = "MenuKeepPictures"


def menu_entry():
    entry = list_entry(NAME, NAME, [call(NAME, "OfflinePictures", "Keep"), manager_call("disableMenuPanel")],
                       sprite="UI/Arrow", color=C_MUTED,
                       comps=[{"type": "OfflinePictures", "grow": "MenuPanel", "growBy": LIST_ENTRY_HEIGHT + LIST_SPACING}])
    # Its words are longer than the other entries': two lines where one would be drawn too small.
    entry["children"] = [c if c["name"] != NAME + "Title" else
                         label(NAME + "Title", NAME, 21, "#FFFFFF", "MiddleLeft", wraps=True, anchorMin=[0, 0],
                               anchorMax=[1, 1], pivot=[0, 0.5], pos=[84, 2], size=[-100, -8])
                         for c in entry["children"]]
    return entry
