"""The menu: the main page and the language page."""
from .common import *  # noqa: F401,F403

menu = hidden_panel("MenuObject", [obj("ContentMenu", None, size=[400, 600]),
                                   obj("LanguageObject", None, active=False, size=[400, 600])])


def canvas_objects():
    return [menu]
