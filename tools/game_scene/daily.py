"""The daily picture: its entry on the menu's main page ("DailyButton"), the marker on the Menu
button while today's picture is unsolved, its controller and its result panel ("DailyResult") with
the grid of opened tiles, the date, the reveals and the streak, "DailyShareButton" and Continue."""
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

# Top down: the date, the day's grid, the figures, the share button and the way on. On a screen wider
# than tall the grid stands on the left and the rest on the right.
WIDE_RESULT = (760, 380)
GRID = 5 * CELL + 16
LEFT_X, RIGHT_X = -180, 170


def _wide_top(o, x, y, w, h):
    return wide(o, anchorMin=(0.5, 1), pivot=(0.5, 1), pos=(x, -y), size=(w, h))


result = overlay("DailyResult", [panel("DailyResultPanel", [
    title("DailyResultTitle", "DailyTitle"),
    _wide_top(obj("DailyResultDate", [dict(text("", 22, C_MUTED), shrinkToFit=True, wrap=False)], **from_top(70, 30)), RIGHT_X, 84, 360, 30),
    _wide_top(obj("DailyGrid", [rounded("#C9D7E2", 2.0, False),
                                {"type": "GridLayoutGroup", "cellSize": [CELL, CELL], "spacing": [4, 4],
                                 "constraint": "FixedColumnCount", "constraintCount": 5,
                                 "childAlignment": "MiddleCenter"}],
                  cells, anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], pos=[0, -108], size=[GRID, GRID]),
              LEFT_X, 80, GRID, GRID),
    _wide_top(obj("DailyResultStats", [dict(text("", 20, C_DARK), shrinkToFit=True)], **from_top(370, 40)),
              RIGHT_X, 124, 360, 40),
    _wide_top(obj("DailyShareConfirm", [text("", 18, C_GREEN)], **from_top(410, 28)), RIGHT_X, 168, 360, 28),
    wide(button("DailyShareButton", C_GREEN, [_call("Share")], [
        label("DailyShareTitle", "DailyShare", 26, "#FFFFFF", fit=True, stretch=True, size=[-20, 0], pos=[0, 2])],
        anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], pos=[0, 96], size=[260, 64]),
         anchorMin=(0.5, 0), pivot=(0.5, 0), pos=(RIGHT_X, 104), size=(260, 64)),
    wide(button("DailyContinue", C_HEADER, [_call("Continue")], [
        label("DailyContinueTitle", "DailyContinue", 22, "#FFFFFF", fit=True, stretch=True, size=[-20, 0], pos=[0, 2])],
        anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], pos=[0, 22], size=[260, TOUCH]),
         anchorMin=(0.5, 0), pivot=(0.5, 0), pos=(RIGHT_X, 30), size=(260, TOUCH)),
], 620, wide_size=WIDE_RESULT)], sorting=22)


def root_objects():
    return [obj(CONTROLLER, [{"type": CONTROLLER, "resultPanel": "DailyResult", "grid": "DailyGrid",
                              "dateText": "DailyResultDate", "statsText": "DailyResultStats",
                              "confirmText": "DailyShareConfirm", "marker": "DailyMarker",
                              "coveredColor": C_TILE_A, "openedColor": "#FFFFFF"}])]


def canvas_objects():
    return [result]
