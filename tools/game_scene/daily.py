"""The daily picture: its entry on the menu's main page ("DailyButton", which leads back to the level
while the daily is on the board), the marker on the Menu button while today's picture is unsolved,
its controller and its result panel ("DailyResult") with the solved picture and its answer, the grid
of opened tiles, the date, the reveals and the streak, "DailyShareButton" and Continue."""
from .common import *  # noqa: F401,F403

CONTROLLER = "DailyPlay"
CELL = 46


def _call(op):
    return call(CONTROLLER, CONTROLLER, op)


def menu_entry():
    return list_entry("DailyButton", "DailyButton", [_call("Play")], sprite="UI/Star", color=C_GREEN)


def menu_marker():
    """A small orange dot on the Menu button's corner."""
    return obj("DailyMarker", [{"type": "Image", "sprite": "UI/Circle", "color": "#FF6A3D", "raycastTarget": False}],
               anchorMin=[1, 1], anchorMax=[1, 1], pos=[-8, -8], size=[18, 18])


cells = [obj(f"DailyCell ({i})", [{"type": "Image", "sprite": "UI/RoundedPanel", "imageType": "Sliced",
                                  "border": [24, 24, 24, 24], "pixelsPerUnit": 6.0, "color": C_TILE_A,
                                  "raycastTarget": False}]) for i in range(1, 26)]

# Top down: the solved picture with its answer and the date beside it, the day's grid, the figures,
# the share button and the way on. On a screen wider than tall the picture and its answer stand on
# the left, the grid in the middle and the rest on the right.
WIDE_RESULT = (860, 400)
GRID = 5 * CELL + 16
PICTURE = 140
WIDE_PICTURE = 180
PICTURE_X, LEFT_X, RIGHT_X = -290, -40, 250
# Right of the picture in portrait: the answer and the date, from the picture's right edge.
BESIDE = 16 + PICTURE + 12
GRID_Y = 74 + PICTURE + 12
STATS_Y = GRID_Y + GRID + 8
CONFIRM_Y = STATS_Y + 38
RESULT_H = CONFIRM_Y + 30 + 6 + 64 + 96


def _wide_top(o, x, y, w, h):
    return wide(o, anchorMin=(0.5, 1), pivot=(0.5, 1), pos=(x, -y), size=(w, h))


def _beside(y, h):
    """A row right of the picture, y units below the panel's top."""
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "pos": [BESIDE, -y], "size": [-BESIDE - 16, h]}


result = overlay("DailyResult", [panel("DailyResultPanel", [
    title("DailyResultTitle", "DailyTitle"),
    _wide_top(obj("DailyResultPictureFrame", [rounded(C_BG, 2.0, False)], [
        obj("DailyResultPicture", [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
            stretch=True, size=[-12, -12])],
        anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], pos=[16, -74], size=[PICTURE, PICTURE]),
              PICTURE_X, 74, WIDE_PICTURE, WIDE_PICTURE),
    _wide_top(obj("DailyResultAnswer", [dict(text("", 28, C_HEADER), shrinkToFit=True, wrap=False)], **_beside(96, 44)),
              PICTURE_X, 74 + WIDE_PICTURE + 8, WIDE_PICTURE + 20, 40),
    _wide_top(obj("DailyResultDate", [dict(text("", 22, C_MUTED), shrinkToFit=True, wrap=False)], **_beside(146, 30)),
              RIGHT_X, 84, 300, 30),
    _wide_top(obj("DailyGrid", [rounded("#C9D7E2", 2.0, False),
                                {"type": "GridLayoutGroup", "cellSize": [CELL, CELL], "spacing": [4, 4],
                                 "constraint": "FixedColumnCount", "constraintCount": 5,
                                 "childAlignment": "MiddleCenter"}],
                  cells, anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], pos=[0, -GRID_Y], size=[GRID, GRID]),
              LEFT_X, 80, GRID, GRID),
    _wide_top(obj("DailyResultStats", [dict(text("", 20, C_DARK), shrinkToFit=True, wrap=False)],
                  **from_top(STATS_Y, 36)),
              RIGHT_X, 124, 300, 40),
    _wide_top(obj("DailyShareConfirm", [dict(text("", 18, C_GREEN), shrinkToFit=True, wrap=False)],
                  **from_top(CONFIRM_Y, 30)), RIGHT_X, 168, 300, 30),
    wide(button("DailyShareButton", C_GREEN, [_call("Share")], [
        label("DailyShareTitle", "DailyShare", 26, "#FFFFFF", fit=True, stretch=True, size=[-20, 0], pos=[0, 2])],
        anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], pos=[0, 96], size=[260, 64]),
         anchorMin=(0.5, 0), pivot=(0.5, 0), pos=(RIGHT_X, 104), size=(260, 64)),
    wide(button("DailyContinue", C_HEADER, [_call("Continue")], [
        label("DailyContinueTitle", "DailyContinue", 22, "#FFFFFF", fit=True, stretch=True, size=[-20, 0], pos=[0, 2])],
        anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], pos=[0, 22], size=[260, TOUCH]),
         anchorMin=(0.5, 0), pivot=(0.5, 0), pos=(RIGHT_X, 30), size=(260, TOUCH)),
], RESULT_H, wide_size=WIDE_RESULT)], sorting=22)


def root_objects():
    return [obj(CONTROLLER, [{"type": CONTROLLER, "resultPanel": "DailyResult", "grid": "DailyGrid",
                              "dateText": "DailyResultDate", "statsText": "DailyResultStats",
                              "confirmText": "DailyShareConfirm", "marker": "DailyMarker",
                              "picture": "DailyResultPicture", "answerText": "DailyResultAnswer",
                              "continueButton": "DailyContinue", "menuEntryTitle": "DailyButtonTitle",
                              "coveredColor": C_TILE_A, "openedColor": "#FFFFFF"}])]


def canvas_objects():
    return [result]
