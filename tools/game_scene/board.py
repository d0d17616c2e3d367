"""The board: the answer slot, letter and tile templates, the header, the reveals counter, the
picture with its tiles, the answer row, the letter buttons and the bottom bar (menu and store)."""
from .common import *  # noqa: F401,F403
from . import daily, pool_tools

TEMPLATES = [
    obj("AnswerSlot", [
        {"type": "Image", "color": [1, 1, 1, 0]},
        {"type": "Button", "onClick": [{"object": "$self", "component": "selectedButtonClicked", "call": "iAmClicked"}],
         "pressedColor": [1, 1, 1, 1]},
        {"type": "selectedButtonClicked", "label": "SlotLabel", "background": "SlotBackground"},
        {"type": "DropZone"},
        {"type": "Animator", "clips": {"LetterEnter": SLOT_ENTER}}],
        # The label lies on the background, so that a wide letter or the ring of an Å keeps inside it.
        [obj("SlotBackground", [rounded("#FFFFFF", 4.0, False)], [
            obj("SlotLabel", [dict(text("", 34, C_DARK), shrinkToFit=True)], stretch=True, size=[-7, 0])], size=[32, 32])],
        size=[40, TOUCH]),
    obj("LetterButton", [
        {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
         "pixelsPerUnit": 2.0, "color": "#FFFFFF"},
        {"type": "CanvasGroup"},
        {"type": "LetterHandler", "label": "Text", "background": "$self"},
        {"type": "Draggable"},
        {"type": "Animator", "clips": {"LetterEnter": LETTER_ENTER, "LetterLeave": LETTER_LEAVE}}],
        [button_ring("LetterEdge", C_EDGE),
         obj("Text", [{"type": "RichTextLabel", "text": "", "fontSize": 36, "color": C_DARK, "raycastTarget": False,
                      "shrinkToFit": True}],
             stretch=True, pos=[0, 2])],
        size=[62, 62]),
    obj("Tile", [
        {"type": "Image", "color": C_TILE_A},
        {"type": "Button", "onClick": [{"object": "ImageHiderPanel", "component": "ImageHider", "call": "RemoveObject",
                                        "arg": "$self"}]}],
        # The price first (the game reads it as the tile's first child), then the edge that outlines
        # the opened part of the picture against the tiles still closed.
        [obj("Price", [text("", 26, "#FFFFFF")], stretch=True),
         obj("TileEdge", [{"type": "Image", "sprite": "UI/TileEdge", "imageType": "Sliced", "border": [10, 10, 10, 10],
                           "pixelsPerUnit": 2.0, "fillCenter": False, "raycastTarget": False}], stretch=True)],
        size=[80, 80]),
]

tiles = []
for i in range(1, 26):
    r, c = (i - 1) // 5, (i - 1) % 5
    t = obj(f"Tile ({i})", use="Tile")
    if (r + c) % 2:
        t["components"] = [{"type": "Image", "color": C_TILE_B}]
    tiles.append(t)
letters = [obj(f"Letter ({i})", use="LetterButton") for i in range(1, 15)]


def warning_mark(name, pos, size):
    """A warning sign over a counter's icon, shown while the counter flashes its warning (out of
    reveals, out of coins), so that the warning does not show by colour alone."""
    return obj(name, [{"type": "Image", "sprite": "UI/Warning", "preserveAspect": True, "raycastTarget": False}],
               active=False, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=pos, size=size)


# The board stands in one column, or in two on a screen wider than tall (ColumnLayout): the layout step
# places and sizes every part below for the screen; the values here are the column at the authored
# shape (432 units).
COLUMN = 432
BADGE_W, COINS_W, HEADER_GAP = 92, 120, 6
ROW_HEIGHT = TOUCH + 12

header = obj("Header", [{"type": "Image", "color": C_HEADER}], [obj("HeaderContent", None, [
    obj("LevelPanel", [rounded("#175F80", 2.0, False)], [
        obj("displayLevel", [dict(text("Level\n1", 19, "#FFFFFF"), joinLinesWhenFits=True, shrinkToFit=True, wrap=False)],
            stretch=True, size=[-10, -4])],
        anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[0, 0], size=[BADGE_W, TOUCH]),
    # The bar between the level badge and the coin box keeps its width from level to level; the
    # category panel inside it is sized to its label (and draws nothing), the label takes two lines
    # where one is too narrow for it and is drawn smaller only where two are too.
    obj("CategoryBar", [rounded("#175F80", 2.0, False)], [
        obj("CategoryDisplay", None, size=[200, 44]),
        obj("CategoryDisplayText", [paragraph("", 20, "#FFFFFF")], stretch=True, size=[-14, -6])],
        anchorMin=[0, 0.5], anchorMax=[1, 0.5],
        pos=[(BADGE_W + HEADER_GAP - COINS_W - HEADER_GAP) / 2, 0],
        size=[-(BADGE_W + COINS_W + 2 * HEADER_GAP), 56]),
    obj("displayCurrency", [rounded("#FFFFFF", 2.0, True),
                            {"type": "Button", "pressedColor": [1, 1, 1, 1],
                             "onClick": [{"object": "Manager", "component": "Manager", "call": "enableStoreCoinPanel"}]}], [
        obj("CoinIcon", [{"type": "Image", "sprite": "UI/Coin", "preserveAspect": True, "raycastTarget": False}],
            anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[6, 0], size=[40, 40]),
        obj("DisplayCurrencyText", [dict(text("100", 26, C_DARK), shrinkToFit=True)], anchorMin=[0, 0],
            anchorMax=[1, 1], size=[-56, 0], pos=[24, 0]),
        warning_mark("CoinsWarning", [4, 0], [44, 44])],
        anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], pos=[0, 0], size=[COINS_W, TOUCH]),
], anchorMin=[0.5, 0], anchorMax=[0.5, 1], size=[COLUMN, 0])],
    anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], pos=[0, 0], size=[0, 70])

reveals = obj("displayReveals", [rounded("#FFFFFF", 2.0, True), {"type": "Button", "pressedColor": [1, 1, 1, 1]}], [
    obj("EyeIcon", [{"type": "Image", "sprite": "UI/Eye", "preserveAspect": True, "raycastTarget": False}],
        anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[8, 0], size=[36, 36]),
    obj("RemainingRevealsFill", [rounded("#D5E3EC", 4.0, False)], [
        obj("RevealsFill", [{"type": "Image", "sprite": "UI_Fill_Green", "imageType": "Filled", "fillAmount": 1.0,
                             "raycastTarget": False}], stretch=True)],
        anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], pos=[52, 0], size=[-52 - 96, 18]),
    obj("DisplayRevealsText", [dict(text("12 / 12", 20, C_DARK), shrinkToFit=True, wrap=False)], anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5],
        pos=[-10, 0], size=[80, 36]),
    warning_mark("RevealsWarning", [6, 0], [40, 40])],
    **top(76, 300, 42))

picture = [
    obj("PictureFrame", [rounded("#FFFFFF", 2.0, False)], **top(124, COLUMN, COLUMN)),
    obj("ImageToGuess", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}], [
        obj("ImageHiderPanel", [{"type": "ImageHider"}, {"type": "TilePriceShade"},
                                {"type": "GridLayoutGroup", "cellSize": [(COLUMN - 16) / 5, (COLUMN - 16) / 5],
                                 "spacing": [0, 0], "constraint": "FixedColumnCount", "constraintCount": 5,
                                 "childAlignment": "MiddleCenter"}],
            tiles, stretch=True)],
        **top(132, COLUMN - 16, COLUMN - 16)),
]

answer = obj("SelectedText", [
    rounded(C_HEADER, 2.0, True),
    {"type": "DisplaySelectedText", "slotTemplate": "AnswerSlot"},
    {"type": "WrongAnswerShake", "tint": "#FF8A80"},
    {"type": "Button", "onClick": [{"object": "$self", "component": "DisplaySelectedText", "call": "iAmClicked"}],
     "pressedColor": [1, 1, 1, 1]},
    {"type": "DropZone"},
    {"type": "GridLayoutGroup", "cellSize": [40, TOUCH], "spacing": [2, 0], "constraint": "FixedRowCount",
     "constraintCount": 1, "childAlignment": "MiddleCenter"}],
    **top(562, COLUMN, ROW_HEIGHT))

# The screen fitting widens "PlayerInput" and rescales the grid's cells when seven no longer fit it:
# 446 units as authored make that happen where the screen is too narrow for the cells.
player = obj("PlayerInput", None, [
    obj("PanelInputBackgroundPanel", [{"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": False},
                                      {"type": "GridLayoutGroup", "cellSize": [57, 62], "spacing": [5.5, 10],
                                       "constraint": "FixedColumnCount", "constraintCount": 7,
                                       "childAlignment": "MiddleCenter"}],
        letters, stretch=True)],
    **top(632, 446, 150))



# The bottom bar under the letter buttons (below the column's bottom): the menu on the left, the
# store on the right.
def bar_button(name, sprite, key, color, op, side):
    return button(name, color, [manager_call(op)], [
        icon(name + "Icon", sprite, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[10, 2], size=[40, 40]),
        label(name + "Title", key, 22, "#FFFFFF", fit=True, anchorMin=[0, 0], anchorMax=[1, 1], pos=[24, 2],
              size=[-56, 0])],
        anchorMin=[side, 0.5], anchorMax=[side, 0.5], pivot=[side, 0.5], pos=[0, 0], size=[124, TOUCH])

column = {"type": "ColumnLayout", "letterGrid": "PanelInputBackgroundPanel", "headerBand": "Header",
          "header": "HeaderContent",
          "reveals": "displayReveals", "pictureFrame": "PictureFrame", "picture": "ImageToGuess",
          "tileGrid": "ImageHiderPanel", "answerRow": "SelectedText", "letters": "PlayerInput", "bottomBar": "ControlBar"}

menu_button = bar_button("MenuButton", "UI/Menu", "Menu", C_HEADER, "enableMenuPanel", 0)
menu_button["children"].append(daily.menu_marker())

controls = obj("ControlBar", None, [
    menu_button,
    bar_button("StoreButton", "UI/Store", "StoreButton", C_ORANGE, "enableStoreCheatsPanel", 1),
] + pool_tools.bar_buttons(), anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], pos=[0, 18], size=[COLUMN, TOUCH])


def templates():
    return TEMPLATES


def canvas_objects():
    return [header, reveals] + picture + [answer, player, controls]


def game_canvas_components():
    return [column]
