"""The board: the answer slot, letter and tile templates, the header, the reveals counter, the
picture with its tiles, the answer row, the letter buttons and the bottom bar (menu and store)."""
from .common import *  # noqa: F401,F403

TEMPLATES = [
    obj("AnswerSlot", [
        {"type": "Image", "color": [1, 1, 1, 0]},
        {"type": "Button", "onClick": [{"object": "$self", "component": "selectedButtonClicked", "call": "iAmClicked"}],
         "pressedColor": [1, 1, 1, 1]},
        {"type": "selectedButtonClicked", "label": "SlotLabel", "background": "SlotBackground"},
        {"type": "DropZone"},
        {"type": "Animator", "clips": {"LetterEnter": SLOT_ENTER}}],
        [obj("SlotBackground", [rounded("#FFFFFF", 4.0, False)], size=[32, 32]),
         obj("SlotLabel", [text("", 30, C_DARK)], stretch=True)],
        size=[40, 48]),
    obj("LetterButton", [
        {"type": "Image", "sprite": "UI/RoundedButton", "imageType": "Sliced", "border": [22, 22, 22, 22],
         "pixelsPerUnit": 2.0, "color": "#FFFFFF"},
        {"type": "CanvasGroup"},
        {"type": "LetterHandler", "label": "Text", "background": "$self"},
        {"type": "Draggable"},
        {"type": "Animator", "clips": {"LetterEnter": LETTER_ENTER, "LetterLeave": LETTER_LEAVE}}],
        [obj("Text", [{"type": "RichTextLabel", "text": "", "fontSize": 38, "color": C_DARK, "raycastTarget": False}],
             stretch=True, pos=[0, 2])],
        size=[62, 62]),
    obj("Tile", [
        {"type": "Image", "color": C_TILE_A},
        {"type": "Button", "onClick": [{"object": "ImageHiderPanel", "component": "ImageHider", "call": "RemoveObject",
                                        "arg": "$self"}]}],
        [obj("Price", [text("", 26, "#FFFFFF")], stretch=True)],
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


header = obj("Header", [{"type": "Image", "color": C_HEADER}], [obj("HeaderContent", None, [
    obj("CategoryDisplay", [rounded("#175F80", 2.0, False)], [
        obj("CategoryDisplayText", [text("", 17, "#FFFFFF")], stretch=True)],
        pos=[0, 0], size=[200, 44]),
    obj("LevelPanel", [rounded("#175F80", 2.0, False)], [
        obj("displayLevel", [text("Level\n1", 17, "#FFFFFF")], stretch=True)],
        anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[4, 0], size=[92, 56]),
    obj("displayCurrency", [rounded("#FFFFFF", 2.0, True),
                            {"type": "Button", "pressedColor": [1, 1, 1, 1],
                             "onClick": [{"object": "Manager", "component": "Manager", "call": "enableStoreCoinPanel"}]}], [
        obj("CoinIcon", [{"type": "Image", "sprite": "UI/Coin", "preserveAspect": True, "raycastTarget": False}],
            anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[6, 0], size=[36, 36]),
        obj("DisplayCurrencyText", [text("100", 24, C_DARK)], anchorMin=[0, 0], anchorMax=[1, 1], size=[-44, 0],
            pos=[20, 0])],
        anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], pos=[-4, 0], size=[124, 48]),
], anchorMin=[0.053, 0], anchorMax=[0.947, 1], size=[0, 0])],
    anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], pos=[0, 0], size=[0, 70])

reveals = obj("displayReveals", [rounded("#FFFFFF", 2.0, True), {"type": "Button", "pressedColor": [1, 1, 1, 1]}], [
    obj("EyeIcon", [{"type": "Image", "sprite": "UI/Eye", "preserveAspect": True, "raycastTarget": False}],
        anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[8, 0], size=[34, 34]),
    obj("RemainingRevealsFill", [rounded("#D5E3EC", 4.0, False)], [
        obj("RevealsFill", [{"type": "Image", "sprite": "UI_Fill_Green", "imageType": "Filled", "fillAmount": 1.0,
                             "raycastTarget": False}], stretch=True)],
        anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[50, 0], size=[160, 18]),
    obj("DisplayRevealsText", [text("12 / 12", 20, C_DARK)], anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5],
        pos=[-10, 0], size=[80, 36])],
    **top(80, 300, 42))

picture = [
    obj("PictureFrame", [rounded("#FFFFFF", 2.0, False)], **top(128, 416, 416)),
    obj("ImageToGuess", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}], [
        obj("ImageHiderPanel", [{"type": "ImageHider"}, {"type": "TilePriceShade"},
                                {"type": "GridLayoutGroup", "cellSize": [80, 80], "spacing": [0, 0],
                                 "constraint": "FixedColumnCount", "constraintCount": 5,
                                 "childAlignment": "MiddleCenter"}],
            tiles, stretch=True)],
        **top(136, 400, 400)),
]

answer = obj("SelectedText", [
    rounded(C_HEADER, 2.0, True),
    {"type": "DisplaySelectedText", "slotTemplate": "AnswerSlot"},
    {"type": "WrongAnswerShake", "tint": "#F12323"},
    {"type": "Button", "onClick": [{"object": "$self", "component": "DisplaySelectedText", "call": "iAmClicked"}],
     "pressedColor": [1, 1, 1, 1]},
    {"type": "DropZone"},
    {"type": "GridLayoutGroup", "cellSize": [40, 48], "spacing": [2, 0], "constraint": "FixedRowCount",
     "constraintCount": 1, "childAlignment": "MiddleCenter"}],
    anchorMin=[0.053, 1], anchorMax=[0.947, 1], pivot=[0.5, 1], pos=[0, -548], size=[0, 58])

player = obj("PlayerInput", None, [
    obj("PanelInputBackgroundPanel", [{"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": False},
                                      {"type": "GridLayoutGroup", "cellSize": [62, 62], "spacing": [6, 10],
                                       "constraint": "FixedColumnCount", "constraintCount": 7,
                                       "childAlignment": "MiddleCenter"}],
        letters, stretch=True)],
    **top(620, 526, 150))

# The bottom bar under the letter buttons: the menu on the left, the store on the right.
def bar_button(name, sprite, key, color, op, side):
    return button(name, color, [manager_call(op)], [
        icon(name + "Icon", sprite, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[10, 2], size=[40, 40]),
        label(name + "Title", key, 22, "#FFFFFF", anchorMin=[0, 0], anchorMax=[1, 1], pos=[22, 2], size=[-50, 0])],
        anchorMin=[side, 0.5], anchorMax=[side, 0.5], pivot=[side, 0.5], pos=[0, 0], size=[150, 60])


controls = obj("ControlBar", None, [
    bar_button("MenuButton", "UI/Menu", "Menu", C_HEADER, "enableMenuPanel", 0),
    bar_button("StoreButton", "UI/Store", "StoreButton", C_ORANGE, "enableStoreCheatsPanel", 1),
], anchorMin=[0.053, 0], anchorMax=[0.947, 0], pivot=[0.5, 0], pos=[0, 20], size=[0, 64])


def templates():
    return TEMPLATES


def canvas_objects():
    return [header, reveals] + picture + [answer, player, controls]
