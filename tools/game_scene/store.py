"""The store: hints and coins pages with their tabs."""
from .common import *  # noqa: F401,F403

store = hidden_panel("StoreObject", [
    obj("ShopContentScroller", [{"type": "ScrollRect", "content": "ContentHints"}], [
        obj("ContentHints", None, size=[400, 600]),
        obj("ContentCoins", None, active=False, size=[400, 600])], size=[440, 600]),
    obj("SelectCredits", [{"type": "Image", "color": "#55B5DF"}, {"type": "Button"}], pos=[-100, 340], size=[180, 50]),
    obj("SelectHint", [{"type": "Image", "color": "#447287"}, {"type": "Button"}], pos=[100, 340], size=[180, 50])])


def canvas_objects():
    return [store]
