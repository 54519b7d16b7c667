// The web build played in Debian's headless chromium with a phone's touch screen held sideways
// (915 × 412 CSS pixels at a device pixel ratio of 2.625), through puppeteer-core (which downloads
// no browser). Each check prints one line; the last line counts them.
//   node tests/web/browser_test.mjs [--build build-web] [--out build-web/test] [--desktop build/voskari]
//                                   [--minute [--dpr R] [--pixel-ratio R]]
// --minute also plays a minute of the run and reports the frame times (the budgets); --dpr plays
// it at another device pixel ratio, --pixel-ratio draws the canvas at R pixels per CSS pixel
// whatever the frame rate (the page's ?pixel-ratio=R; without it the page adapts the ratio).
// --desktop is the desktop build whose headless run the page's run is compared with.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { startServer as serveBuild } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const arg = (name, def) => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : def; };
const buildDir = path.resolve(arg('--build', path.join(root, 'build-web')));
const outDir = path.resolve(arg('--out', path.join(buildDir, 'test')));
const playMinute = process.argv.includes('--minute');
const minuteDpr = Number(arg('--dpr', '0'));
const minuteRatio = Number(arg('--pixel-ratio', '0'));
const desktop = path.resolve(arg('--desktop', path.join(root, 'build', 'voskari')));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true };

fs.mkdirSync(outDir, { recursive: true });
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'voskari-chromium-'));
let passed = 0, failed = 0;
const failedRequests = [];
const report = {};

function check(ok, what, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The server, on a free port; stopped for the offline check.
const startServer = () => serveBuild(root, buildDir);

async function launch({ viewport = phone, userDataDir = profile } = {}) {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir,
    args: ['--no-sandbox', '--no-first-run', '--no-default-browser-check', '--enable-unsafe-swiftshader',
           '--autoplay-policy=user-gesture-required'],
  });
  const page = await browser.newPage();
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Mobile Safari/537.36',
    viewport,
  });
  page.on('console', (m) => { if (m.type() === 'error') console.log('  page: ' + m.text()); });
  page.on('pageerror', (e) => console.log('  page error: ' + e.message));
  // What the page asked for and did not get, by address (the console says only the status).
  page.on('response', (r) => { if (r.status() >= 400) { failedRequests.push(`${r.status()} ${r.url()}`); console.log(`  page: ${r.status()} ${r.url()}`); } });
  const cdp = await page.createCDPSession();
  return { browser, page, cdp };
}

const state = (page) => page.evaluate(() => window.voskari.state());
async function waitFor(page, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    try {
      last = await page.evaluate(() => (window.Module && Module.started ? window.voskari.state() : null));
      if (last && test(last)) return last;
    } catch (e) { /* the page is loading */ }
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}` + (last ? ` (scene ${last.scene}, frame ${last.frame})` : ''));
}
// Waits until the game has run `seconds` of its own frames (1/60 s each), calling `each` with every
// dump read meanwhile: on a slow machine the page draws few frames, and real time says little.
async function gameWait(page, seconds, each = () => {}) {
  const from = (await state(page)).frame;
  const end = Date.now() + 30000;
  while (Date.now() < end) {
    const d = await state(page);
    each(d);
    if (d.frame >= from + seconds * 60) return d;
    await sleep(30);
  }
  throw new Error(`the game did not run ${seconds} s of frames in 30 s`);
}
const object = (dump, p) => dump.objects.find((o) => o.path === p || o.name === p);
const pref = (dump, key) => { const v = dump.prefs[key]; return v ? (v.int ?? v.float) : undefined; };

async function rect(page, name) {
  const r = await page.evaluate((n) => Module.UTF8ToString(Module.ccall('voskari_screen_rect', 'number', ['string'], [n])), name);
  if (!r) throw new Error('no object on screen named ' + name);
  return JSON.parse(r);
}
// Touches through the DevTools protocol: several fingers at once, as a phone sends them.
async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })) });
}
const centre = (r, id = 0) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2, id });
async function tap(page, cdp, name) {
  const p = centre(await rect(page, name));
  await touch(cdp, 'touchStart', [p]);
  await sleep(60);
  await touch(cdp, 'touchEnd', []);
}
// The hero's height (and whether it slides) at every animation frame the page draws, from
// `watchHero` until `heroSeen`: on a loaded machine a tap's own round trips to the page can take
// longer than the jump or the slide it starts, so a dump read after the tap would miss them.
async function watchHero(page) {
  await page.evaluate(() => {
    const seen = window.heroSeen = [];
    const read = (what) => Module.UTF8ToString(Module.ccall('voskari_read', 'number', ['string', 'string'], ['Character', what]));
    const each = () => {
      if (window.heroSeen !== seen) return;
      const at = read('position');
      if (at) seen.push({ y: JSON.parse(at)[1], sliding: read('PlatformerCharacter2D.SlideBool') === 'true' });
      requestAnimationFrame(each);
    };
    requestAnimationFrame(each);
  });
}
const heroSeen = (page) => page.evaluate(() => { const s = window.heroSeen || []; window.heroSeen = null; return s; });
async function script(page, text) {
  const error = await page.evaluate((t) => window.voskari.script(t), text);
  if (error) throw new Error('script: ' + error);
}
// Writes the save now (the store's flush, then the folder to IndexedDB) and waits until the write
// that holds it has reached IndexedDB. `begun` is unused: kept for the callers' reading.
async function savedSince(page, begun, timeout = 15000) {
  await sleep(100);  // the script's actions run before the next frame
  const target = await page.evaluate(() => {
    Module._voskari_flush();
    const p = Module.voskariPage;
    return p.started + (p.again ? 1 : 0);  // the write in flight, or the one queued after it
  });
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const done = await page.evaluate(() => Module.voskariPage.completed);
    if (done >= target) return done;
    await sleep(50);
  }
  throw new Error('the save was not written to the browser storage');
}
const begun = (page) => page.evaluate(() => (Module.voskariPage ? Module.voskariPage.started : 0));
const writes = (page) => page.evaluate(() => (Module.voskariPage ? Module.voskariPage.writes : 0));
const focus = (page) => page.evaluate(() => Module.UTF8ToString(Module._voskari_focus()));
const errors = (page) => page.evaluate(() => Module.errors.join('\n'));

// A gamepad as the browser's Gamepad API shows one (the standard layout), plugged in while the game
// runs: SDL sees it through emscripten's gamepad events and navigator.getGamepads().
async function plugPad(page) {
  await page.evaluate(() => {
    const pad = { id: 'Test gamepad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
      axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    window.testPad = pad;
    Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => [window.testPad, null, null, null] });
    const e = new Event('gamepadconnected');
    Object.defineProperty(e, 'gamepad', { value: pad });
    window.dispatchEvent(e);
  });
}
async function padButton(page, button, down) {
  await page.evaluate((b, d) => {
    testPad.buttons[b] = { pressed: d, touched: d, value: d ? 1 : 0 };
    testPad.timestamp++;
  }, button, down);
}
async function padPress(page, button) {
  await padButton(page, button, true);
  await sleep(120);
  await padButton(page, button, false);
  await sleep(120);
}
const PAD = { a: 0, b: 1, down: 13, right: 15, left: 14, up: 12 };

// Replaces the stored save in the browser's IndexedDB (the game's IDBFS mount /save) with bytes
// that are no SQLite file, from a page of the same origin on which the game does not run.
async function damageStoredSave(page, bytes) {
  return page.evaluate(async (text) => {
    const db = await new Promise((resolve, reject) => {
      const r = indexedDB.open('/save');
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    const tx = db.transaction('FILE_DATA', 'readwrite');
    const store = tx.objectStore('FILE_DATA');
    const key = '/save/Voskari/save.db';
    const entry = await new Promise((resolve) => { const g = store.get(key); g.onsuccess = () => resolve(g.result); });
    if (!entry) return false;
    entry.contents = new TextEncoder().encode(text);
    entry.timestamp = new Date();
    store.put(entry, key);
    await new Promise((resolve, reject) => { tx.oncomplete = resolve; tx.onerror = () => reject(tx.error); });
    db.close();
    return true;
  }, bytes);
}

// The first difference between two state dumps, as a path and both values, or null.
function firstDifference(a, b, where = '') {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null))
    return `${where || '/'}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`;
  if (a && typeof a === 'object') {
    const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
    for (const k of keys) {
      const label = Array.isArray(a) && a[k]?.path ? `${where}/[${a[k].path}]` : `${where}/${k}`;
      const d = firstDifference(a[k], b[k], label);
      if (d) return d;
    }
    return null;
  }
  return a === b ? null : `${where}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`;
}

// The same seed and script, headless on the desktop and in the page (which steps the same fixed
// frames whatever its frame rate; on a screen of the headless run's size): the same dump. Then a
// replay recorded headless on the desktop, played in the page and on the desktop: the same end.
const DETERMINISM_SCRIPT = [
  '0.5 key enter down', '0.55 key enter up',
  '1.2 key space down', '1.3 key space up',
  '2.0 key s down', '2.6 key s up',
  '3.1 key space down', '3.15 key space up', '3.3 key space down', '3.35 key space up',
  '5 dump same-run.json', ''].join('\n');
async function sameRunAsDesktop(server) {
  if (!fs.existsSync(desktop)) {
    check(false, 'the same seed and script give the same dump in the page as headless on the desktop', `no desktop build at ${desktop} (build it, or give --desktop)`);
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'voskari-same-run-'));
  fs.writeFileSync(path.join(dir, 'script.txt'), DETERMINISM_SCRIPT);
  const content = path.join(buildDir, 'host', 'content');
  const contentArgs = fs.existsSync(content) ? ['--content', content] : [];
  const runDesktop = (args) => spawnSync(desktop, ['--headless', ...args, ...contentArgs],
    { cwd: dir, encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', ALSOFT_DRIVERS: 'null', SDL_VIDEODRIVER: 'dummy' } });
  fs.mkdirSync(path.join(buildDir, 'test'), { recursive: true });
  const replayFile = path.join(buildDir, 'test', 'same-run.vsr');  // served to the page
  const run = runDesktop(['--scene', 'Game', '--seed', '7', '--seconds', '5.1', '--script', 'script.txt', '--record', replayFile]);
  const desktopFile = path.join(dir, 'same-run.json');
  if (run.status !== 0 || !fs.existsSync(desktopFile)) {
    check(false, 'the same seed and script give the same dump in the page as headless on the desktop', `the desktop run failed: ${run.status} ${run.stderr}`);
    return;
  }
  const desktopDump = JSON.parse(fs.readFileSync(desktopFile, 'utf8'));
  const replayed = runDesktop(['--replay', replayFile, '--dump', 'replay-end.json']);
  const desktopReplayDump = replayed.status === 0 ? JSON.parse(fs.readFileSync(path.join(dir, 'replay-end.json'), 'utf8')) : null;
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'voskari-chromium-same-'));
  const { browser, page } = await launch({ viewport: { width: 1280, height: 720, deviceScaleFactor: 1 }, userDataDir: profileDir });
  try {
    const pageFile = async (file) => {
      const end = Date.now() + 60000;
      let text = null;
      while (Date.now() < end && text === null) {
        text = await page.evaluate((f) => {
          if (!window.Module || !Module.started || !Module.FS.analyzePath(f).exists) return null;
          return Module.FS.readFile(f, { encoding: 'utf8' });
        }, file).catch(() => null);
        if (text === null) await sleep(100);
      }
      if (text === null) throw new Error('the page wrote no ' + file + ' (' + (await errors(page).catch(() => '')) + ')');
      return JSON.parse(text);
    };
    const query = new URLSearchParams({ scene: 'Game', seed: '7', script: DETERMINISM_SCRIPT });
    await page.goto(server.url + '?' + query, { waitUntil: 'load' });
    const pageDump = await pageFile('/same-run.json');
    fs.writeFileSync(path.join(outDir, 'same-run.desktop.json'), JSON.stringify(desktopDump, null, 1));
    fs.writeFileSync(path.join(outDir, 'same-run.page.json'), JSON.stringify(pageDump, null, 1));
    const difference = firstDifference(desktopDump, pageDump);
    check(difference === null, 'the same seed and script give the same dump in the page as headless on the desktop',
      difference ? 'first difference ' + difference : `${pageDump.objects.length} objects at frame ${pageDump.frame}, hero at x ${object(pageDump, 'Character')?.position[0].toFixed(2)}`);

    if (!desktopReplayDump) {
      check(false, 'a replay recorded on the desktop plays to the same end in the page', `the desktop could not play it: ${replayed.status} ${replayed.stderr}`);
    } else {
      const rel = path.relative(buildDir, replayFile).split(path.sep).join('/');
      await page.goto(server.url + '?' + new URLSearchParams({ replay: rel, dump: '/replay-end.json' }), { waitUntil: 'load' });
      const pageReplayDump = await pageFile('/replay-end.json');
      const d = firstDifference(desktopReplayDump, pageReplayDump);
      check(d === null && pageReplayDump.frame > 0, 'a replay recorded on the desktop plays to the same end in the page',
        d ? 'first difference ' + d : `frame ${pageReplayDump.frame}, hero at x ${object(pageReplayDump, 'Character')?.position[0].toFixed(2)}`);
    }
  } finally {
    await browser.close().catch(() => {});
    fs.rmSync(profileDir, { recursive: true, force: true });
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

async function shot(page, name) {
  const file = path.join(outDir, name + '.png');
  await page.screenshot({ path: file });
  console.log('     screenshot ' + file);
}

async function main() {
  const server = await startServer();
  await sameRunAsDesktop(server);
  let { browser, page, cdp } = await launch();
  try {
    // 1. The menu, its first frame, a first launch into the tutorial.
    const t0 = Date.now();
    await page.goto(server.url, { waitUntil: 'load' });
    let dump = await waitFor(page, (d) => d.scene === 'Menu' && d.frame >= 2, 'the menu');
    const firstFrame = await page.evaluate(() => Module.firstFrameMs);
    report.first_menu_frame_ms = Math.round(firstFrame);
    // A budget, measured and reported (it depends on the machine's load), not a check.
    check(firstFrame > 0, 'the menu draws its first frame');
    console.log(`     first frame of the menu: ${Math.round(firstFrame)} ms after navigation (budget 3000 ms); ${Date.now() - t0} ms until the test saw it`);
    // The game's screen is the device's pixels; the canvas may have fewer while frames come late,
    // never fewer than 3 for 4 CSS pixels.
    const devicePixels = [Math.floor(phone.width * phone.deviceScaleFactor), Math.floor(phone.height * phone.deviceScaleFactor)];
    const screen = await page.evaluate(() => ({ ...window.voskari.screen(), element: [Module.canvas.width, Module.canvas.height] }));
    check(screen.screen.join() === devicePixels.join() && screen.element.join() === screen.canvas.join() &&
      screen.pixel_ratio >= 0.75 && screen.pixel_ratio <= phone.deviceScaleFactor &&
      screen.canvas[0] === Math.floor(phone.width * screen.pixel_ratio) && screen.canvas[1] === Math.floor(phone.height * screen.pixel_ratio),
      "the game's screen has the device's pixels, the canvas between 0.75 and the device's per CSS pixel",
      `screen ${screen.screen.join('×')}, canvas ${screen.canvas.join('×')} at ${screen.pixel_ratio.toFixed(3)} pixels per CSS pixel`);
    const playAtFirst = await rect(page, 'Play');
    const gestures = await page.evaluate(() => getComputedStyle(Module.canvas).touchAction);
    check(gestures === 'none', "the browser's own gestures are off on the canvas", 'touch-action: ' + gestures);
    await shot(page, 'menu');

    await tap(page, cdp, 'Play');
    dump = await waitFor(page, (d) => d.scene === 'Tutorial', 'the tutorial');
    check(dump.scene === 'Tutorial', 'a first launch lands in the tutorial');

    // 2. Jump; then hold slide and jump at once.
    await tap(page, cdp, 'Canvas/Menu/Start');
    dump = await waitFor(page, (d) => object(d, 'Canvas/Up').active, 'the run controls');
    dump = await gameWait(page, 1.5);  // on the ground, the controls faded in (they take taps once shown)
    const groundY = object(dump, 'Character').position[1];
    await watchHero(page);
    await tap(page, cdp, 'Canvas/Up');
    await gameWait(page, 0.6);
    const top = Math.max(groundY, ...(await heroSeen(page)).map((h) => h.y));
    if (!check(top > groundY + 5, 'a tap on jump makes the hero rise', `from y ${groundY.toFixed(1)} to ${top.toFixed(1)}`))
      console.log('     the jump button then: ' + JSON.stringify(object(dump, 'Canvas/Up')?.components).slice(0, 600));
    await shot(page, 'tutorial');

    // The run proper (the tutorial done): hold slide, and jump with a second finger meanwhile.
    await script(page, '0 pref int TutorialIsFinished 1\n0 scene Game');
    await waitFor(page, (d) => d.scene === 'Game' && object(d, 'Canvas/Menu/Start')?.active, 'the run');
    await tap(page, cdp, 'Canvas/Menu/Start');
    await waitFor(page, (d) => object(d, 'Canvas/Down')?.active, 'the run controls');
    await gameWait(page, 1.5);
    const down = centre(await rect(page, 'Canvas/Down'), 1);
    const up = centre(await rect(page, 'Canvas/Up'), 2);
    await watchHero(page);
    await touch(cdp, 'touchStart', [down]);
    dump = await gameWait(page, 0.25);
    const hero = (d) => object(d, 'Character');
    const slideY = hero(dump).position[1];
    const sliding = (await heroSeen(page)).some((h) => h.sliding);
    await watchHero(page);
    await touch(cdp, 'touchStart', [down, up]);
    await sleep(60);
    await touch(cdp, 'touchMove', [down]);  // the jump finger lifts, the slide finger stays
    await gameWait(page, 0.6);
    const top2 = Math.max(slideY, ...(await heroSeen(page)).map((h) => h.y));
    await touch(cdp, 'touchEnd', []);
    check(sliding, 'a finger held on slide slides', `SlideBool ${sliding}`);
    check(top2 > slideY + 5, 'with slide held, a second finger on jump jumps', `from y ${slideY.toFixed(1)} to ${top2.toFixed(1)}`);
    await shot(page, 'run');

    // Watch: the run just played is kept when it is left, and the stats screen plays it again in
    // place of the game, which waits; Escape leaves it, back to the stats screen.
    await script(page, '0 scene Stats');
    const watchLast = (d) => object(d, 'WatchLast');
    dump = await waitFor(page, (d) => d.scene === 'Stats' && watchLast(d)?.active && watchLast(d).components.Button.interactable,
      'Watch last on the stats screen');
    await shot(page, 'stats');
    await tap(page, cdp, 'WatchLast');
    // Watched for half a second of its frames, during which the game's own frames stand still.
    const watchedNow = () => page.evaluate(() => window.voskari.watching());
    let watched = null, from = null, game = null;
    const watchEnd = Date.now() + 30000;
    while (Date.now() < watchEnd) {
      watched = await watchedNow();
      if (watched && from === null) {
        from = watched.frame;
        game = (await state(page)).frame;
      }
      if (watched && watched.frame >= from + 30) break;
      await sleep(100);
    }
    const during = await state(page);
    await shot(page, 'watching');
    check(watched && watched.frame >= from + 30 && watched.scene === 'Game' && object(watched, 'Character') &&
      during.scene === 'Stats' && during.frame === game,
      'Watch last plays the kept run again while the game waits',
      watched ? `watched ${watched.scene} from frame ${from} to ${watched.frame}; the game at frame ${game}, then ${during.frame}` : 'nothing watched');
    await page.keyboard.press('Escape');
    const leaveEnd = Date.now() + 20000;
    while (Date.now() < leaveEnd && await page.evaluate(() => window.voskari.watching() !== null)) await sleep(100);
    dump = await gameWait(page, 0.2);
    check(dump.scene === 'Stats' && await page.evaluate(() => window.voskari.watching() === null), 'Escape leaves the watched run, back to the stats screen');

    // 3. A crystal earned is there after a reload (earned on the menu, where nothing else
    // writes the wallet).
    await script(page, '0 scene Menu');
    dump = await waitFor(page, (d) => d.scene === 'Menu', 'the menu');
    await sleep(500);
    dump = await state(page);
    const crystals = (pref(dump, 'Crystals') || 0) + 1;
    let w = await begun(page);
    await script(page, `0 pref float Crystals ${crystals}`);
    await savedSince(page, w);
    const held = pref(await state(page), 'Crystals');
    // Reloaded with the canvas drawn at one pixel per CSS pixel: the game's screen and its
    // buttons stay where they were (the taps below land on them).
    await page.goto(server.url + '?pixel-ratio=1', { waitUntil: 'load' });
    dump = await waitFor(page, (d) => d.scene === 'Menu', 'the menu after the reload');
    const low = await page.evaluate(() => window.voskari.screen());
    const playLow = await rect(page, 'Play');
    const same = ['x', 'y', 'w', 'h'].every((k) => Math.abs(playLow[k] - playAtFirst[k]) < 0.01);
    check(low.canvas.join() === `${phone.width},${phone.height}` && low.screen.join() === devicePixels.join() && same,
      'drawn at one pixel per CSS pixel, the screen and the buttons stay the same',
      `canvas ${low.canvas.join('×')}, screen ${low.screen.join('×')}; Play at ${[playLow.x, playLow.y, playLow.w, playLow.h].map((v) => v.toFixed(1)).join(', ')}` +
      ` (before: ${[playAtFirst.x, playAtFirst.y, playAtFirst.w, playAtFirst.h].map((v) => v.toFixed(1)).join(', ')})`);
    check(pref(dump, 'Crystals') >= crystals, 'a crystal earned is still there after a reload',
      `Crystals ${pref(dump, 'Crystals')} after, ${crystals} set, ${held} in the game before the reload`);
    check(pref(dump, 'TutorialIsFinished') === 1, 'the tutorial, once done, is not shown again');

    // A gamepad plugged in on the menu: its d-pad shows a frame on a button and moves it; B on a
    // shop goes back; unplugged, the menu plays on.
    await plugPad(page);
    await sleep(300);
    await padPress(page, PAD.down);
    const firstFocus = await focus(page);
    await padPress(page, PAD.right);
    const secondFocus = await focus(page);
    check(firstFocus !== '' && secondFocus !== '' && firstFocus !== secondFocus, 'a gamepad plugged in moves a focus frame over the menu',
      `${firstFocus || 'none'}, then ${secondFocus || 'none'}`);
    await shot(page, 'pad-focus');
    await tap(page, cdp, 'Shop');
    await waitFor(page, (d) => d.scene === 'MainShop', 'the shop');
    await sleep(300);
    await padPress(page, PAD.b);
    dump = await waitFor(page, (d) => d.scene === 'Menu', 'the menu after B');
    check(dump.scene === 'Menu', 'B on the gamepad goes back from the shop hub');
    await page.evaluate(() => {
      testPad.connected = false;
      const e = new Event('gamepaddisconnected');
      Object.defineProperty(e, 'gamepad', { value: testPad });
      Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => [null, null, null, null] });
      window.dispatchEvent(e);
    });
    await sleep(300);
    const afterUnplug = (await state(page)).frame;
    await sleep(500);
    check((await state(page)).frame > afterUnplug, 'the gamepad unplugged, the game plays on');

    // 4. The tab killed during a purchase: the purchase is whole or not made.
    for (const delay of [0, 15, 40, 120, 400, 2000]) {
      await script(page, '0 pref float Rubies 3\n0 pref int DashUnlock 0\n0 pref float WastedRubies 0\n0 pref int TutorialIsFinished 1\n0 scene Menu');
      w = await begun(page);
      await savedSince(page, w);
      await waitFor(page, (d) => d.scene === 'Menu' && object(d, 'Shop'), 'the menu');
      await tap(page, cdp, 'Shop');
      await waitFor(page, (d) => d.scene === 'MainShop' && object(d, 'Canvas/CharactersShop/Dashtree')?.active, 'the shop');
      if (delay === 0) await shot(page, 'shop');
      await tap(page, cdp, 'Canvas/CharactersShop/Dashtree');
      await waitFor(page, (d) => object(d, 'Canvas/Tree/DashUnlock')?.active, 'the dash tree');
      await tap(page, cdp, 'Canvas/Tree/DashUnlock');
      await waitFor(page, (d) => object(d, 'Canvas/Windows/DashUnlockPUW/Frame/Buy')?.active, 'the dash window');
      const buy = centre(await rect(page, 'Canvas/Windows/DashUnlockPUW/Frame/Buy'));
      await touch(cdp, 'touchStart', [buy]);
      await sleep(60);
      await touch(cdp, 'touchEnd', []);
      const before = await writes(page);
      await sleep(delay);
      const after = await writes(page);
      const inMemory = pref(await state(page), 'DashUnlock');
      const lastMs = await page.evaluate(() => Module.voskariPage.lastWriteMs);
      browser.process().kill('SIGKILL');
      await new Promise((r) => browser.process().once('exit', r)).catch(() => {});
      ({ browser, page, cdp } = await launch());
      await page.goto(server.url, { waitUntil: 'load' });
      dump = await waitFor(page, (d) => d.scene === 'Menu', 'the menu after the kill');
      const rubies = pref(dump, 'Rubies'), owned = pref(dump, 'DashUnlock');
      const whole = (owned === 1 && rubies === 2) || (owned !== 1 && rubies === 3);
      check(whole, `killed ${delay} ms after the purchase: whole or not made`, `DashUnlock ${owned}, Rubies ${rubies}: ${owned === 1 ? 'made' : 'not made'}; writes ${before}→${after}, bought in the game: ${inMemory === 1}, last write ${Math.round(lastMs)} ms`);
    }

    // 5. A damaged stored save: moved aside whole, reported as on the desktop, a new save made.
    await savedSince(page, 0);
    await page.goto(server.url + 'manifest.webmanifest', { waitUntil: 'load' });
    await sleep(1500);  // a write the game's page began when it was left
    const garbage = 'this is no save file. '.repeat(200);
    const damaged = await damageStoredSave(page, garbage);
    await page.goto(server.url, { waitUntil: 'load' });
    dump = await waitFor(page, (d) => d.scene === 'Menu' || d.scene === 'Tutorial', 'the game after the damage');
    const said = await errors(page);
    const aside = await page.evaluate(() => Module.FS.readdir('/save/Voskari').filter((n) => n.startsWith('save.db.unreadable-')));
    const kept = aside.length === 1 && await page.evaluate((n) => Module.FS.readFile('/save/Voskari/' + n, { encoding: 'utf8' }), aside[0]);
    check(damaged && /could not be read/.test(said) && said.includes('/save/Voskari/' + aside[0]) && kept === garbage,
      'a damaged stored save is moved aside whole and reported', (said.split('\n').find((l) => /save/.test(l)) || 'nothing said').slice(0, 160));
    check((pref(dump, 'Crystals') || 0) === 0 && (pref(dump, 'DashUnlock') || 0) === 0, 'the game starts with an empty save then',
      `Crystals ${pref(dump, 'Crystals')}, DashUnlock ${pref(dump, 'DashUnlock')}`);
    await savedSince(page, 0);
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, (d) => d.scene === 'Menu' || d.scene === 'Tutorial', 'the game after a reload');
    const asideAfter = await page.evaluate(() => Module.FS.readdir('/save/Voskari').filter((n) => n.startsWith('save.db.unreadable-')));
    const saidAfter = await errors(page);
    check(asideAfter.length === 1 && asideAfter[0] === aside[0] && !/could not be read/.test(saidAfter),
      'after a reload the new save opens and the damaged file is still kept', asideAfter.join(', '));

    // 6. No network: the service worker's copy plays.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor(page, () => true, 'the page');
    await page.reload({ waitUntil: 'load' });  // now under the worker's control
    await waitFor(page, (d) => d.scene === 'Menu', 'the menu under the service worker');
    const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
    server.process.kill();
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    dump = await waitFor(page, (d) => d.scene === 'Menu', 'the menu offline');
    await script(page, '0 pref int TutorialIsFinished 1');
    await tap(page, cdp, 'Play');
    dump = await waitFor(page, (d) => d.scene === 'Game' && object(d, 'Character'), 'the run offline');
    check(controlled && dump.scene === 'Game', 'with the server stopped and the network off, the game loads and a run starts');
    check(failedRequests.length === 0, 'the page asks for nothing the site lacks', failedRequests.join(', ') || 'no failed request');

    if (playMinute) {
      // 7. A minute of the run: frame times.
      if (minuteDpr > 0) {
        await page.setViewport({ ...phone, deviceScaleFactor: minuteDpr });
        await sleep(500);
      }
      if (minuteRatio > 0) {
        await page.goto(server.url + '?pixel-ratio=' + minuteRatio, { waitUntil: 'load' });
        await waitFor(page, (d) => d.scene === 'Menu' || d.scene === 'Game', 'the game at a fixed pixel ratio');
      }
      await script(page, '0 scene Game\n0.5 key enter down\n0.55 key enter up');
      await sleep(1500);
      const before = await page.evaluate(() => ({ now: performance.now(), stats: window.voskari.frameStats() }));  // from the first second on
      await sleep(60000);
      const stats = await page.evaluate(() => window.voskari.frameStats());
      const changes = (list) => list.map(([at, ratio]) => [Math.round(at - before.now), +ratio.toFixed(3)]);
      const sorted = [...stats.step_ms].sort((a, b) => a - b);
      const median = sorted[Math.floor(sorted.length / 2)];
      const worst = Math.max(...stats.interval_ms);
      const late = stats.interval_ms.filter((x) => x > 33).length;
      const intervals = [...stats.interval_ms].sort((a, b) => a - b);
      const canvasSize = await page.evaluate(() => [Module.canvas.width, Module.canvas.height].join('x'));
      report.minute = { canvas: canvasSize, frames: stats.step_ms.length, step_median_ms: median, step_p99_ms: sorted[Math.floor(sorted.length * 0.99)],
        interval_median_ms: intervals[Math.floor(intervals.length / 2)], interval_max_ms: worst, frames_later_than_33ms: late,
        frames_later_than_50ms: stats.interval_ms.filter((x) => x > 50).length,
        pixel_ratio: stats.fixed_ratio > 0 ? `${stats.fixed_ratio} (fixed)` : +stats.pixel_ratio.toFixed(3),
        ratio_changes_before_ms: changes(before.stats.ratio_changes), ratio_changes_ms: changes(stats.ratio_changes),
        late_frames_at_s: stats.interval_ms.reduce((at, x, i) => { at.t += x; if (x > 33) at.list.push(+(at.t / 1000).toFixed(1)); return at; }, { t: 0, list: [] }).list.slice(0, 60) };
      console.log('     minute: ' + JSON.stringify(report.minute));
      check(stats.step_ms.length > 0, 'a minute of the run was measured');
    }
  } finally {
    fs.writeFileSync(path.join(outDir, 'report.json'), JSON.stringify(report, null, 2));
    await browser.close().catch(() => {});
    server.process.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => {
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}, (e) => {
  console.log('FAIL ' + (e && e.stack || e));
  console.log(`web: ${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
