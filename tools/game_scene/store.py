"""The store: a hints page and a coins page under two tabs, in a scroll view.

The hints tab is the object "SelectCredits" and the coins tab "SelectHint": the controller colours the
tabs by those names (the tab of the page shown bright), so the names stay as they are however they read.
The store opens on the hints page, so its tab starts bright."""
from .common import *  # noqa: F401,F403

# Each hint card: the card object, its buy button, its icon, the localization key stem and the hint's
# name as the HintCard component knows it (for the price and the at-a-glance state).
HINTS = [
    ("CardRemoveLetter", "HintRemoveLetter", "UI/HintRemove", "HintRemoveLetter", "RemoveLetter", "CheatRemoveLetter"),
    ("CardLockLetter", "HintLockLetter", "UI/HintLock", "HintLockLetter", "LockLetter", "CheatLockLetter"),
    ("CardSkipLevel", "HintSkipLevel", "UI/HintSkip", "HintSkipLevel", "SkipLevel", "cheatSkipLevel"),
    ("CardMoreReveals", "HintMoreReveals", "UI/HintReveals", "HintMoreReveals", "MoreReveals", "CheatMoreReveals"),
]
CARD_STEP = CARD_HEIGHT + 8


def wide_card(o, column, row):
    """The card in a grid of two columns on a wide screen."""
    return wide(o, anchorMin=(0.5 * column, 1), anchorMax=(0.5 * column + 0.5, 1), pivot=(0.5, 1),
                pos=(4 - 8 * column, -row * CARD_STEP), size=(-8, o.get("size", [0, CARD_HEIGHT])[1]))


def price_strike(button_name):
    """A line through the price, shown while the coins are short of it (with the greyed button)."""
    return obj(button_name + "Strike", [{"type": "Image", "color": "#FFFFFF", "raycastTarget": False}],
               active=False, pos=[20, 2], size=[60, 4])


def hint_card(i, card_name, button_name, sprite, key, hint, op):
    buy = action_button(button_name, C_GREEN, [manager_call(op)], coin_price(button_name) + [price_strike(button_name)])
    return wide_card(card(card_name, sprite, key + "Name", key + "Text", i * CARD_STEP, action=buy,
                          comps=[{"type": "CanvasGroup"},
                                 {"type": "HintCard", "hint": hint, "priceLabel": button_name + "Price",
                                  "shortColor": "#FFFFFF", "buttonShortColor": C_SHORT,
                                  "shortMark": button_name + "Strike"}]),
                     i % 2, i // 2)


hints_page = obj("ContentHints", None, [hint_card(i, *h) for i, h in enumerate(HINTS)], stretch=True)

# The rewarded video's button stays not interactable until a video is loaded (the controller keeps it so).
video = action_button("DisplayAdButton", C_ORANGE, [manager_call("ShowRewardedVideo")], [
    icon("DisplayAdButtonIcon", "UI/Video", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], pos=[8, 2],
         size=[34, 34]),
    label("DisplayAdButtonTitle", "CoinsVideoButton", 20, "#FFFFFF", fit=True, anchorMin=[0, 0], anchorMax=[1, 1],
          pos=[20, 2], size=[-48, 0])], interactable=False)
# Above the video card, room for the out-of-coins tutorial's arrow that points down at its button (on a
# wide screen the arrow comes from the left, beside the card's title).
ARROW_ROOM = 56
coins_page = obj("ContentCoins", None, [
    wide_card(card("ShopPanelCardVideo", "UI/Video", "CoinsVideoName", "CoinsVideoText", ARROW_ROOM, action=video), 0, 0),
    wide_card(card("ShopPanelCardEarn", "UI/Coins", "CoinsEarnName", "CoinsEarnText", ARROW_ROOM + CARD_STEP,
                   height=196), 1, 0),
], active=False, stretch=True)


def tab(name, key, color, op, side):
    """A store tab; the controller shows its check mark "<name>Chosen" while its page is shown (the hints
    page's at first)."""
    mark = icon(name + "Chosen", "UI/Check", active=side < 0, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                pos=[8, 1], size=[30, 30])
    return obj(name, [rounded(color, 2.0, True), {"type": "Button", "onClick": [manager_call(op)]}],
               [mark, label(name + "Title", key, 22, "#FFFFFF", fit=True, stretch=True, pos=[16, 1], size=[-48, 0])],
               anchorMin=[0.5 * (side > 0), 1], anchorMax=[0.5 + 0.5 * (side > 0), 1], pivot=[0.5, 1],
               pos=[-6 * side, -74], size=[-24, TOUCH])


store = overlay("StoreObject", [panel("StorePanel", [
    title("StoreTitle", "Store"),
    close_button("StoreClose", [manager_call("disableStorePanel")]),
    tab("SelectCredits", "StoreHints", "#1B6F99", "enableStoreCheatsPanel", -1),
    tab("SelectHint", "Coins", "#447287", "enableStoreCoinPanel", 1),
    # From under the tabs to the panel's bottom edge.
    obj("ShopContentScroller", [{"type": "ScrollRect", "content": "ContentHints"}], [hints_page, coins_page],
        anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, -(146 - 12) / 2], size=[-24, -(146 + 12)]),
], 4 * CARD_STEP + 146 + 4, wide_size=(1000, 2 * CARD_STEP + 146 + 4))], on_dim_click=[manager_call("disableStorePanel")])


def canvas_objects():
    return [store]
