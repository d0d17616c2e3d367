"""The tutorial overlay and its four panels: a card with a short text, an arrow at the control to
touch and, on the panels that wait for no action of the player, a button that moves the tutorial on.

Only the "Got it" buttons take taps: the cards and arrows let every tap through, so a panel never
stands between the player and the control it points at."""
from .common import *  # noqa: F401,F403

C_CARD = "#23425A"
C_POINTER = "#FFC83D"


def card(name, key, default, target, offset, h, next_state=None, button_left=False, edge=(0, 0), comps=(), w=476):
    """A dark card kept at offset from the target's centre (so it follows the layout of any screen
    shape); with next_state, a button that moves the tutorial on, at the card's right end or, with
    button_left, at its left end."""
    side = 0 if button_left else 1
    text_pos = [150, 0] if next_state and button_left else [16, 0]
    children = [obj(name + "Text", [text(default, 19, "#FFFFFF"), {"type": "LocalizedText", "key": key}],
                    anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5],
                    pos=text_pos, size=[-166 if next_state else -32, -12])]
    if next_state:
        children.append(obj("TutorialNext", [
            {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
             "pixelsPerUnit": 2.0, "color": "#3BB273"},
            {"type": "Button", "onClick": [{"object": "Manager", "component": "Manager", "call": "incrementTutorial",
                                            "arg": next_state}]}],
            [obj("TutorialNextTitle", [text("Got it", 22, "#FFFFFF"), {"type": "LocalizedText", "key": "TutorialNext"}],
                 stretch=True, pos=[0, 2])],
            anchorMin=[side, 0.5], anchorMax=[side, 0.5], pivot=[side, 0.5], pos=[12 - 24 * side, 0],
            size=[124, 54]))
    return obj(name + "Card", [rounded(C_CARD, 2.0, False),
                               {"type": "TutorialPointer", "target": target, "edge": list(edge), "offset": offset,
                                "bobDistance": 0}] + list(comps),
               children, size=[w, h])


def pointer(name, target, offset, rotation=0, comps=()):
    """An arrow (pointing down unless turned) that stays at offset from the target's centre."""
    return obj(name + "Pointer", [
        {"type": "Image", "sprite": "UI/Arrow", "color": C_POINTER, "preserveAspect": True, "raycastTarget": False},
        {"type": "TutorialPointer", "target": target, "offset": offset}] + list(comps),
        size=[46, 58], rotation=rotation)


# On a pointer whose target may be hidden: it goes with its target.
WITH_TARGET = [{"type": "CanvasGroup"}]


# Panels about the board lie under every overlay (completion panel, store, menu, dialogs), so that an
# overlay opened while one shows covers it; the out-of-coins panel explains the store and lies on it.
BOARD_LAYER = 5
STORE_LAYER = 25


def panel(name, children, layer=BOARD_LAYER):
    return obj(name, [{"type": "Canvas", "overrideSorting": True, "sortingOrder": layer, "enabled": False}], children,
               stretch=True)


tutorial = hidden_panel("Tutorial", [
    # Open a tile: the arrow comes up from under the bottom row, the card lies over the letters.
    panel("Tutorial_1_OpenImage", [
        card("Tutorial_1_OpenImage", "TutorialOpenImage",
             "Tap a tile to peek at the picture. Tiles in the middle cost more reveals.", "PlayerInput", [0, 0], 100),
        pointer("Tutorial_1_OpenImage", "Tile (23)", [0, -72], rotation=180)]),
    # Choose the letters: the arrow points down at the letter buttons; the card lies over the header,
    # its button over the level number, so the picture, the letters and the bar below stay free.
    panel("Tutorial_2_ChooseLetters", [
        card("Tutorial_2_ChooseLetters", "TutorialChooseLetters",
             "What is in the picture? Tap the letters to spell it.", "Header", [0, -4], 80, next_state=3,
             button_left=True),
        pointer("Tutorial_2_ChooseLetters", "Letter (4)", [0, 66])]),
    # Out of reveals: the arrow points down at the store button, the card lies over the answer row
    # and the closed tiles above it.
    panel("Tutorial_4_OutOfOpeners", [
        card("Tutorial_4_OutOfOpeners", "TutorialOutOfOpeners",
             "Out of reveals! Guess from what you can see, or buy more reveals in the store.", "PlayerInput",
             [0, 205], 100, next_state=5),
        pointer("Tutorial_4_OutOfOpeners", "StoreButton", [0, 64])]),
    # Out of coins: the store is open on its coins page. The card lies in the store panel's empty lower
    # part, the arrow points at the video button; both go while the store (or its coins page) is closed,
    # so the panel's button never covers a control of the board.
    panel("Tutorial_6_OutOfCredits", [
        card("Tutorial_6_OutOfCredits", "TutorialOutOfCredits",
             "Out of coins! Solve levels or watch a video in the store to earn more.", "StorePanel", [0, 70], 112,
             next_state=7, edge=(0, -1), comps=WITH_TARGET, w=404),
        pointer("Tutorial_6_OutOfCredits", "DisplayAdButton", [-86, 0], rotation=90, comps=WITH_TARGET)],
        layer=STORE_LAYER),
])


def canvas_objects():
    return [tutorial]
