"""The shared look of the game screen: colours, panel and text components, placement helpers."""

C_BG = "#EAF4FB"; C_HEADER = "#1D7CA7"; C_DARK = "#23425A"; C_TILE_A = "#2F8FD0"; C_TILE_B = "#3AA0E0"


def rounded(color, ppu=2.0, ray=True):
    return {"type": "Image", "sprite": "UI/RoundedPanel", "imageType": "Sliced", "border": [24, 24, 24, 24],
            "pixelsPerUnit": ppu, "color": color, "raycastTarget": ray}


def text(t, size, color=C_DARK, align="MiddleCenter"):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def obj(name, comps=None, children=None, **kw):
    o = {"name": name}
    o.update(kw)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def top(y, w, h, x=0):
    """Placed from the top edge of the game canvas: y units down, centred horizontally.

    Rows that must follow the screen's width (the header, the answer row) are anchored to 5.3 % to
    94.7 % of the game canvas instead: 470 units as authored, narrower where the fitting narrows it."""
    return {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [x, -y], "size": [w, h]}


LETTER_ENTER = {"ease": "easeOutBack", "scale": [[0, [0.2, 0.2, 1]], [0.22, [1, 1, 1]]]}
LETTER_LEAVE = {"ease": "easeInQuad", "scale": [[0, [1, 1, 1]], [0.14, [0, 0, 1]]]}
PANEL_SHOW = {"ease": "easeOutBack", "scale": [[0, [0.7, 0.7, 1]], [0.3, [1, 1, 1]]]}
SLOT_ENTER = {"ease": "easeOutBack", "scale": [[0, [0.6, 0.6, 1]], [0.18, [1, 1, 1]]]}

def hidden_panel(name, children=None):
    return obj(name, [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 20, "enabled": False}], children,
               active=False, stretch=True)


def panel_text(name, t, size, y, w=380, h=50, color=C_DARK):
    return obj(name, [text(t, size, color)], pos=[0, y], size=[w, h])


