"""The tutorial overlay and its four panels: a card with a short text, an arrow at the control to
touch and, on the panels that wait for no action of the player, a button that moves the tutorial on.
Cards lie where the panel does not ask the player to look or tap: over the menu and store buttons, the
answer row while the reveals are out, the store's empty part.

Only the "Got it" buttons take taps: the cards and arrows let every tap through, so a panel never
stands between the player and the control it points at."""
from .common import *  # noqa: F401,F403

C_CARD = "#23425A"
C_POINTER = "#FFC83D"
ARROW = [40, 46]
BOB = 6


def card(name, key, default, target, h=None, next_state=None, edge=(0, 0), offset=(0, 0), padding=(0, 0),
         text_left=16, comps=(), wide_pointer=None, w=404):
    """A dark card kept at offset from the target (so it follows the layout of any screen shape), as wide
    as the target grown by padding.x on each side and, with h, that high, or else as high as the target
    grown by padding.y (it covers the target). With next_state, a button at its right end moves the tutorial on. The text starts
    text_left units in from the card's left edge (room for an arrow that comes up through it)."""
    children = [obj(name + "Text", [paragraph(default, 18, "#FFFFFF"), {"type": "LocalizedText", "key": key}],
                    anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5],
                    pos=[text_left, 0], size=[-text_left - (136 if next_state else 16), -12])]
    if next_state:
        children.append(obj("TutorialNext", [
            {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
             "pixelsPerUnit": 2.0, "color": "#1A7F4B"},
            {"type": "Button", "onClick": [{"object": "Manager", "component": "Manager", "call": "incrementTutorial",
                                            "arg": next_state}]}],
            [obj("TutorialNextTitle", [text("Got it", 22, "#FFFFFF"), {"type": "LocalizedText", "key": "TutorialNext"},
                                       ], stretch=True, pos=[0, 2], size=[-12, 0]),
             button_ring("TutorialNextEdge", "#FFFFFF")],
            anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], pos=[-6, 0], size=[118, TOUCH]))
        children[-1]["children"][0]["components"][0].update(shrinkToFit=True, wrap=False)
    pointer = {"type": "TutorialPointer", "target": target, "edge": list(edge), "offset": list(offset),
               "bobDistance": 0, "coverWidth": True, "coverHeight": h is None, "padding": list(padding)}
    if wide_pointer:
        pointer.update(hasWide=True, **wide_pointer)
    return obj(name + "Card", [rounded(C_CARD, 2.0, False), pointer] + list(comps), children, size=[w, h or 80])


def ring(name, target, padding=2):
    """A ring in the cards' colour drawn around the target, padding units outside its edge: it points
    the target out where an arrow would lie on a neighbour's icon, and its open middle leaves the
    target's own icon and label in view."""
    return obj(name + "Ring", [
        {"type": "Image", "sprite": "UI/FocusRing", "imageType": "Sliced", "border": [24, 24, 24, 24],
         "pixelsPerUnit": 2.0, "color": C_CARD, "raycastTarget": False},
        {"type": "TutorialPointer", "target": target, "edge": [0, 0], "offset": [0, 0], "bobDistance": 0,
         "coverWidth": True, "coverHeight": True, "padding": [padding, padding]}], size=[90, 90])


def pointer(name, target, edge, offset, rotation=0, comps=(), wide_pointer=None):
    """An arrow (pointing down unless turned) that stays at offset from a point on the target's edge
    (edge: -1..1 of its half size) and bobs toward it."""
    p = {"type": "TutorialPointer", "target": target, "edge": list(edge), "offset": list(offset), "bobDistance": BOB}
    if wide_pointer:
        p.update(hasWide=True, **wide_pointer)
    return obj(name + "Pointer", [
        {"type": "Image", "sprite": "UI/Arrow", "color": C_POINTER, "preserveAspect": True, "raycastTarget": False},
        p] + list(comps), size=ARROW, rotation=rotation)


# On a pointer whose target may be hidden: it goes with its target.
WITH_TARGET = [{"type": "CanvasGroup"}]

# Panels about the board lie under every overlay (completion panel, store, menu, dialogs), so that an
# overlay opened while one shows covers it; the out-of-coins panel explains the store and lies on it.
BOARD_LAYER = 5
STORE_LAYER = 25
# From the target's edge to the arrow's centre: the arrow's tip stays clear of the target at the
# nearest point of its bob.
REACH = ARROW[1] / 2 + BOB + 4
# The letter the second panel's arrow comes up to (the bottom row's first), and the room the card keeps
# for it at its left end.
ARROW_ROOM = 70


def panel(name, children, layer=BOARD_LAYER):
    return obj(name, [{"type": "Canvas", "overrideSorting": True, "sortingOrder": layer, "enabled": False}], children,
               stretch=True)


tutorial = hidden_panel("Tutorial", [
    # Open a tile: the card lies over the menu and store buttons (not needed yet); the arrow points down
    # at the top right tile from beside the reveals counter, or on a wide screen at the right column of
    # tiles from between the board's two columns.
    panel("Tutorial_1_OpenImage", [
        card("Tutorial_1_OpenImage", "TutorialOpenImage",
             "Tap a tile to peek at the picture. Tiles in the middle cost more reveals.", "ControlBar", padding=(6, 6)),
        pointer("Tutorial_1_OpenImage", "Tile (5)", (0, 1), (16, REACH),
                wide_pointer={"wideTarget": "Tile (15)", "wideEdge": [1, 0], "wideOffset": [REACH, 0],
                              "wideRotation": -90})]),
    # Choose the letters: the card lies over the menu and store buttons, the arrow comes up through its
    # left end to the first letter of the bottom row; the picture, the row and the letters stay free.
    panel("Tutorial_2_ChooseLetters", [
        card("Tutorial_2_ChooseLetters", "TutorialChooseLetters",
             "What is in the picture? Tap the letters to spell it.", "ControlBar", next_state=3, padding=(6, 6),
             text_left=ARROW_ROOM),
        pointer("Tutorial_2_ChooseLetters", "Letter (8)", (0, -1), (0, -REACH), rotation=180)]),
    # Out of reveals: the card lies over the answer row (still empty), a ring marks the store button (an
    # arrow beside it would lie on the clear button's icon); the picture, the letters and the buttons
    # stay free.
    panel("Tutorial_4_OutOfOpeners", [
        card("Tutorial_4_OutOfOpeners", "TutorialOutOfOpeners",
             "Out of reveals! Guess from what you can see, or buy more reveals in the store.", "SelectedText",
             next_state=5),
        ring("Tutorial_4_OutOfOpeners", "StoreButton")]),
    # Out of coins: the store is open on its coins page. The card lies in the store panel's empty lower
    # part (on a wide screen under the video card), the arrow points down at the video button from the
    # room kept above its card (on a wide screen from beside the card's title); both go while
    # the store (or its coins page) is closed, so the panel's button never covers a control of the board.
    panel("Tutorial_6_OutOfCredits", [
        card("Tutorial_6_OutOfCredits", "TutorialOutOfCredits",
             "Out of coins! Solve levels or watch a video in the store to earn more.", "StorePanel", h=112,
             next_state=7, edge=(0, -1), offset=(0, 12 + 56), padding=(-12, 0), comps=WITH_TARGET,
             wide_pointer={"wideTarget": "ShopPanelCardVideo", "wideEdge": [0, -1], "wideOffset": [0, -(8 + 56)]}),
        pointer("Tutorial_6_OutOfCredits", "DisplayAdButton", (0, 1), (0, REACH), comps=WITH_TARGET,
                wide_pointer={"wideEdge": [-1, 0], "wideOffset": [-REACH, 0], "wideRotation": 90})],
        layer=STORE_LAYER),
])
tutorial["components"].append(overlay_fit())


def canvas_objects():
    return [tutorial]
