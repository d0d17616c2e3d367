// The page's own notices over the game, in its look and in the language it plays in: another tab
// has the game, the game moved to another tab, the browser keeps no progress, a category's pictures
// are not here yet, the program stopped. Their texts are keys of the game's localization files,
// read from the program's data once it has arrived.

var PEEKWORD_NOTICES = {
  // Blocking: the whole page under a dimmed layer, one card with a button.
  elsewhere: { title: "PageElsewhereTitle", text: "PageElsewhereText", button: "PagePlayHere", blocking: true },
  moved: { title: "PageMovedTitle", text: "PageMovedText", button: "PagePlayHere", blocking: true },
  stopped: { title: "PageStoppedTitle", text: "PageStoppedText", button: "PageReload", blocking: true },
  // A share the browser neither shared nor copied: the text to select and copy by hand.
  share: { title: "PageShareTitle", text: "PageShareText", button: "PageOK", blocking: true },
  // Banners over the header: the game stays playable under them.
  storage: { title: "PageStorageTitle", text: "PageStorageText", button: "PageOK" },
  pictures: { title: "PagePicturesTitle", text: "PagePicturesText" },
  // Every picture being kept for offline play (the menu asked for it), and when they all are.
  keeping: { title: "PageKeepingTitle", text: "PageKeepingText" },
  kept: { title: "PageKeptTitle", text: "PageKeptText", button: "PageOK" },
};
var peekwordNotices = { wanted: {}, texts: {} };
var peekwordLocalizations = "/resources/Localizations/";

// Runs then() once ready() holds, looking again every 100 ms.
function peekwordWhen(ready, then) {
  if (ready()) then();
  else setTimeout(function () { peekwordWhen(ready, then); }, 100);
}

function peekwordHasFile(path) {
  try {
    return FS.analyzePath(path).exists;
  } catch (e) {
    return false;
  }
}

// The language of the page's notices: the game's own while it runs; else the one it last played in
// (remembered by the tab that writes the saved game); else as a first start chooses it from the
// browser's languages, English or Norwegian, Norwegian when the browser names neither first.
function peekwordLanguage() {
  var name = "";
  try {
    if (Module["calledRun"]) name = Module["ccall"]("peekword_language", "string", [], []);
  } catch (e) {
    name = "";
  }
  if (!name) {
    try {
      name = localStorage.getItem("peekword-language") || "";
    } catch (e) {
      name = "";
    }
  }
  if (name && /^[A-Za-z]+$/.test(name) && peekwordHasFile(peekwordLocalizations + name + ".json")) return name;
  var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  for (var i = 0; i < list.length; i++) {
    var code = String(list[i]).toLowerCase().split(/[-_]/)[0];
    if (code === "en") return "English";
    if (code === "nb" || code === "nn" || code === "no") return "Norwegian";
  }
  return "Norwegian";
}

// Keeps the game's language for a later tab's notices (only the tab that writes does this).
function peekwordRememberLanguage() {
  try {
    var name = Module["calledRun"] ? Module["ccall"]("peekword_language", "string", [], []) : "";
    if (name) localStorage.setItem("peekword-language", name);
  } catch (e) {
    // no page storage: later notices take the browser's languages
  }
}

function peekwordTexts(language) {
  if (!peekwordNotices.texts[language]) {
    try {
      peekwordNotices.texts[language] = JSON.parse(new TextDecoder().decode(FS.readFile(peekwordLocalizations + language + ".json")));
    } catch (e) {
      peekwordNotices.texts[language] = {};
    }
  }
  return peekwordNotices.texts[language];
}

function peekwordBanners() {
  var box = document.getElementById("peekword-banners");
  if (!box) {
    box = document.createElement("div");
    box.id = "peekword-banners";
    box.className = "pw-banners";
    document.body.appendChild(box);
  }
  return box;
}

// Shows notice kind (see PEEKWORD_NOTICES) once its texts can be read, a banner only once the
// program runs, so that it speaks the game's language. options: values for the {name} places in
// its texts, press: what its button does (without one the button closes the notice), and
// selectable: a text shown under the notice's own, selected, for the player to copy.
function peekwordNotice(kind, options) {
  var notice = PEEKWORD_NOTICES[kind];
  options = options || {};
  peekwordHideNotice(kind);
  peekwordNotices.wanted[kind] = options;
  var superseded = function () { return peekwordNotices.wanted[kind] !== options; };
  peekwordWhen(function () {
    return superseded() || ((notice.blocking || Module["calledRun"]) && peekwordHasFile(peekwordLocalizations + "English.json"));
  }, function () {
    if (!superseded()) peekwordDrawNotice(kind, notice, options);
  });
}

function peekwordDrawNotice(kind, notice, options) {
  var language = peekwordLanguage();
  var texts = peekwordTexts(language);
  var fill = function (key) {
    return (texts[key] || "").replace(/\{(\w+)\}/g, function (all, name) {
      return options[name] !== undefined ? options[name] : all;
    });
  };
  document.documentElement.lang = language === "Norwegian" ? "nb" : "en";
  var box = document.createElement("div");
  box.id = "peekword-" + kind;
  box.className = notice.blocking ? "pw-layer" : "pw-banner";
  box.setAttribute("role", notice.blocking ? "alertdialog" : "status");
  var card = document.createElement("div");
  card.className = "pw-card";
  if (notice.blocking) {
    var icon = document.createElement("img");
    icon.src = "icons/icon-192.png";
    icon.alt = "";
    card.appendChild(icon);
  }
  var words = document.createElement("div");
  var title = document.createElement("h2");
  title.textContent = fill(notice.title);
  var text = document.createElement("p");
  text.textContent = fill(notice.text);
  words.appendChild(title);
  words.appendChild(text);
  card.appendChild(words);
  var selectable = null;
  if (options.selectable) {
    selectable = document.createElement("textarea");
    selectable.className = "pw-selectable";
    selectable.readOnly = true;
    selectable.rows = options.selectable.split("\n").length;
    selectable.value = options.selectable;
    card.appendChild(selectable);
  }
  if (notice.button) {
    var button = document.createElement("button");
    button.type = "button";
    button.textContent = fill(notice.button);
    button.addEventListener("click", function () {
      if (options.press) {
        button.disabled = true;
        options.press();
      } else {
        peekwordHideNotice(kind);
      }
    });
    card.appendChild(button);
  }
  box.appendChild(card);
  if (notice.blocking) {
    // Over everything, the loading line too.
    document.body.appendChild(box);
    var status = document.getElementById("status");
    if (status) status.style.display = "none";
  } else {
    peekwordBanners().appendChild(box);
  }
  if (selectable) {
    selectable.focus();
    selectable.select();
  }
}

// Takes notice kind away, also one still waiting for its texts.
function peekwordHideNotice(kind) {
  delete peekwordNotices.wanted[kind];
  var box = document.getElementById("peekword-" + kind);
  if (box) box.parentNode.removeChild(box);
}

// For tests and the page: whether notice kind is on the screen.
Module["peekwordNoticeShown"] = function (kind) {
  return !!document.getElementById("peekword-" + kind);
};

// A stopped program says so in a card with a way to start again, not in the console only; before
// the texts have arrived, the loading line says it.
Module["onAbort"] = function (what) {
  console.error("peekword: the program stopped: " + what);
  if (peekwordHasFile(peekwordLocalizations + "English.json")) {
    peekwordNotice("stopped", { press: function () { location.reload(); } });
  } else {
    var status = document.getElementById("status");
    var line = document.getElementById("status-line");
    if (status && line) {
      status.style.display = "";
      line.textContent = typeof loadingWords !== "undefined" ? loadingWords.failed : "PeekWord: " + what;
    }
  }
};
