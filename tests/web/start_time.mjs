// The start of the web build, timed in Debian's headless chromium on the phone's screen of the
// browser test: when each part of the start ended (the page's voskari.startTimes(), in ms after
// navigation), over several loads in a fresh browser profile (nothing cached: the first visit)
// and as many reloads (the service worker's copy), with the medians.
//   node tests/web/start_time.mjs [--build build-web] [--runs 5] [--cpu-profile FILE]
// --cpu-profile also writes a CPU profile of one first visit (open it in chromium's DevTools;
// build with -DVOSKARI_WEB_PROFILING=ON for the wasm functions' names) and prints where the
// main thread spent the time until the first frame.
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
const runs = Number(arg('--runs', '5'));
const cpuProfile = arg('--cpu-profile', '');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true };
if (!(runs >= 1)) {
  console.error(`start_time: --runs ${arg('--runs')} is no count of loads`);
  process.exit(2);
}
if (!fs.existsSync(path.join(buildDir, 'index.html'))) {
  console.error(`start_time: no web build in ${buildDir} (run bash tools/web.sh)`);
  process.exit(2);
}

const startServer = () => serveBuild(root, buildDir);

async function firstFrame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  const end = Date.now() + 60000;
  while (Date.now() < end) {
    const times = await page.evaluate(() => (window.Module && Module.firstFrameMs ? window.voskari.startTimes() : null)).catch(() => null);
    if (times) return times;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('no first frame within 60 s');
}

// Self time per function of a CPU profile, until `untilMs` after its start.
function topFunctions(profile, untilMs, count = 25) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  let t = profile.startTime;
  profile.samples.forEach((id, i) => {
    t += profile.timeDeltas[i];
    if ((t - profile.startTime) / 1000 > untilMs) return;
    const f = byId.get(id).callFrame;
    const name = `${f.functionName || '(anonymous)'} ${f.url ? path.basename(f.url) : ''}`.trim();
    self.set(name, (self.get(name) || 0) + (profile.timeDeltas[i + 1] || 0) / 1000);
  });
  return [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, count);
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
function summary(label, all) {
  const keys = [...new Set(all.flatMap((t) => Object.keys(t)))].sort((a, b) => median(all.map((t) => t[a] ?? Infinity)) - median(all.map((t) => t[b] ?? Infinity)));
  console.log(`${label} (median of ${all.length}, ms after navigation): ` +
    keys.map((k) => `${k} ${Math.round(median(all.map((t) => t[k] ?? NaN)))}`).join(', '));
  console.log(`  first frames: ${all.map((t) => Math.round(t['first-frame'])).join(', ')}`);
}

const server = await startServer();
const first = [], again = [];
try {
  for (let i = 0; i < runs; ++i) {
    const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'voskari-start-'));
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profileDir,
      args: ['--no-sandbox', '--no-first-run', '--no-default-browser-check', '--enable-unsafe-swiftshader'] });
    try {
      const page = await browser.newPage();
      await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile', viewport: phone });
      page.on('console', (m) => { if (m.type() === 'error' || /preload/.test(m.text())) console.log(`  page (${m.type()}): ${m.text()}`); });
      const cdp = await page.createCDPSession();
      const profiling = cpuProfile && i === 0;
      if (profiling) {
        await cdp.send('Profiler.enable');
        await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
        await cdp.send('Profiler.start');
      }
      first.push(await firstFrame(page, server.url));
      if (profiling) {
        const { profile } = await cdp.send('Profiler.stop');
        fs.writeFileSync(cpuProfile, JSON.stringify(profile));
        console.log(`CPU profile of a first visit: ${cpuProfile}; the main thread until the first frame, by self time:`);
        for (const [name, ms] of topFunctions(profile, first[0]['first-frame'])) console.log(`  ${ms.toFixed(1).padStart(7)} ms  ${name}`);
      }
      await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
      again.push(await firstFrame(page, server.url));
    } finally {
      await browser.close().catch(() => {});
      fs.rmSync(profileDir, { recursive: true, force: true });
    }
  }
  console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  summary('first visit', first);
  summary('reload (the service worker\'s copy)', again);
} finally {
  server.process.kill();
}
