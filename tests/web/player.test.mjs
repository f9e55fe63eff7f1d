// The browser build as a web player meets it, in Chromium: a page that shows
// what it fetches from its first paint and hands over to the game, frames that
// never wait for the GPU, a console that tells info from errors, sound from the
// first tap of a touch screen even where the browser holds sound back until a
// gesture, sounds fetched only when they play, the game's servers on the
// page's own origin (or none where its host runs none), a layout that
// survives a resized window in a level, on the map and under a popup, a hidden
// tab that falls silent as a window put away does, and a server that sends
// only what the page needs, compressed, and lets a reload fetch nothing
// unchanged.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import http from 'node:http';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { deflateSync } from 'node:zlib';

import { Browser, ROOT, VIEW } from './browser.mjs';
import { meanColour } from './png.mjs';

const LEVEL_1 = join(ROOT, 'content/levels/001/level_001_001.xml');

let browser;
before(async () => {
  browser = await Browser.start({ args: ['--autoplay-policy=user-gesture-required'] });
});
after(async () => {
  await browser?.stop();
});

// Runs in the page before its scripts. Counts the GPU's error questions and
// the animation frames, and holds sound back until a gesture as browsers do:
// headless Chromium starts a bare AudioContext running whatever its policy,
// so a context made before the page's first activation is kept suspended
// here until a resume() that comes inside one.
function watch() {
  window.__qm = { errorQuestions: 0, frames: 0, contexts: [] };
  const type = window.WebGLRenderingContext;
  const getError = type.prototype.getError;
  type.prototype.getError = function () {
    window.__qm.errorQuestions++;
    return getError.call(this);
  };
  const frame = window.requestAnimationFrame;
  window.requestAnimationFrame = function (callback) {
    return frame.call(window, (time) => {
      window.__qm.frames++;
      callback(time);
    });
  };
  // The activation rule of a browser that holds sound back: a key, a mouse's
  // press, or the end of a touch's or a pen's press; a touch's pointerdown is
  // none. An activation lasts for the event that brings it.
  let everActive = false;
  let active = false;
  const activate = (event) => {
    if (!event.isTrusted) return;
    everActive = active = true;
    setTimeout(() => { active = false; }, 0);
  };
  for (const name of ['keydown', 'mousedown', 'touchend']) window.addEventListener(name, activate, { capture: true });
  window.addEventListener('pointerdown', (e) => { if (e.pointerType === 'mouse') activate(e); }, { capture: true });
  window.addEventListener('pointerup', (e) => { if (e.pointerType !== 'mouse') activate(e); }, { capture: true });
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...args) {
      super(...args);
      this.__held = !everActive;
      if (this.__held) Original.prototype.suspend.call(this);
      window.__qm.contexts.push(this);
    }
    get state() {
      return this.__held ? 'suspended' : super.state;
    }
    resume() {
      if (this.__held && !active) return new Promise(() => {});
      this.__held = false;
      return super.resume();
    }
  };
}

const counters = (page) => page.page.evaluate(() => ({
  errorQuestions: window.__qm.errorQuestions,
  frames: window.__qm.frames,
  audio: window.__qm.contexts.map((c) => c.state),
  unlocked: typeof QM !== 'undefined' && QM.unlocked,
  hidden: typeof QM !== 'undefined' && QM.hidden,
  muted: typeof QM !== 'undefined' && QM.muted,
  decoded: typeof QM !== 'undefined' ? Object.keys(QM.sounds).filter((id) => QM.sounds[id].buffer) : [],
}));

// The canvas's box on the page, in CSS pixels.
const canvasBox = (page) => page.page.evaluate(() => {
  const r = document.getElementById('canvas').getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height };
});

// The share of a row of the picture (CSS pixels) within the canvas that is black.
function blackShare(picture, box, y) {
  let black = 0, all = 0;
  for (let x = Math.ceil(box.left) + 2; x < box.left + box.width - 2; x += 4) {
    const [r, g, b] = meanColour(picture, x, y, 0);
    if (r + g + b < 30) black++;
    all++;
  }
  return black / all;
}

test('a new player on a touch screen', async (t) => {
  const requests = [];
  const page = await browser.open('', {
    init: watch,
    hasTouch: true,
    before: (game) => game.page.on('request', (r) => requests.push({ url: r.url(), method: r.method() })),
  });
  const origin = new URL(browser.address).origin;

  await t.test('the page shows its loading bar until the game draws, then the game takes over', async () => {
    await page.page.waitForSelector('#loading .bar', { state: 'visible', timeout: 5_000 });
    await page.page.waitForSelector('#loading', { state: 'hidden', timeout: 120_000 });
    const width = await page.page.evaluate(() => document.querySelector('#loading .fill').style.width);
    assert.match(width, /^\d+(\.\d)?%$/, 'the bar was filled as the files came');
    assert.ok(parseFloat(width) > 50, `the bar reached ${width}`);
  });

  await page.waitForLog(/\[GUIS\] level 1 handed over/, 120_000);
  await page.waitForLog(/showTutorialStep: 17/, 60_000);

  await t.test('the first tap of a touch screen lets the game sound', async () => {
    const held = await counters(page);
    assert.deepEqual(held.audio, ['suspended'], 'the browser held the sound back until a gesture');
    assert.equal(held.unlocked, false);
    await page.page.touchscreen.tap(230, 150);
    await page.poll(async () => (await counters(page)).unlocked, 10_000);
    const now = await counters(page);
    assert.equal(now.unlocked, true, 'one tap unlocked the sound');
    assert.deepEqual(now.audio, ['running']);
  });

  await t.test('sounds are fetched and decoded only as they play', async () => {
    const sounds = requests.filter((r) => /\.mp3(\?|$)/.test(r.url));
    assert.ok(sounds.length > 0, 'the intro\'s and the level\'s sounds were fetched');
    assert.ok(sounds.length < 20, `${sounds.length} of the 54 sounds fetched before they played`);
    const { decoded } = await counters(page);
    assert.ok(decoded.length <= sounds.length, `${decoded.length} sounds decoded of ${sounds.length} fetched`);
  });

  await t.test('no frame of the level asks the GPU for its errors', async () => {
    const start = await counters(page);
    let now = start;
    await page.poll(async () => {
      await page.page.mouse.move(100 + (now.frames % 200), 400);
      now = await counters(page);
      return now.frames - start.frames >= 300;
    }, 60_000);
    const frames = now.frames - start.frames;
    assert.ok(frames >= 300, `${frames} frames drawn`);
    assert.ok((now.errorQuestions - start.errorQuestions) * 60 < frames,
      `${now.errorQuestions - start.errorQuestions} questions in ${frames} frames`);
  });

  await t.test('the console gives each line of the log its own level', async () => {
    const game = page.log.map((line, i) => [line, page.levels[i]]).filter(([line]) => /^\[[A-Z]+\] /.test(line));
    assert.ok(game.length > 50, 'the game logged');
    for (const [line, level] of game) {
      const expected = { DEBUG: 'debug', INFO: 'info', WARNING: 'warning', ERROR: 'error', CRITICAL: 'error' }[/^\[([A-Z]+)\]/.exec(line)[1]];
      assert.equal(level, expected, line);
    }
    assert.ok(game.some(([, level]) => level === 'info'));
    assert.deepEqual(game.filter(([, level]) => level === 'error').map(([line]) => line), [], 'a new player\'s start logs no error');
  });

  await t.test('on a host that runs no servers the game posts nothing and the console shows no error', async () => {
    assert.deepEqual(requests.filter((r) => r.method !== 'GET').map((r) => `${r.method} ${r.url}`), []);
    assert.deepEqual(requests.filter((r) => !r.url.startsWith(origin)).map((r) => r.url), [], 'nothing left the page\'s origin');
    assert.deepEqual(page.log.filter((line, i) => page.levels[i] === 'error'), []);
  });

  await t.test('a resized window keeps the whole level in view', async () => {
    await resizes(page, [
      ['level, taller window', { width: 390, height: 844 }],
      ['level, wider window', { width: 1280, height: 720 }],
      ['level, tall window', { width: 420, height: 900 }],
      ['level, back to the first window', VIEW],
    ]);
  });

  await t.test('a hidden tab falls silent and the game mutes its sounds until the tab is shown again', async () => {
    const session = await page.page.context().newCDPSession(page.page);
    await session.send('Emulation.setFocusEmulationEnabled', { enabled: false });
    const shown = await counters(page);
    assert.equal(shown.audio[0], 'running');
    await setHidden(page, true);
    const hidden = await counters(page);
    assert.equal(hidden.hidden, true);
    assert.equal(hidden.audio[0], 'suspended', 'the sound waits while the tab is hidden');
    // The game takes the hidden tab as the desktop takes a window put away.
    await page.poll(async () => (await counters(page)).muted, 5_000);
    assert.equal((await counters(page)).muted, true, 'the game muted its sounds');
    await setHidden(page, false);
    const back = await counters(page);
    assert.equal(back.hidden, false);
    await page.poll(async () => (await counters(page)).audio[0] === 'running', 10_000);
    assert.equal((await counters(page)).audio[0], 'running', 'the sound goes on once the tab is shown');
    await page.poll(async () => !(await counters(page)).muted, 5_000);
    assert.equal((await counters(page)).muted, false, 'the game unmuted its sounds');
    await session.detach();
  });
  await page.page.context().close();
});

// The map's "Tool!" button on the first 459 x 814 window, which opens the
// boost selection of the level file of the page's LEVEL parameter.
const TOOL = [293, 705];

// Each window size in turn (after its preparation): the stage keeps its
// proportion, fits the window, and is drawn whole at the new size.
async function resizes(page, steps) {
  const first = await canvasBox(page);
  for (const [name, size, prepare] of steps) {
    if (prepare) await prepare();
    await page.page.setViewportSize(size);
    await waitForBox(page, size, first);
    const box = await canvasBox(page);
    assert.ok(Math.abs(box.width / box.height - first.width / first.height) < 0.01, `${name}: the stage keeps its proportion`);
    assert.ok(box.width <= size.width + 0.5 && box.height <= size.height + 0.5, `${name}: the stage fits the window`);
    await page.waitForFrames(10);  // to draw the new size
    const picture = await page.screenshot(`resize-${name.replace(/[ ,]+/g, '-')}`);
    for (const share of [0.05, 0.5, 0.95]) {
      const y = Math.floor(box.top + box.height * share);
      assert.ok(blackShare(picture, box, y) < 0.5, `${name}: no black band at ${share * 100}% of the stage's height`);
    }
  }
}

async function waitForBox(page, size, first) {
  await page.poll(async () => {
    const box = await canvasBox(page);
    return Math.abs(box.width - Math.min(size.width, size.height * first.width / first.height)) < 2;
  }, 10_000);
}

// Hides or shows the page as a browser does when its tab goes to the back.
async function setHidden(page, hidden) {
  await page.page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await page.poll(async () => {
    const state = await page.page.evaluate(() => window.__qm.contexts[0].state);
    return (state === 'suspended') === hidden;
  }, 5_000);
}

// A plain request to the page's server, as any client sends it.
function ask(path, headers = {}) {
  return new Promise((done, fail) => {
    const request = http.get(new URL(path, browser.address), { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, bytes: Buffer.concat(chunks) }));
    });
    request.on('error', fail);
  });
}

test('the server sends only what the page needs, compressed, and a reload fetches nothing unchanged', async () => {
  for (const path of ['/CMakeCache.txt', '/build.ninja', '/host/tools/baker/quillomar-bake', '/quillomar.wasm.br',
    '/content/../CMakeCache.txt', '/content/%2e%2e/CMakeCache.txt', '/src/CMakeFiles/', '/compile_commands.json']) {
    assert.equal((await ask(path)).status, 404, path);
  }
  const plain = await ask('/quillomar.wasm');
  const packed = await ask('/quillomar.wasm', { 'accept-encoding': 'gzip, deflate, br' });
  assert.equal(plain.status, 200);
  assert.equal(packed.headers['content-encoding'], 'br');
  assert.ok(packed.bytes.length < plain.bytes.length / 3, `${packed.bytes.length} bytes sent of ${plain.bytes.length}`);
  assert.equal((await ask('/quillomar.wasm', { 'accept-encoding': 'gzip' })).headers['content-encoding'], 'gzip');
  assert.equal((await ask('/content/art/single/default/LoadingBar1.png', { 'accept-encoding': 'br' })).headers['content-encoding'],
    undefined, 'a picture is sent as it is');

  // The page names every file with the stamp of its bytes: those are kept for good.
  const page = await ask('/quillomar.html');
  assert.match(page.headers['cache-control'], /no-cache/);
  const stamps = JSON.parse(/var QUILLOMAR_FILES = (\{.*?\});\n/s.exec(page.bytes.toString())[1]).stamps;
  const kept = await ask(`/quillomar.wasm?v=${stamps['quillomar.wasm']}`);
  assert.match(kept.headers['cache-control'], /immutable/);
  assert.match((await ask('/quillomar.wasm?v=000000000000')).headers['cache-control'], /no-cache/, 'a wrong stamp is not kept');
  assert.equal((await ask('/quillomar.html', { 'if-none-match': page.headers.etag })).status, 304);

  // A returning player on a host with the game's servers beside the page: the
  // game talks to them there, never to the visitor's machine, and the second
  // reload asks for nothing the first had.
  browser.server.gameServers = true;
  const posts = [];
  const game = await browser.open('', { before: (g) => g.page.on('request', (r) => {
    if (r.method() === 'POST') posts.push(r.url());
  }) });
  const origin = new URL(browser.address).origin;
  await game.waitForLog(/\[GUIS\] level 1 handed over/, 120_000);
  for (const visit of ['first', 'second']) {
    const from = browser.served.length;
    await game.reload();
    await game.waitForLog(/\[Appl\] all loaded/, 120_000);
    await game.waitForLog(/PARSE atlas: room\.png/, 60_000);
    if (visit === 'second') {
      const fetched = browser.served.slice(from).filter((r) => r.method === 'GET' && r.status === 200);
      assert.deepEqual(fetched.map((r) => r.url), [], 'the reload fetched files again');
    }
  }
  // A level file tried in the page's LEVEL parameter starts on the map, whose
  // "Tool!" button opens the boost selection over it.
  game.address = game.address.split('?')[0] + '?LEVEL=' + encodeURIComponent(deflateSync(readFileSync(LEVEL_1)).toString('base64'));
  game.mark('map');
  await game.load();
  await game.waitForLog(/PARSE atlas: room\.png/, 120_000);
  await game.waitForFrames(120);
  await resizes(game, [
    ['map, taller window', { width: 390, height: 844 }],
    ['map, wider window', { width: 1280, height: 720 }],
    ['map, back to the first window', VIEW],
    ['boost selection over the map, tall window', { width: 420, height: 900 }, async () => {
      game.mark('tool');
      await game.tap(...TOOL);
      await game.waitForLog(/\[GUIS\] level \d+ of disease/, 30_000, { after: 'tool' });
      await game.waitForFrames(60);
    }],
    ['boost selection, back to the first window', VIEW],
  ]);
  assert.ok(posts.includes(origin + '/server.php'), `the connect went to the page's origin: ${posts}`);
  assert.deepEqual(posts.filter((url) => !url.startsWith(origin + '/')), []);
  browser.server.gameServers = false;
  await game.page.context().close();
});
