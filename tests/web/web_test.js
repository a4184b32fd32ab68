// The browser build played in headless Chromium as a phone (390 x 844 CSS pixels at 3x, touch):
// the autoplay finishes a level, a reload keeps what it earned, a real tap on Start begins the
// first phase, a notch keeps the buttons clear of it, and the page says so when the game cannot
// start or WebGL 2 is missing. The game's files are served on 127.0.0.1 by tools/serve_web.js,
// started here on a free port.
// At the end it prints the figures it measured (transfer sizes, time to the first frame, frame
// times); they are reported, never asserted.
//   node tests/web/web_test.js [--dir build-web/web] [--shots DIR] [--chromium PATH]
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../tools/serve_web.js');

const root = path.resolve(__dirname, '..', '..');

function parseArgs(argv) {
  const o = {
    dir: path.join(root, 'build-web', 'web'),
    shots: path.join(root, 'build-web', 'shots'),
    chromium: process.env.CHROMIUM || '/usr/bin/chromium',
  };
  for (let i = 0; i < argv.length; ++i) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in o) || !argv[i].startsWith('--') || argv[i + 1] === undefined) {
      console.error('web_test: unknown option or missing value: ' + argv[i] +
        '\nusage: node tests/web/web_test.js [--dir DIR] [--shots DIR] [--chromium PATH]');
      process.exit(2);
    }
    o[key] = path.resolve(argv[++i]);
  }
  return o;
}
const options = parseArgs(process.argv.slice(2));

// Software WebGL is slow: these bound a broken build's wait, they are no measure of speed.
const MINUTE = 60 * 1000;
const START_LIMIT = 5 * MINUTE;
const LEVEL_LIMIT = 20 * MINUTE;

// The files the page may fetch, and nothing else.
const PAGE_FILES = ['/', '/index.html', '/thimble-page.js', '/thimble.js', '/thimble.wasm', '/thimble.data',
  '/manifest.webmanifest', '/icons/icon-192.png', '/icons/icon-512.png'];

const figures = { runStarted: Date.now() };
let server;
let site;
let browser;

function note(text) {
  process.stderr.write('web_test: ' + text + '\n');
}

// A new browser context (an empty localStorage and cache: a first visit). The ones before it are
// closed: their pages' frames would share the software GL with this one's.
async function freshContext() {
  for (const c of browser.browserContexts()) if (c !== browser.defaultBrowserContext()) await c.close();
  return browser.createBrowserContext();
}

async function phonePage(context) {
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  return page;
}

// The console as a list of lines, and a way to wait for one. A line on console.error is the game's
// stderr (or the loader's report of a failure): it ends the wait at once, with the lines before it,
// unless the caller expects errors.
function watchConsole(page) {
  const lines = [];
  const waiters = new Set();
  const requests = [];
  page.on('request', (r) => requests.push(new URL(r.url()).pathname));
  page.on('console', (m) => {
    const line = { type: m.type(), text: m.text(), at: Date.now() };
    lines.push(line);
    for (const w of [...waiters]) w.check(line);
  });
  page.on('pageerror', (e) => {
    lines.push({ type: 'pageerror', text: e.message, at: Date.now() });
    for (const w of [...waiters]) w.fail('the page threw: ' + e.message);
  });
  const tail = () => lines.slice(-25).map((l) => '  ' + l.type + ': ' + l.text).join('\n');
  return {
    lines,
    requests,
    count: (re) => lines.filter((l) => re.test(l.text)).length,
    waitFor(re, limit, { from = 0, errorsExpected = false } = {}) {
      return new Promise((resolve, reject) => {
        let timer;
        const w = {
          check(line) {
            const m = re.exec(line.text);
            if (m) {
              done();
              resolve({ match: m, line });
            } else if (!errorsExpected && (line.type === 'error' || line.type === 'pageerror')) {
              w.fail('the game reported an error');
            }
          },
          fail(why) {
            done();
            reject(new Error(why + ' while waiting for ' + re + '; the last lines:\n' + tail()));
          },
        };
        const done = () => {
          clearTimeout(timer);
          waiters.delete(w);
        };
        waiters.add(w);
        timer = setTimeout(() => w.fail('no such line within ' + limit / 1000 + ' s'), limit);
        for (const line of lines.slice(from)) {
          if (!waiters.has(w)) return;
          w.check(line);
        }
      });
    },
  };
}

// Keeps every text the loader's progress line shows, in window.progressTexts.
function recordProgressTexts(page) {
  return page.evaluateOnNewDocument(() => {
    window.progressTexts = [];
    document.addEventListener('DOMContentLoaded', () => {
      const line = document.getElementById('progress');
      // Each text the line was given, however quickly the next replaced it.
      new MutationObserver((records) => {
        for (const r of records) for (const n of r.addedNodes) window.progressTexts.push(n.textContent);
      }).observe(line, { childList: true });
    });
  });
}

// Resolves after n frames of the page (counted, not timed).
function frames(page, n) {
  return page.evaluate((count) => new Promise((resolve) => {
    let left = count;
    const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}

// The game's save, as the page keeps it; null when there is none.
function readSave(page) {
  return page.evaluate(() => {
    const keys = [];
    for (let i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
    return { text: localStorage.getItem('thimble.save'), keys };
  });
}

// An int the save holds under key. The save is one JSON document:
//   {"format": 1, "values": {"coins": {"int": 60}, ...}}
function savedInt(text, key) {
  const value = JSON.parse(text).values?.[key];
  return value && typeof value.int === 'number' ? value.int : undefined;
}

// The centre of the Start button in CSS pixels, found in a screenshot of the menu: the widest run
// of its coral across the lower half of the screen, and the rows that run spans.
async function findStart(page) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const { data, width, height } = g.getImageData(0, 0, image.width, image.height);
    const coral = (i) => Math.abs(data[i] - 247) <= 16 && Math.abs(data[i + 1] - 115) <= 20 &&
      Math.abs(data[i + 2] - 112) <= 20;
    let top = -1, bottom = -1, left = width, right = -1;
    for (let y = Math.floor(height / 2); y < height; ++y) {
      let run = 0, best = 0, bestEnd = 0;
      for (let x = 0; x < width; ++x) {
        run = coral((y * width + x) * 4) ? run + 1 : 0;
        if (run > best) { best = run; bestEnd = x; }
      }
      if (best >= width / 4) {
        if (top < 0) top = y;
        bottom = y;
        left = Math.min(left, bestEnd - best + 1);
        right = Math.max(right, bestEnd);
      }
    }
    if (top < 0) return null;
    const ratio = width / window.innerWidth;
    return { x: (left + right) / 2 / ratio, y: (top + bottom) / 2 / ratio, height: (bottom - top + 1) / ratio };
  }, shot);
}

function assertOnlyPageFiles(requests) {
  const strays = requests.filter((p) => !PAGE_FILES.includes(p));
  assert.deepEqual(strays, [], 'the page fetched files beyond its own: ' + strays.join(', '));
}

before(async () => {
  for (const f of ['index.html', 'thimble-page.js', 'thimble.js', 'thimble.wasm', 'thimble.data']) {
    assert.ok(fs.existsSync(path.join(options.dir, f)),
      path.join(options.dir, f) + ' is missing: build it first (bash scripts/web.sh --build-only)');
  }
  fs.mkdirSync(options.shots, { recursive: true });
  server = await serve(options.dir, 0);
  site = server.url;
  browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
      '--ignore-gpu-blocklist'],
  });
  note('serving ' + options.dir + ' at ' + site + '; ' + (await browser.version()));
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.server.close();
  printFigures();
});

describe('the browser build', () => {
  let played; // the page that played a level, and what it left in the save
  let menuStart; // where Start is on a phone without a notch, in CSS pixels

  test('the autoplay plays one level', { timeout: LEVEL_LIMIT + START_LIMIT }, async () => {
    const context = await freshContext();
    const page = await phonePage(context);
    const log = watchConsole(page);
    await recordProgressTexts(page);
    await page.goto(site + '?autoplay&seed=1&stats');
    const first = await log.waitFor(/^web: first frame after ([\d.]+) ms/, START_LIMIT);
    figures.firstFrameMs = Number(first.match[1]);
    figures.transfer = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => /thimble\.(js|wasm|data)$/.test(e.name))
      .map((e) => ({ name: e.name.replace(/.*\//, ''), wire: e.encodedBodySize, raw: e.decodedBodySize })));
    note('first frame after ' + figures.firstFrameMs + ' ms; playing the level');
    // The bar counted every byte of the three files against their whole size, compressed in transit
    // or not, and so ended full.
    const texts = await page.evaluate(() => window.progressTexts);
    const full = texts.map((t) => /^Loading ([\d.]+) of ([\d.]+) MB$/.exec(t)).filter(Boolean).pop();
    assert.ok(full, 'the loader never showed bytes of a total: ' + texts.join(' | '));
    const raw = figures.transfer.reduce((sum, f) => sum + f.raw, 0) / 1048576;
    assert.equal(full[1], full[2], 'the bar ended at ' + full[0]);
    assert.ok(Math.abs(Number(full[2]) - raw) <= 0.051, full[0] + ' for ' + raw.toFixed(2) + ' MB of files');

    const station = await log.waitFor(/camera arrived at (Sewing_\d+)/, LEVEL_LIMIT);
    await page.screenshot({ path: path.join(options.shots, 'station_' + station.match[1] + '.png') });
    const levelStart = first.line.at;
    const complete = await log.waitFor(/level complete with (\d) stars/, LEVEL_LIMIT);
    figures.levelWallSeconds = (complete.line.at - levelStart) / 1000;
    const stars = Number(complete.match[1]);
    assert.ok(stars >= 0 && stars <= 3, 'stars ' + stars);
    const stats = await log.waitFor(
      /^frames: (\d+); main thread per frame: median ([\d.]+) ms, 99th percentile ([\d.]+) ms; time between frames: median ([\d.]+) ms, 99th percentile ([\d.]+) ms/, MINUTE);
    figures.stats = { frames: Number(stats.match[1]), median: Number(stats.match[2]), p99: Number(stats.match[3]),
      intervalMedian: Number(stats.match[4]), intervalP99: Number(stats.match[5]), line: stats.line.text };
    note('level complete with ' + stars + ' stars after ' + figures.levelWallSeconds.toFixed(0) + ' s');

    // The end screen settled the level (paid it, counted it) before the level was over.
    const save = await readSave(page);
    const unsaved = log.lines.find((l) => /playing without a save/.test(l.text));
    assert.ok(!unsaved, 'the game had no save: ' + (unsaved && unsaved.text));
    assert.ok(save.text, 'no "thimble.save" in localStorage after a level; its keys: ' + save.keys.join(', '));
    const level = savedInt(save.text, 'currentLevel');
    const coins = savedInt(save.text, 'coins');
    assert.equal(level, 2, 'the save after the first level: ' + save.text.slice(0, 400));
    assert.ok(coins > 0, 'a finished level pays coins; the save: ' + save.text.slice(0, 400));
    assertOnlyPageFiles(log.requests);
    played = { page, level, coins };
  });

  test('a reload keeps the coins and the level', { timeout: START_LIMIT + MINUTE }, async (t) => {
    if (!played) return t.skip('no level was played');
    const { page } = played;
    const log = watchConsole(page);
    await page.goto(site);
    await log.waitFor(/^web: first frame after/, START_LIMIT);
    // Long enough for anything the game writes at start (repairs, first-run defaults) to be written.
    await frames(page, 60);
    await page.screenshot({ path: path.join(options.shots, 'menu_level2.png') });
    const save = await readSave(page);
    assert.equal(savedInt(save.text, 'currentLevel'), played.level);
    assert.equal(savedInt(save.text, 'coins'), played.coins);
    // A save the game could not read would have been moved aside, and a fresh one begun.
    assert.deepEqual(save.keys.filter((k) => k.startsWith('thimble.save.')), []);
  });

  test('a tap on Start begins the first phase', { timeout: START_LIMIT + 2 * MINUTE }, async () => {
    const context = await freshContext();
    const page = await phonePage(context);
    const log = watchConsole(page);
    await page.goto(site);
    const first = await log.waitFor(/^web: first frame after ([\d.]+) ms/, START_LIMIT);
    figures.firstFrameMenuMs = Number(first.match[1]);
    await frames(page, 30); // the menu has drawn its first frames and laid itself out
    await page.screenshot({ path: path.join(options.shots, 'menu.png') });
    const start = await findStart(page);
    assert.ok(start, 'no Start button (a wide coral bar in the lower half) in the menu\'s screenshot menu.png');
    assert.equal(log.count(/^log: Autoinput$/), 0, 'the order began before Start was tapped');
    menuStart = start;
    await page.touchscreen.tap(start.x, start.y);
    // The intro hands over to the order, the first phase the player plays: its input starts.
    await log.waitFor(/^log: Autoinput$/, 2 * MINUTE);
    assertOnlyPageFiles(log.requests);
  });

  test('on a phone with a notch the buttons keep clear of it', { timeout: START_LIMIT + MINUTE }, async (t) => {
    if (!menuStart) return t.skip('Start was not found on the phone without a notch');
    const context = await freshContext();
    const page = await phonePage(context);
    const log = watchConsole(page);
    // A notch 47 CSS pixels tall and a gesture bar of 34, as the page's env(safe-area-inset-*) sees them.
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
    await page.goto(site);
    await log.waitFor(/^web: first frame after/, START_LIMIT);
    await frames(page, 30);
    await page.screenshot({ path: path.join(options.shots, 'menu_notch.png') });
    // In the canvas's pixels, three to a CSS pixel.
    assert.deepEqual(await page.evaluate(() => window.Module.arguments), ['--safe-insets', '141,0,102,0']);
    const start = await findStart(page);
    assert.ok(start, 'no Start button in menu_notch.png');
    // Start stands on the bottom edge: it rises by the gesture bar and keeps its size.
    assert.ok(Math.abs(menuStart.y - start.y - 34) <= 2, 'Start at ' + start.y + ', without the insets at ' + menuStart.y);
    assert.ok(Math.abs(start.height - menuStart.height) <= 2);
  });

  test('a game that cannot start says why on the page', { timeout: START_LIMIT }, async () => {
    const context = await freshContext();
    const page = await phonePage(context);
    const log = watchConsole(page);
    await page.goto(site + '?garment=Clothes/NoSuchGarment');
    await log.waitFor(/NoSuchGarment/, START_LIMIT, { errorsExpected: true });
    await page.waitForSelector('body.stopped #message', { visible: true, timeout: MINUTE });
    const shown = await page.$eval('#message', (e) => e.innerText);
    assert.match(shown, /could not start/);
    assert.match(shown, /--garment Clothes\/NoSuchGarment/);
  });

  test('without WebGL 2 the page says so and fetches no game', { timeout: MINUTE }, async () => {
    const context = await freshContext();
    const page = await phonePage(context);
    const log = watchConsole(page);
    await page.evaluateOnNewDocument(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    });
    await page.goto(site + '?autoplay');
    await page.waitForSelector('#message', { visible: true, timeout: MINUTE });
    assert.match(await page.$eval('#message', (e) => e.innerText), /needs WebGL 2/);
    assert.deepEqual(log.requests.filter((p) => /thimble\.(js|wasm|data)$/.test(p)), []);

    // The manifest a phone adds the page to its home screen with, as the browser reads it.
    const { errors, manifest } = await (await page.createCDPSession()).send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    assert.equal(manifest.name, 'Thimble');
    assert.equal(manifest.display, 'kStandalone');
    assert.equal(manifest.orientation, 'PORTRAIT');
    assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);

    // The query as the game's command line, on the same page.
    const cases = [
      ['', []],
      ['?autoplay', ['--autoplay']],
      ['?autoplay&seed=3&stats', ['--autoplay', '--seed', '3', '--stats']],
      ['?garment=Clothes/02_Dress', ['--garment', 'Clothes/02_Dress']],
      ['?garment=Clothes%2F02_Dress&autoplay=0', ['--garment', 'Clothes/02_Dress']],
      ['?seed=x', ['--seed', 'x']], // the game's parser says what is wrong with it
      ['?utm_source=mail&stats=true', ['--stats']],
    ];
    for (const [query, expected] of cases) {
      assert.deepEqual(await page.evaluate((q) => window.thimblePage.argumentsFromQuery(q), query), expected, query);
    }
  });
});

function printFigures() {
  const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
  const out = ['', 'web figures (headless Chromium, software WebGL, 390 x 844 at 3x):'];
  if (figures.transfer && figures.transfer.length) {
    let wire = 0, raw = 0;
    for (const f of figures.transfer) {
      out.push('  ' + f.name.padEnd(13) + ' ' + mb(f.wire).padStart(9) + ' on the wire (gzip), ' + mb(f.raw) + ' raw');
      wire += f.wire;
      raw += f.raw;
    }
    out.push('  ' + 'together'.padEnd(13) + ' ' + mb(wire).padStart(9) + ' on the wire (gzip), ' + mb(raw) + ' raw');
  }
  if (figures.firstFrameMs !== undefined) out.push('  first frame after ' + figures.firstFrameMs + ' ms from navigation (first visit, autoplay)');
  if (figures.firstFrameMenuMs !== undefined) out.push('  first frame of the menu after ' + figures.firstFrameMenuMs + ' ms from navigation (first visit)');
  if (figures.levelWallSeconds !== undefined) out.push('  the autoplayed level took ' + figures.levelWallSeconds.toFixed(1) + ' s from its first frame');
  if (figures.stats) {
    if (figures.levelWallSeconds) {
      out.push('  frames presented over the level: ' + (figures.stats.frames / figures.levelWallSeconds).toFixed(1) +
        ' a second (the GL work runs beside the main thread, so this is its true cost)');
    }
    out.push('  time between frames over the level: median ' + figures.stats.intervalMedian + ' ms, 99th percentile ' +
      figures.stats.intervalP99 + ' ms');
    out.push('  main thread per frame over the level: median ' + figures.stats.median + ' ms, 99th percentile ' +
      figures.stats.p99 + ' ms (' + figures.stats.frames + ' frames)');
    out.push('  the runner said: ' + figures.stats.line);
  }
  out.push('  the whole run took ' + ((Date.now() - figures.runStarted) / 1000).toFixed(0) + ' s');
  out.push('  screenshots in ' + options.shots);
  console.log(out.join('\n'));
}
