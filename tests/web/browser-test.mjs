// Plays the browser build in headless Chromium as a touch phone: the first level shows, a tap opens
// a tile, a tap and a drag put letters into the answer row, a reload resumes the level, a phone
// turned on its side and back plays on laid out as a fresh start at each orientation, a notched
// phone keeps the header and the buttons out of the notch and the home indicator; and it
// measures what the page costs (bytes before the first level, load time, frame rate).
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

// The page's own server, as scripts/web runs it.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(repo, "tools", "web-serve"), site, "--port", "0"],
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

async function launch() {
  const args = ["--use-angle=swiftshader", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run", "--disable-quic"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: process.env.PEEKWORD_CHROMIUM || "/usr/bin/chromium", args });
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
async function openGame(page, url, transfers) {
  const start = Date.now();
  await page.goto(url);
  await waitFor("the first level", async () => {
    const reveals = await page.evaluate(() => typeof Module !== "undefined" && Module.peekwordDescribe &&
      Module.calledRun ? Module.peekwordDescribe("DisplayRevealsText") : null);
    const letter = reveals && reveals.found ? await describe(page, "Letter (14)") : null;
    // Set up and on the screen (the privacy question may stand in front of it on a first visit).
    return letter && letter.found && letter.active && letter.text.trim() !== "";
  }, 60000);
  // One more frame, so that what is set up is also on the screen.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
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
async function answerPrivacy(page) {
  const accept = await describe(page, "AcceptConsent");
  if (!accept.pressable) return;
  await page.touchscreen.tap(...Object.values(await cssPoint(page, accept)));
  await waitFor("the privacy question to close", async () => !(await describe(page, "AcceptConsent")).pressable, 10000)
    .catch(() => {});
}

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

async function main() {
  const { server, url } = await startServer();
  const config = await startConfigServer();
  const configUrl = config.url;
  const browser = await launch();
  let failure = null;
  try {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const errors = [];
    let remoteValue = null;
    const remoteLines = [];
    page.on("pageerror", (err) => errors.push(err.message));
    page.on("console", (msg) => {
      const text = msg.text();
      if (msg.type() === "error") errors.push(text);
      if (/remote config/i.test(text)) remoteLines.push(text);
      const m = /^remote value level list: (\d+)/.exec(text);
      if (m) remoteValue = m[1];
    });
    const transfers = recordTransfers(page);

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
    const tileAgain = await describe(page, "Tile (1)");
    check("a reload keeps the opened tile", revealsAgain.text === expected && !tileAgain.pressable,
      `reveals ${revealsAgain.text}, tile pressable ${tileAgain.pressable}`);
    await waitFor("the level pictures", () => page.evaluate(() => Module.peekwordPicturesLeft() === 0), 60000)
      .catch(() => {});
    await sleep(300);
    await page.screenshot({ path: path.join(out, "phone-390x844-reloaded.png") });
    check("the page reported no errors", errors.length === 0, errors.slice(0, 3).join(" | "));
    await context.close();

    // A smaller, shorter phone: the whole board still fits.
    const small = await browser.newContext({ ...phone, viewport: { width: 360, height: 640 } });
    const smallPage = await small.newPage();
    await openGame(smallPage, url, recordTransfers(smallPage));
    const smallAccept = await describe(smallPage, "AcceptConsent");
    if (smallAccept.pressable) {
      await smallPage.touchscreen.tap(...Object.values(await cssPoint(smallPage, smallAccept)));
      await waitFor("the privacy question to close", async () => !(await describe(smallPage, "AcceptConsent")).pressable,
        10000).catch(() => {});
    }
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
  } catch (err) {
    failure = err;
    check("the browser test ran to the end", false, err.stack || String(err));
  } finally {
    await browser.close();
    server.kill();
    config.server.close();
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
