"""The tutorial overlay and its panels."""
from .common import *  # noqa: F401,F403

tutorial = hidden_panel("Tutorial", [
    obj(n, [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 21, "enabled": False}], size=[400, 200])
    for n in ["Tutorial_1_OpenImage", "Tutorial_2_ChooseLetters", "Tutorial_4_OutOfOpeners", "Tutorial_6_OutOfCredits"]])



def canvas_objects():
    return [tutorial]
