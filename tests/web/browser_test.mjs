// The web build played in Debian's headless chromium with a phone's touch screen held sideways
// (915 × 412 CSS pixels at a device pixel ratio of 2.625), through puppeteer-core (which downloads
// no browser). Each check prints one line; the last line counts them.
//   node tests/web/browser_test.mjs [--build build-web] [--out build-web/test] [--minute]
// --minute also plays a minute of the run and reports the frame times (the budgets).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const arg = (name, def) => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : def; };
const buildDir = path.resolve(arg('--build', path.join(root, 'build-web')));
const outDir = path.resolve(arg('--out', path.join(buildDir, 'test')));
const playMinute = process.argv.includes('--minute');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true };

fs.mkdirSync(outDir, { recursive: true });
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'voskari-chromium-'));
let passed = 0, failed = 0;
const report = {};

function check(ok, what, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The server, on a free port; stopped for the offline check.
function startServer() {
  return new Promise((resolve, reject) => {
    const p = spawn('python3', [path.join(root, 'tools', 'web', 'serve.py'), buildDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    p.stdout.on('data', (d) => {
      const m = String(d).match(/127\.0\.0\.1:(\d+)/);
      if (m) resolve({ process: p, url: `http://127.0.0.1:${m[1]}/` });
    });
    p.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

async function launch() {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--no-first-run', '--no-default-browser-check', '--enable-unsafe-swiftshader',
           '--autoplay-policy=user-gesture-required'],
  });
  const page = await browser.newPage();
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Mobile Safari/537.36',
    viewport: phone,
  });
  page.on('console', (m) => { if (m.type() === 'error') console.log('  page: ' + m.text()); });
  page.on('pageerror', (e) => console.log('  page error: ' + e.message));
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
async function shot(page, name) {
  const file = path.join(outDir, name + '.png');
  await page.screenshot({ path: file });
  console.log('     screenshot ' + file);
}

async function main() {
  const server = await startServer();
  let { browser, page, cdp } = await launch();
  try {
    // 1. The menu, its first frame, a first launch into the tutorial.
    const t0 = Date.now();
    await page.goto(server.url, { waitUntil: 'load' });
    let dump = await waitFor(page, (d) => d.scene === 'Menu' && d.frame >= 2, 'the menu');
    const firstFrame = await page.evaluate(() => Module.firstFrameMs);
    report.first_menu_frame_ms = Math.round(firstFrame);
    check(firstFrame > 0 && firstFrame <= 3000, 'the first frame of the menu within 3 s of navigation', `${Math.round(firstFrame)} ms; ${Date.now() - t0} ms until the test saw it`);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(canvas[0] === Math.floor(phone.width * phone.deviceScaleFactor) && canvas[1] === Math.floor(phone.height * phone.deviceScaleFactor),
      'the canvas is drawn at the device pixel ratio', canvas.join('×'));
    const gestures = await page.evaluate(() => getComputedStyle(Module.canvas).touchAction);
    check(gestures === 'none', "the browser's own gestures are off on the canvas", 'touch-action: ' + gestures);
    await shot(page, 'menu');

    await tap(page, cdp, 'Play');
    dump = await waitFor(page, (d) => d.scene === 'Tutorial', 'the tutorial');
    check(dump.scene === 'Tutorial', 'a first launch lands in the tutorial');

    // 2. Jump; then hold slide and jump at once.
    await tap(page, cdp, 'Canvas/Menu/Start');
    dump = await waitFor(page, (d) => object(d, 'Canvas/Up').active, 'the run controls');
    await sleep(800);  // on the ground
    dump = await state(page);
    const groundY = object(dump, 'Character').position[1];
    await tap(page, cdp, 'Canvas/Up');
    let top = groundY;
    for (let i = 0; i < 12; i++) { await sleep(50); top = Math.max(top, object(await state(page), 'Character').position[1]); }
    check(top > groundY + 5, 'a tap on jump makes the hero rise', `from y ${groundY.toFixed(1)} to ${top.toFixed(1)}`);
    await shot(page, 'tutorial');

    // The run proper (the tutorial done): hold slide, and jump with a second finger meanwhile.
    await script(page, '0 pref int TutorialIsFinished 1\n0 scene Game');
    await waitFor(page, (d) => d.scene === 'Game' && object(d, 'Canvas/Menu/Start')?.active, 'the run');
    await tap(page, cdp, 'Canvas/Menu/Start');
    await waitFor(page, (d) => object(d, 'Canvas/Down')?.active, 'the run controls');
    await sleep(1000);
    const down = centre(await rect(page, 'Canvas/Down'), 1);
    const up = centre(await rect(page, 'Canvas/Up'), 2);
    await touch(cdp, 'touchStart', [down]);
    await sleep(250);
    dump = await state(page);
    const hero = (d) => object(d, 'Character');
    const hc = (d) => hero(d).components.PlatformerCharacter2D;
    const slideY = hero(dump).position[1];
    const sliding = hc(dump).SlideBool;
    await touch(cdp, 'touchStart', [down, up]);
    await sleep(60);
    await touch(cdp, 'touchMove', [down]);  // the jump finger lifts, the slide finger stays
    let top2 = slideY, heldAfter = false;
    for (let i = 0; i < 12; i++) {
      await sleep(50);
      const d = await state(page);
      top2 = Math.max(top2, hero(d).position[1]);
      heldAfter = heldAfter || object(d, 'Canvas/Down').active;
    }
    await touch(cdp, 'touchEnd', []);
    check(sliding, 'a finger held on slide slides', `SlideBool ${sliding}`);
    check(top2 > slideY + 5, 'with slide held, a second finger on jump jumps', `from y ${slideY.toFixed(1)} to ${top2.toFixed(1)}`);
    await shot(page, 'run');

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
    await page.reload({ waitUntil: 'load' });
    dump = await waitFor(page, (d) => d.scene === 'Menu', 'the menu after the reload');
    check(pref(dump, 'Crystals') >= crystals, 'a crystal earned is still there after a reload',
      `Crystals ${pref(dump, 'Crystals')} after, ${crystals} set, ${held} in the game before the reload`);
    check(pref(dump, 'TutorialIsFinished') === 1, 'the tutorial, once done, is not shown again');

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

    // 5. No network: the service worker's copy plays.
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

    if (playMinute) {
      // 7. A minute of the run: frame times.
      await script(page, '0 scene Game\n0.5 key enter down\n0.55 key enter up');
      await sleep(1500);
      await page.evaluate(() => window.voskari.frameStats());  // from the first second on
      await sleep(60000);
      const stats = await page.evaluate(() => window.voskari.frameStats());
      const sorted = [...stats.step_ms].sort((a, b) => a - b);
      const median = sorted[Math.floor(sorted.length / 2)];
      const worst = Math.max(...stats.interval_ms);
      const late = stats.interval_ms.filter((x) => x > 33).length;
      report.minute = { frames: stats.step_ms.length, step_median_ms: median, step_p99_ms: sorted[Math.floor(sorted.length * 0.99)],
        interval_max_ms: worst, frames_later_than_33ms: late };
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
