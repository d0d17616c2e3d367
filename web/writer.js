// One tab of the site writes the saved game at a time. The first tab holds the browser's lock
// "peekword-writer" for as long as it lives; a later tab waits behind a notice, without starting the
// program, until the player asks for the game there: it then queues for the lock and asks the
// holder to let go, and the holder saves, stops and says so before it does.

var PEEKWORD_LOCK = "peekword-writer";
// holding: this tab may write the data folder; stopped: it gave the game to another tab.
var peekwordWriter = { holding: false, stopped: false, release: null, channel: null, asked: false };

// Calls granted() once this tab is the one that writes (at once where the browser has no locks).
function peekwordBecomeWriter(granted) {
  var locks = navigator.locks;
  if (!locks || typeof locks.request !== "function" || typeof BroadcastChannel !== "function") {
    // Nothing keeps a second tab out here: this one writes.
    peekwordWriter.holding = true;
    granted();
    return;
  }
  var channel = new BroadcastChannel(PEEKWORD_LOCK);
  peekwordWriter.channel = channel;
  var hold = function () {
    peekwordWriter.holding = true;
    peekwordHideNotice("elsewhere");
    channel.onmessage = function (event) {
      if (event.data === "hand-over") peekwordHandOver();
    };
    granted();
    // The lock is held until this promise settles: when the game moves to another tab.
    return new Promise(function (resolve) {
      peekwordWriter.release = resolve;
    });
  };
  var refused = function (err) {
    // The browser refuses its locks (site data blocked, say): it keeps nothing either, so this
    // tab plays.
    console.warn("peekword: no lock on the saved game (" + err + "); this tab writes");
    if (!peekwordWriter.holding) hold();
  };
  // The player asked for the game in this tab: first in the queue for the lock, then the holder
  // is asked to let go.
  var ask = function () {
    if (peekwordWriter.asked) return;
    peekwordWriter.asked = true;
    locks.request(PEEKWORD_LOCK, hold).catch(refused);
    channel.postMessage("hand-over");
  };
  var takeBack = false;
  try {
    takeBack = sessionStorage.getItem("peekword-take-back") === "1";
    sessionStorage.removeItem("peekword-take-back");
  } catch (e) {
    takeBack = false;
  }
  locks.request(PEEKWORD_LOCK, { ifAvailable: true }, function (lock) {
    if (lock) return hold();
    console.log("peekword: the game is open in another tab");
    peekwordNotice("elsewhere", { press: ask });
    if (takeBack) ask();
    return null;
  }).catch(refused);
}

// Another tab asked for the game: this one stops its frames and sound, writes out everything, says
// where the game went, and lets go of the lock.
function peekwordHandOver() {
  if (peekwordWriter.stopped) return;
  peekwordWriter.stopped = true;
  console.log("peekword: the game moves to another tab");
  if (Module["calledRun"] && typeof Module["pauseMainLoop"] === "function") Module["pauseMainLoop"]();
  var audio = Module["SDL2"] && Module["SDL2"].audioContext;
  if (audio && audio.state === "running") audio.suspend();
  peekwordNotice("moved", { press: peekwordTakeBack });
  var letGo = function () {
    peekwordWriter.holding = false;
    if (peekwordWriter.channel) peekwordWriter.channel.onmessage = null;
    if (peekwordWriter.release) peekwordWriter.release();
  };
  // A program that has not started has written nothing.
  if (Module["calledRun"]) {
    peekwordRememberLanguage();
    peekwordPersist(letGo);
  } else {
    letGo();
  }
}

// The player wants the game back in a tab that gave it away: a new start of the page, which asks
// for it at once.
function peekwordTakeBack() {
  try {
    sessionStorage.setItem("peekword-take-back", "1");
  } catch (e) {
    // without page storage the new start shows its button once more
  }
  location.reload();
}

// For tests and the page: whether this tab is the one that writes the saved game.
Module["peekwordWriting"] = function () {
  return peekwordWriter.holding && !peekwordWriter.stopped;
};
