"""The menu: a main page with a list of entries and the language page.

"ContentMenu" is the menu panel (its canvas shows and hides it), "MenuObject" the main page and
"LanguageObject" the language page. The main page's entries are the list ENTRIES, top to bottom; add one
line per entry (list_entry from common, or any object 64 units high)."""
from .common import *  # noqa: F401,F403

ENTRIES = [
    list_entry("MenuLanguage", "Language", [manager_call("enableLocalizationPanel")], sprite="UI/FlagEnglish",
               comps=[{"type": "loadFlag", "FlagIconObject": "MenuLanguageIcon", "iconEnglish": "UI/FlagEnglish",
                       "iconNorwegian": "UI/FlagNorwegian"}]),
    list_entry("MenuPrivacy", "MenuPrivacy", [manager_call("disableMenuPanel"),
                                              call("privacyManager", "privacyManager", "openPrivacyDialog")],
               sprite="UI/Eye"),
]

# One button per installed language; each restarts the game in that language (the current one just
# closes the menu).
LANGUAGES = [("LanguageEnglish", "English", "UI/FlagEnglish"), ("LanguageNorwegian", "Norwegian", "UI/FlagNorwegian")]

main_page = obj("MenuObject", None, [
    title("MenuTitle", "Menu"),
    obj("MenuList", [{"type": "VerticalLayoutGroup", "spacing": LIST_SPACING, "childForceExpandCross": True,
                      "childAlignment": "UpperCenter"}], ENTRIES,
        anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, -41], size=[-40, -110]),
], stretch=True)

language_page = obj("LanguageObject", None, [
    title("LanguageTitle", "Language"),
    obj("LanguageList", [{"type": "VerticalLayoutGroup", "spacing": LIST_SPACING, "childForceExpandCross": True,
                          "childAlignment": "UpperCenter"}],
        [list_entry(name, name, [call("GameGlobalManger", "GameGlobalManger", "changeLanguage", lang),
                                 manager_call("disableMenuPanel")], sprite=flag)
         for name, lang, flag in LANGUAGES] +
        [list_entry("LanguageBack", "Back", [manager_call("enableMenuPanel")], sprite="UI/Back", color=C_MUTED)],
        anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, -41], size=[-40, -110]),
], active=False, stretch=True)

menu = overlay("ContentMenu", [panel("MenuPanel", [
    main_page, language_page,
    close_button("MenuClose", [manager_call("disableMenuPanel")]),
], 130 + list_height(max(len(ENTRIES), len(LANGUAGES) + 1)))], on_dim_click=[manager_call("disableMenuPanel")])


def canvas_objects():
    return [menu]
