"""The shared look of the game screen: colours, panel and text components, placement helpers."""

C_EDGE = "#5F87A6"  # an outline that stands out 3:1 from the page (C_BG) and from white
C_BG = "#EAF4FB"; C_HEADER = "#1D7CA7"; C_DARK = "#23425A"; C_TILE_A = "#2F8FD0"; C_TILE_B = "#3AA0E0"


def rounded(color, ppu=2.0, ray=True):
    return {"type": "Image", "sprite": "UI/RoundedPanel", "imageType": "Sliced", "border": [24, 24, 24, 24],
            "pixelsPerUnit": ppu, "color": color, "raycastTarget": ray}


def button_ring(name, color):
    """An outline round a rounded button, so that its edge stands out from what lies around it (a
    white letter key on the light page, a green button on a dark card)."""
    return obj(name, [{"type": "Image", "sprite": "UI/FocusRing", "imageType": "Sliced", "border": [22, 22, 22, 22],
                       "pixelsPerUnit": 2.0, "fillCenter": False, "color": color, "raycastTarget": False}],
               stretch=True)


def text(t, size, color=C_DARK, align="MiddleCenter"):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def paragraph(t, size, color=C_DARK, align="MiddleCenter"):
    """A text that wraps in its rectangle and is drawn smaller where its lines would not fit."""
    return dict(text(t, size, color, align), fitWrapped=True)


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




# ---- Overlay templates: one look for the store, the menu, the dialogs, the tutorial and the adverts.

C_CLOSE = "#C62828"  # the close buttons: white cross 5.6:1, edge 5.6:1 against a white panel
C_SHORT = "#4A6A80"  # a button whose price the coins do not cover
C_GREEN = "#1A7F4B"; C_ORANGE = "#B35F00"; C_CARD = "#EAF4FB"; C_MUTED = "#46657A"
C_DIM = [0.05, 0.12, 0.18, 0.55]
# The header stays uncovered by overlays, so the coin counter (and its warning flash) stays in view.
HEADER_HEIGHT = 70
# The short side of the smallest control a finger presses: the layout scales the screen so that this is
# at least a finger's width (44 CSS pixels).
TOUCH = 60


def wide_place(anchorMin=(0.5, 0.5), anchorMax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0), columns=0):
    """The WideRect component: where an object goes on a screen wider than tall (with columns, its
    vertical list in that many columns)."""
    place = {"type": "WideRect", "anchorMin": list(anchorMin), "anchorMax": list(anchorMax or anchorMin),
             "pivot": list(pivot), "position": list(pos), "size": list(size)}
    if columns:
        place["columns"] = columns
    return place


def wide(o, **place):
    """The object, placed elsewhere on a screen wider than tall."""
    o.setdefault("components", []).append(wide_place(**place))
    return o


def overlay_fit(cover=(), below_header=()):
    """The overlay takes the screen's safe area in the board's design units; the objects named in cover
    reach over the whole screen, those in below_header over all of it under the header."""
    return {"type": "OverlayFit", "cover": list(cover), "coverBelowHeader": list(below_header),
            "headerHeight": HEADER_HEIGHT}


def call(target, component, op, arg=None):
    """A binding of a UI event: the operation op of the component on the named object."""
    b = {"object": target, "component": component, "call": op}
    if arg is not None:
        b["arg"] = arg
    return b


def manager_call(op, arg=None):
    return call("Manager", "Manager", op, arg)


def label(name, key, font, color=C_DARK, align="MiddleCenter", fit=False, wraps=False, **kw):
    """A text label of font size font whose text is the localized value of key; with fit, one line
    drawn smaller where it would not fit; with wraps, lines wrapped in the rectangle and drawn smaller
    where they would not fit."""
    t = paragraph("", font, color, align) if wraps else text("", font, color, align)
    if fit:
        t.update(wrap=False, shrinkToFit=True)
    return obj(name, [t, {"type": "LocalizedText", "key": key}], **kw)


def icon(name, sprite, **kw):
    return obj(name, [{"type": "Image", "sprite": sprite, "preserveAspect": True, "raycastTarget": False}], **kw)


def button(name, color, on_click, children=None, interactable=True, **kw):
    """A pressable rounded button with a soft bottom edge."""
    b = {"type": "Button", "onClick": on_click}
    if not interactable:
        b["interactable"] = False
    return obj(name, [{"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced",
                       "border": [22, 22, 22, 22], "pixelsPerUnit": 2.0, "color": color}, b], children, **kw)


def round_button(name, sprite, color, on_click, size=TOUCH, **kw):
    """A round icon button (close, back)."""
    return obj(name, [{"type": "Image", "sprite": "UI/Circle", "color": color}, {"type": "Button", "onClick": on_click}],
               [icon(name + "Icon", sprite, stretch=True, scale=[0.7, 0.7, 1])], size=[size, size], **kw)


def close_button(name, on_click):
    """The close button in a panel's top right corner."""
    return round_button(name, "UI/Close", C_CLOSE, on_click, anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1],
                        pos=[-10, -10])


def title(name, key, y=18, font=32):
    """A panel's title, y units below its top edge (drawn smaller where it would not fit)."""
    return label(name, key, font, C_HEADER, fit=True, anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                 pos=[0, -y], size=[-2 * (TOUCH + 16), 46])


def from_top(y, h, margin=12):
    """Placement of a full-width row y units below its parent's top edge, margin units in from each side."""
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -y], "size": [-2 * margin, h]}


def panel(name, children, height, comps=None, top=None, wide_size=None):
    """The white panel of an overlay, nearly as wide as the screen: centred below the header, or with
    top, that many units below the screen's top edge. With wide_size (width, height), on a screen
    wider than tall it is that size, centred below the header."""
    if top is None:
        place = {"anchorMin": [0.053, 0.5], "anchorMax": [0.947, 0.5], "pos": [0, -HEADER_HEIGHT / 2]}
    else:
        place = {"anchorMin": [0.053, 1], "anchorMax": [0.947, 1], "pivot": [0.5, 1], "pos": [0, -top]}
    p = obj(name, [rounded("#FFFFFF", 2.0, True)] + (comps or []), children, size=[0, height], **place)
    if wide_size:
        wide(p, pos=(0, -HEADER_HEIGHT / 2), size=wide_size)
    return p


def overlay(name, children, on_dim_click=None, sorting=20, dim_header=False):
    """An overlay shown and hidden by its own canvas: a dim over the board (below the header, or with
    dim_header over the header too) that takes the taps meant for what lies under it (and, with
    on_dim_click, closes the overlay), then children."""
    dim = [{"type": "Image", "color": C_DIM}]
    if on_dim_click:
        dim.append({"type": "Button", "onClick": on_dim_click, "pressedColor": [1, 1, 1, 1]})
    fit = overlay_fit(cover=[name + "Dim"]) if dim_header else overlay_fit(below_header=[name + "Dim"])
    return obj(name, [{"type": "Canvas", "overrideSorting": True, "sortingOrder": sorting, "enabled": False}, fit],
               [obj(name + "Dim", dim, anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, -HEADER_HEIGHT / 2],
                    size=[0, -HEADER_HEIGHT])] + children, stretch=True)


CARD_HEIGHT = 124


def card(name, sprite, title_key, body_key, y, height=CARD_HEIGHT, action=None, comps=None):
    """A card of a panel's list: an icon on the left, a title with, on its right, an action button
    (an object placed by action_button), and under them a short text as wide as the card allows."""
    right = 124 if action else 12
    children = [
        icon(name + "Icon", sprite, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[10, 0], size=[62, 62]),
        label(name + "Title", title_key, 21, C_DARK, "MiddleLeft", wraps=True, anchorMin=[0, 1], anchorMax=[1, 1],
              pivot=[0, 1], pos=[82, -12], size=[-82 - right, 56]),
        label(name + "Text", body_key, 17, C_MUTED, "UpperLeft", wraps=True, anchorMin=[0, 0], anchorMax=[1, 1],
              pivot=[0, 1], pos=[82, -74], size=[-94, -80]),
    ]
    if action:
        children.append(action)
    return obj(name, [rounded(C_CARD, 2.0, False)] + (comps or []), children, **from_top(y, height))


def action_button(name, color, on_click, children, interactable=True):
    """The action button in a card's top right corner."""
    return button(name, color, on_click, children, interactable, anchorMin=[1, 1], anchorMax=[1, 1],
                  pivot=[1, 1], pos=[-10, -10], size=[104, TOUCH])


def coin_price(name):
    """A coin and a price label (its text is set by code), to put on a button."""
    return [icon(name + "Coin", "UI/Coin", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[10, 2],
                 size=[32, 32]),
            obj(name + "Price", [text("", 24, "#FFFFFF")], anchorMin=[0, 0], anchorMax=[1, 1], pos=[20, 2],
                size=[-44, 0])]


LIST_ENTRY_HEIGHT = 64
LIST_SPACING = 12


def list_height(rows):
    """Height of a vertical list of rows list entries."""
    return rows * LIST_ENTRY_HEIGHT + max(0, rows - 1) * LIST_SPACING


def list_entry(name, key, on_click, sprite=None, color=C_HEADER, comps=None, children=None):
    """One row of a vertical menu list: a wide button with an optional icon and a label."""
    kids = []
    if sprite:
        kids.append(icon(name + "Icon", sprite, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[16, 2],
                         size=[52, 40]))
    kids.append(label(name + "Title", key, 24, "#FFFFFF", "MiddleLeft", fit=True, anchorMin=[0, 0], anchorMax=[1, 1],
                      pivot=[0, 0.5], pos=[84, 2], size=[-100, 0]))
    b = button(name, color, on_click, kids + (children or []), size=[0, LIST_ENTRY_HEIGHT])
    b["components"] += comps or []
    return b


def chosen_mark(name, choice, value, side=1):
    """The check mark of a choice's entry in force (ChosenMark shows it on that entry alone), at the
    entry's right end (side 1) or left end (side 0); returns the mark and the component."""
    mark = icon(name + "Chosen", "UI/Check", active=False, anchorMin=[side, 0.5], anchorMax=[side, 0.5],
                pivot=[side, 0.5], pos=[16 - 32 * side, 2], size=[40, 40])
    return mark, {"type": "ChosenMark", "choice": choice, "value": value, "mark": name + "Chosen"}
