// Chromium on the browser build, served from build/web on this machine: a page
// of the game with its console, real pointer input and screenshots.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve, PAGE } from '../../scripts/serve-web.mjs';
import { crop, decodePng, difference } from './png.mjs';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const BUILD = process.env.QUILLOMAR_WEB_BUILD || join(ROOT, 'build/web');
export const SHOTS = process.env.QUILLOMAR_WEB_SHOTS || join(ROOT, 'build/web-tests');

// The page is the desktop's first window: 459 x 814 CSS pixels at one device
// pixel each, so the stage is 459 x 814 and 320 units are 459 pixels.
export const VIEW = { width: 459, height: 814 };
const UNIT = VIEW.width / 320;
// The board of that stage, in units: cells of 41, the first centre at (37, 300).
export const BOARD = { rows: [0, 1, 2, 3, 4, 5, 6], columns: [0, 1, 2, 3, 4, 5, 6], tile: 41, x: 37, y: 300 };
export function cellCentre(r, c) {
  return [(c * BOARD.tile + BOARD.x) * UNIT, (r * BOARD.tile + BOARD.y) * UNIT];
}

// Chromium from a setting, else from PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

export class Browser {
  // precise: the page's script heap is measured exactly (for the bench);
  // args: more of Chromium's switches.
  static async start({ precise = false, args = [] } = {}) {
    const self = new Browser();
    self.server = await serve(BUILD, 0);
    // What the page's server was asked, and how it answered.
    self.served = [];
    self.server.on('request', (request, response) => {
      response.on('finish', () => self.served.push({ method: request.method, url: request.url,
        status: response.statusCode, encoding: response.getHeader('content-encoding'),
        cache: response.getHeader('cache-control') }));
    });
    self.profile = mkdtempSync(join(tmpdir(), 'quillomar-chromium-'));
    self.browser = await chromium.launch({
      executablePath: chromiumPath(),
      // Software GL, and none of the browser's own traffic on a closed network.
      args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
        ...(precise ? ['--enable-precise-memory-info'] : []), ...args],
    });
    mkdirSync(SHOTS, { recursive: true });
    return self;
  }

  get address() {
    return `http://127.0.0.1:${this.server.address().port}/${PAGE}`;
  }

  // A new visitor's page (a profile of its own); init (a function, or several)
  // runs in the page before its own scripts, and before the page is loaded,
  // before (page) runs.
  async open(query = '', { init, viewport = VIEW, deviceScaleFactor = 1, hasTouch = false, before } = {}) {
    const context = await this.browser.newContext({ viewport, deviceScaleFactor, hasTouch });
    for (const script of [watchWrites, init ?? []].flat()) await context.addInitScript(script);
    const page = await context.newPage();
    const game = new GamePage(page, this.address + query);
    if (before) await before(game);
    await game.load();
    return game;
  }

  async stop() {
    await this.browser?.close();
    this.server?.close();
    if (this.profile) rmSync(this.profile, { recursive: true, force: true });
  }
}

// Runs in the page before its scripts: its database's writing transactions,
// begun and ended.
function watchWrites() {
  window.__writes = { begun: 0, ended: 0 };
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const made = transaction.call(this, names, mode, ...rest);
    if (mode === 'readwrite') {
      window.__writes.begun++;
      const end = () => window.__writes.ended++;
      made.addEventListener('complete', end);
      made.addEventListener('abort', end);
      made.addEventListener('error', end);
    }
    return made;
  };
}

export class GamePage {
  constructor(page, address) {
    this.page = page;
    this.address = address;
    this.log = [];
    this.levels = [];  // the console's level of each line of the log
    this.marks = {};
    // The page writes the game's log a burst at a time: one entry a line here.
    page.on('console', (message) => {
      const lines = message.text().split('\n');
      this.log.push(...lines);
      this.levels.push(...lines.map(() => message.type()));
    });
    page.on('pageerror', (error) => {
      this.log.push('page error: ' + error.message);
      this.levels.push('error');
    });
  }

  async load() {
    this.log.length = 0;
    this.levels.length = 0;
    this.marks = {};
    await this.page.goto(this.address);
  }

  async reload() {
    this.log.length = 0;
    this.levels.length = 0;
    this.marks = {};
    await this.page.reload();
  }

  // Log lines are looked for after a mark, when one is named.
  mark(name) {
    this.marks[name] = this.log.length;
  }

  seen(pattern, after) {
    const from = after ? this.marks[after] ?? 0 : 0;
    return this.log.slice(from).some((line) => pattern.test(line));
  }

  waitFor(condition, timeout, what = 'the game') {
    return this.waitForState(async () => condition(), timeout, what);
  }

  async waitForLog(pattern, timeout, { after } = {}) {
    await this.waitFor(() => this.seen(pattern, after), timeout, String(pattern));
  }

  // The animation frames the page has drawn since it was first asked (after a
  // load, since the first question after it). A wait counted in the page's
  // frames lasts as long on a loaded machine as the game's own animations do.
  frames() {
    return this.page.evaluate(() => {
      if (window.__framesDrawn === undefined) {
        window.__framesDrawn = 0;
        const count = () => {
          window.__framesDrawn++;
          requestAnimationFrame(count);
        };
        requestAnimationFrame(count);
      }
      return window.__framesDrawn;
    });
  }

  // Until the page has drawn count more frames, for at most timeout.
  async waitForFrames(count, timeout = 20_000) {
    const target = (await this.frames()) + count;
    await this.waitForState(async () => (await this.frames()) >= target, timeout, `${count} frames`);
  }

  // Polls an asynchronous question of the page (its pictures, its script)
  // until it answers something true, and gives that answer; null once timeout
  // has passed without one.
  async poll(question, timeout) {
    const end = Date.now() + timeout;
    for (;;) {
      const answer = await question();
      if (answer) return answer;
      const fault = this.log.find((line) => /page error|Uncaught error|Aborted/.test(line));
      if (fault) throw new Error(`the page failed: ${fault}`);
      if (Date.now() > end) return null;
      await this.page.waitForTimeout(50);
    }
  }

  // As poll, failing when no answer comes.
  async waitForState(question, timeout, what) {
    const answer = await this.poll(question, timeout);
    if (!answer) throw new Error(`${what} did not come; the page said:\n${this.log.slice(-40).join('\n')}`);
    return answer;
  }

  // The first picture of the page that passes test, saved as save when named.
  async waitForPicture(test, timeout, what, { save } = {}) {
    const { picture, bytes } = await this.waitForState(async () => {
      const shot = await this.page.screenshot();
      const decoded = decodePng(shot);
      return test(decoded) ? { picture: decoded, bytes: shot } : null;
    }, timeout, what);
    if (save) writeFileSync(join(SHOTS, save + '.png'), bytes);
    return picture;
  }

  // What read makes of the page's picture once two pictures some frames
  // apart give readings that agree (alike) and that accept takes; null when
  // none does within timeout. The picture, as the page's bytes, beside it.
  async readStill(read, alike, { accept = () => true, frames = 6, timeout = 30_000 } = {}) {
    let previous = null;
    let drawn = 0;
    return this.poll(async () => {
      if (previous && (await this.frames()) - drawn < frames) return null;
      const bytes = await this.page.screenshot();
      const picture = decodePng(bytes);
      const reading = read(picture);
      const still = previous !== null && alike(previous.reading, reading) && accept(reading);
      previous = { reading };
      drawn = await this.frames();
      return still ? { reading, picture, bytes } : null;
    }, timeout);
  }

  // The page once a part of its picture (a box [left, top, right, bottom] in
  // CSS pixels, by default all of it) holds still: at most share of its pixels
  // changed between two pictures some frames apart. The map's and the level's
  // own animations never stop, so the box leaves them out. The later picture,
  // saved as save when named.
  async settled({ box, share = 0.005, timeout = 30_000, save } = {}) {
    const still = await this.readStill((picture) => (box ? crop(picture, box) : picture),
      (a, b) => difference(a, b) <= share, { timeout });
    if (!still) throw new Error(`a still picture${save ? ' for ' + save : ''} did not come`);
    if (save) writeFileSync(join(SHOTS, save + '.png'), still.bytes);
    return still.picture;
  }

  // Taps point until the game answers (a log line after the first tap, or a
  // condition), again each while without one: for a control that ignores
  // taps while it comes in, where a tap after the answer does no harm.
  async tapUntil(point, answer, what, { every = 3_000, timeout = 60_000 } = {}) {
    this.mark('tapUntil');
    const answered = typeof answer === 'function' ? answer : () => this.seen(answer, 'tapUntil');
    const end = Date.now() + timeout;
    while (!answered()) {
      if (Date.now() > end) throw new Error(`${what} did not come; the page said:\n${this.log.slice(-40).join('\n')}`);
      await this.tap(...point);
      await this.poll(async () => answered(), every);
    }
  }

  async tap(x, y) {
    await this.page.mouse.click(x, y);
  }

  // A press, a move through each point and a release, as a finger draws a chain.
  async drag(points) {
    this.mark('drag');
    const mouse = this.page.mouse;
    await mouse.move(...points[0]);
    await mouse.down();
    for (const point of points.slice(1)) {
      await mouse.move(...point, { steps: 6 });
      await this.page.waitForTimeout(60);
    }
    await mouse.up();
  }

  // Until what the game changed has reached the page's database: the game
  // writes a frame's changes at the frame's end, one transaction at a time, so
  // once a few frames have ended with none in flight, nothing waits.
  async databaseWritten() {
    let idle = 0;
    let frame = await this.frames();
    await this.waitForState(async () => {
      const now = await this.frames();
      if (now === frame) return false;
      frame = now;
      const { begun, ended } = await this.page.evaluate(() => window.__writes);
      idle = begun === ended ? idle + 1 : 0;
      return idle >= 3;
    }, 30_000, 'the saved game in the page\'s database');
  }

  async screenshot(name) {
    const bytes = await this.page.screenshot();
    writeFileSync(join(SHOTS, name + '.png'), bytes);
    return decodePng(bytes);
  }

  // The page's database as the game wrote it: the store's keys.
  async storedKeys() {
    return this.page.evaluate(() => new Promise((done, fail) => {
      const request = indexedDB.open('quillomar');
      request.onerror = () => fail(request.error);
      request.onsuccess = () => {
        const keys = request.result.transaction('store').objectStore('store').getAllKeys();
        keys.onsuccess = () => done(keys.result.map(String));
        keys.onerror = () => fail(keys.error);
      };
    }));
  }
}
