// The page's side of the upload of the analytics records to the makers' collector: the collector
// the build names (analytics.json beside the page, read before the program starts, never taken
// from the page's own address), the fetch of each batch the program hands over (kept alive past
// the page's end, its answer handed back to the program), and the page being hidden or left,
// which sends what is queued. The queue itself is a file of the data folder, kept in the
// browser's storage with the rest of it (web/pre.js).
var peekwordUpload = { collector: "", started: false, leaving: false, timeoutMs: 15000 };

// The collector's address, "" when the build names none.
function peekwordUploadCollector() {
  return peekwordUpload.collector;
}

// POSTs one batch (JSON lines) and tells the program its answer: the HTTP status, 0 when none came.
// text/plain keeps it a simple request, which needs no preflight. A batch sent as the page goes
// away is kept alive past its end (the browser holds such fetches to 64 KB, the program's batches
// are smaller); the others are ordinary fetches, whose answers the browser hands over at once.
function peekwordUploadSend(id, url, body) {
  var answered = false;
  var controller = typeof AbortController === "function" ? new AbortController() : null;
  var timer = null;
  var answer = function (status, error) {
    if (answered) return;
    answered = true;
    clearTimeout(timer);
    Module["ccall"]("peekword_upload_answered", null, ["number", "number", "string"], [id, status, error]);
  };
  timer = setTimeout(function () {
    if (controller) controller.abort();
    answer(0, "no answer within " + peekwordUpload.timeoutMs / 1000 + " s");
  }, peekwordUpload.timeoutMs);
  try {
    fetch(url, {
      method: "POST",
      body: body,
      headers: { "Content-Type": "text/plain;charset=UTF-8" },
      keepalive: peekwordUpload.leaving,
      mode: "cors",
      credentials: "omit",
      cache: "no-store",
      referrerPolicy: "no-referrer",
      signal: controller ? controller.signal : undefined
    }).then(function (response) {
      answer(response.status, response.ok ? "" : "HTTP status " + response.status);
    }, function (err) {
      answer(0, String(err && err.message ? err.message : err));
    });
  } catch (e) {
    setTimeout(function () { answer(0, String(e && e.message ? e.message : e)); }, 0);
  }
}

// The page hidden or left: what is queued goes now, in a fetch that outlives the page.
function peekwordUploadNow() {
  if (!peekwordUpload.started || !peekwordUpload.collector) return;
  peekwordUpload.leaving = true;
  try {
    Module["ccall"]("peekword_upload_now", null, [], []);
  } catch (e) {
    console.warn("peekword: could not send the queued records (" + e + ")");
  }
  peekwordUpload.leaving = false;
}

// The collector's address is asked for as soon as this script runs, beside the program's own
// download, so that the start waits for it only if it has not come by then.
peekwordUpload.settings = fetch("analytics.json")
  .then(function (response) {
    if (!response.ok) throw new Error("HTTP " + response.status);
    return response.json();
  })
  .then(function (settings) {
    var address = settings && typeof settings === "object" ? settings.collector : undefined;
    if (address !== undefined && typeof address !== "string") throw new Error("its \"collector\" is not a text");
    peekwordUpload.collector = address || "";
  })
  .catch(function (err) {
    console.log("peekword: no collector (analytics.json: " + (err && err.message ? err.message : err) + "); the records stay on this device");
  })
  .finally(function () {
    peekwordUpload.settingsRead = true;
  });

Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  if (!peekwordUpload.settingsRead) {
    addRunDependency("peekword-upload");
    peekwordUpload.settings.finally(function () {
      removeRunDependency("peekword-upload");
    });
  }
  window.addEventListener("pagehide", peekwordUploadNow);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") peekwordUploadNow();
  });
});

Module["postRun"] = Module["postRun"] || [];
Module["postRun"].push(function () {
  peekwordUpload.started = true;
});
