// Plays the browser build in headless Chromium as a touch phone: the first level shows, a tap opens
// a tile, a tap and a drag put letters into the answer row, a reload resumes the level, an endless
// remote configuration is cut off at its size limit, a phone turned on its side and back plays on
// laid out as a fresh start at each orientation, a notched phone keeps the header and the buttons
// out of the notch and the home indicator; and it measures what the page costs (bytes before the
// first level, load time, frame rate). Then a screen reader's view of the page in both languages
// (the accessibility tree's buttons and their names, the live region, presses through the layer)
// and the Back gesture over the store, the gallery and the menu. Then the page as a phone app: the
// language and storage of a first start (storage refused or missing shows a notice and the game
// plays), the system's wish for less motion, two tabs (one writes; the game moves between them
// without losing progress), a visit cut short then offline, and the browser's installability
// check; pictures fetched as play needs them (a first visit fetches two categories at most), and
// the menu's "Keep every picture for offline play" (then every category offline). Last, the page
// from a plain static host (no server compression): the bytes before the first level (within a
// budget), the loading screen over emulated phone networks and in both languages, the first
// level's time against a page that downloads the same bytes alone (Fast 3G with 4 x CPU, Slow 4G),
// an idle level's main-thread share against a page that only runs its frame callback, and the busy
// share with the completion panel open beside an idle level's (printed). At the end, Chromium
// killed outright just after a solve, again and again: the next start finds the solve kept in most
// tries, and never a save torn between the two.
//
//   node tests/web/browser-test.mjs SITE_DIR OUT_DIR
//
// SITE_DIR is the built page (scripts/web --build-only); screenshots and measures.json go to
// OUT_DIR. Chromium is /usr/bin/chromium unless PEEKWORD_CHROMIUM names another. The last line
// is "N passed, N failed".
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..");
const [siteArg, outArg] = process.argv.slice(2);
if (!siteArg || !outArg) {
  console.error("usage: node tests/web/browser-test.mjs SITE_DIR OUT_DIR");
  process.exit(2);
}
const site = path.resolve(siteArg);
const out = path.resolve(outArg);
fs.mkdirSync(out, { recursive: true });

const results = [];
const measures = {};
function check(name, ok, detail = "") {
  results.push({ name, ok });
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
  return ok;
}

// The page's own server, as scripts/web runs it (the built page, or another folder).
function startServer(folder = site) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(repo, "tools", "web-serve"), folder, "--port", "0"],
      { stdio: ["ignore", "pipe", "inherit"] });
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const line = text.split("\n")[0];
      if (text.includes("\n")) resolve({ server, url: line.trim() });
    });
    server.on("exit", (code) => reject(new Error("the page server ended with " + code)));
  });
}

function launchOptions() {
  const args = ["--use-angle=swiftshader", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run", "--disable-quic"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return { executablePath: process.env.PEEKWORD_CHROMIUM || "/usr/bin/chromium", args };
}

async function launch() {
  return chromium.launch(launchOptions());
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(what, fn, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    try {
      last = await fn();
      if (last) return last;
    } catch (err) {
      last = err;
    }
    await sleep(50);
  }
  throw new Error("timed out waiting for " + what + (last instanceof Error ? " (" + last.message + ")" : ""));
}

const describe = (page, name) => page.evaluate((n) => Module.peekwordDescribe(n), name);

// Screen pixels of the program (top-left origin) to the page's CSS pixels.
async function cssPoint(page, obj) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + obj.x * box.width / obj.screenWidth, y: box.top + obj.y * box.height / obj.screenHeight };
}

// How many distinct colours a screenshot has (a blank page has one or two).
async function colourCount(browser, png) {
  const page = await browser.newPage();
  const n = await page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString("base64"));
  await page.close();
  return n;
}

// Opens the page and waits until the first level is set up and drawn; returns the time it took
// and the bytes that had arrived by then.
// Waits until the program runs and its first level is set up and drawn.
async function waitForFirstLevel(page, timeoutMs = 60000) {
  await waitFor("the first level", async () => {
    const reveals = await page.evaluate(() => typeof Module !== "undefined" && Module.peekwordDescribe &&
      Module.calledRun ? Module.peekwordDescribe("DisplayRevealsText") : null);
    const letter = reveals && reveals.found ? await describe(page, "Letter (14)") : null;
    // Set up and on the screen (the privacy question may stand in front of it on a first visit).
    return letter && letter.found && letter.active && letter.text.trim() !== "";
  }, timeoutMs);
  // One more frame, so that what is set up is also on the screen.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

async function openGame(page, url, transfers) {
  const start = Date.now();
  await page.goto(url);
  await waitForFirstLevel(page);
  const ms = Date.now() - start;
  const bytes = transfers.reduce((sum, t) => sum + t.bytes, 0);
  return { ms, bytes, files: transfers.map((t) => t.url) };
}

function recordTransfers(page) {
  const transfers = [];
  page.on("requestfinished", async (request) => {
    try {
      const sizes = await request.sizes();
      transfers.push({ url: request.url(), bytes: sizes.responseBodySize + sizes.responseHeadersSize });
    } catch {
      // a request of a closed page
    }
  });
  return transfers;
}

async function touchDrag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; i++) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
    await sleep(20);
  }
  await sleep(50);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function framesPerSecond(page, ms = 2000) {
  return page.evaluate((span) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      frames++;
      if (now - start < span) requestAnimationFrame(tick);
      else resolve(frames * 1000 / (now - start));
    };
    requestAnimationFrame(tick);
  }), ms);
}

const filledSlots = (row) => row.children.filter((c) => c.active && c.text.trim() !== "");

// Where the board's parts are on the screen (program pixels), to compare two layouts.
const boardParts = ["Header", "HeaderContent", "displayCurrency", "PictureFrame", "Tile (13)", "SelectedText",
  "Letter (1)", "Letter (14)", "MenuButton", "StoreButton"];
async function layoutOf(page) {
  const out = {};
  for (const name of boardParts) {
    const d = await describe(page, name);
    out[name] = { x: Math.round(d.x), y: Math.round(d.y), screen: `${d.screenWidth}x${d.screenHeight}` };
  }
  return out;
}
function layoutDifference(a, b) {
  return boardParts.filter((n) => Math.abs(a[n].x - b[n].x) > 1 || Math.abs(a[n].y - b[n].y) > 1 || a[n].screen !== b[n].screen)
    .map((n) => `${n} ${JSON.stringify(a[n])} vs ${JSON.stringify(b[n])}`).join("; ");
}

// Answers the privacy question where a first visit asks it.
// Turns the phone to a viewport and waits until the game is laid out for it.
async function turnTo(page, viewport, ratio) {
  await page.setViewportSize(viewport);
  await waitFor("the game laid out for " + viewport.width + "x" + viewport.height, async () => {
    const d = await describe(page, "Header");
    return d.screenWidth === viewport.width * ratio && d.screenHeight === viewport.height * ratio;
  }, 10000);
  // Two more frames: the refit, then its picture.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// Taps the first closed tile it finds; true when the reveals dropped.
async function tapAClosedTile(page) {
  const before = (await describe(page, "DisplayRevealsText")).text;
  for (let i = 1; i <= 25; i++) {
    const tile = await describe(page, `Tile (${i})`);
    if (!tile.pressable) continue;
    await page.touchscreen.tap(...Object.values(await cssPoint(page, tile)));
    return waitFor("the reveals to drop", async () => (await describe(page, "DisplayRevealsText")).text !== before, 5000)
      .then(() => true, () => false);
  }
  return false;
}

// A remote configuration on another host, as a game's configuration service would answer.
function startConfigServer() {
  return new Promise((resolve) => {
    const server = http.createServer((request, response) => {
      response.writeHead(200, { "Content-Type": "application/json", "Access-Control-Allow-Origin": "*" });
      response.end(JSON.stringify({ levelList: 3 }));
    });
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/config.json` }));
  });
}

// ---- Phone-app scenarios: first starts by language and storage, two tabs, offline, installing ----

const localization = (language) =>
  JSON.parse(fs.readFileSync(path.join(repo, "resources", "Localizations", language + ".json"), "utf8"));

// The browser's languages as a phone would report them (an init script of the context).
function languagesScript(list) {
  return `Object.defineProperty(Navigator.prototype, "languages", { get: () => ${JSON.stringify(list)} });
    Object.defineProperty(Navigator.prototype, "language", { get: () => ${JSON.stringify(list[0])} });`;
}

// How the browser's storage behaves, as init scripts: kept, or refused in the ways browsers refuse.
const storageScripts = {
  kept: "",
  // No IndexedDB at all (some private modes).
  removed: `Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true, writable: true });`,
  // Opening refused at once (blocked site data).
  "open throws": `IDBFactory.prototype.open = function () {
      throw new DOMException("The user denied permission to access the database.", "SecurityError"); };`,
  // Opening fails later, through the request's error event.
  "open fails": `IDBFactory.prototype.open = function () {
      const request = {};
      setTimeout(() => {
        request.error = new DOMException("The user denied permission to access the database.", "UnknownError");
        if (request.onerror) request.onerror.call(request, { target: request, preventDefault() {} });
      }, 0);
      return request; };`,
  // Reading works; every write is taken and then its transaction aborts, as a full storage does
  // when it commits.
  full: `{ const put = IDBObjectStore.prototype.put;
      const aborting = new WeakSet();
      IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        const transaction = this.transaction;
        if (!aborting.has(transaction)) {
          aborting.add(transaction);
          queueMicrotask(() => transaction.abort());
        }
        return request; }; }`,
};

// Answers a first visit's privacy question (no) so that the board takes taps.
async function answerPrivacy(page) {
  const decline = await describe(page, "DeclineConsent");
  if (!decline.pressable) return;
  await page.touchscreen.tap(...Object.values(await cssPoint(page, decline)));
  await waitFor("the privacy question to close", async () => !(await describe(page, "DeclineConsent")).pressable, 10000);
}

// Taps a tile and waits until the reveals counter shows the change; the counter's text after it.
async function openTile(page, name) {
  const before = (await describe(page, "DisplayRevealsText")).text;
  const tile = await describe(page, name);
  await page.touchscreen.tap(...Object.values(await cssPoint(page, tile)));
  return waitFor(`${name} to open`, async () => {
    const now = (await describe(page, "DisplayRevealsText")).text;
    return now !== before ? now : null;
  }, 10000).catch(() => describe(page, "DisplayRevealsText").then((r) => r.text));
}

// Whether the named tiles are open once the level has started: a restored open tile shrinks away
// over the level's first frames, as an opened one does, so it is given a moment.
const tilesOpenAfterStart = (page, names) => waitFor("the restored tiles to close", async () => {
  for (const n of names) if ((await describe(page, n)).pressable) return false;
  return true;
}, 2000).catch(() => false);

const savedOut = (page) => waitFor("the save to be written out", () => page.evaluate(() => Module.peekwordSaved()), 10000);
const noticeShown = (page, kind) => page.evaluate((k) => typeof Module !== "undefined" && !!Module.peekwordNoticeShown &&
  Module.peekwordNoticeShown(k), kind);
const noticeText = (page, kind) => page.evaluate((k) => {
  const box = document.getElementById("peekword-" + k);
  return box ? { title: box.querySelector("h2").textContent, button: box.querySelector("button")?.textContent ?? "" } : null;
}, kind);
// The notice's font is loaded before a screenshot, as a player would see it after a moment.
const fontsReady = (page) => page.evaluate(() => document.fonts.ready.then(() => document.fonts.check("700 16px PeekWord")));

// A first start in a browser of these languages and this storage: the language the game chooses
// (and the one its notices speak), and whether the storage notice shows while the game plays.
async function firstStarts(browser, url, phone) {
  const cases = [
    { languages: ["nb-NO"], storage: "removed", locale: "Norwegian", plays: "Norwegian", shot: "storage-notice-nb" },
    { languages: ["en-GB"], storage: "open throws", locale: "English", plays: "English", shot: "storage-notice-en" },
    { languages: ["de-DE", "en-US"], storage: "open fails", locale: "German", plays: "Norwegian" },
    { languages: ["en-US"], storage: "full", locale: "English", plays: "English" },
    { languages: ["nn-NO"], storage: "kept", locale: "Norwegian", plays: "Norwegian" },
    { languages: ["no"], storage: "kept", locale: "Norwegian", plays: "Norwegian" },
    { languages: ["zz", "en"], storage: "kept", locale: "English", plays: "English" },
  ];
  for (const c of cases) {
    const name = `a first start in ${c.languages.join(", ")} with storage ${c.storage}`;
    const context = await browser.newContext(phone);
    await context.addInitScript(languagesScript(c.languages) + storageScripts[c.storage]);
    const page = await context.newPage();
    const uncaught = [];
    const lines = [];
    page.on("pageerror", (err) => uncaught.push(err.message));
    page.on("console", (msg) => lines.push(msg.text()));
    try {
      await page.goto(url);
      await waitForFirstLevel(page, 30000);
      const texts = localization(c.plays);
      const menu = await describe(page, "MenuButtonTitle");
      check(`${name}: the system language and the game's`, lines.includes("my locale is " + c.locale) &&
        menu.text === texts.Menu, `log ${JSON.stringify(lines.filter((l) => l.startsWith("my locale")))}, menu ${menu.text}`);
      if (c.storage === "kept") {
        await savedOut(page);
        await sleep(300);
        check(`${name}: no storage notice`, !(await noticeShown(page, "storage")));
      } else {
        await answerPrivacy(page);
        const reveals = await openTile(page, "Tile (1)");
        const plays = reveals !== "12 / 12";
        const shown = await waitFor("the storage notice", () => noticeShown(page, "storage"), 10000).catch(() => false);
        const notice = shown ? await noticeText(page, "storage") : null;
        if (c.shot) {
          await fontsReady(page);
          await page.screenshot({ path: path.join(out, `phone-390x844-${c.shot}.png`) });
        }
        check(`${name}: plays, and the notice says the progress is not kept`, plays && notice !== null &&
          notice.title === texts.PageStorageTitle && uncaught.length === 0,
          `reveals ${reveals}, notice ${JSON.stringify(notice)}, uncaught ${uncaught.slice(0, 2).join(" | ")}`);
        // Its button closes it; the game goes on under it.
        await page.tap("#peekword-storage button");
        const gone = await waitFor("the notice to close", async () => !(await noticeShown(page, "storage")), 3000)
          .catch(() => false);
        const more = await openTile(page, "Tile (5)");
        check(`${name}: the notice closes and the game goes on`, gone && more !== reveals, `reveals ${more}`);
      }
    } catch (err) {
      check(`${name}: ran to the end`, false, err.stack || String(err));
    }
    await context.close();
  }
}

// The page tells the game the system's wish for less motion (prefers-reduced-motion, emulated):
// the game says so at start and the menu's "Less motion" switch shows its check mark; without the
// wish the switch is off.
async function reducedMotion(browser, url, phone) {
  for (const motion of ["reduce", "no-preference"]) {
    const less = motion === "reduce";
    const name = `prefers-reduced-motion: ${motion}`;
    const context = await browser.newContext({ ...phone, reducedMotion: motion });
    const page = await context.newPage();
    const lines = [];
    page.on("console", (msg) => lines.push(msg.text()));
    try {
      await page.goto(url);
      await waitForFirstLevel(page, 30000);
      await answerPrivacy(page);
      const said = lines.some((l) => l.includes("less motion " + (less ? "on" : "off")));
      await page.touchscreen.tap(...Object.values(await cssPoint(page, await describe(page, "MenuButton"))));
      const mark = await waitFor("the menu", async () => {
        const entry = await describe(page, "LessMotionButton");
        return entry.pressable ? describe(page, "LessMotionButtonChosen") : null;
      }, 10000);
      if (less) await page.screenshot({ path: path.join(out, "phone-390x844-reduced-motion-menu.png") });
      check(`${name}: the game's less-motion switch starts ${less ? "on" : "off"}`, said && mark.active === less,
        `log ${JSON.stringify(lines.filter((l) => l.includes("less motion")))}, check mark ${mark.active}`);
    } catch (err) {
      check(`${name}: ran to the end`, false, err.stack || String(err));
    }
    await context.close();
  }
}

// Two tabs of the game in one browser: the first holds the saved game; the second waits behind a
// message until the player moves the game there, and the first then saves, stops and says so. No
// progress of either is lost, and the first writes nothing after it gave the game away.
async function twoTabs(browser, url, phone, languages, language) {
  const name = `two tabs (${language})`;
  const context = await browser.newContext(phone);
  await context.addInitScript(languagesScript(languages));
  const texts = localization(language);
  const tag = language === "Norwegian" ? "nb" : "en";
  try {
    const first = await context.newPage();
    await first.goto(url);
    await waitForFirstLevel(first);
    await answerPrivacy(first);
    const afterFirstTile = await openTile(first, "Tile (1)");
    await savedOut(first);

    const second = await context.newPage();
    await second.goto(url);
    await waitFor("the message in the second tab", () => noticeShown(second, "elsewhere"), 30000).catch(() => {});
    const elsewhere = await noticeText(second, "elsewhere");
    await fontsReady(second);
    await second.screenshot({ path: path.join(out, `phone-390x844-two-tabs-${tag}.png`) });
    const secondIdle = await second.evaluate(() => !Module.calledRun && !Module.peekwordWriting());
    check(`${name}: the second tab says the game is open in another tab and does not start`,
      elsewhere !== null && elsewhere.title === texts.PageElsewhereTitle && elsewhere.button === texts.PagePlayHere &&
      secondIdle && (await first.evaluate(() => Module.peekwordWriting())), JSON.stringify(elsewhere));

    // The first tab plays on, then the player moves the game to the second one.
    await first.bringToFront();
    const afterSecondTile = await openTile(first, "Tile (5)");
    await savedOut(first);
    await second.bringToFront();
    await second.tap("#peekword-elsewhere button");
    await waitForFirstLevel(second, 30000);
    const moved = await waitFor("the message in the first tab", () => noticeShown(first, "moved"), 10000)
      .then(() => noticeText(first, "moved"), () => null);
    const secondReveals = (await describe(second, "DisplayRevealsText")).text;
    const tilesOpen = await tilesOpenAfterStart(second, ["Tile (1)", "Tile (5)"]);
    check(`${name}: the game moves with the first tab's progress, and the first tab says so`,
      moved !== null && moved.title === texts.PageMovedTitle && secondReveals === afterSecondTile && tilesOpen &&
      !(await first.evaluate(() => Module.peekwordWriting())) && (await second.evaluate(() => Module.peekwordWriting())),
      `first tab's reveals ${afterFirstTile} then ${afterSecondTile}, second tab's ${secondReveals}, message ${JSON.stringify(moved)}`);
    await first.bringToFront();
    await fontsReady(first);
    await first.screenshot({ path: path.join(out, `phone-390x844-moved-${tag}.png`) });

    // The second tab plays; the first one leaves (its leaving must not write its older game).
    await second.bringToFront();
    const afterThirdTile = await openTile(second, "Tile (21)");
    await savedOut(second);
    await first.evaluate(() => {
      window.dispatchEvent(new PageTransitionEvent("pagehide"));
      return new Promise((r) => setTimeout(r, 300));
    });
    await first.close();
    await second.reload();
    await waitForFirstLevel(second, 30000);
    const kept = (await describe(second, "DisplayRevealsText")).text;
    const allOpen = await tilesOpenAfterStart(second, ["Tile (1)", "Tile (5)", "Tile (21)"]);
    check(`${name}: after a reload no progress of either tab is lost`, kept === afterThirdTile && allOpen,
      `reveals ${kept}, expected ${afterThirdTile}`);
  } catch (err) {
    check(`${name}: ran to the end`, false, err.stack || String(err));
  }
  await context.close();
}

// ---- A screen reader's view of the page, and the Back gesture ----

// A localized text with {0}, {1}, ... filled in.
const fill = (text, ...values) => values.reduce((t, v, i) => t.replace(`{${i}}`, v), text);

// The buttons of the page's accessibility tree as Chromium gives it to a screen reader, in tree order.
async function accessibleButtons(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Accessibility.enable");
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  return nodes.filter((n) => !n.ignored && n.role && n.role.value === "button")
    .map((n) => ({ name: n.name ? n.name.value : "", id: n.backendDOMNodeId }));
}

// What the program last gave the layer: its language, overlay and controls.
const layerShown = (page) => page.evaluate(() => peekwordAccess.shown);
const liveText = (page) => page.evaluate(() => document.getElementById("peekword-live")?.textContent.trim() ?? "");

// In each language: every control a tap reaches is a button of the accessibility tree with its
// label in the page's language, in Tab order; a tapped tile is announced with the reveals left; a
// letter pressed through the layer goes into the answer row; the layer shows nothing and takes no
// tap; Back closes the store (and the gallery, then the menu) and leaves the board on the screen.
async function screenReader(browser, url, phone) {
  for (const [language, tag, languages] of [["English", "en", ["en-US"]], ["Norwegian", "nb", ["nb-NO"]]]) {
    const name = `the screen reader's view (${language})`;
    const texts = localization(language);
    const context = await browser.newContext(phone);
    await context.addInitScript(languagesScript(languages));
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (err) => errors.push(err.message));
    try {
      await page.goto(url);
      await waitForFirstLevel(page);
      await answerPrivacy(page);
      await waitFor("the level pictures", () => page.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000)
        .catch(() => {});
      // The letters' entrance is over and the layer has the board.
      const board = await waitFor("the board in the layer", async () => {
        const shown = await layerShown(page);
        return shown && shown.overlay === "" && shown.controls.some((c) => c.key === "Letter (14)") ? shown : null;
      }, 10000);
      await sleep(500);
      const shown = await layerShown(page);
      const lang = await page.evaluate(() => document.documentElement.lang);
      const buttons = await accessibleButtons(page);
      const labels = shown.controls.map((c) => c.label);
      const missing = labels.filter((l) => !buttons.some((b) => b.name === l));
      const unfilled = labels.filter((l) => l === "" || l.includes("{") || l.includes("MISSINGTEXT"));
      const sameOrder = buttons.length === labels.length && buttons.every((b, i) => b.name === labels[i]);
      check(`${name}: every control a tap reaches is a button with its label, in Tab order`,
        board.controls.length >= 25 + 14 + 4 && missing.length === 0 && unfilled.length === 0 && sameOrder,
        `${labels.length} controls, ${buttons.length} buttons in the tree; missing ${JSON.stringify(missing.slice(0, 3))}, ` +
        `unfilled ${JSON.stringify(unfilled.slice(0, 3))}`);
      const label = (key) => shown.controls.find((c) => c.key === key)?.label;
      const tile = await describe(page, "Tile (13)");
      const letter = await describe(page, "Letter (3)");
      const expected = { "MenuButton": texts.Menu, "StoreButton": texts.StoreButton, "Tile (13)": fill(texts.ReaderTile, "13", tile.text),
        "Letter (3)": fill(texts.ReaderLetter, letter.text.trim()), "ShuffleLetters": texts.ReaderShuffle };
      const wrong = Object.entries(expected).filter(([k, v]) => label(k) !== v);
      check(`${name}: the page speaks the game's language, and so do the labels`, lang === tag && wrong.length === 0,
        `lang ${lang}; ${wrong.map(([k, v]) => `${k} ${JSON.stringify(label(k))}, not ${JSON.stringify(v)}`).join("; ")}`);

      // The layer neither shows nor takes taps: its buttons are see-through and let taps pass, and
      // the canvas is under every control's centre.
      const covered = await page.evaluate(() => peekwordAccess.shown.controls.filter((c) => {
        const b = peekwordAccess.buttons[c.key].getBoundingClientRect();
        return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2) !== Module.canvas;
      }).map((c) => c.key));
      const seen = await page.evaluate(() => [...document.querySelectorAll("#peekword-access button")]
        .filter((b) => getComputedStyle(b).opacity !== "0" || getComputedStyle(b).pointerEvents !== "none").length);
      await page.screenshot({ path: path.join(out, `phone-390x844-screen-reader-${tag}.png`) });
      check(`${name}: the layer shows nothing and every tap goes to the canvas`, covered.length === 0 && seen === 0,
        `covered: ${covered.slice(0, 3).join(", ")}; ${seen} buttons shown or taking taps`);

      // A tapped tile: the live region tells the reveals left.
      const reveals = await openTile(page, "Tile (1)");
      const left = reveals.split(" ")[0];
      // (The first one also opens the tutorial's card, which is told after it.)
      const told = await waitFor("the reveals to be told", async () => {
        const t = await liveText(page);
        return t.startsWith(fill(texts.ReaderRevealsLeft, left)) ? t : null;
      }, 5000).catch(() => liveText(page));
      check(`${name}: a tapped tile is told with the reveals left`, told.startsWith(fill(texts.ReaderRevealsLeft, left)),
        `live region ${JSON.stringify(told)}, reveals ${reveals}`);

      // A letter pressed through the layer, as a screen reader does (focus, then Enter).
      const first = await describe(page, "Letter (1)");
      await page.focus('#peekword-access button[data-key="Letter (1)"]');
      await page.keyboard.press("Enter");
      const row = await waitFor("the letter in the row", async () => {
        const r = await describe(page, "SelectedText");
        return filledSlots(r).length === 1 ? r : null;
      }, 5000).catch(() => describe(page, "SelectedText"));
      const placed = await waitFor("the letter to be told", async () => {
        const t = await liveText(page);
        return t.includes(fill(texts.ReaderLetterPlaced, first.text.trim())) ? t : null;
      }, 5000).catch(() => liveText(page));
      // The pressed letter leaves the layer; the screen reader stays in it, on the next letter.
      await waitFor("the letter to leave the layer", async () =>
        !(await layerShown(page)).controls.some((c) => c.key === "Letter (1)"), 5000).catch(() => {});
      const focusedKey = await page.evaluate(() => document.activeElement?.dataset?.key ?? "");
      check(`${name}: a letter pressed through the layer goes into the row, and is told`,
        filledSlots(row).length === 1 && filledSlots(row)[0].text === first.text &&
        placed.includes(fill(texts.ReaderLetterPlaced, first.text.trim())) && focusedKey === "Letter (2)",
        `row ${JSON.stringify(row.children.map((c) => c.text))}, letter ${first.text}, live region ${JSON.stringify(placed)}, ` +
        `focus then on ${JSON.stringify(focusedKey)}`);

      // A panel's button pressed through the layer: the tutorial's card that the first tile opened.
      const next = (await layerShown(page)).controls.find((c) => c.key === "TutorialNext");
      if (next) {
        await page.evaluate(() => document.querySelector('#peekword-access button[data-key="TutorialNext"]').click());
        const gone = await waitFor("the tutorial's card to go", async () =>
          !(await layerShown(page)).controls.some((c) => c.key === "TutorialNext"), 5000).then(() => true, () => false);
        check(`${name}: a panel's button pressed through the layer acts`, gone);
      }
      const more = (await openTile(page, "Tile (5)")).split(" ")[0];
      const toldAgain = await waitFor("the reveals to be told", async () => {
        const t = await liveText(page);
        return t === fill(texts.ReaderRevealsLeft, more) ? t : null;
      }, 5000).catch(() => liveText(page));
      check(`${name}: the live region's text is the reveals left after a tile`, toldAgain === fill(texts.ReaderRevealsLeft, more),
        `live region ${JSON.stringify(toldAgain)}, reveals ${more}`);

      // Back closes the open store and leaves the board on the screen, in the same page.
      await page.evaluate(() => { window.peekwordSamePage = true; });
      const store = await describe(page, "StoreButton");
      await page.touchscreen.tap(...Object.values(await cssPoint(page, store)));
      await waitFor("the store to open", async () => (await page.evaluate(() => Module.peekwordOverlay())) === "StoreObject", 5000);
      const opened = await waitFor("the store to be told", async () => {
        const t = await liveText(page);
        return t.includes(texts.Store) ? t : null;
      }, 5000).catch(() => liveText(page));
      await page.goBack({ waitUntil: "commit" }).catch(() => {});
      const closed = await waitFor("the store to close", async () =>
        (await page.evaluate(() => Module.peekwordOverlay())) === "" && !(await describe(page, "StoreClose")).pressable, 5000)
        .then(() => true, () => false);
      await sleep(300);
      await page.screenshot({ path: path.join(out, `phone-390x844-back-from-store-${tag}.png`) });
      const onBoard = (await describe(page, "MenuButton")).pressable && (await describe(page, "Tile (13)")).pressable;
      const samePage = await page.evaluate(() => window.peekwordSamePage === true);
      check(`${name}: Back closes the store and leaves the board on the screen`, closed && onBoard && samePage &&
        opened.includes(texts.Store), `closed ${closed}, board ${onBoard}, same page ${samePage}, told ${JSON.stringify(opened)}`);

      // The gallery inside the menu: Back goes back to the menu, then closes it.
      const menu = await describe(page, "MenuButton");
      await page.touchscreen.tap(...Object.values(await cssPoint(page, menu)));
      await waitFor("the menu to open", async () => (await describe(page, "MenuGalleryButton")).pressable, 5000);
      const gallery = await describe(page, "MenuGalleryButton");
      await page.touchscreen.tap(...Object.values(await cssPoint(page, gallery)));
      await waitFor("the gallery to open", async () => (await page.evaluate(() => Module.peekwordOverlay())) === "MenuGallery", 5000);
      const layers = [];
      for (let i = 0; i < 2; i++) {
        await page.goBack({ waitUntil: "commit" }).catch(() => {});
        await sleep(400);
        layers.push(await page.evaluate(() => Module.peekwordOverlay()));
      }
      check(`${name}: Back from the gallery goes to the menu, and from the menu to the board`,
        layers[0] === "ContentMenu" && layers[1] === "" && (await page.evaluate(() => window.peekwordSamePage === true)),
        `after each Back: ${JSON.stringify(layers)}`);
      check(`${name}: no errors`, errors.length === 0, errors.slice(0, 3).join(" | "));
    } catch (err) {
      check(`${name}: ran to the end`, false, err.stack || String(err));
    }
    await context.close();
  }
}

// A stand-in for the network between the phone and the site: it passes requests on to the page's
// server, refuses the picture packages not allowed, and drops everything while down.
function startProxy(upstream) {
  const target = new URL(upstream);
  const state = { down: false, packs: new Set(), requests: 0 };
  const server = http.createServer((request, response) => {
    state.requests++;
    const file = decodeURIComponent(request.url.split("?")[0]).replace(/^\//, "");
    if (state.down || (file.endsWith(".pack") && !state.packs.has(file))) {
      request.socket.destroy();
      return;
    }
    const forward = http.request({ host: target.hostname, port: target.port, path: request.url, method: request.method,
      headers: request.headers }, (answer) => {
      response.writeHead(answer.statusCode, answer.headers);
      answer.pipe(response);
    });
    forward.on("error", () => request.socket.destroy());
    request.pipe(forward);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
    resolve({ server, state, url: `http://127.0.0.1:${server.address().port}/` })));
}

// A first visit cut short, then offline: the program and the interface are kept from the start, a
// category whose pictures never came says so, and once its package came it plays offline. The same
// visit checks that the browser finds the page installable (in a profile of its own: a browser's
// private windows install nothing).
async function offlineAndInstall(url, phone) {
  const proxy = await startProxy(url);
  const profile = fs.mkdtempSync(path.join(out, "profile-"));
  const index = JSON.parse(fs.readFileSync(path.join(site, "pictures", "index.json"), "utf8"));
  const firstPack = index.packs.find((p) => /^Levels\/1_/.test(p.folder));
  const texts = localization("English");
  let context = null;
  try {
    context = await chromium.launchPersistentContext(profile, { ...launchOptions(), ...phone });
    const page = context.pages()[0] || await context.newPage();
    const uncaught = [];
    page.on("pageerror", (err) => uncaught.push(err.message));
    const offlineFiles = () => page.evaluate(() => Module.peekwordOfflineFiles());
    // The program's files as this browser fetches them: gzip-compressed, unpacked by the page.
    const core = ["/", "/index.html", "/peekword.js.gz", "/peekword.wasm.gz", "/peekword.data.gz", "/pictures/index.json.gz"];

    // No picture package arrives on this visit.
    await page.goto(proxy.url);
    await waitForFirstLevel(page);
    const kept = await waitFor("the offline copy of the program", async () => {
      const files = await offlineFiles();
      return core.every((f) => files.includes(f)) ? files : null;
    }, 30000).catch(() => offlineFiles());
    check("the first visit keeps the program and the interface offline", core.every((f) => kept.includes(f)),
      `kept ${JSON.stringify(kept)}`);

    const cdp = await context.newCDPSession(page);
    const installability = await cdp.send("Page.getInstallabilityErrors");
    const manifest = await cdp.send("Page.getAppManifest");
    await cdp.detach();
    check("the browser finds the page installable", installability.installabilityErrors.length === 0 &&
      manifest.errors.length === 0 && /manifest\.webmanifest$/.test(manifest.url),
      JSON.stringify({ installability: installability.installabilityErrors, manifest: manifest.errors, url: manifest.url }));

    proxy.state.down = true;
    await page.reload();
    await waitForFirstLevel(page);
    const missing = await waitFor("the missing pictures notice", () => noticeShown(page, "pictures"), 15000)
      .then(() => noticeText(page, "pictures"), () => null);
    await fontsReady(page);
    await page.screenshot({ path: path.join(out, "phone-390x844-offline-pictures-missing.png") });
    const category = texts[firstPack.folder.split("/").pop().replace(/^\d+_/, "")];
    // It stays while the board waits for them.
    await sleep(2000);
    check("offline, the game starts and a category whose pictures never came says so", missing !== null &&
      missing.title === texts.PagePicturesTitle.replace("{category}", category) &&
      (await noticeShown(page, "pictures")), JSON.stringify(missing));

    // Back online for the first category's package only: it arrives and the notice goes.
    proxy.state.packs.add("pictures/" + firstPack.file);
    proxy.state.down = false;
    const arrived = await waitFor("the first category's pictures", async () =>
      !(await noticeShown(page, "pictures")) && (await offlineFiles()).includes("/pictures/" + firstPack.file), 15000)
      .catch(() => false);
    check("the first category's package arrives, is kept, and the notice goes", arrived);

    // Cut off again: the first category plays offline with its pictures.
    proxy.state.down = true;
    await page.reload();
    await waitForFirstLevel(page);
    await answerPrivacy(page);
    const reveals = await openTile(page, "Tile (13)");
    await sleep(500);
    const pictures = await page.evaluate((pack) => pack.files.every((f) =>
      FS.stat("/resources/" + pack.folder + "/" + f.name).size === f.size), firstPack);
    const shot = await page.screenshot({ path: path.join(out, "phone-390x844-offline-first-category.png") });
    check("offline after the cut-off visit, the first category plays with its pictures", pictures &&
      reveals !== "12 / 12" && !(await noticeShown(page, "pictures")) && (await colourCount(context, shot)) > 20 &&
      uncaught.length === 0, `reveals ${reveals}, uncaught ${uncaught.slice(0, 2).join(" | ")}`);
  } catch (err) {
    check("the offline visit ran to the end", false, err.stack || String(err));
  }
  if (context) await context.close();
  proxy.server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// ---- The console, the pictures fetched as play needs them, keeping every picture offline ----

// The first level's answer in each language: the text of its picture's key (the index names the
// picture a new player starts with).
function firstAnswers() {
  const index = JSON.parse(fs.readFileSync(path.join(site, "pictures", "index.json"), "utf8"));
  const key = index.first.name.replace(/^\d+_/, "").replace(/\.png$/i, "");
  return [...new Set([key, localization("English")[key], localization("Norwegian")[key]].filter(Boolean))];
}

// Console lines that name the first level's answer (in any case, as a word of its own).
function linesNamingTheAnswer(lines) {
  const words = firstAnswers().map((a) => new RegExp(`(^|[^\\p{L}])${a.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}([^\\p{L}]|$)`, "iu"));
  return lines.filter((l) => words.some((w) => w.test(l)));
}

// The picture packages of the categories (not the sounds') fetched by a page, by its requests.
const categoryPacks = (requests) => requests.filter((u) => /\/pictures\/\d+-[0-9a-f]+\.pack$/.test(new URL(u).pathname));

// A first visit left on the first level: the category in play and the next one on the list at most.
async function picturesAsNeeded(browser, url, phone) {
  const context = await browser.newContext(phone);
  await context.addInitScript(languagesScript(["en-US"]));
  const page = await context.newPage();
  const requests = [];
  page.on("request", (r) => requests.push(r.url()));
  try {
    await page.goto(url);
    await waitForFirstLevel(page);
    await sleep(60000);
    const packs = categoryPacks(requests);
    const here = await page.evaluate(() => Module.peekwordPacksHere());
    measures.firstVisitCategoryPackages = packs.map((u) => new URL(u).pathname);
    check("a first visit left on the first level for a minute fetched at most two categories' pictures",
      packs.length >= 1 && packs.length <= 2, `${packs.length} packages: ${packs.join(" ")}; here ${JSON.stringify(here)}`);
    // The data-saver: the category in play alone.
    const saving = await browser.newContext(phone);
    await saving.addInitScript(`Object.defineProperty(Navigator.prototype, "connection", { get: () => ({ saveData: true }) });`);
    const savingPage = await saving.newPage();
    const savingRequests = [];
    savingPage.on("request", (r) => savingRequests.push(r.url()));
    await savingPage.goto(url);
    await waitForFirstLevel(savingPage);
    await sleep(8000);
    const savingPacks = categoryPacks(savingRequests);
    check("with the data-saver on, only the category in play is fetched", savingPacks.length === 1,
      savingPacks.join(" "));
    await saving.close();
  } catch (err) {
    check("the pictures-as-needed visit ran to the end", false, err.stack || String(err));
  }
  await context.close();
}

// The menu's "Keep every picture for offline play": the rest arrive with a count of them, and
// offline every category's pictures are then at hand.
async function keepEveryPicture(url, phone, language) {
  const profile = fs.mkdtempSync(path.join(out, "profile-keep-"));
  const index = JSON.parse(fs.readFileSync(path.join(site, "pictures", "index.json"), "utf8"));
  const categories = index.packs.filter((p) => !p.kind);
  const texts = localization(language);
  const tag = language === "Norwegian" ? "nb" : "en";
  let context = null;
  try {
    context = await chromium.launchPersistentContext(profile, { ...launchOptions(), ...phone });
    await context.addInitScript(languagesScript([tag === "nb" ? "nb-NO" : "en-US"]));
    const page = context.pages()[0] || await context.newPage();
    const uncaught = [];
    page.on("pageerror", (err) => uncaught.push(err.message));
    await page.goto(url);
    await waitForFirstLevel(page);
    await answerPrivacy(page);
    // Through the menu, as a player does.
    await page.touchscreen.tap(...Object.values(await cssPoint(page, await describe(page, "MenuButton"))));
    const entry = await waitFor("the menu's entry", async () => {
      const d = await describe(page, "MenuKeepPictures");
      return d.pressable ? d : null;
    }, 10000);
    await fontsReady(page);
    await sleep(500);
    await page.screenshot({ path: path.join(out, `phone-390x844-menu-${tag}.png`) });
    const title = await describe(page, "MenuKeepPicturesTitle");
    check(`the menu offers to keep every picture for offline play (${language})`, title.text === texts.MenuKeepPictures,
      JSON.stringify(title.text));
    await page.touchscreen.tap(...Object.values(await cssPoint(page, entry)));
    const counted = await waitFor("the count of categories", () => noticeShown(page, "keeping"), 10000)
      .then(() => noticeText(page, "keeping"), () => null);
    await fontsReady(page);
    await page.screenshot({ path: path.join(out, `phone-390x844-keeping-${tag}.png`) });
    const kept = await waitFor("every category", () => noticeShown(page, "kept"), 120000).then(() => true, () => false);
    const files = await page.evaluate(() => Module.peekwordOfflineFiles());
    const allKept = categories.every((p) => files.includes("/pictures/" + p.file));
    check(`"Keep every picture" fetches the rest with a count and keeps them (${language})`, counted !== null &&
      counted.title === texts.PageKeepingTitle && kept && allKept,
      `count ${JSON.stringify(counted)}, kept ${kept}, offline files ${files.filter((f) => f.endsWith(".pack")).length}`);

    // Offline, every category's pictures come as play reaches them.
    await context.setOffline(true);
    await page.reload();
    await waitForFirstLevel(page);
    const reached = await page.evaluate(async (packs) => {
      const out = [];
      for (const pack of packs) {
        const f = pack.files[pack.files.length - 1];
        const file = "/resources/" + pack.folder + "/" + f.name;
        peekwordPictureArriving(file);
        const end = Date.now() + 20000;
        while (Date.now() < end && FS.stat(file).size !== f.size) await new Promise((r) => setTimeout(r, 100));
        out.push(FS.stat(file).size === f.size);
      }
      return out;
    }, categories);
    check(`offline after keeping every picture, every category's pictures are there (${language})`,
      reached.every(Boolean) && uncaught.length === 0, `${JSON.stringify(reached)} ${uncaught.slice(0, 2).join(" | ")}`);
    await context.setOffline(false);
  } catch (err) {
    check(`keeping every picture ran to the end (${language})`, false, err.stack || String(err));
  }
  if (context) await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// ---- The page from a plain static host: bytes, the loading screen, the completion panel's cost ----

// Python's own file server over a folder: what any static host does, with no compression of its own.
function startStaticServer(dir, what = "the plain file server") {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dir],
      { stdio: ["ignore", "pipe", "ignore"] });
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const m = /port (\d+)/.exec(text);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on("exit", (code) => reject(new Error(what + " ended with " + code)));
  });
}

// The built page itself from a plain static host.
function startPlainServer() {
  return startStaticServer(site);
}

// The budget of bytes on the wire before the first level, from a host that compresses nothing.
const firstLevelBudget = 1.1e6;
// Phone networks as the browser's developer tools emulate them.
const networks = {
  "Fast 3G": { latency: 150, downMbps: 1.6, upMbps: 0.75 },
  "Slow 4G": { latency: 170, downMbps: 9, upMbps: 0.75 },
};

// The loading screen's readings once it has gone (or as far as they came).
const loadingScreenSeen = (page) => waitFor("the loading screen to go", () => page.evaluate(() =>
  window.peekwordLoadingSeen.some((s) => s.gone) ? window.peekwordLoadingSeen : null), 10000)
  .catch(() => page.evaluate(() => window.peekwordLoadingSeen));

const firstScreen = (page) => page.evaluate(() => typeof Module !== "undefined" && Module.peekwordFirstScreen ?
  Module.peekwordFirstScreen() : null);

// What the page had fetched by the time its first screen showed, by the browser's own counters
// (bytes on the wire with their headers): the page and every file that had arrived by then.
const fetchedBeforeFirstScreen = (page) => page.evaluate(() => {
  const shown = Module.peekwordFirstScreen().at;
  const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
    .filter((e) => e.responseEnd <= shown);
  return { bytes: entries.reduce((sum, e) => sum + e.transferSize, 0), files: entries.map((e) => new URL(e.name).pathname) };
});

// The loading screen as the page shows it, read every 100 ms from the start until it goes.
const loadingScreenLog = `window.peekwordLoadingSeen = [];
  { const tick = setInterval(() => {
      const status = document.getElementById("status");
      if (!status) return;
      const gone = getComputedStyle(status).display === "none";
      const shown = typeof Module !== "undefined" && !!Module.peekwordFirstScreen && !!Module.peekwordFirstScreen();
      window.peekwordLoadingSeen.push({ text: status.textContent, gone, shown });
      if (gone) clearInterval(tick);
    }, 100); }`;

// The loading screen told the truth: its count only went up, never read 100 % while it was up,
// and it went only once the first screen was drawn whole.
function loadingScreenTruthful(seen) {
  const percents = seen.filter((s) => !s.gone).map((s) => /(\d+)\s*%/.exec(s.text)).filter(Boolean).map((m) => +m[1]);
  const gone = seen.find((s) => s.gone);
  return percents.length > 0 && percents.every((p, i) => p < 100 && (i === 0 || p >= percents[i - 1])) &&
    !!gone && gone.shown;
}

// The main thread's share of a span spent in tasks, by the browser's own count (CDP Performance).
async function busyShare(cdp, ms) {
  const read = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const before = await read();
  await sleep(ms);
  const after = await read();
  return (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
}

const rounded = (x, places = 3) => Math.round(x * 10 ** places) / 10 ** places;

// The loading screen in the browser's language, with the game's icon and name, over a slow network.
async function loadingScreens(browser, phone, url) {
  for (const [languages, tag, word] of [[["en-US"], "en", "Loading"], [["nb-NO"], "nb", "Laster"]]) {
    const context = await browser.newContext(phone);
    await context.addInitScript(languagesScript(languages));
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
      uploadThroughput: 0.75e6 / 8 });
    await page.goto(url, { waitUntil: "commit" });
    await sleep(2000);
    await page.screenshot({ path: path.join(out, `phone-390x844-loading-${tag}.png`) });
    const seen = await page.evaluate(() => ({ text: document.getElementById("status").innerText,
      icon: document.querySelector("#status img")?.naturalWidth ?? 0, lang: document.documentElement.lang }));
    check(`the loading screen speaks the browser's language with the game's icon and name (${tag})`,
      seen.text.includes("PeekWord") && seen.text.includes(word) && seen.icon > 0 && seen.lang === tag, JSON.stringify(seen));
    await cdp.detach();
    await context.close();
  }
}

// A folder served like the site, with one page more: it downloads the given files side by side and
// nothing else (the floor the game's first level is measured against), as large as the game's page.
function floorSite() {
  const dir = fs.mkdtempSync(path.join(out, "floor-"));
  for (const name of fs.readdirSync(site)) fs.symlinkSync(path.join(site, name), path.join(dir, name));
  const pageBytes = fs.statSync(path.join(site, "index.html")).size;
  let page = `<!doctype html><meta charset="utf-8"><title>floor</title><script>
    window.floorDone = null;
    const files = decodeURIComponent(location.hash.slice(1)).split(",").filter(Boolean);
    Promise.all(files.map((f) => fetch(f).then((r) => r.arrayBuffer()))).then(() => { window.floorDone = performance.now(); });
  </script>`;
  page += "<!--" + "x".repeat(Math.max(0, pageBytes - page.length - 7)) + "-->";
  fs.writeFileSync(path.join(dir, "floor.html"), page);
  return dir;
}

// The first level's time over phone networks against a page that downloads the same bytes alone, in
// one loop, each round from an empty cache: Fast 3G with the phone's CPU four times slower, and Slow 4G.
const floorRounds = 3;
const floorLimits = { "Fast 3G": 1.05, "Slow 4G": 1.15 };
async function firstLevelAgainstItsBytes(browser, phone, _url, files) {
  const dir = floorSite();
  const host = await startStaticServer(dir, "the floor's file server");
  const rounds = {};
  try {
    const fetchedFiles = files.filter((f) => f !== "/" && f !== "/index.html").map((f) => f.replace(/^\//, ""));
    for (let round = 1; round <= floorRounds; round++) {
      for (const [name, network] of Object.entries(networks)) {
        const cpu = name === "Fast 3G" ? 4 : 1;
        const timed = async (address, read) => {
          const context = await browser.newContext(phone);
          const page = await context.newPage();
          const cdp = await context.newCDPSession(page);
          await cdp.send("Network.enable");
          await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: network.latency,
            downloadThroughput: network.downMbps * 1e6 / 8, uploadThroughput: network.upMbps * 1e6 / 8 });
          await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpu });
          await page.goto(address, { waitUntil: "commit" });
          const ms = await waitFor(`${address} over ${name}`, () => page.evaluate(read), 180000);
          await cdp.detach();
          await context.close();
          return ms;
        };
        const game = await timed(host.url, () => typeof Module !== "undefined" && Module.peekwordFirstScreen &&
          Module.peekwordFirstScreen() ? Module.peekwordFirstScreen().at : null);
        const floor = await timed(host.url + "floor.html#" + encodeURIComponent(fetchedFiles.join(",")),
          () => window.floorDone);
        (rounds[name] = rounds[name] || []).push({ game: Math.round(game), floor: Math.round(floor),
          ratio: rounded(game / floor, 3) });
        console.log(`     round ${round} ${name}${cpu > 1 ? ` + ${cpu} x CPU` : ""}: first level ${Math.round(game)} ms, ` +
          `the same bytes alone ${Math.round(floor)} ms, ${rounded(game / floor, 3)} x`);
      }
    }
    measures.firstLevelAgainstItsBytes = rounds;
    // Times are measured and printed against their goals, not judged: a loaded machine moves them.
    for (const [name, list] of Object.entries(rounds))
      console.log(`     over ${name}${name === "Fast 3G" ? " + 4 x CPU" : ""} against the same bytes alone ` +
        `(goal ${floorLimits[name]} x every round, ${list.every((r) => r.ratio <= floorLimits[name]) ? "met" : "not met"}): ` +
        list.map((r) => `${r.game}/${r.floor} ms = ${r.ratio} x`).join(", "));
  } finally {
    host.server.kill();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The main thread's share on an idle level with the CPU four times slower, against a page that only
// runs its frame callback (requestAnimationFrame doing nothing) on the same phone.
async function idleAgainstAFramePage(browser, phone, url) {
  const share = async (open) => {
    const context = await browser.newContext(phone);
    await context.addInitScript(languagesScript(["en-US"]));
    const page = await context.newPage();
    await open(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await cdp.send("Performance.enable");
    await sleep(2000);
    const busy = await busyShare(cdp, 5000);
    const resting = await page.evaluate(() => typeof Module !== "undefined" && Module.peekwordResting ? Module.peekwordResting() : null);
    await cdp.detach();
    await context.close();
    return { busy, resting };
  };
  const game = await share(async (page) => {
    await page.goto(url);
    await waitForFirstLevel(page);
    await answerPrivacy(page);
    // Past the tutorial's first panels (their arrows bob), as a level is once the player knows it.
    await openTile(page, "Tile (1)");
    for (let i = 0; i < 3; i++) {
      const next = (await page.evaluate(() => ["Tutorial_2_ChooseLetters", "Tutorial_4_OutOfOpeners"]
        .some((n) => Module.peekwordDescribe(n).active))) ? await describe(page, "TutorialNext") : null;
      if (!next || !next.pressable) break;
      await page.touchscreen.tap(...Object.values(await cssPoint(page, next)));
      await sleep(500);
    }
    await waitFor("the level pictures", () => page.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000).catch(() => {});
  });
  const frames = await share(async (page) => {
    await page.goto(url + "manifest.webmanifest");
    await page.setContent("<!doctype html><body style='margin:0;background:#1d7ca7'><script>" +
      "const tick = () => requestAnimationFrame(tick); requestAnimationFrame(tick);</script></body>");
  });
  measures.idleAgainstFramePage = { idleLevel: rounded(game.busy), framePage: rounded(frames.busy),
    ratio: rounded(game.busy / frames.busy, 2), resting: game.resting };
  console.log(`     idle level with 4 x CPU: main thread ${rounded(100 * game.busy, 1)} % busy, a page that only runs ` +
    `its frame callback ${rounded(100 * frames.busy, 1)} %, ${rounded(game.busy / frames.busy, 2)} x (resting ${game.resting})`);
  console.log(`     idle level against the frame-callback page: goal 1.5 x, ` +
    `${game.busy <= 1.5 * frames.busy ? "met" : "not met"}`);
  check("an idle level's frames rest (the page stops asking for a frame on every display refresh)",
    game.resting === true, JSON.stringify(measures.idleAgainstFramePage));
}

async function plainHost(browser, phone) {
  const plain = await startPlainServer();
  try {
    // Bytes before the first level, and pictures there when the level shows.
    let context = await browser.newContext(phone);
    await context.addInitScript(loadingScreenLog);
    let page = await context.newPage();
    const start = Date.now();
    await page.goto(plain.url);
    const shown = await waitFor("the first screen", () => firstScreen(page), 60000);
    await waitForFirstLevel(page);
    const fetched = await fetchedBeforeFirstScreen(page);
    measures.plainHost = { bytesBeforeFirstLevel: fetched.bytes, filesBeforeFirstLevel: fetched.files,
      firstLevelMs: Math.round(shown.at), wallMs: Date.now() - start };
    await page.screenshot({ path: path.join(out, "phone-390x844-plain-host-first-level.png") });
    check("from a plain static host at most 1.1 MB arrive before the first level", fetched.bytes <= firstLevelBudget,
      `${fetched.bytes} bytes: ${fetched.files.join(" ")}`);
    check("the first level shows with every picture it asked for", shown.waiting === 0 &&
      !(await noticeShown(page, "pictures")), `${shown.waiting} pictures still missing`);
    const seenHere = await loadingScreenSeen(page);
    check("the loading screen counts up, never reads 100 % and goes with the first level", loadingScreenTruthful(seenHere),
      JSON.stringify(seenHere.filter((s, i, all) => i === 0 || s.text !== all[i - 1].text || s.gone)));
    await context.close();

    // The first level over emulated phone networks, each from an empty cache.
    for (const [name, network] of Object.entries(networks)) {
      context = await browser.newContext(phone);
      await context.addInitScript(loadingScreenLog);
      page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: network.latency,
        downloadThroughput: network.downMbps * 1e6 / 8, uploadThroughput: network.upMbps * 1e6 / 8 });
      await page.goto(plain.url, { waitUntil: "commit" });
      if (name === "Fast 3G") {
        await sleep(2500);
        await page.screenshot({ path: path.join(out, "phone-390x844-loading-fast-3g.png") });
      }
      const ready = await waitFor(`the first screen over ${name}`, () => firstScreen(page), 120000);
      const seen = await loadingScreenSeen(page);
      measures[`firstLevelMs${name.replace(" ", "")}`] = Math.round(ready.at);
      check(`over ${name} the loading screen counts up and goes with the first level`, loadingScreenTruthful(seen) &&
        ready.waiting === 0, `first level after ${Math.round(ready.at)} ms; ${seen.length} readings, last ` +
        JSON.stringify(seen.slice(-2)));
      await cdp.detach();
      await context.close();
    }

    await loadingScreens(browser, phone, plain.url);
    await firstLevelAgainstItsBytes(browser, phone, plain.url, fetched.files);
    await idleAgainstAFramePage(browser, phone, plain.url);

    // The completion panel's cost beside an idle level's, on a phone of three device pixels a point.
    context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
    await context.addInitScript(languagesScript(["en-US"]));
    page = await context.newPage();
    await page.goto(plain.url);
    await waitForFirstLevel(page);
    await answerPrivacy(page);
    // Idle: the picture packages in, the level's entrance over.
    await waitFor("the level pictures", () => page.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000)
      .catch(() => {});
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    await sleep(1500);
    const idle = await busyShare(cdp, 3000);
    const idleFps = await framesPerSecond(page);
    // The first level's answer is the name of the first picture of the first category.
    const index = JSON.parse(fs.readFileSync(path.join(site, "pictures", "index.json"), "utf8"));
    const picture = index.packs.find((p) => /^Levels\/1_/.test(p.folder)).files.find((f) => /^1_/.test(f.name));
    await page.keyboard.type(picture.name.replace(/^\d+_/, "").replace(/\.png$/i, ""), { delay: 80 });
    const panelShown = await waitFor("the completion panel", async () => (await describe(page, "LevelCompletePanel")).active,
      15000).catch(() => false);
    await sleep(2000);  // past its entrance, into the looping glow and confetti
    const busy = await busyShare(cdp, 3000);
    const panelFps = await framesPerSecond(page);
    await page.screenshot({ path: path.join(out, "phone-390x844-completion-panel.png") });
    measures.mainThreadBusy = { idleLevel: rounded(idle), completionPanel: rounded(busy), ratio: rounded(busy / idle, 2),
      idleLevelFps: rounded(idleFps, 1), completionPanelFps: rounded(panelFps, 1) };
    check("the answer typed in opens the completion panel", !!panelShown, picture.name);
    await cdp.detach();
    await context.close();
  } catch (err) {
    check("the plain host's measures ran to the end", false, err.stack || String(err));
  } finally {
    plain.server.kill();
  }
}

// ---- Chromium killed just after a solve ----------------------------------------------------------------

// Chromium started by the test on a profile folder of its own, in a process group of its own, so
// that it can be killed as a crash kills it (SIGKILL to every process of it, nothing written on the
// way out); the test drives it through its DevTools connection.
async function startChromium(profile) {
  const options = launchOptions();
  const proc = spawn(options.executablePath, [...options.args, "--headless=new", "--remote-debugging-port=0",
    `--user-data-dir=${profile}`, "about:blank"], { stdio: ["ignore", "ignore", "pipe"], detached: true });
  const address = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("Chromium did not start")), 30000);
    proc.stderr.on("data", (chunk) => {
      text += chunk;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    proc.on("exit", (code) => reject(new Error("Chromium ended with " + code)));
  });
  const browser = await chromium.connectOverCDP(address);
  const context = browser.contexts()[0];
  const page = context.pages()[0] || await context.newPage();
  await page.setViewportSize({ width: 390, height: 844 });
  return { proc, browser, page };
}

function killChromium(run) {
  return new Promise((resolve) => {
    if (run.proc.exitCode !== null || run.proc.signalCode !== null) {
      resolve();
      return;
    }
    run.proc.once("exit", () => setTimeout(resolve, 200));
    try {
      process.kill(-run.proc.pid, "SIGKILL");
    } catch {
      run.proc.kill("SIGKILL");
    }
  });
}

// The level number and the coins the header shows.
async function levelAndCoins(page) {
  const level = (await describe(page, "displayLevel")).text.replace(/\D+/g, " ").trim();
  const coins = (await describe(page, "DisplayCurrencyText")).text.trim();
  return `level ${level}, ${coins} coins`;
}

// Solves the first level (its answer typed) and kills Chromium 0 to 400 ms after the completion
// panel shows (the frame of the solve's save), in a fresh profile each try; the next start on that
// profile must show the next level with the level's coins paid (kept) or the first level as it was
// (lost), nothing between.
async function killedAfterSolve(url) {
  const index = JSON.parse(fs.readFileSync(path.join(site, "pictures", "index.json"), "utf8"));
  const picture = index.packs.find((p) => /^Levels\/1_/.test(p.folder)).files.find((f) => /^1_/.test(f.name));
  const answer = picture.name.replace(/^\d+_/, "").replace(/\.png$/i, "");
  const tries = 8;
  const outcomes = [];
  for (let i = 0; i < tries; ++i) {
    const profile = fs.mkdtempSync(path.join(out, "crash-profile-"));
    let run = null;
    try {
      run = await startChromium(profile);
      await run.page.goto(url);
      await waitForFirstLevel(run.page);
      const decline = await describe(run.page, "DeclineConsent");
      if (decline.pressable) {
        await run.page.mouse.click(...Object.values(await cssPoint(run.page, decline)));
        await waitFor("the privacy question to close", async () => !(await describe(run.page, "DeclineConsent")).pressable,
          10000);
      }
      await savedOut(run.page);
      const before = await levelAndCoins(run.page);
      await run.page.keyboard.type(answer, { delay: 40 });
      // Watched frame by frame in the page, so that the kill can come within milliseconds of the
      // solve's save: every other try in its first 20 ms, the others up to 400 ms after it.
      await run.page.evaluate(() => new Promise((resolve, reject) => {
        const end = performance.now() + 15000;
        const look = () => {
          if (Module.peekwordDescribe("LevelCompletePanel").active) resolve();
          else if (performance.now() > end) reject(new Error("no completion panel"));
          else requestAnimationFrame(look);
        };
        look();
      }));
      const delay = Math.round(i % 2 === 0 ? Math.random() * 20 : 20 + Math.random() * 380);
      await sleep(delay);
      await killChromium(run);
      run = await startChromium(profile);
      await run.page.goto(url);
      await waitForFirstLevel(run.page);
      await sleep(500);
      const after = await levelAndCoins(run.page);
      const kept = after === "level 2, 105 coins";
      outcomes.push({ delay, outcome: kept ? "kept" : after === before ? "lost" : "torn", before, after });
    } catch (err) {
      outcomes.push({ outcome: "failed", error: err.message });
    }
    if (run) await killChromium(run);
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const count = (what) => outcomes.filter((o) => o.outcome === what).length;
  measures.killedAfterSolve = { tries, kept: count("kept"), lost: count("lost"), torn: count("torn"), failed: count("failed") };
  // A kill inside the copy's own few milliseconds may lose the solve; one such try is allowed.
  check(`Chromium killed 0 to 400 ms after a solve keeps it in most tries and never tears the save`,
    count("lost") <= 1 && count("torn") === 0 && count("failed") === 0, JSON.stringify(outcomes));
}

// A configuration service that never stops answering: 64 KB after 64 KB, until the page lets go.
function startEndlessServer() {
  return new Promise((resolve) => {
    const chunk = Buffer.alloc(65536, 0x20);
    const server = http.createServer((request, response) => {
      response.writeHead(200, { "Content-Type": "application/json", "Access-Control-Allow-Origin": "*" });
      const more = () => {
        while (!response.destroyed && response.write(chunk)) {}
        if (!response.destroyed) response.once("drain", more);
      };
      response.on("close", () => response.destroy());
      more();
    });
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/endless.json` }));
  });
}

// --- The makers' collector ----------------------------------------------------------------------
// scripts/collector's two store shards and nginx, started in a folder of their own; null (with the
// reason) where they cannot start.
function startCollector(folder) {
  return new Promise((resolve) => {
    const run = spawn(path.join(repo, "scripts", "collector"), ["start", folder], { stdio: ["ignore", "pipe", "pipe"] });
    let text = "";
    run.stdout.on("data", (chunk) => { text += chunk; });
    run.stderr.on("data", (chunk) => { text += chunk; });
    run.on("exit", (code) => {
      const lines = Object.fromEntries(text.split("\n").filter((l) => / /.test(l)).map((l) => [l.split(" ")[0], l.slice(l.indexOf(" ") + 1)]));
      resolve(code === 0 && lines.collector && lines.store ? { collector: lines.collector, store: lines.store } : { error: text.trim() });
    });
  });
}

function stopCollector(folder) {
  return new Promise((resolve) => {
    spawn(path.join(repo, "scripts", "collector"), ["stop", folder], { stdio: "ignore" }).on("exit", resolve);
  });
}

// A query to the store as its reader (the store URL carries the reader's credentials).
async function storeQuery(store, sql) {
  const address = new URL(store);
  const auth = Buffer.from(decodeURIComponent(address.username) + ":" + decodeURIComponent(address.password)).toString("base64");
  address.username = "";
  address.password = "";
  const answer = await fetch(address.href, { method: "POST", body: sql, headers: { Authorization: "Basic " + auth } });
  const text = await answer.text();
  if (!answer.ok) throw new Error(`the store answered ${answer.status}: ${text.slice(0, 200)}`);
  return text;
}

// The records the store holds, by install: each record (grouped by its record id, so that a copy
// not yet merged away counts once) as the analytics file writes it, and the largest number of
// copies of one record id.
async function storedRecords(store) {
  const text = await storeQuery(store, "SELECT install_id, any(time) AS time, any(service) AS service, any(type) AS type, " +
    "any(name) AS name, any(parameters) AS parameters FROM peekword.records GROUP BY install_id, record_id FORMAT JSONEachRow");
  const byInstall = {};
  for (const line of text.split("\n").filter(Boolean)) {
    const r = JSON.parse(line);
    const key = recordKey({ time: r.time, service: r.service, type: r.type, name: r.name, parameters: JSON.parse(r.parameters) });
    (byInstall[r.install_id] ??= []).push(key);
  }
  return byInstall;
}

// A record as one text, its keys in order, for comparing the file's records with the store's.
function recordKey(record) {
  const sorted = (v) => v && typeof v === "object" && !Array.isArray(v) ?
    Object.fromEntries(Object.keys(v).sort().map((k) => [k, sorted(v[k])])) : v;
  return JSON.stringify(sorted({ time: record.time ?? "", service: record.service ?? "", type: record.type ?? "",
    name: record.name ?? "", parameters: record.parameters && typeof record.parameters === "object" ? record.parameters : {} }));
}

// The page's analytics file (its data folder), as record keys; [] before it exists.
const pageRecords = (page) => page.evaluate(() => {
  try {
    return FS.readFile("/data/analytics.jsonl", { encoding: "utf8" }).split("\n").filter(Boolean);
  } catch (e) {
    return [];
  }
}).then((lines) => lines.map((l) => recordKey(JSON.parse(l))));

// How many records wait in the page's upload queue (its data folder).
const queuedRecords = (page) => page.evaluate(() => {
  try {
    return FS.readFile("/data/upload-queue.jsonl", { encoding: "utf8" }).split("\n").filter(Boolean).length;
  } catch (e) {
    return 0;
  }
});

// Missing and extra records of `found` against `expected` (both lists of keys, as multisets).
function recordDifference(expected, found) {
  const count = new Map();
  for (const k of expected) count.set(k, (count.get(k) ?? 0) + 1);
  const extra = [];
  for (const k of found) {
    if (count.get(k)) count.set(k, count.get(k) - 1);
    else extra.push(k);
  }
  const missing = [...count].flatMap(([k, n]) => Array(n).fill(k));
  return { missing, extra };
}

// A page built with a collector (the built page's copy, its analytics.json naming a real collector
// started here) played with consent in Chromium: the privacy question says the notes are sent to
// the makers; with consent, the records of the answer and of a level solved wait in the queue and
// the page left sends them; the page opened again sends its queue kept in the browser's storage,
// every record of its analytics file is in the store once (no other install there), and the
// collector's answers reach the page across origins, so that its queue empties.
async function collectorDelivery(browser, phone) {
  const folder = fs.mkdtempSync(path.join(out, "collector-"));
  const siteCopy = path.join(folder, "site");
  let server = null;
  let context = null;
  try {
    const started = await startCollector(path.join(folder, "store"));
    if (!check("scripts/collector starts the makers' collector", !started.error, started.error)) return;
    fs.cpSync(site, siteCopy, { recursive: true });
    fs.writeFileSync(path.join(siteCopy, "analytics.json"), JSON.stringify({ collector: started.collector }) + "\n");
    const served = await startServer(siteCopy);
    server = served.server;
    context = await browser.newContext(phone);
    let page = await context.newPage();
    await page.goto(served.url);
    await waitForFirstLevel(page);
    const question = await describe(page, "PrivacyText");
    check("with a collector built in, the privacy question says the notes are sent to the game's makers",
      /sent to the game's makers/.test(question.text ?? ""), JSON.stringify((question.text ?? "").slice(0, 160)));
    const accept = await describe(page, "AcceptConsent");
    await page.touchscreen.tap(...Object.values(await cssPoint(page, accept)));
    await waitFor("the privacy question to close", async () => !(await describe(page, "AcceptConsent")).pressable, 10000);
    // The answer's records, and the first level solved, wait in the queue (the next send is minutes
    // away); the page left sends them.
    const index = JSON.parse(fs.readFileSync(path.join(site, "pictures", "index.json"), "utf8"));
    const picture = index.packs.find((p) => /^Levels\/1_/.test(p.folder)).files.find((f) => /^1_/.test(f.name));
    const answer = picture.name.replace(/^\d+_/, "").replace(/\.png$/i, "");
    await page.keyboard.type(answer, { delay: 40 });
    await waitFor("the completion panel", async () => (await describe(page, "LevelCompletePanel")).active, 15000);
    await sleep(1000);
    await savedOut(page);
    const queued = await queuedRecords(page);
    const beforeLeaving = await pageRecords(page);
    await page.close({ runBeforeUnload: true });
    let stored = {};
    const left = await waitFor("the queue sent as the page went away", async () => {
      stored = await storedRecords(started.store);
      const all = Object.values(stored).flat();
      return recordDifference(beforeLeaving, all).missing.length === 0 ? all : null;
    }, 30000).catch(() => null);
    check("the page going away sends what waited in its queue", queued > 0 && left !== null,
      `${queued} record(s) queued at the solve; ` +
      (left ? `${left.length} record(s) stored` : `missing ${recordDifference(beforeLeaving, Object.values(stored).flat()).missing.length}`));

    // Opened again: the queue kept in the browser's storage goes again (stored once all the same),
    // and every record of the page's analytics file is in the store once.
    page = await context.newPage();
    await page.goto(served.url);
    await waitForFirstLevel(page);
    let difference = null;
    let expected = [];
    const once = await waitFor("every record in the store once", async () => {
      expected = await pageRecords(page);
      stored = await storedRecords(started.store);
      const installs = Object.keys(stored);
      difference = recordDifference(expected, installs.length === 1 ? stored[installs[0]] : Object.values(stored).flat());
      return installs.length === 1 && difference.missing.length === 0 && difference.extra.length === 0 ? true : null;
    }, 30000).catch(() => false);
    check("every record of the page's install reaches the store once", once && expected.length > 0,
      `${expected.length} record(s) in the page's analytics file, ${Object.keys(stored).length} install(s) in the store` +
      (once ? "" : `, ${difference?.missing.length} missing, ${difference?.extra.length} extra: ` +
        JSON.stringify((difference?.missing.length ? difference.missing : difference?.extra ?? []).slice(0, 2))));
    measures.collectorRecords = expected.length;
    // The page reads the collector's answers (CORS): what was sent leaves the queue.
    const left2 = await waitFor("the queue to empty", async () => (await queuedRecords(page)) === 0 ? 0 : null, 15000)
      .catch(() => queuedRecords(page));
    check("the collector's answers reach the page across origins: its queue empties", left2 === 0, `${left2} record(s) still queued`);
  } finally {
    if (context) await context.close().catch(() => {});
    if (server) server.kill();
    await stopCollector(path.join(folder, "store"));
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function main() {
  const { server, url } = await startServer();
  const config = await startConfigServer();
  const configUrl = config.url;
  const endless = await startEndlessServer();
  const browser = await launch();
  let failure = null;
  try {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const errors = [];
    let remoteValue = null;
    const remoteLines = [];
    // Lines of the game's log that name the answer of the level on screen (the level setup writes one).
    const answerLines = [];
    const consoleLines = [];
    page.on("pageerror", (err) => errors.push(err.message));
    page.on("console", (msg) => {
      const text = msg.text();
      if (msg.type() === "error") errors.push(text);
      consoleLines.push(text);
      if (/^(CreateLetterBoxes|found match|correctChars|retrying unsolvable level)/.test(text)) answerLines.push(text);
      if (/remote config/i.test(text)) remoteLines.push(text);
      const m = /^remote value level list: (\d+)/.exec(text);
      if (m) remoteValue = m[1];
    });
    const transfers = recordTransfers(page);
    // The built page names no collector: nothing it sends may leave it as a POST.
    const posted = [];
    page.on("request", (request) => {
      if (request.method() === "POST") posted.push(request.url());
    });

    const first = await openGame(page, url + "?remote-config=" + encodeURIComponent(configUrl), transfers);
    measures.firstLevelMs = first.ms;
    measures.bytesBeforeFirstLevel = first.bytes;
    measures.filesBeforeFirstLevel = first.files.map((u) => new URL(u).pathname);
    let shot = await page.screenshot({ path: path.join(out, "phone-390x844-first-level.png") });
    const colours = await colourCount(browser, shot);
    check("the first level shows", colours > 20, `${colours} colours on the screen, ${first.ms} ms, ` +
      `${(first.bytes / 1e6).toFixed(2)} MB transferred`);
    check("at most 8 MB arrive before the first level", first.bytes <= 8e6, `${first.bytes} bytes`);
    const reveals = await describe(page, "DisplayRevealsText");
    check("a fresh level has 12 reveals", reveals.text === "12 / 12", JSON.stringify(reveals.text));

    // A first visit asks about privacy; a touch on the answer closes the question, and with consent
    // the remote configuration is fetched through the page (answered here by the test).
    const audioState = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ?
      Module.SDL2.audioContext.state : "no audio");
    // Headless Chromium lets any page play, so the test puts the sound where a phone's browser keeps
    // it before the first gesture: suspended.
    await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.suspend());
    const audioBefore = await audioState();
    const accept = await describe(page, "AcceptConsent");
    check("a first visit asks about privacy", accept.found && accept.pressable);
    if (accept.pressable) await page.touchscreen.tap(...Object.values(await cssPoint(page, accept)));
    // The browser keeps the page silent until a gesture; the first touch starts the sound.
    const audioAfter = await waitFor("the sound to start", async () => (await audioState()) === "running" ? "running" : null,
      5000).catch(() => audioState());
    check("sound starts with the first touch", audioBefore === "suspended" && audioAfter === "running",
      `audio ${audioBefore} before the first touch, ${audioAfter} after it`);
    await waitFor("the privacy question to close", async () => !(await describe(page, "AcceptConsent")).pressable, 10000)
      .then(() => check("a tap answers the privacy question", true), () => check("a tap answers the privacy question", false));
    await waitFor("the remote configuration", () => remoteValue !== null, 15000).catch(() => {});
    check("the remote configuration arrives through the page's fetch",
      remoteValue === "3" && remoteLines.includes("Loaded remote config!"), `log said ${JSON.stringify(remoteLines)}`);

    measures.framesPerSecond = Math.round(await framesPerSecond(page) * 10) / 10;
    // A software renderer on a busy machine is slow; this only catches a page that stopped.
    check("frames keep coming", measures.framesPerSecond >= 3, `${measures.framesPerSecond} frames a second`);

    // A touch tap on a corner tile opens it once: the reveals drop by its price, not twice that.
    const tile = await describe(page, "Tile (1)");
    const price = parseInt(tile.text, 10);
    await page.touchscreen.tap(...Object.values(await cssPoint(page, tile)));
    const expected = `${12 - price} / 12`;
    const after = await waitFor("the reveals to drop", async () => {
      const r = await describe(page, "DisplayRevealsText");
      return r.text !== "12 / 12" ? r : null;
    }, 10000).catch(() => describe(page, "DisplayRevealsText"));
    check("a tap opens a tile once", after.text === expected, `reveals ${after.text}, expected ${expected} (price ${price})`);
    await waitFor("the tile to stop taking taps", async () => !(await describe(page, "Tile (1)")).pressable, 5000)
      .then(() => check("the opened tile is open", true), () => check("the opened tile is open", false));
    // Its picture arrives with its category's package.
    await waitFor("the level pictures", () => page.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000)
      .catch(() => {});
    await sleep(300);
    await page.screenshot({ path: path.join(out, "phone-390x844-tile-open.png") });

    // A touch tap on a letter puts exactly one letter into the answer row.
    const row0 = await describe(page, "SelectedText");
    check("the answer row has slots", row0.found && row0.children.length > 0, `${row0.children.length} slots`);
    const letter1 = await describe(page, "Letter (1)");
    await page.touchscreen.tap(...Object.values(await cssPoint(page, letter1)));
    const row1 = await waitFor("a letter in the row", async () => {
      const r = await describe(page, "SelectedText");
      return filledSlots(r).length > 0 ? r : null;
    }, 5000).catch(() => describe(page, "SelectedText"));
    check("a tap on a letter fills one slot", filledSlots(row1).length === 1 &&
      filledSlots(row1)[0].text === letter1.text, `row ${JSON.stringify(row1.children.map((c) => c.text))}, letter ${letter1.text}`);

    // A touch drag of another letter onto an empty slot puts it there.
    await sleep(500);
    const row1b = await describe(page, "SelectedText");
    const target = row1b.children.filter((c) => c.active && c.text.trim() === "").pop();
    const letter2 = await describe(page, "Letter (2)");
    if (target) {
      const from = await cssPoint(page, letter2);
      const to = await cssPoint(page, { ...target, screenWidth: row1b.screenWidth, screenHeight: row1b.screenHeight });
      await touchDrag(page, from, to);
    }
    const row2 = await waitFor("a second letter in the row", async () => {
      const r = await describe(page, "SelectedText");
      return filledSlots(r).length === 2 ? r : null;
    }, 5000).catch(() => describe(page, "SelectedText"));
    check("a drag puts a letter into a slot", !!target && filledSlots(row2).length === 2 &&
      filledSlots(row2).map((c) => c.text).includes(letter2.text),
      `row ${JSON.stringify(row2.children.map((c) => c.text))}, letter ${letter2.text}`);
    await sleep(300);
    await page.screenshot({ path: path.join(out, "phone-390x844-letters.png") });

    // A reload after the save reached the browser's storage resumes the level as it was.
    await waitFor("the save to be written out", () => page.evaluate(() => Module.peekwordSaved()), 10000);
    transfers.length = 0;
    const again = await openGame(page, url, transfers);
    measures.reloadMs = again.ms;
    measures.bytesOnReload = again.bytes;
    const revealsAgain = await describe(page, "DisplayRevealsText");
    const tileAgain = await tilesOpenAfterStart(page, ["Tile (1)"]);
    check("a reload keeps the opened tile", revealsAgain.text === expected && tileAgain,
      `reveals ${revealsAgain.text}, tile open ${tileAgain}`);
    await waitFor("the level pictures", () => page.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000)
      .catch(() => {});
    await sleep(300);
    await page.screenshot({ path: path.join(out, "phone-390x844-reloaded.png") });
    check("the page reported no errors", errors.length === 0, errors.slice(0, 3).join(" | "));
    check("the console never names the answer", answerLines.length === 0, answerLines.slice(0, 3).join(" | "));
    const named = linesNamingTheAnswer(consoleLines);
    check("no line of the whole console names the first level's answer in either language", named.length === 0,
      named.slice(0, 3).join(" | "));
    await context.close();

    // A smaller, shorter phone: the whole board still fits. Its remote configuration never ends:
    // the page stops reading at the size limit, long before the time limit.
    const small = await browser.newContext({ ...phone, viewport: { width: 360, height: 640 } });
    const smallPage = await small.newPage();
    const endlessLines = [];
    smallPage.on("console", (msg) => { if (/remote config/i.test(msg.text())) endlessLines.push(msg.text()); });
    await openGame(smallPage, url + "?remote-config=" + encodeURIComponent(endless.url), recordTransfers(smallPage));
    const smallAccept = await describe(smallPage, "AcceptConsent");
    if (smallAccept.pressable) {
      await smallPage.touchscreen.tap(...Object.values(await cssPoint(smallPage, smallAccept)));
      await waitFor("the privacy question to close", async () => !(await describe(smallPage, "AcceptConsent")).pressable,
        10000).catch(() => {});
    }
    const consented = Date.now();
    const endedAfter = await waitFor("the endless answer to end", () =>
      endlessLines.some((l) => /failed/.test(l)) ? Date.now() - consented : null, 15000).catch(() => null);
    check("an endless remote answer is cut off at the size limit while it arrives",
      endedAfter !== null && endlessLines.some((l) => l.includes("the answer is larger than 1048576 bytes")),
      `after ${endedAfter} ms the log said ${JSON.stringify(endlessLines)}`);
    await waitFor("the level pictures", () => smallPage.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000)
      .catch(() => {});
    shot = await smallPage.screenshot({ path: path.join(out, "phone-360x640-first-level.png") });
    const lastLetter = await describe(smallPage, "Letter (14)");
    check("a 360 x 640 phone shows the whole board", lastLetter.pressable && lastLetter.y < lastLetter.screenHeight &&
      (await colourCount(browser, shot)) > 20, `last letter at y ${Math.round(lastLetter.y)} of ${lastLetter.screenHeight}`);
    await small.close();

    // A phone turned on its side and back: each time the game is laid out as a fresh start (a reload)
    // at that orientation lays it out, and a tap still opens a tile.
    const turning = await browser.newContext(phone);
    const turnPage = await turning.newPage();
    const turnErrors = [];
    turnPage.on("pageerror", (err) => turnErrors.push(err.message));
    await openGame(turnPage, url, recordTransfers(turnPage));
    await answerPrivacy(turnPage);
    await waitFor("the level pictures", () => turnPage.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000)
      .catch(() => {});
    for (const [label, viewport] of [["landscape", { width: 844, height: 390 }], ["portrait", { width: 390, height: 844 }]]) {
      await turnTo(turnPage, viewport, phone.deviceScaleFactor);
      const turned = await layoutOf(turnPage);
      shot = await turnPage.screenshot({ path: path.join(out, `phone-turned-${label}.png`) });
      check(`turned to ${label}, the game shows`, (await colourCount(browser, shot)) > 20);
      check(`turned to ${label}, a tap opens a tile`, await tapAClosedTile(turnPage));
      const afterTap = await layoutOf(turnPage);
      await waitFor("the save to be written out", () => turnPage.evaluate(() => Module.peekwordSaved()), 10000)
        .catch(() => {});
      await openGame(turnPage, url, recordTransfers(turnPage));
      await turnPage.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const fresh = await layoutOf(turnPage);
      await turnPage.screenshot({ path: path.join(out, `phone-fresh-${label}.png`) });
      const difference = layoutDifference(afterTap, fresh);
      check(`turned to ${label}, laid out as a fresh start there`, difference === "" && layoutDifference(turned, afterTap) === "",
        difference);
    }
    check("turning the phone reported no errors", turnErrors.length === 0, turnErrors.slice(0, 3).join(" | "));
    await turning.close();

    // A phone with a notch and a home indicator: the page hands its safe-area insets to the game,
    // and the header's content and the buttons keep out of them.
    const notched = await browser.newContext(phone);
    const notchedPage = await notched.newPage();
    const cdp = await notched.newCDPSession(notchedPage);
    const insets = { top: 47, bottom: 34, left: 0, right: 0 };
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
    await openGame(notchedPage, url, recordTransfers(notchedPage));
    await answerPrivacy(notchedPage);
    const ratio = phone.deviceScaleFactor;
    const headerContent = await describe(notchedPage, "HeaderContent");
    const storeButton = await describe(notchedPage, "StoreButton");
    const buttonHalf = 30 * storeButton.screenHeight / 870;  // half of a 60-unit button
    await notchedPage.screenshot({ path: path.join(out, "phone-390x844-notch.png") });
    check("a notched phone's header stands under the notch", headerContent.y - buttonHalf >= insets.top * ratio,
      `header content centred at ${Math.round(headerContent.y)} px, notch ${insets.top * ratio} px`);
    check("a notched phone's buttons stand above the home indicator",
      storeButton.y + buttonHalf <= storeButton.screenHeight - insets.bottom * ratio,
      `store button centred at ${Math.round(storeButton.y)} of ${storeButton.screenHeight} px`);
    await cdp.detach();
    await notched.close();

    check("without a collector built in, the page with consent posts nothing", posted.length === 0, posted.slice(0, 3).join(" "));
    await collectorDelivery(browser, phone);

    await screenReader(browser, url, phone);
    await firstStarts(browser, url, phone);
    await reducedMotion(browser, url, phone);
    await twoTabs(browser, url, phone, ["en-US"], "English");
    // A game in Norwegian in a browser that names English second: the second tab's message speaks
    // the game's language, which the first tab left for it.
    await twoTabs(browser, url, phone, ["de-DE", "en-US"], "Norwegian");
    await offlineAndInstall(url, phone);
    await picturesAsNeeded(browser, url, phone);
    await keepEveryPicture(url, phone, "English");
    await keepEveryPicture(url, phone, "Norwegian");
    await plainHost(browser, phone);
    await killedAfterSolve(url);
  } catch (err) {
    failure = err;
    check("the browser test ran to the end", false, err.stack || String(err));
  } finally {
    await browser.close();
    server.kill();
    config.server.close();
    endless.server.closeAllConnections?.();
    endless.server.close();
  }

  for (const f of ["peekword.wasm", "peekword.data", "peekword.js"]) measures[f] = fs.statSync(path.join(site, f)).size;
  measures.picturePackages = fs.readdirSync(path.join(site, "pictures")).filter((f) => f.endsWith(".pack"))
    .reduce((sum, f) => sum + fs.statSync(path.join(site, "pictures", f)).size, 0);
  fs.writeFileSync(path.join(out, "measures.json"), JSON.stringify(measures, null, 1) + "\n");
  console.log("measures: " + JSON.stringify(measures));
  const passed = results.filter((r) => r.ok).length;
  const failed = results.length - passed;
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 && !failure ? 0 : 1);
}

main();
