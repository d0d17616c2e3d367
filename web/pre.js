// The page's side of the game, run inside the program's module before it starts: the data folder
// kept in the browser's storage, the level pictures fetched by category after the start, and the
// offline copy of the page.

// --- The data folder -------------------------------------------------------------------------------
// Mounted on the browser's IndexedDB and read from it before the program starts, once this tab is
// the one that writes (web/writer.js); written out at the end of every frame in which the program
// changed it (a solve's save reaches the storage at once) and when the page is hidden or left. A
// copy is one transaction, kept on disk before it counts as done, so that a browser killed at any
// moment keeps the last copy whole or the one before it whole. One copy runs at a time; a request
// during a copy starts one more copy after it, so the last change is written. Where the browser
// keeps nothing (no IndexedDB, refused, full) the game plays on from memory and a notice says so.
var peekwordDataDir = "/data";
var peekwordCopy = { running: false, again: false, done: 0, waiting: [], end: null };
var peekwordStorage = { kept: true, told: false };
// What the browser's storage holds of the data folder as the last completed copy left it: path ->
// the file's bytes, or true for a folder; null until the folder has been read from it.
var peekwordStored = null;

// The data folder as it stands, as the storage keeps it: path -> { timestamp, mode, contents } (a
// copy of a file's bytes; a folder has none).
function peekwordFolderNow() {
  var now = {};
  var folders = [peekwordDataDir];
  while (folders.length) {
    var folder = folders.pop();
    FS.readdir(folder).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = folder + "/" + name;
      var stat = FS.stat(path);
      if (FS.isDir(stat.mode)) {
        now[path] = { timestamp: stat.mtime, mode: stat.mode };
        folders.push(path);
      } else if (FS.isFile(stat.mode)) {
        now[path] = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
      }
    });
  }
  return now;
}

function peekwordSameBytes(a, b) {
  if (!(a instanceof Uint8Array) || !(b instanceof Uint8Array) || a.length !== b.length) return false;
  for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// Writes out what differs between the data folder and the storage (by content, not by time: two
// saves in one millisecond are two changes), and removes what has gone, in one transaction of strict
// durability; done(error) when it has ended.
function peekwordCopyOut(done) {
  var db = IDBFS.dbs[peekwordDataDir];
  if (!db || !peekwordStored) {
    FS.syncfs(false, done);
    return;
  }
  var now = peekwordFolderNow();
  var puts = Object.keys(now).filter(function (path) {
    var entry = now[path];
    return entry.contents ? !peekwordSameBytes(peekwordStored[path], entry.contents) : peekwordStored[path] !== true;
  });
  var removes = Object.keys(peekwordStored).filter(function (path) { return !now[path]; });
  if (!puts.length && !removes.length) {
    done(null);
    return;
  }
  var transaction;
  try {
    transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite", { durability: "strict" });
  } catch (e) {
    done(e);
    return;
  }
  transaction.oncomplete = function () {
    puts.forEach(function (path) { peekwordStored[path] = now[path].contents || true; });
    removes.forEach(function (path) { delete peekwordStored[path]; });
    done(null);
  };
  // A failed request aborts the transaction; its abort ends the copy (the storage holds the copy
  // before it, whole).
  transaction.onerror = function (event) { event.preventDefault(); };
  transaction.onabort = function () { done(transaction.error || "the browser's storage refused the write"); };
  try {
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    // Folders before the files in them; files before their folders go.
    puts.sort().forEach(function (path) { store.put(now[path], path); });
    removes.sort().reverse().forEach(function (path) { store.delete(path); });
  } catch (e) {
    try {
      transaction.abort();
    } catch (ignored) {
      // already ended
    }
    done(e);
  }
}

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
  peekwordCopyOut(end);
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
    } else {
      // The folder now holds what the storage holds.
      var read = peekwordFolderNow();
      peekwordStored = {};
      Object.keys(read).forEach(function (path) { peekwordStored[path] = read[path].contents || true; });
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
// The preloaded resources hold each level picture as its PNG header only (and each sound as an empty
// file). The packages listed in pictures/index.json bring the content, one category each, once the
// first screen is shown, and only those that play needs (web/pictures-wanted.js): the sounds, the
// category in play and the next one on the level list, a category the program asks a picture of
// (the gallery, a level further on), or all of them when the player keeps every picture for offline
// play. A picture the program asks for before its package is here comes on its own at once (and is
// counted by the loading screen while that is up), and moves its package to the front of the queue;
// the first level's picture is fetched so already while the program downloads (index.html). When
// the package of the pictures on the screen cannot be fetched (offline, say), a notice says so until
// it arrives or the screen moves on.
var peekwordPictures = { pending: {}, entries: {}, queue: [], fetching: null, retry: null, started: false,
                         wanted: null, wantedAt: 0, missing: null, single: {}, singles: 0, aloneFailed: false,
                         asked: 0, packs: [], here: [] };

function peekwordPictureArriving(path) {
  var pack = peekwordPictures.pending[path];
  if (!pack) return false;
  peekwordQueuePack(pack, true);
  // A sound still on its way is simply not heard; only pictures are waited for on the screen.
  if (!pack.kind) {
    peekwordPictures.wanted = pack;
    peekwordPictures.wantedAt = Date.now();
  }
  peekwordFetchPicture(path);
  peekwordFetchPictures();
  return true;
}

// Puts a package in the queue (at its front when first is set) unless it is here or on its way.
function peekwordQueuePack(pack, first) {
  if (peekwordPictures.here.indexOf(pack) >= 0 || peekwordPictures.fetching === pack) return;
  var i = peekwordPictures.queue.indexOf(pack);
  if (i === 0 || (i > 0 && !first)) return;
  if (i > 0) peekwordPictures.queue.splice(i, 1);
  if (first) peekwordPictures.queue.unshift(pack);
  else peekwordPictures.queue.push(pack);
}

// A file of pictures, which must have the size the index gives.
function peekwordFetchBytes(url, size) {
  return fetch(url)
    .then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      return response.arrayBuffer();
    })
    .then(function (buffer) {
      if (buffer.byteLength !== size) throw new Error("size " + buffer.byteLength + ", not " + size);
      return buffer;
    });
}

// One picture on its own, the first time the program asks for it; a failed try may be made again
// after a while (its package brings it too).
function peekwordFetchPicture(path) {
  var entry = peekwordPictures.entries[path];
  if (!entry || peekwordPictures.single[path]) return;
  peekwordPictures.single[path] = true;
  peekwordPictures.singles++;
  var share = null;
  if (!peekwordFirstScreen.shown) {
    peekwordPictures.asked += entry.size;
    share = peekwordLoading.expect("pictures", peekwordPictures.asked);
  }
  var settled = function () {
    peekwordPictures.singles--;
    peekwordFetchPictures();
  };
  peekwordFetchBytes("pictures/one/" + entry.one, entry.size)
    .then(function (buffer) {
      if (share) peekwordLoading.arrived(share, buffer.byteLength);
      peekwordPictureHere(path, buffer);
      settled();
    })
    .catch(function (err) {
      console.error("peekword: could not fetch the picture " + path + " (" + (err && err.message ? err.message : err) + ")");
      peekwordPictures.aloneFailed = true;
      setTimeout(function () { peekwordPictures.single[path] = false; }, 3000);
      settled();
    });
}

// A picture's content arrived on its own: written where the program reads it.
function peekwordPictureHere(path, buffer) {
  if (!peekwordPictures.pending[path]) return;
  FS.writeFile(path, new Uint8Array(buffer));
  delete peekwordPictures.pending[path];
  if (typeof peekwordWake === "function") peekwordWake();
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
  // The game shows, with the notice over it, rather than the loading screen waiting for pictures
  // that do not come.
  peekwordFirstScreenShown();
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
  // The packages wait for the first screen and for the pictures fetched on their own. Where those
  // fail, the package is the next try.
  if ((!peekwordFirstScreen.shown && !peekwordPictures.aloneFailed) || peekwordPictures.singles) return;
  peekwordPictures.started = true;
  // One package at a time; a package that failed waits for its next try (or the network) while the
  // others go on.
  if (peekwordPictures.fetching || peekwordPictures.retry || peekwordPictures.queue.length === 0) return;
  var now = Date.now();
  var next = -1, soonest = Infinity;
  for (var i = 0; i < peekwordPictures.queue.length && next < 0; i++) {
    var failed = peekwordPictures.queue[i].failedAt;
    if (!failed || now - failed >= 3000) next = i;
    else soonest = Math.min(soonest, failed + 3000 - now);
  }
  if (next < 0) {
    peekwordPictures.retry = setTimeout(function () {
      peekwordPictures.retry = null;
      peekwordFetchPictures();
    }, soonest);
    return;
  }
  var pack = peekwordPictures.queue.splice(next, 1)[0];
  peekwordPictures.fetching = pack;
  // Fetched through the offline worker when it controls the page (it keeps what passes), else
  // handed to it afterwards.
  var throughWorker = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  var retry = function (why) {
    console.error("peekword: could not fetch pictures/" + pack.file + " (" + why + "); trying again");
    peekwordPictures.fetching = null;
    pack.failedAt = Date.now();
    peekwordPictures.queue.push(pack);
    if (pack === peekwordPictures.wanted && Date.now() - peekwordPictures.wantedAt < 1000) peekwordPicturesMissing(pack);
    peekwordFetchPictures();
  };
  peekwordFetchBytes("pictures/" + pack.file, pack.size)
    .then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      pack.files.forEach(function (f) {
        var path = "/resources/" + pack.folder + "/" + f.name;
        FS.writeFile(path, bytes.subarray(f.offset, f.offset + f.size));
        delete peekwordPictures.pending[path];
      });
      peekwordPictures.here.push(pack);
      if (typeof peekwordWake === "function") peekwordWake();
      if (typeof peekwordPackHere === "function") peekwordPackHere(pack);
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
  peekwordPictures.queue.forEach(function (pack) { delete pack.failedAt; });
  peekwordFetchPictures();
});

// For tests and the page: how many picture packages are still to come.
Module["peekwordPicturesLeft"] = function () {
  return peekwordPictures.queue.length + (peekwordPictures.fetching ? 1 : 0);
};

// For tests: when the first screen was shown (milliseconds after the page began to load) and how
// many of the pictures it asked for were still missing then; null before.
Module["peekwordFirstScreen"] = function () {
  return peekwordFirstScreen.shown ? { at: peekwordFirstScreen.at, waiting: peekwordFirstScreen.waiting } : null;
};

// For tests and tools: a scene object by name, as the program describes it (see ObjectReport).
Module["peekwordDescribe"] = function (name) {
  return JSON.parse(Module["ccall"]("peekword_describe", "string", ["string"], [name]));
};

// --- The first screen --------------------------------------------------------------------------------
// The program calls this once it has drawn its first screen past the start with every picture on it
// (BrowserPage), and the pictures' notice when they cannot come: the loading screen goes, the
// picture packages and the offline copy start (after the first screen, so that they take nothing
// from what it needs).
var peekwordFirstScreen = { shown: false, at: 0, waiting: 0 };

function peekwordFirstScreenShown() {
  if (peekwordFirstScreen.shown) return;
  peekwordFirstScreen.shown = true;
  peekwordFirstScreen.at = performance.now();
  // Pictures the program asked for whose content had not come (the pictures' notice says so).
  peekwordFirstScreen.waiting = Object.keys(peekwordPictures.single).filter(function (path) {
    return !!peekwordPictures.pending[path];
  }).length;
  peekwordLoading.done();
  if (typeof peekwordPicturesFollowPlay === "function") peekwordPicturesFollowPlay();
  peekwordFetchPictures();
  peekwordStartOffline();
}

// --- The offline copy -------------------------------------------------------------------------------
// A service worker (sw.js) keeps the program and the interface from the first start on, and each
// picture package as it arrives, so that a visit cut short still plays offline what it fetched.
// It is registered once the first screen is shown, when the program's files are in the browser's
// cache and the worker's copy costs no second download.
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
  // The page's file system keeps a file that a rename replaced in its lookup of names: once the
  // file that replaced it is deleted, the old one would be found by its name again (an emptied
  // upload queue, an atomically rewritten save coming back). The rename drops the replaced one.
  var rename = FS.rename;
  FS.rename = function (oldPath, newPath) {
    var replaced = null;
    try {
      replaced = FS.lookupPath(newPath).node;
    } catch (e) {
      replaced = null;  // nothing there yet
    }
    rename.call(FS, oldPath, newPath);
    try {
      if (replaced && FS.lookupPath(newPath).node !== replaced) FS.hashRemoveNode(replaced);
    } catch (e) {
      console.warn("peekword: a renamed file's old name could not be dropped (" + e + ")");
    }
  };

  addRunDependency("peekword-data");
  peekwordBecomeWriter(function () {
    peekwordLoadDataFolder(function () {
      // A tab that gave the game away before it started never starts.
      if (!peekwordWriter.stopped) removeRunDependency("peekword-data");
    });
  });

  addRunDependency("peekword-pictures");
  peekwordLoading.pictureIndex
    .then(function (index) {
      var count = 0, bytes = 0;
      peekwordPictures.packs = index.packs;
      index.packs.forEach(function (pack) {
        pack.files.forEach(function (f) {
          var path = "/resources/" + pack.folder + "/" + f.name;
          peekwordPictures.pending[path] = pack;
          if (!f.one) return;
          peekwordPictures.entries[path] = f;
          count++;
          bytes += f.size;
        });
        // The sounds come first once the first screen is shown; the pictures as play needs them.
        if (pack.kind === "sounds") peekwordPictures.queue.push(pack);
      });
      if (typeof peekwordTakeEarlyPicture === "function") peekwordTakeEarlyPicture();
      // Until the program names the pictures of its first screen, the loading screen counts one
      // picture of the usual size for them.
      if (count && !peekwordPictures.asked && !peekwordLoading.early) peekwordLoading.expect("pictures", Math.round(bytes / count));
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

// The packages and the offline copy come after the first screen (above); should the program never
// report one, shortly after the start.
Module["postRun"] = Module["postRun"] || [];
Module["postRun"].push(function () {
  setTimeout(function waitForTheFirstScreen() {
    if (peekwordFirstScreen.shown) return;
    if (peekwordPictures.singles) setTimeout(waitForTheFirstScreen, 1500);
    else peekwordFirstScreenShown();
  }, 5000);
});
