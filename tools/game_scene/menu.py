"""The menu: a main page with a list of entries and the language page.

"ContentMenu" is the menu panel (its canvas shows and hides it), "MenuObject" the main page and
"LanguageObject" the language page. The main page's entries are the list ENTRIES, top to bottom; add one
line per entry (list_entry from common, or any object 64 units high)."""
from .common import *  # noqa: F401,F403
from .mute import mute_button
from . import comfort, daily, gallery, offline

def volume_row():
    """The master volume: its icon and the slider whose value is the linear gain of every sound. The
    slider takes a finger anywhere in the row's height; its track is drawn thin in the middle."""
    return obj("VolumeRow", [rounded(C_CARD, 2.0, False)], [
        mute_button(),
        obj("VolumeSlider", [
            {"type": "Image", "color": [1, 1, 1, 0]},
            {"type": "Slider", "minValue": 0.0, "maxValue": 1.0, "value": 0.75, "fillRect": "VolumeFill",
             "handleRect": "VolumeHandle",
             "onValueChanged": [call("VolumeSettings", "volumeSettings", "SetVolume")]},
            {"type": "SliderDrag"}], [
            obj("VolumeTrack", [rounded("#C9D7E2", 4.0, False)], [
                obj("VolumeFill", [rounded(C_HEADER, 4.0, False)], anchorMin=[0, 0], anchorMax=[0.75, 1], size=[0, 0]),
                obj("VolumeHandle", [{"type": "Image", "sprite": "UI/Circle", "color": "#FFFFFF", "raycastTarget": False}],
                    [obj("VolumeHandleDot", [{"type": "Image", "sprite": "UI/Circle", "color": C_HEADER,
                                              "raycastTarget": False}], stretch=True, size=[-12, -12])],
                    anchorMin=[0.75, 0.5], anchorMax=[0.75, 0.5], size=[36, 36])],
                anchorMin=[0, 0.5], anchorMax=[1, 0.5], size=[0, 16])],
            anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], pos=[84, 0], size=[-112, TOUCH])],
        size=[0, LIST_ENTRY_HEIGHT])


ENTRIES = [
    daily.menu_entry(),
    gallery.menu_entry(),
    list_entry("MenuHowToPlay", "MenuHowToPlay", [manager_call("disableMenuPanel"), manager_call("resetTutorial")],
               sprite="UI/HowToPlay"),
    volume_row(),
] + comfort.menu_entries() + [
    list_entry("MenuLanguage", "Language", [manager_call("enableLocalizationPanel")], sprite="UI/FlagEnglish",
               comps=[{"type": "loadFlag", "FlagIconObject": "MenuLanguageIcon", "iconEnglish": "UI/FlagEnglish",
                       "iconNorwegian": "UI/FlagNorwegian"}]),
    list_entry("MenuPrivacy", "MenuPrivacy", [manager_call("disableMenuPanel"),
                                              call("privacyManager", "privacyManager", "openPrivacyDialog")],
               sprite="UI/Eye"),
]

# Where the level pictures arrive as play needs them (the browser page): keeping all of them for offline
# play. Elsewhere the entry switches itself off and the panel keeps the height of the entries above.
PAGE_ENTRIES = [offline.menu_entry()]

# For the game's makers only (editor mode): the pictures of the current category at a glance. Outside
# editor mode the entry switches itself off and the panel keeps the height of the entries above.
EDITOR_ENTRIES = [
    list_entry("MenuLevelPictures", "MenuLevelPictures", [manager_call("LoadScene", "LevelPictures")],
               sprite="UI/Eye", color=C_MUTED,
               comps=[{"type": "EditorOnly", "grow": "MenuPanel", "growBy": LIST_ENTRY_HEIGHT + LIST_SPACING}]),
]

# One button per installed language; each restarts the game in that language (the current one just
# closes the menu). The current language's button carries a check mark.
LANGUAGES = [("LanguageEnglish", "English", "UI/FlagEnglish"), ("LanguageNorwegian", "Norwegian", "UI/FlagNorwegian")]


def language_entry(name, lang, flag):
    mark, component = chosen_mark(name, "language", lang)
    return list_entry(name, name, [call("GameGlobalManger", "GameGlobalManger", "changeLanguage", lang),
                                   manager_call("disableMenuPanel")], sprite=flag, comps=[component],
                      children=[mark])


# On a screen wider than tall the main page's entries stand in two columns, so that the list keeps
# finger-sized entries in the screen's short height.
WIDE_COLUMNS = 2

main_page = obj("MenuObject", None, [
    title("MenuTitle", "Menu"),
    wide(obj("MenuList", [{"type": "VerticalLayoutGroup", "spacing": LIST_SPACING, "childForceExpandCross": True,
                           "childAlignment": "UpperCenter"}], ENTRIES + PAGE_ENTRIES + EDITOR_ENTRIES,
             anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, -41], size=[-40, -110]),
         anchorMin=(0, 0), anchorMax=(1, 1), pos=(0, -41), size=(-40, -110), columns=WIDE_COLUMNS),
], stretch=True)

language_page = obj("LanguageObject", None, [
    title("LanguageTitle", "Language"),
    obj("LanguageList", [{"type": "VerticalLayoutGroup", "spacing": LIST_SPACING, "childForceExpandCross": True,
                          "childAlignment": "UpperCenter"}],
        [language_entry(name, lang, flag) for name, lang, flag in LANGUAGES] +
        [list_entry("LanguageBack", "Back", [manager_call("enableMenuPanel")], sprite="UI/Back", color=C_MUTED)],
        anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, -41], size=[-40, -110]),
], active=False, stretch=True)

MENU_HEIGHT = 130 + list_height(max(len(ENTRIES), len(LANGUAGES) + 1))
WIDE_MENU = (860, max(130 + list_height(max(-(-len(ENTRIES) // WIDE_COLUMNS), len(LANGUAGES) + 1)),
                      gallery.WIDE_HEIGHT))
menu = overlay("ContentMenu", [panel("MenuPanel", [
    main_page, language_page, gallery.page,
    close_button("MenuClose", [manager_call("disableMenuPanel")]),
], MENU_HEIGHT, wide_size=WIDE_MENU)], on_dim_click=[manager_call("disableMenuPanel")])


def root_objects():
    return [obj("VolumeSettings", [{"type": "volumeSettings", "volumeSlider": "VolumeSlider",
                                    "volumeIconObject": "VolumeIcon", "iconVolumeNone": "UI/SpeakerOff",
                                    "iconVolume": "UI/Speaker"}])]


def canvas_objects():
    return [menu]
