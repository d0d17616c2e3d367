// Which picture packages the page fetches (web/pre.js fetches them): the first level's picture that
// the page fetched while the program downloaded (index.html), the category in play and the next one
// on the level list as the program names them (after the first screen and after every save), only
// the one in play where the browser is asked to save data, and every package when the player keeps
// every picture for offline play (the menu), with its progress in a banner.

// Whether the browser asks the page to save data: its data-saver, or a connection it calls metered
// or cellular.
function peekwordSavingData() {
  var c = navigator.connection;
  return !!(c && (c.saveData || c.metered || c.type === "cellular"));
}

function peekwordPackOfFolder(folder) {
  for (var i = 0; i < peekwordPictures.packs.length; i++)
    if (peekwordPictures.packs[i].folder === folder) return peekwordPictures.packs[i];
  return null;
}

// The first level's picture, fetched by the page while the program downloaded: written once it is
// here, and not fetched a second time when the program asks for it.
function peekwordTakeEarlyPicture() {
  var early = peekwordLoading.early;
  if (!early) return;
  early.chosen.then(function (path) {
    if (!path || !peekwordPictures.pending[path] || peekwordPictures.single[path]) return;
    peekwordPictures.single[path] = true;
    peekwordPictures.singles++;
    early.bytes.then(function (buffer) {
      peekwordPictures.singles--;
      if (buffer) peekwordPictureHere(path, buffer);
      else peekwordPictures.single[path] = false;  // the program's ask fetches it again
      peekwordFetchPictures();
    });
  });
}

// The program names the category folders of the level in play and of the next ones on its list
// (UpcomingCategories); the packages of the first two are queued, of the first alone when saving data.
function peekwordPicturesFollowPlay() {
  if (!Module["calledRun"] || !peekwordPictures.packs.length) return;
  var folders = [];
  try {
    folders = JSON.parse(Module["ccall"]("peekword_upcoming_categories", "string", [], []));
  } catch (e) {
    folders = [];
  }
  var wanted = peekwordSavingData() ? 1 : 2;
  for (var i = 0; i < folders.length && i < wanted; i++) {
    var pack = peekwordPackOfFolder(folders[i]);
    if (pack) peekwordQueuePack(pack, false);
  }
  peekwordFetchPictures();
}

// --- Every picture for offline play ------------------------------------------------------------------
var peekwordKeeping = { asked: false };

function peekwordPicturePacks() {
  return peekwordPictures.packs.filter(function (p) { return !p.kind; });
}

function peekwordKeepingProgress() {
  var all = peekwordPicturePacks();
  var here = all.filter(function (p) { return peekwordPictures.here.indexOf(p) >= 0; }).length;
  return { done: here, total: all.length };
}

// The menu's "Keep every picture for offline play": every package not here yet is queued, and a
// banner counts the categories until they are all here.
function peekwordKeepEveryPicture() {
  peekwordKeeping.asked = true;
  peekwordHideNotice("kept");
  peekwordPicturePacks().forEach(function (p) { peekwordQueuePack(p, false); });
  peekwordShowKeeping();
  peekwordFetchPictures();
}

function peekwordShowKeeping() {
  var progress = peekwordKeepingProgress();
  if (progress.done >= progress.total) {
    peekwordKeeping.asked = false;
    peekwordHideNotice("keeping");
    peekwordNotice("kept", { total: progress.total });
    return;
  }
  peekwordNotice("keeping", { done: progress.done, total: progress.total });
}

// A package arrived (web/pre.js).
function peekwordPackHere(pack) {
  if (peekwordKeeping.asked && !pack.kind) peekwordShowKeeping();
}

// For tests: the folders of the packages that have arrived, in the order they came.
Module["peekwordPacksHere"] = function () {
  return peekwordPictures.here.map(function (p) { return p.folder; });
};
// For tests: the menu entry's action, as the program calls it.
Module["peekwordKeepEveryPicture"] = peekwordKeepEveryPicture;
