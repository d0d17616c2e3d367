"""The one-tap sound switch: "MuteButton", the speaker at the start of the menu's volume row, and its
controller, which keeps the volume to come back to and moves the slider along."""
from .common import *  # noqa: F401,F403


def mute_button():
    """The speaker button; its icon "VolumeIcon" shows sound or silence (set by the volume settings)."""
    return obj("MuteButton", [{"type": "Image", "color": [1, 1, 1, 0]},
                              {"type": "Button", "pressedColor": [0.8, 0.8, 0.8, 1],
                               "onClick": [call("MuteToggle", "MuteToggle", "Toggle")]}], [
        obj("VolumeIcon", [{"type": "Image", "sprite": "UI/Speaker", "color": C_HEADER, "preserveAspect": True,
                            "raycastTarget": False}], stretch=True, size=[-4, -4])],
        anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[10, 0], size=[TOUCH, TOUCH])


def root_objects():
    return [obj("MuteToggle", [{"type": "MuteToggle", "settings": "VolumeSettings", "slider": "VolumeSlider"}])]
