"""The gallery of solved pictures: its entry on the menu's main page ("MenuGalleryButton"), the page
"MenuGallery" (a button per category with its solved count, the chosen one in green; the solved
pictures of the chosen one as thumbnails with their answers, a page at a time, with a button to the
page before and one to the page after under them, each dimmed where there is none; a word where the
category has none yet) and the large picture "GalleryPicture"."""
from .common import *  # noqa: F401,F403

CONTROLLER = "GalleryView"
CATEGORIES = 8
THUMBS = 8
THUMB = 72


def _call(op, arg=None):
    return call(CONTROLLER, CONTROLLER, op, arg)


def menu_entry():
    return list_entry("MenuGalleryButton", "Gallery", [_call("Open")], sprite="UI/Coins", color=C_ORANGE)


# The category buttons in four rows of two, each a finger high and more, so that a long name wraps on
# two lines over its count instead of shrinking. On a screen wider than tall the categories stand on
# the left, the page's count, the thumbnails and the page buttons under them on the right. The way
# back to the menu is a round button in the top left corner, across from Close.
CATEGORY_W, CATEGORY_H, CATEGORY_COLUMNS, CATEGORY_ROWS, SPACING = 168, 62, 2, 4, 6
CATEGORIES_H = CATEGORY_ROWS * CATEGORY_H + (CATEGORY_ROWS - 1) * SPACING
THUMB_W = 104
THUMBS_H = 2 * (THUMB + 32)
LEFT_X, RIGHT_X = -200, 210
PAGE_TEXT_Y = 70 + CATEGORIES_H + 4
THUMBS_Y = PAGE_TEXT_Y + 32
WIDE_THUMBS_Y = 100
PAGE_BUTTON_W = 150
# On a wide screen the page buttons stand under the thumbnails: the panel's height there.
WIDE_HEIGHT = WIDE_THUMBS_Y + THUMBS_H + 6 + TOUCH + 14


def _wide_top(o, x, y, w, h):
    return wide(o, anchorMin=(0.5, 1), pivot=(0.5, 1), pos=(x, -y), size=(w, h))


categories = _wide_top(obj("GalleryCategories", [{"type": "GridLayoutGroup", "cellSize": [CATEGORY_W, CATEGORY_H],
                                                  "spacing": [SPACING, SPACING], "constraint": "FixedColumnCount",
                                                  "constraintCount": CATEGORY_COLUMNS, "childAlignment": "UpperCenter"}],
                           [button(f"GalleryCategory ({i})", C_HEADER, [_call("ShowCategory", i)], [
                               obj(f"GalleryCategoryLabel ({i})", [paragraph("", 17, "#FFFFFF")],
                                   stretch=True, size=[-10, -4])]) for i in range(1, CATEGORIES + 1)],
                           **from_top(70, CATEGORIES_H)),
                       LEFT_X, 70, CATEGORY_COLUMNS * (CATEGORY_W + SPACING), CATEGORIES_H)

thumbs = obj("GalleryThumbs", [{"type": "GridLayoutGroup", "cellSize": [THUMB_W, THUMB + 26], "spacing": [6, 6],
                                "constraint": "FixedColumnCount", "constraintCount": 4,
                                "childAlignment": "UpperCenter"}],
             [obj(f"GalleryThumb ({i})", [{"type": "Image", "color": [1, 1, 1, 0]},
                                         {"type": "Button", "onClick": [_call("OpenPicture", "$self")]}], [
                 obj(f"GalleryThumbImage ({i})", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
                     anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], pos=[0, 0], size=[0, THUMB]),
                 obj(f"GalleryThumbAnswer ({i})", [dict(text("", 17, C_DARK), shrinkToFit=True, wrap=False)],
                     anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], pos=[0, 0], size=[0, 24])])
              for i in range(1, THUMBS + 1)],
             **from_top(THUMBS_Y, THUMBS_H))
thumbs = _wide_top(thumbs, RIGHT_X, WIDE_THUMBS_Y, 380, THUMBS_H)


def _page_button(name, key, op, side):
    """A page button at the bottom of the page: on the left (side 0) or the right (side 1); on a wide
    screen under the thumbnails, left or right of their middle."""
    return wide(button(name, C_HEADER, [_call(op)], [
        label(name + "Title", key, 18, "#FFFFFF", fit=True, stretch=True, size=[-12, 0])],
        anchorMin=[side, 0], anchorMax=[side, 0], pivot=[side, 0], pos=[16 - 32 * side, 14],
        size=[PAGE_BUTTON_W, TOUCH]),
                anchorMin=(0.5, 0), pivot=(1 - side, 0), pos=(RIGHT_X + (12 * side - 6), 14),
                size=(PAGE_BUTTON_W, TOUCH))

page = obj("MenuGallery", None, [
    title("GalleryTitle", "Gallery"),
    categories,
    _wide_top(obj("GalleryPageText", [dict(text("", 17, C_MUTED), shrinkToFit=True)], **from_top(PAGE_TEXT_Y, 30)),
              RIGHT_X, 64, 380, 30),
    thumbs,
    _wide_top(obj("GalleryEmpty", [paragraph("", 18, C_MUTED), {"type": "LocalizedText", "key": "GalleryEmpty"}],
                  active=False, **from_top(THUMBS_Y, THUMBS_H - 40, margin=24)),
              RIGHT_X, WIDE_THUMBS_Y, 360, THUMBS_H - 40),
    _page_button("GalleryPreviousPage", "GalleryPrevious", "PreviousPage", 0),
    _page_button("GalleryNextPage", "GalleryMore", "NextPage", 1),
    round_button("GalleryBack", "UI/Back", C_MUTED, [_call("Back")], anchorMin=[0, 1], anchorMax=[0, 1],
                 pivot=[0, 1], pos=[10, -10]),
    # The large picture, over the page; a tap anywhere on it closes it.
    obj("GalleryPicture", [rounded("#FFFFFF", 2.0, True), {"type": "Button", "onClick": [_call("ClosePicture")],
                                                          "pressedColor": [1, 1, 1, 1]}], [
        obj("GalleryPictureImage", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
            anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, 30], size=[-24, -84]),
        obj("GalleryPictureAnswer", [dict(text("", 28, C_HEADER), shrinkToFit=True)],
            anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], pos=[0, 10], size=[-24, 44])],
        active=False, stretch=True),
], active=False, stretch=True)


def root_objects():
    return [obj(CONTROLLER, [{"type": CONTROLLER, "menuCanvas": "ContentMenu", "mainPage": "MenuObject",
                              "page": "MenuGallery", "categories": "GalleryCategories", "thumbs": "GalleryThumbs",
                              "pageText": "GalleryPageText", "picturePanel": "GalleryPicture",
                              "pictureImage": "GalleryPictureImage", "pictureAnswer": "GalleryPictureAnswer",
                              "previousButton": "GalleryPreviousPage", "nextButton": "GalleryNextPage",
                              "emptyText": "GalleryEmpty", "categoryColor": C_HEADER, "chosenColor": C_GREEN}])]
