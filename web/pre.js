// The page's side of the game, run inside the program's module before it starts: the data folder
// kept in the browser's storage, and the level pictures fetched by category after the start.

// --- The data folder -------------------------------------------------------------------------------
// Mounted on the browser's IndexedDB and read from it before the program starts; written out when
// the program reports a change (after every save) and when the page is hidden or left. One copy runs
// at a time; a request during a copy starts one more copy after it, so the last change is written.
var peekwordDataDir = "/data";
var peekwordCopy = { running: false, again: false, done: 0 };

function peekwordPersist() {
  if (peekwordCopy.running) {
    peekwordCopy.again = true;
    return;
  }
  peekwordCopy.running = true;
  FS.syncfs(false, function (err) {
    peekwordCopy.running = false;
    peekwordCopy.done++;
    if (err) console.error("peekword: could not write the saved game to the browser's storage: " + err);
    if (peekwordCopy.again) {
      peekwordCopy.again = false;
      peekwordPersist();
    }
  });
}

// For tests and the page: whether every change so far has been written out.
Module["peekwordSaved"] = function () {
  return !peekwordCopy.running && !peekwordCopy.again;
};

// --- Level pictures --------------------------------------------------------------------------------
// The preloaded resources hold each level picture as its PNG header only. The packages listed in
// pictures/index.json bring the content, one category each; a picture the program asks for moves
// its package to the front of the queue.
var peekwordPictures = { pending: {}, queue: [], fetching: null, started: false, offline: false };

function peekwordPictureArriving(path) {
  var pack = peekwordPictures.pending[path];
  if (!pack) return false;
  var i = peekwordPictures.queue.indexOf(pack);
  if (i > 0) {
    peekwordPictures.queue.splice(i, 1);
    peekwordPictures.queue.unshift(pack);
  }
  peekwordFetchPictures();
  return true;
}

// Once every picture is here, a service worker keeps the page's files, so that the game starts and
// plays offline from then on.
function peekwordKeepOffline() {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  navigator.serviceWorker.register("sw.js").catch(function (err) {
    console.log("peekword: no offline copy of the page (" + err + ")");
  });
}

function peekwordFetchPictures() {
  peekwordPictures.started = true;
  if (peekwordPictures.fetching) return;
  if (peekwordPictures.queue.length === 0) {
    if (!peekwordPictures.offline) {
      peekwordPictures.offline = true;
      peekwordKeepOffline();
    }
    return;
  }
  var pack = peekwordPictures.queue.shift();
  peekwordPictures.fetching = pack;
  var retry = function (why) {
    console.error("peekword: could not fetch pictures/" + pack.file + " (" + why + "); trying again");
    peekwordPictures.fetching = null;
    peekwordPictures.queue.push(pack);
    setTimeout(peekwordFetchPictures, 3000);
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
      peekwordPictures.fetching = null;
      peekwordFetchPictures();
    })
    .catch(function (err) {
      retry(err && err.message ? err.message : String(err));
    });
}

// For tests and the page: how many picture packages are still to come.
Module["peekwordPicturesLeft"] = function () {
  return peekwordPictures.queue.length + (peekwordPictures.fetching ? 1 : 0);
};

// For tests and tools: a scene object by name, as the program describes it (see ObjectReport).
Module["peekwordDescribe"] = function (name) {
  return JSON.parse(Module["ccall"]("peekword_describe", "string", ["string"], [name]));
};

Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir(peekwordDataDir);
  FS.mount(IDBFS, {}, peekwordDataDir);
  addRunDependency("peekword-data");
  FS.syncfs(true, function (err) {
    if (err) console.error("peekword: could not read the saved game from the browser's storage: " + err);
    removeRunDependency("peekword-data");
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

  var hidden = function () {
    if (document.visibilityState === "hidden") peekwordPersist();
  };
  window.addEventListener("pagehide", peekwordPersist);
  document.addEventListener("visibilitychange", hidden);
});

// The packages come after the first picture the program asks for, or shortly after the start.
Module["postRun"] = Module["postRun"] || [];
Module["postRun"].push(function () {
  setTimeout(function () {
    if (!peekwordPictures.started) peekwordFetchPictures();
  }, 1500);
});
