// The page's side of the screen reader, run inside the program's module before it starts: a layer
// of real buttons over the canvas, one for every control a tap reaches now, in the order Tab runs
// through them, each labelled in the game's language (the program sends them whenever they
// change: BrowserPage::showControls); a polite live region for what the game announces; and the
// history's Back, which closes the top overlay instead of leaving the game while one is open.
// The layer shows nothing and takes no taps: a tap goes to the canvas under it, while a screen
// reader finds, reads and presses its buttons (a press presses the control in the game).

var peekwordAccess = { layer: null, live: null, buttons: {}, shown: null, flip: false, lines: null,
                       overlay: "", pushed: false, goingBack: false };

// The layer and the live region, made once the page's body is there.
function peekwordAccessSetUp() {
  if (peekwordAccess.layer) return;
  var style = document.createElement("style");
  style.textContent =
    "#peekword-access { position: fixed; inset: 0; z-index: 1; pointer-events: none; overflow: hidden; }" +
    "#peekword-access button { position: absolute; box-sizing: border-box; margin: 0; padding: 0; border: 0;" +
    " background: transparent; color: transparent; font-size: 1px; opacity: 0; pointer-events: none; }" +
    "#peekword-live { position: fixed; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden;" +
    " clip-path: inset(50%); white-space: nowrap; }";
  document.head.appendChild(style);
  var layer = document.createElement("div");
  layer.id = "peekword-access";
  var live = document.createElement("div");
  live.id = "peekword-live";
  live.setAttribute("aria-live", "polite");
  live.setAttribute("aria-atomic", "true");
  // Enter and Space on a button of the layer press that button, once: the program's own key
  // handling (SDL listens on the window, and takes the keys' defaults) sees none of them.
  ["keydown", "keypress", "keyup"].forEach(function (type) {
    layer.addEventListener(type, function (event) {
      if (event.key !== "Enter" && event.key !== " ") return;
      event.stopPropagation();
      event.preventDefault();
      if (type === "keydown" && !event.repeat && event.target.dataset && event.target.dataset.key) event.target.click();
    });
  });
  document.body.appendChild(layer);
  document.body.appendChild(live);
  peekwordAccess.layer = layer;
  peekwordAccess.live = live;
  // An entry of ours left on top of the history by a reload: dropped as soon as no overlay is open.
  if (history.state && history.state.peekwordOverlay) peekwordAccess.pushed = true;
  window.addEventListener("popstate", peekwordAccessPopped);
  window.addEventListener("resize", function () { peekwordAccessPlace(); });
}

function peekwordAccessButton(key) {
  var b = document.createElement("button");
  b.type = "button";
  b.dataset.key = key;
  b.addEventListener("click", function (event) {
    event.preventDefault();
    Module["ccall"]("peekword_press", null, ["string"], [key]);
  });
  return b;
}

// Puts the buttons over their controls: program pixels to the canvas's CSS pixels.
function peekwordAccessPlace() {
  var shown = peekwordAccess.shown;
  if (!shown || !Module.canvas) return;
  var r = Module.canvas.getBoundingClientRect();
  var kx = shown.width > 0 ? r.width / shown.width : 0;
  var ky = shown.height > 0 ? r.height / shown.height : 0;
  shown.controls.forEach(function (c) {
    var b = peekwordAccess.buttons[c.key];
    b.style.left = (r.left + c.x * kx) + "px";
    b.style.top = (r.top + c.y * ky) + "px";
    b.style.width = Math.max(1, c.w * kx) + "px";
    b.style.height = Math.max(1, c.h * ky) + "px";
  });
}

// The program's controls (JSON: lang, overlay, width, height, controls [{key, label, x, y, w, h,
// pressed?}]), sent whenever any of them changed. Buttons are kept by key, so that the one a screen
// reader is on stays that element (and keeps its focus) while the rest change.
function peekwordAccessControls(json) {
  peekwordAccessSetUp();
  var shown = JSON.parse(json);
  peekwordAccess.shown = shown;
  if (shown.lang && document.documentElement.lang !== shown.lang) document.documentElement.lang = shown.lang;
  var layer = peekwordAccess.layer;
  var wanted = {};
  var focused = document.activeElement;
  var focusedAt = focused && focused.parentNode === layer ? Array.prototype.indexOf.call(layer.children, focused) : -1;
  var overlayBefore = peekwordAccess.overlay;
  shown.controls.forEach(function (c, i) {
    wanted[c.key] = true;
    var b = peekwordAccess.buttons[c.key];
    if (!b) b = peekwordAccess.buttons[c.key] = peekwordAccessButton(c.key);
    if (b.getAttribute("aria-label") !== c.label) b.setAttribute("aria-label", c.label);
    if (c.pressed === undefined) b.removeAttribute("aria-pressed");
    else b.setAttribute("aria-pressed", c.pressed ? "true" : "false");
    // The layer's order is the Tab order.
    if (layer.children[i] !== b) {
      layer.insertBefore(b, layer.children[i] || null);
      if (b === focused) b.focus();
    }
  });
  Object.keys(peekwordAccess.buttons).forEach(function (key) {
    if (wanted[key]) return;
    peekwordAccess.buttons[key].remove();
    delete peekwordAccess.buttons[key];
  });
  peekwordAccessPlace();
  peekwordAccess.overlay = shown.overlay || "";
  // The screen reader's button went (pressed letters leave, a panel covers the board): the focus
  // goes to the first button of a panel that opened or closed, else to the one now in its place.
  if (focusedAt >= 0 && !focused.parentNode && layer.children.length > 0) {
    var at = peekwordAccess.overlay !== overlayBefore ? 0 : Math.min(focusedAt, layer.children.length - 1);
    layer.children[at].focus();
  }
  peekwordAccessHistory();
}

// A line for the live region. The lines of one frame are told together, in their order; the same
// text twice in a row is told twice.
function peekwordAccessAnnounce(text) {
  peekwordAccessSetUp();
  var a = peekwordAccess;
  if (!a.lines) {
    a.lines = [];
    setTimeout(function () {
      var lines = a.lines;
      a.lines = null;
      a.flip = !a.flip;
      // Lines read as sentences: a full stop after one without a mark of its own.
      var text = lines.reduce(function (all, line) {
        return all === "" ? line : all + (/[.!?:]$/.test(all) ? " " : ". ") + line;
      }, "");
      a.live.textContent = text + (a.flip ? "" : "\u00a0");
    }, 0);
  }
  a.lines.push(text);
}

// --- Back ------------------------------------------------------------------------------------------
// While an overlay is open the history holds one entry of ours on top; Back takes it off, and the
// program closes the top overlay (as its close control would). While one is still open after that
// (the menu under the gallery, a question that must be answered) the entry goes back on; once none
// is open, the entry comes off, so that the next Back leaves the page as it always did.
function peekwordAccessHistory() {
  if (peekwordAccess.goingBack) return;
  if (peekwordAccess.overlay && !peekwordAccess.pushed) {
    history.pushState({ peekwordOverlay: true }, "");
    peekwordAccess.pushed = true;
  } else if (!peekwordAccess.overlay && peekwordAccess.pushed) {
    peekwordAccess.goingBack = true;
    history.back();
  }
}

function peekwordAccessPopped() {
  peekwordAccess.pushed = false;
  if (peekwordAccess.goingBack) {
    peekwordAccess.goingBack = false;
  } else if (peekwordAccess.overlay) {
    Module["ccall"]("peekword_back", null, [], []);
  }
  peekwordAccessHistory();
}

// For tests: the overlay the program reports open ("" when none).
Module["peekwordOverlay"] = function () {
  return peekwordAccess.overlay;
};
