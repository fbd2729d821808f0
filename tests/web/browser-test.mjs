// Plays the web build in Debian's headless Chromium (software WebGL 2), from a
// server of its own on 127.0.0.1: title page, Play, the alley and ball page,
// the statistics page, Start, a DevTools-protocol touch swipe that throws the
// ball, a second tab kept off the saves, a scripted game bowled to the result
// page (its pins and score beside the desktop build's for the same seed and script),
// and a reload whose statistics page shows that game.
//   node browser-test.mjs SITE_DIR NATIVE_PINDRAKE SCRIPT OUT_DIR
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

const [site, native, scriptFile, out] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
const figures = {};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// --- the server, noting what a first visit fetches (counted gzipped, as a server would send it)
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.png': 'image/png', '.data': 'application/octet-stream' };
const sent = new Map();
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  const body = fs.readFileSync(file);
  sent.set(name, file);
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Content-Length': body.length });
  res.end(body);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const base = `http://127.0.0.1:${server.address().port}/`;

// --- pictures
function decode(buffer) { return PNG.sync.read(buffer); }
// Mean difference per channel (0..255) over the picture, or a rectangle of it.
function difference(a, b, rect) {
  assert.equal(a.width, b.width); assert.equal(a.height, b.height);
  const [x0, y0, x1, y1] = rect || [0, 0, a.width, a.height];
  let sum = 0, n = 0;
  for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) {
    const i = (y * a.width + x) * 4;
    for (let c = 0; c < 3; c++) sum += Math.abs(a.data[i + c] - b.data[i + c]);
    n += 3;
  }
  return sum / n;
}
async function shot(page, name) {
  const buffer = await page.screenshot({ path: path.join(out, name + '.png') });
  return decode(buffer);
}
function nativeShot(name, size, frames) {
  const prefs = fs.mkdtempSync(path.join(os.tmpdir(), 'pindrake-native-'));
  const file = path.join(out, name + '.png');
  execFileSync(native, ['--headless', '--seed', '1', '--prefs', prefs, '--size', size, '--frames', String(frames),
                        '--screenshot', file], { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  fs.rmSync(prefs, { recursive: true });
  return decode(fs.readFileSync(file));
}

// --- the browser
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pindrake-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: 'new', userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'],
});

// A page in a window of its own keeps drawing beside another: a tab behind
// another tab is hidden and gets no animation frames.
async function newWindow() {
  const mark = `about:blank#window-${Math.random()}`;
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Target.createTarget', { url: mark, newWindow: true });
  await cdp.detach();
  return (await browser.waitForTarget((t) => t.url() === mark)).page();
}
async function open(url, viewport, { ownWindow = false } = {}) {
  const page = ownWindow ? await newWindow() : await browser.newPage();
  await page.setViewport({ hasTouch: true, isMobile: true, deviceScaleFactor: 1, ...viewport });
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('pageerror: ' + e.message));
  const opened = Date.now();
  await page.goto(base + url);
  // The first line from `from` on that matches.
  const waitFor = async (pattern, seconds = 60, from = 0) => {
    for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
      const line = log.slice(from).find((l) => pattern.test(l));
      if (line) return line;
    }
    throw new Error(`no log line like ${pattern} within ${seconds} s; the log ends:\n${log.slice(-15).join('\n')}`);
  };
  const since = () => (Date.now() - opened) / 1000;
  return { page, log, waitFor, since };
}
// Animation frames a second, over `seconds`: each is one engine frame.
const fps = (page, seconds) => page.evaluate((ms) => new Promise((resolve) => {
  let frames = 0; const start = performance.now();
  (function count() {
    frames++;
    if (performance.now() - start < ms) requestAnimationFrame(count);
    else resolve(frames / ((performance.now() - start) / 1000));
  })();
}), seconds * 1000);
// Lets the page's main loop run about `frames` animation frames, then holds it
// (each frame of a scripted run is 1/60 s of its simulated time).
const runFrames = (page, frames) => page.evaluate((n) => new Promise((resolve) => {
  Module.resumeMainLoop();
  (function tick() {
    if (--n > 0) return requestAnimationFrame(tick);
    Module.pauseMainLoop();
    resolve();
  })();
}), frames);
// Each ball's pin status report, whole, up to the game's end.
const pinReports = (log) => {
  const text = log.join('\n');
  return text.slice(0, text.search(/level end single score/)).split('Pin status report').slice(1);
};
async function swipe(page, from, to, seconds) {
  const cdp = await page.createCDPSession();
  const at = (p) => [{ x: p[0], y: p[1], id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from) });
  const steps = 12;
  for (let i = 1; i <= steps; i++) {
    await sleep((seconds * 1000) / steps);
    const t = i / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
      touchPoints: at([from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

let failed = false;
try {
  // A phone in portrait, fresh profile. Points on its 390 x 844 screen.
  const phone = await open('?log=all', { width: 390, height: 844 });
  await phone.waitFor(/GoToPage TitlePage/);
  figures.titleSeconds = phone.since();
  assert.ok(phone.log.some((l) => /saves: none stored yet; starting with defaults/.test(l)), 'a first visit says it starts afresh');
  await sleep(2000);
  const title = await shot(phone.page, 'web-title-390x844');
  const nativeTitle = nativeShot('native-title-390x844', '390x844', 150);
  figures.titleVsNative = difference(title, nativeTitle);
  assert.ok(figures.titleVsNative < 3, `the title page differs from the desktop build's by ${figures.titleVsNative}`);
  const canvas = await phone.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [390, 844], 'the canvas fills the screen');

  await phone.page.touchscreen.tap(132, 358);  // Play
  await phone.waitFor(/GoToPage AlleyBallSelectPage/);
  const unlocked = await phone.waitFor(/audio: unlocked by the first touch/);
  assert.match(unlocked, /context running; mixer open at \d+ Hz/);
  await sleep(1500);
  const alleys = await shot(phone.page, 'web-alleys-390x844');
  assert.ok(difference(alleys, title) > 15, 'Play opened another page');

  await phone.page.touchscreen.tap(195, 742);  // Statistics
  await sleep(2500);
  const emptyStats = await shot(phone.page, 'web-stats-empty-390x844');
  assert.ok(difference(emptyStats, alleys) > 10, 'Statistics opened its page');
  await phone.page.keyboard.press('Escape');  // the back key
  await sleep(2000);
  assert.ok(difference(await shot(phone.page, 'web-alleys-again-390x844'), alleys) < 4, 'Escape went back');
  // The phone's back gesture walks the browser's history: the game's back key.
  const backAt = phone.log.length;
  await phone.page.evaluate(() => history.back());
  await phone.waitFor(/GoToPage TitlePage/, 20, backAt);
  await sleep(1500);
  const playAt = phone.log.length;
  await phone.page.touchscreen.tap(132, 358);  // Play
  await phone.waitFor(/GoToPage AlleyBallSelectPage/, 20, playAt);
  await sleep(1500);

  const tappedStart = phone.since();
  await phone.page.touchscreen.tap(195, 665);  // Start
  await phone.waitFor(/GoToPage InGameHelp/);
  figures.laneSeconds = phone.since();
  figures.startToLaneSeconds = figures.laneSeconds - tappedStart;
  await sleep(1500);
  await phone.page.touchscreen.tap(195, 420);  // the help page goes
  await sleep(2500);
  const lane = await shot(phone.page, 'web-lane-390x844');
  figures.bowlerViewFps = await fps(phone.page, 4);
  const thrown = phone.log.length;
  await swipe(phone.page, [195, 790], [200, 380], 0.4);
  // The camera follows the ball down the lane to the pins.
  await sleep(1000);
  figures.pinEndViewFps = await fps(phone.page, 1.5);
  await shot(phone.page, 'web-pins-390x844');
  await phone.waitFor(/Pin status report/, 120);
  assert.ok(phone.log.slice(thrown).some((l) => /Pin status report/.test(l)), 'the swipe threw the ball');

  // A second tab while the first plays: it says so and keeps off the saves.
  const second = await open('?log=all', { width: 390, height: 844 });
  await second.waitFor(/in use by another running game \(another tab\)/);
  // The first tab went behind the second: its sound waits until it is shown.
  await phone.waitFor(/audio: paused, tab hidden/);
  await second.page.close();
  await phone.page.bringToFront();
  await phone.waitFor(/audio: resumed, tab shown/);
  await phone.page.close();

  // A scripted game at half the desktop's default size (the software
  // rasteriser's frames are four times cheaper); the desktop build plays the
  // same script, halved the same way, at the same size.
  const script = fs.readFileSync(scriptFile, 'utf8').split('\n').map((line) => {
    const [body, comment] = line.split('#');
    const words = body.trim().split(/\s+/);
    const positions = { tap: [2, 3], down: [2, 3], move: [2, 3], up: [2, 3], swipe: [2, 3, 4, 5, 7] }[words[1]] || [];
    for (const i of positions) if (words[i] !== undefined) words[i] = String(Number(words[i]) / 2);
    return words.join(' ') + (comment !== undefined ? ' #' + comment : '');
  }).join('\n');
  const halved = path.join(out, 'scripted-game-270x480.txt');
  fs.writeFileSync(halved, script);
  // The same game twice at once: the second page load, in a window of its own,
  // finds the saves held by the first and must bowl the very same balls.
  const gameUrl = `?seed=1&scene=main&log=all&script=${encodeURIComponent(script)}`;
  const gameSize = { width: 270, height: 480, isMobile: false };
  const game = await open(gameUrl, gameSize, { ownWindow: true });
  await game.waitFor(/page: program started/);
  const twin = await open(gameUrl, gameSize, { ownWindow: true });
  await twin.waitFor(/in use by another running game \(another tab\)/);
  await game.waitFor(/GoToPage GameOver/, 900);
  // Held at once: the script's later swipes would press Play Again.
  await game.page.evaluate(() => Module.pauseMainLoop());
  const resultAt = game.log.length;
  const scoreLine = await game.waitFor(/Analytics: level end single score \d+/);
  figures.webScore = Number(/score (\d+)/.exec(scoreLine)[1]);
  // The page follows the window: a phone's shape, then a desktop window's.
  for (const [width, height, frames] of [[270, 480, 60], [390, 844, 20], [1280, 720, 20]]) {
    // The same touch and mobile settings: a change of either reloads the page.
    if (width !== 270) await game.page.setViewport({ hasTouch: true, deviceScaleFactor: 1, ...gameSize, width, height });
    await runFrames(game.page, frames);
    const picture = await shot(game.page, `web-result-${width}x${height}`);
    assert.equal(picture.width, width);
    const drawn = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(drawn, [width, height], 'the canvas follows the window');
  }
  assert.ok(!game.log.slice(resultAt).some((l) => /GoToPage/.test(l)), 'the pictures show the result page');
  fs.writeFileSync(path.join(out, 'web-game.log'), game.log.join('\n'));
  const prefs = fs.mkdtempSync(path.join(os.tmpdir(), 'pindrake-native-'));
  const desktop = spawnSync(native, ['--headless', '--seed', '1', '--prefs', prefs, '--scene', 'main', '--size', '270x480',
                                     '--script', halved],
                            { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', PINDRAKE_LOG: 'all' }, encoding: 'utf8' });
  fs.rmSync(prefs, { recursive: true });
  fs.writeFileSync(path.join(out, 'desktop-game.log'), desktop.stderr);
  figures.desktopScore = Number(/level end single score (\d+)/.exec(desktop.stderr)?.[1]);
  // Both are whole games; where the two builds' floating point parts, the
  // pins that stand after each ball say.
  const throws = (text) => text.split('Pin status report').slice(1).map((report) =>
    report.split('\n').filter((l) => /^Pin\d+ /.test(l)).map((l) => (/STANDING/.test(l) ? 'S' : '-')).join(''));
  const webThrows = throws(game.log.join('\n')), desktopThrows = throws(desktop.stderr);
  figures.throws = webThrows.length;
  figures.firstThrowThatDiffers = webThrows.findIndex((t, i) => t !== desktopThrows[i]) + 1;
  for (const score of [figures.webScore, figures.desktopScore]) assert.ok(score >= 0 && score <= 300, `score ${score}`);
  assert.ok(webThrows.length >= 11 && webThrows.length <= 21, `${webThrows.length} balls make a game`);
  assert.equal(webThrows[0], desktopThrows[0], 'the first ball leaves the same pins on both builds');
  // Every file of the saves folder, by name.
  const savesFolder = () => Object.fromEntries(FS.readdir('/saves').filter((n) => n !== '.' && n !== '..')
    .map((n) => [n, FS.readFile('/saves/' + n, { encoding: 'utf8' })]));
  const saved = await game.page.evaluate(savesFolder);
  assert.ok('prefs.json' in saved, 'the game saved its preferences');
  figures.savesWrittenByFirst = await game.page.evaluate(() => Module.pindrake.savesWritten);
  assert.ok(figures.savesWrittenByFirst > 0, 'the game wrote its saves through');
  await game.page.close();

  // The second load bowled the same run, and kept its hands off the saves.
  await twin.waitFor(/Analytics: level end single score \d+/, 900);
  fs.writeFileSync(path.join(out, 'web-game-again.log'), twin.log.join('\n'));
  const firstRun = pinReports(game.log), secondRun = pinReports(twin.log);
  assert.ok(firstRun.length >= 11, 'the first load bowled a game');
  assert.deepEqual(secondRun, firstRun, 'a second page load bowls the same balls, pin by pin');
  assert.ok(twin.log.some((l) => l.includes(`level end single score ${figures.webScore}`)), 'and scores the same');
  figures.savesWrittenBySecond = await twin.page.evaluate(() => Module.pindrake.savesWritten);
  assert.equal(figures.savesWrittenBySecond, 0, 'the second tab saved nothing');
  await twin.page.close();

  // After a reload the statistics page shows that game.
  const again = await open('?log=all', { width: 390, height: 844 });
  await again.waitFor(/GoToPage TitlePage/);
  const reloaded = await again.page.evaluate(savesFolder);
  assert.deepEqual(reloaded, saved, 'the saves came back from IndexedDB, every file of them');
  await sleep(1500);
  await again.page.touchscreen.tap(132, 358);
  await again.waitFor(/GoToPage AlleyBallSelectPage/);
  await sleep(1500);
  await again.page.touchscreen.tap(195, 742);
  await sleep(2500);
  const stats = await shot(again.page, 'web-stats-after-game-390x844');
  figures.statsChanged = difference(stats, emptyStats);
  assert.ok(figures.statsChanged > 0.3, 'the statistics page shows the game');
  await again.page.close();

  // A damaged store starts with defaults and says so. The saves are spoilt from
  // a page of the site's origin with no game in it
  // (its style sheet: an error page would have no origin to store under).
  const spoil = async (how) => {
    const page = await browser.newPage();
    await page.goto(base + 'page.css');
    await page.evaluate(how);
    await page.close();
  };
  // The preferences file broken off mid-way, as a lost write would leave it.
  await spoil(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/saves');
    request.onsuccess = () => {
      const store = request.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const write = store.put({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode('{"Stat') },
                              '/saves/prefs.json');
      write.onsuccess = () => { request.result.close(); resolve(); };
      write.onerror = () => reject(write.error);
    };
    request.onerror = () => reject(request.error);
  }));
  const damaged = await open('?log=all', { width: 390, height: 844 });
  await damaged.waitFor(/GoToPage TitlePage/);
  assert.ok(damaged.log.some((l) => /prefs\.json is not a valid preferences file; kept it as .* and started with defaults/.test(l)),
            'a damaged preferences file is named in the console');
  await sleep(1500);
  await damaged.page.touchscreen.tap(132, 358);
  await damaged.waitFor(/GoToPage AlleyBallSelectPage/);
  await sleep(1500);
  await damaged.page.touchscreen.tap(195, 742);
  await sleep(2500);
  figures.damagedStatsVsEmpty = difference(await shot(damaged.page, 'web-stats-damaged-390x844'), emptyStats);
  assert.ok(figures.damagedStatsVsEmpty < 0.3 * figures.statsChanged, 'the statistics start again from nothing');
  await damaged.page.close();

  // The store itself unreadable: a database of the right version without its table.
  await spoil(() => new Promise((resolve, reject) => {
    const removal = indexedDB.deleteDatabase('/saves');
    removal.onerror = () => reject(removal.error);
    removal.onsuccess = () => {
      const request = indexedDB.open('/saves', 21);
      request.onupgradeneeded = () => request.result.createObjectStore('SOMETHING_ELSE');
      request.onsuccess = () => { request.result.close(); resolve(); };
      request.onerror = () => reject(request.error);
    };
  }));
  const broken = await open('?log=all', { width: 390, height: 844 });
  await broken.waitFor(/GoToPage TitlePage/);
  assert.ok(broken.log.some((l) => /saves: cannot read the stored saves .*starting with defaults in a new store/.test(l)),
            'an unreadable store is named in the console');
  await broken.page.close();
  // The next visit finds a store it can read again, and goes to the lane without waiting.
  const mended = await open('?log=all', { width: 390, height: 844, deviceScaleFactor: 2 });
  await mended.waitFor(/GoToPage TitlePage/);
  assert.ok(!mended.log.some((l) => /cannot read the stored saves/.test(l)), 'the store was made anew');
  figures.quickTitleSeconds = mended.since();
  const sharp = await mended.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(sharp, [780, 1688], 'the canvas has a pixel for each of the screen\'s');
  await sleep(300);
  await mended.page.touchscreen.tap(132, 358);
  await mended.waitFor(/GoToPage AlleyBallSelectPage/);
  await sleep(700);
  await mended.page.touchscreen.tap(195, 665);
  await mended.waitFor(/GoToPage InGameHelp/);
  figures.quickLaneSeconds = mended.since();
  await mended.page.close();

  // A browser without WebGL 2 gets words, not a blank page.
  const bare = await browser.newPage();
  await bare.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  await bare.goto(base);
  const said = await bare.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
  assert.match(said, /needs WebGL 2/);
  await bare.close();

  // A desktop window's shape.
  const wide = await open('?log=all', { width: 1280, height: 720, isMobile: false, hasTouch: false });
  await wide.waitFor(/GoToPage TitlePage/);
  await sleep(2000);
  await shot(wide.page, 'web-title-1280x720');
  await wide.page.mouse.click(575, 293);  // Play, by mouse: one finger
  await wide.waitFor(/GoToPage AlleyBallSelectPage/);
  await sleep(1500);
  await shot(wide.page, 'web-alleys-1280x720');
  await wide.page.mouse.click(640, 535);  // Start: the page's foot sits on the window's bottom edge
  await wide.waitFor(/GoToPage InGameHelp/);
  await sleep(3000);
  await shot(wide.page, 'web-lane-1280x720');  // under the controls' help
  await wide.page.mouse.click(640, 400);  // the help goes
  await sleep(2500);
  await shot(wide.page, 'web-lane-play-1280x720');
  await wide.page.close();

  // Counted after the visits, so the server never stalls a page for it.
  figures.firstVisitBytes = [...sent.values()].reduce((a, f) => a + zlib.gzipSync(fs.readFileSync(f), { level: 6 }).length, 0);
  assert.ok(figures.firstVisitBytes < 30 * 1024 * 1024, 'a first visit stays under 30 MB');
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  console.log(JSON.stringify(figures, null, 1));
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
