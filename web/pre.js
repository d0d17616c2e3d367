// The page's side of the game, run inside the program's module before it starts: the data folder
// kept in the browser's storage, the level pictures fetched by category after the start, and the
// offline copy of the page.

// --- The data folder -------------------------------------------------------------------------------
// Mounted on the browser's IndexedDB and read from it before the program starts, once this tab is
// the one that writes (web/writer.js); written out when the program reports a change (after every
// save) and when the page is hidden or left. One copy runs at a time; a request during a copy starts
// one more copy after it, so the last change is written. Where the browser keeps nothing (no
// IndexedDB, refused, full) the game plays on from memory and a notice says so.
var peekwordDataDir = "/data";
var peekwordCopy = { running: false, again: false, done: 0, waiting: [], end: null };
var peekwordStorage = { kept: true, told: false };

function peekwordStorageTrouble(why) {
  console.warn("peekword: " + why);
  if (!peekwordStorage.told) {
    peekwordStorage.told = true;
    peekwordNotice("storage");
  }
}

// Copies the data folder out; then(), when given, runs once every change made so far is written
// (or at once where nothing is written).
function peekwordPersist(then) {
  if (typeof then === "function") peekwordCopy.waiting.push(then);
  if (!peekwordStorage.kept || !peekwordWriter.holding) {
    var now = peekwordCopy.waiting.splice(0);
    now.forEach(function (f) { f(); });
    return;
  }
  if (peekwordCopy.running) {
    peekwordCopy.again = true;
    return;
  }
  peekwordCopy.running = true;
  var covered = peekwordCopy.waiting.splice(0);
  var ended = false;
  var end = function (err) {
    if (ended) return;
    ended = true;
    peekwordCopy.end = null;
    peekwordCopy.running = false;
    peekwordCopy.done++;
    if (err) peekwordStorageTrouble("could not write the saved game to the browser's storage: " + err);
    else peekwordRememberLanguage();
    if (peekwordCopy.again) {
      peekwordCopy.again = false;
      peekwordPersist();
    }
    covered.forEach(function (f) { f(); });
  };
  peekwordCopy.end = end;
  FS.syncfs(false, end);
}

// Reads the saved game from the browser's storage into the data folder, then calls done().
function peekwordLoadDataFolder(done) {
  FS.mkdir(peekwordDataDir);
  var store = null;
  try {
    store = typeof indexedDB !== "undefined" ? indexedDB : null;
  } catch (e) {
    store = null;  // a page whose storage is blocked may throw here
  }
  if (!store) {
    peekwordStorage.kept = false;
    peekwordStorageTrouble("this browser has no IndexedDB; the game is not kept");
    done();
    return;
  }
  FS.mount(IDBFS, {}, peekwordDataDir);
  FS.syncfs(true, function (err) {
    if (err) {
      peekwordStorage.kept = false;
      peekwordStorageTrouble("could not read the saved game from the browser's storage (" + err + "); the game is not kept");
    }
    // A write the browser refuses (its storage is full) aborts the copy's transaction, which the
    // file system's own callback never reports: the database's abort event ends the copy instead.
    var db = IDBFS.dbs[peekwordDataDir];
    if (db) {
      db.addEventListener("abort", function (event) {
        var why = event.target && event.target.error ? event.target.error : "the browser's storage refused the write";
        if (peekwordCopy.end) peekwordCopy.end(why);
      });
    }
    done();
  });
}

// For tests and the page: whether every change so far has been written out.
Module["peekwordSaved"] = function () {
  return !peekwordCopy.running && !peekwordCopy.again;
};

// --- Level pictures --------------------------------------------------------------------------------
// The preloaded resources hold each level picture as its PNG header only. The packages listed in
// pictures/index.json bring the content, one category each; a picture the program asks for moves
// its package to the front of the queue. When the package of the pictures on the screen cannot be
// fetched (offline, say), a notice says so until it arrives or the screen moves on.
var peekwordPictures = { pending: {}, queue: [], fetching: null, retry: null, started: false, wanted: null,
                         wantedAt: 0, missing: null };

function peekwordPictureArriving(path) {
  var pack = peekwordPictures.pending[path];
  if (!pack) return false;
  var i = peekwordPictures.queue.indexOf(pack);
  if (i > 0) {
    peekwordPictures.queue.splice(i, 1);
    peekwordPictures.queue.unshift(pack);
  }
  peekwordPictures.wanted = pack;
  peekwordPictures.wantedAt = Date.now();
  peekwordFetchPictures();
  return true;
}

function peekwordCategoryName(pack) {
  // "Levels/3_Dyr": its display name is the localized text of the part after the number.
  var folder = pack.folder.split("/").pop();
  var key = folder.slice(folder.indexOf("_") + 1);
  var texts = peekwordTexts(peekwordLanguage());
  return texts[key] || key;
}

function peekwordPicturesMissing(pack) {
  if (peekwordPictures.missing === pack) return;
  peekwordPictures.missing = pack;
  peekwordNotice("pictures", { category: peekwordCategoryName(pack) });
  var watch = setInterval(function () {
    // The screen stopped asking for them (it moved on), or they arrived.
    if (peekwordPictures.missing === pack && peekwordPictures.wanted === pack &&
        Date.now() - peekwordPictures.wantedAt < 1000) return;
    clearInterval(watch);
    if (peekwordPictures.missing === pack) {
      peekwordPictures.missing = null;
      peekwordHideNotice("pictures");
    }
  }, 250);
}

function peekwordFetchPictures() {
  peekwordPictures.started = true;
  // One package at a time; after a failure, the next try waits for its time (or the network).
  if (peekwordPictures.fetching || peekwordPictures.retry || peekwordPictures.queue.length === 0) return;
  var pack = peekwordPictures.queue.shift();
  peekwordPictures.fetching = pack;
  // Fetched through the offline worker when it controls the page (it keeps what passes), else
  // handed to it afterwards.
  var throughWorker = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  var retry = function (why) {
    console.error("peekword: could not fetch pictures/" + pack.file + " (" + why + "); trying again");
    peekwordPictures.fetching = null;
    peekwordPictures.queue.push(pack);
    if (pack === peekwordPictures.wanted && Date.now() - peekwordPictures.wantedAt < 1000) peekwordPicturesMissing(pack);
    peekwordPictures.retry = setTimeout(function () {
      peekwordPictures.retry = null;
      peekwordFetchPictures();
    }, 3000);
  };
  fetch("pictures/" + pack.file)
    .then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      return response.arrayBuffer();
    })
    .then(function (buffer) {
      if (buffer.byteLength !== pack.size) throw new Error("size " + buffer.byteLength + ", not " + pack.size);
      var bytes = new Uint8Array(buffer);
      pack.files.forEach(function (f) {
        var path = "/resources/" + pack.folder + "/" + f.name;
        FS.writeFile(path, bytes.subarray(f.offset, f.offset + f.size));
        delete peekwordPictures.pending[path];
      });
      if (peekwordPictures.wanted === pack) peekwordPictures.wanted = null;
      if (!throughWorker) peekwordKeepOffline(["pictures/" + pack.file]);
      peekwordPictures.fetching = null;
      peekwordFetchPictures();
    })
    .catch(function (err) {
      retry(err && err.message ? err.message : String(err));
    });
}

// Back online: the packages still to come are fetched at once.
window.addEventListener("online", function () {
  if (!peekwordPictures.started) return;
  clearTimeout(peekwordPictures.retry);
  peekwordPictures.retry = null;
  peekwordFetchPictures();
});

// For tests and the page: how many picture packages are still to come.
Module["peekwordPicturesLeft"] = function () {
  return peekwordPictures.queue.length + (peekwordPictures.fetching ? 1 : 0);
};

// For tests and tools: a scene object by name, as the program describes it (see ObjectReport).
Module["peekwordDescribe"] = function (name) {
  return JSON.parse(Module["ccall"]("peekword_describe", "string", ["string"], [name]));
};

// --- The offline copy -------------------------------------------------------------------------------
// A service worker (sw.js) keeps the program and the interface from the first start on, and each
// picture package as it arrives, so that a visit cut short still plays offline what it fetched.
// It is registered once the program runs, when the program's files are in the browser's cache and
// the worker's copy costs no second download.
var peekwordOffline = { worker: null, kept: [] };

function peekwordKeepOffline(files) {
  peekwordOffline.kept = peekwordOffline.kept.concat(files);
  if (peekwordOffline.worker) peekwordOffline.worker.postMessage({ keep: files });
}

function peekwordStartOffline() {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  navigator.serviceWorker.register("sw.js")
    .then(function () {
      return navigator.serviceWorker.ready;
    })
    .then(function (registration) {
      peekwordOffline.worker = registration.active;
      if (peekwordOffline.worker && peekwordOffline.kept.length) peekwordOffline.worker.postMessage({ keep: peekwordOffline.kept });
    })
    .catch(function (err) {
      console.log("peekword: no offline copy of the page (" + err + ")");
    });
}

// For tests: the files the offline copy holds.
Module["peekwordOfflineFiles"] = function () {
  if (typeof caches === "undefined") return Promise.resolve([]);
  return caches.keys().then(function (keys) {
    var mine = keys.filter(function (k) { return k.indexOf("peekword-") === 0; });
    return Promise.all(mine.map(function (k) {
      return caches.open(k).then(function (c) { return c.keys(); });
    })).then(function (lists) {
      var names = [];
      lists.forEach(function (requests) {
        requests.forEach(function (r) { names.push(new URL(r.url).pathname); });
      });
      return names;
    });
  });
};

// --- The start -------------------------------------------------------------------------------------
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  addRunDependency("peekword-data");
  peekwordBecomeWriter(function () {
    peekwordLoadDataFolder(function () {
      // A tab that gave the game away before it started never starts.
      if (!peekwordWriter.stopped) removeRunDependency("peekword-data");
    });
  });

  addRunDependency("peekword-pictures");
  fetch("pictures/index.json")
    .then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      return response.json();
    })
    .then(function (index) {
      index.packs.forEach(function (pack) {
        pack.files.forEach(function (f) {
          peekwordPictures.pending["/resources/" + pack.folder + "/" + f.name] = pack;
        });
        peekwordPictures.queue.push(pack);
      });
    })
    .catch(function (err) {
      console.error("peekword: no picture index (" + err + "); level pictures will be missing");
    })
    .finally(function () {
      removeRunDependency("peekword-pictures");
    });

  window.addEventListener("pagehide", function () { peekwordPersist(); });
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") peekwordPersist();
  });
});

// The packages come after the first picture the program asks for, or shortly after the start; the
// offline copy starts with the program.
Module["postRun"] = Module["postRun"] || [];
Module["postRun"].push(function () {
  peekwordStartOffline();
  setTimeout(function () {
    if (!peekwordPictures.started) peekwordFetchPictures();
  }, 1500);
});
