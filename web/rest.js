// The page's side of resting frames: while nothing on the game's screen changes the program runs a
// frame only every rest beat (BrowserPage::restFrames); input, a resize, a page coming back into
// view or an arriving picture wakes it for the next display refresh at once. While the frames rest
// and no sound plays, the sound output sleeps too (its mixing runs on the page's main thread); it
// wakes with the frames, before the frame that may play the next sound.
var peekwordResting = false;
var peekwordSoundAsleep = false;

function peekwordRest(resting, soundPlaying) {
  peekwordResting = resting;
  var audio = Module["SDL2"] && Module["SDL2"].audioContext;
  if (!audio) return;
  if (resting && !soundPlaying && audio.state === "running") {
    peekwordSoundAsleep = true;
    audio.suspend();
  } else if (peekwordSoundAsleep && (!resting || soundPlaying)) {
    peekwordSoundAsleep = false;
    audio.resume();
  }
}

function peekwordWake() {
  if (!peekwordResting || !Module["calledRun"]) return;
  // A tab that gave the game to another tab stays stopped (web/writer.js).
  if (typeof peekwordWriter !== "undefined" && peekwordWriter.stopped) return;
  peekwordResting = false;
  var audio = Module["SDL2"] && Module["SDL2"].audioContext;
  if (peekwordSoundAsleep && audio) {
    peekwordSoundAsleep = false;
    audio.resume();
  }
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
