"""The menu's "Keep every picture for offline play" ("MenuKeepPictures"): where the level pictures arrive
as play needs them (the browser page) it fetches every one not here yet, the page showing its progress;
elsewhere the entry switches itself off and the menu keeps the height of its other entries."""
from .common import *  # noqa: F401,F403


def menu_entry():
    return list_entry("MenuKeepPictures", "MenuKeepPictures",
                      [call("MenuKeepPictures", "OfflinePictures", "Keep"), manager_call("disableMenuPanel")],
                      sprite="UI/Check", color=C_MUTED,
                      comps=[{"type": "OfflinePictures", "grow": "MenuPanel", "growBy": LIST_ENTRY_HEIGHT + LIST_SPACING}])
