// The page's side of resting frames: while nothing on the game's screen changes the program runs a
// frame only every rest beat (BrowserPage::restFrames); input, a resize, a page coming back into
// view or an arriving picture wakes it for the next display refresh at once.
var peekwordResting = false;

function peekwordRest(resting) {
  peekwordResting = resting;
}

function peekwordWake() {
  if (!peekwordResting || !Module["calledRun"]) return;
  // A tab that gave the game to another tab stays stopped (web/writer.js).
  if (typeof peekwordWriter !== "undefined" && peekwordWriter.stopped) return;
  peekwordResting = false;
  Module["_peekword_wake"]();
  // The frame waiting on the rest beat gives way to one at the next display refresh.
  if (typeof Module["pauseMainLoop"] === "function") {
    Module["pauseMainLoop"]();
    Module["resumeMainLoop"]();
  }
}

["pointerdown", "pointermove", "pointerup", "touchstart", "touchmove", "touchend", "mousedown", "mousemove",
 "mouseup", "wheel", "keydown", "keyup", "resize", "orientationchange", "focus"].forEach(function (type) {
  window.addEventListener(type, peekwordWake, { capture: true, passive: true });
});
document.addEventListener("visibilitychange", peekwordWake);

// For tests: whether the frames rest now.
Module["peekwordResting"] = function () {
  return peekwordResting;
};
