"""The menu: the main page and the language page."""
from .common import *  # noqa: F401,F403


def volume_row():
    """The master volume: its icon and the slider whose value is the linear gain of every sound."""
    return obj("VolumeRow", None, [
        obj("VolumeIcon", [{"type": "Image", "sprite": "UI/Speaker", "color": C_HEADER, "preserveAspect": True,
                            "raycastTarget": False}],
            anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[0, 0], size=[48, 48]),
        obj("VolumeSlider", [
            rounded("#D5E3EC", 4.0, True),
            {"type": "Slider", "minValue": 0.0, "maxValue": 1.0, "value": 0.75, "fillRect": "VolumeFill",
             "handleRect": "VolumeHandle",
             "onValueChanged": [{"object": "VolumeSettings", "component": "volumeSettings", "call": "SetVolume"}]},
            {"type": "SliderDrag"}], [
            obj("VolumeFill", [rounded(C_HEADER, 4.0, False)], anchorMin=[0, 0], anchorMax=[0.75, 1], size=[0, 0]),
            obj("VolumeHandle", [{"type": "Image", "sprite": "UI/Circle", "color": "#FFFFFF", "raycastTarget": False}],
                [obj("VolumeHandleRing", [{"type": "Image", "sprite": "UI/Circle", "color": C_HEADER,
                                           "raycastTarget": False}], stretch=True, size=[-10, -10])],
                anchorMin=[0.75, 0.5], anchorMax=[0.75, 0.5], size=[34, 34])],
            anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], pos=[64, 0], size=[-76, 18])],
        size=[360, 60])


def level_pictures_entry():
    """For the game's makers (editor mode only): the pictures of the current category at a glance."""
    return obj("MenuLevelPictures", [
        {"type": "EditorOnly"}, rounded(C_HEADER, 2.0, True),
        {"type": "Button", "onClick": [{"object": "Manager", "component": "Manager", "call": "LoadScene",
                                        "arg": "LevelPictures"}]}],
        [obj("MenuLevelPicturesTitle", [text("Level pictures", 22, "#FFFFFF")], stretch=True)],
        pos=[0, -80], size=[360, 56])


menu = hidden_panel("MenuObject", [obj("ContentMenu", None, [volume_row(), level_pictures_entry()], size=[400, 600]),
                                   obj("LanguageObject", None, active=False, size=[400, 600])])


def root_objects():
    return [obj("VolumeSettings", [{"type": "volumeSettings", "volumeSlider": "VolumeSlider",
                                    "volumeIconObject": "VolumeIcon", "iconVolumeNone": "UI/SpeakerOff",
                                    "iconVolume": "UI/Speaker"}])]


def canvas_objects():
    return [menu]
