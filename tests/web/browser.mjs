// Chromium on the browser build, served from build/web on this machine: a page
// of the game with its console, real pointer input and screenshots.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve, PAGE } from '../../scripts/serve-web.mjs';
import { decodePng } from './png.mjs';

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

  // A new visitor's page (a profile of its own); init runs in the page before
  // its own scripts, and before the page is loaded, before (page) runs.
  async open(query = '', { init, viewport = VIEW, deviceScaleFactor = 1, hasTouch = false, before } = {}) {
    const context = await this.browser.newContext({ viewport, deviceScaleFactor, hasTouch });
    if (init) await context.addInitScript(init);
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

  async waitFor(condition, timeout, what = 'the game') {
    const end = Date.now() + timeout;
    while (!condition()) {
      if (Date.now() > end) throw new Error(`${what} did not come; the page said:\n${this.log.slice(-40).join('\n')}`);
      const fault = this.log.find((line) => /page error|Uncaught error|Aborted/.test(line));
      if (fault) throw new Error(`the page failed: ${fault}`);
      await this.page.waitForTimeout(100);
    }
  }

  async waitForLog(pattern, timeout, { after } = {}) {
    await this.waitFor(() => this.seen(pattern, after), timeout, String(pattern));
  }

  wait(ms) {
    return this.page.waitForTimeout(ms);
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
