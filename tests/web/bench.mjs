// The browser build's speed and size in Chromium on software GL, for
// scripts/bench: one line "name value unit" a figure, as the desktop's
// bench_game prints them. node tests/web/bench.mjs [STARTS]
//
// - the .wasm's size, plain and gzipped, and the content the page fetched
//   before its map was usable, against the whole content beside the page;
// - a returning player's start (the page reloaded after a first visit that
//   went through the intro into the first level): the first picture (the
//   first WebGL draw, from the page's navigation) and the usable map (the
//   first screenshot after the loading ends that shows the map settled: unlike
//   the loading screen, and like the next one);
// - the game's own time a frame (the animation-frame callback: our code and
//   the GL calls it makes, not the browser's drawing) over 8 s of the first
//   level's battle, drawing the longest chain read off the screen whenever
//   the board takes one (the only level a new page reaches unaided);
// - the memory of the program: its heap in use, the WebAssembly memory
//   (which never shrinks) and the page's script heap, in the level and at
//   the map.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { FIRST_CHAIN, calibrate, cellHues, chains, readBoard } from './board.mjs';
import { Browser, BUILD, cellCentre } from './browser.mjs';
import { decodePng } from './png.mjs';

const starts = Number(process.argv[2] || 5);
const BATTLE_MS = 8000;

function say(name, value, unit) {
  console.log(`${name.padEnd(24)} ${typeof value === 'number' ? value.toFixed(1) : value} ${unit}`);
}

function folderBytes(folder) {
  let total = 0;
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    total += entry.isDirectory() ? folderBytes(path) : statSync(path).size;
  }
  return total;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

// Watches the page from its first script: the first WebGL draw, the time of
// every log line, and how long each animation-frame callback runs.
function watch() {
  window.__qm = { firstDraw: null, lines: [], frames: [] };
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!type) continue;
    for (const name of ['drawElements', 'drawArrays']) {
      const original = type.prototype[name];
      type.prototype[name] = function (...args) {
        if (window.__qm.firstDraw === null) window.__qm.firstDraw = performance.now();
        return original.apply(this, args);
      };
    }
  }
  for (const name of ['log', 'info', 'warn', 'error']) {
    const original = console[name];
    console[name] = function (...args) {
      window.__qm.lines.push([performance.now(), args.join(' ')]);
      return original.apply(this, args);
    };
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const began = performance.now();
    try {
      callback(time);
    } finally {
      window.__qm.frames.push([began, performance.now() - began]);
    }
  });
}

// The share of pixels two pictures have clearly apart.
function difference(a, b) {
  let apart = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) +
        Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > 30) apart++;
  }
  return apart / (a.rgba.length / 4);
}

async function lineTime(page, pattern) {
  const lines = await page.page.evaluate(() => window.__qm.lines);
  const found = lines.find(([, text]) => new RegExp(pattern).test(text));
  return found ? found[0] : undefined;
}

async function memory(page) {
  return page.page.evaluate(() => ({
    heap: (Module._qm_memory_in_use ? Module._qm_memory_in_use() : 0) / 1048576,
    wasm: (typeof HEAP8 !== 'undefined' ? HEAP8.length : 0) / 1048576,
    script: performance.memory ? performance.memory.usedJSHeapSize / 1048576 : 0,
  }));
}

// A returning player's start: first picture and usable map, in ms.
async function start(page) {
  let fetched = 0;
  const count = (response) => {
    if (new URL(response.url()).pathname.startsWith('/content/')) {
      fetched += Number(response.headers()['content-length'] || 0);
    }
  };
  page.page.on('response', count);
  await page.reload();
  await page.waitForLog(/\[GUIS\] afterLoadingScreen/, 90_000);
  const loading = decodePng(await page.page.screenshot());
  let usable;
  let previous = null;
  for (let i = 0; i < 200 && usable === undefined; i++) {
    const at = await page.page.evaluate(() => performance.now());
    const picture = decodePng(await page.page.screenshot());
    if (previous && difference(previous.picture, picture) < 0.02 && difference(loading, picture) > 0.3) {
      usable = previous.at;
    }
    previous = { at, picture };
  }
  page.page.off('response', count);
  const firstPicture = await page.page.evaluate(() => window.__qm.firstDraw);
  return { firstPicture, usable, fetched };
}

const browser = await Browser.start({ precise: true });
try {
  const wasm = readFileSync(join(BUILD, 'quillomar.wasm'));
  say('wasm', wasm.length / 1048576, 'MiB');
  say('wasm_gzipped', gzipSync(wasm, { level: 9 }).length / 1048576, 'MiB');
  say('content', folderBytes(join(BUILD, 'content')) / 1048576, 'MiB');

  // The first visit: the intro leads a new player into the first level.
  const page = await browser.open('', { init: watch });
  await page.waitForLog(/\[GUIS\] level 1 handed over/, 120_000);
  await page.waitForLog(/showTutorialStep: 17/, 60_000);
  await page.wait(1500);
  await page.tap(230, 150);
  await page.wait(2000);
  const inLevel = await memory(page);
  // The doctor's chain, then for BATTLE_MS the longest chain read off the
  // screen whenever the board takes one, watching every frame.
  const references = calibrate(cellHues(decodePng(await page.page.screenshot())));
  await page.page.evaluate(() => { window.__qm.frames = []; });
  await page.drag(FIRST_CHAIN.map(([r, c]) => cellCentre(r, c)));
  const end = Date.now() + BATTLE_MS;
  let chainsPlayed = 1;
  // A screenshot holds the page's frames up while it is taken: frames that
  // began then are the screenshot's, not the game's, and are left out.
  const shots = [];
  const shoot = async () => {
    const from = await page.page.evaluate(() => performance.now());
    const picture = decodePng(await page.page.screenshot());
    shots.push([from - 20, (await page.page.evaluate(() => performance.now())) + 50]);
    return picture;
  };
  while (Date.now() < end && !page.seen(/"action":"win"/)) {
    await page.tap(230, 150);  // a dialog of the doctor's, if one is up
    await page.wait(600);
    const found = chains(readBoard(cellHues(await shoot()), references));
    if (found.length === 0) continue;
    await page.drag(found[0].map(([r, c]) => cellCentre(r, c)));
    chainsPlayed++;
  }
  const frames = (await page.page.evaluate(() => window.__qm.frames))
    .filter(([began]) => !shots.some(([from, to]) => began >= from && began <= to))
    .map(([, length]) => length);
  await page.wait(2000);

  const runs = [];
  for (let i = 0; i < starts; i++) runs.push(await start(page));
  const atMap = await memory(page);
  const firsts = runs.map((r) => r.firstPicture).filter((v) => v != null);
  const usables = runs.map((r) => r.usable).filter((v) => v != null);
  say('first_picture', median(firsts), `ms median, worst ${Math.max(...firsts).toFixed(1)} ms (${firsts.length} runs)`);
  say('usable_map', median(usables), `ms median, worst ${Math.max(...usables).toFixed(1)} ms (${usables.length} runs)`);
  say('content_to_map', median(runs.map((r) => r.fetched)) / 1048576, 'MiB of content fetched (median)');
  say('battle_frame_p50', percentile(frames, 0.5), `ms (${frames.length} frames, ${chainsPlayed} chains drawn, level 1)`);
  say('battle_frame_p99', percentile(frames, 0.99), 'ms');
  say('heap_in_level', inLevel.heap, `MiB in use (WebAssembly memory ${inLevel.wasm.toFixed(0)} MiB)`);
  say('heap_at_map', atMap.heap, `MiB in use after ${starts} starts (WebAssembly memory ${atMap.wasm.toFixed(0)} MiB)`);
  say('script_heap_at_map', atMap.script, 'MiB');
} finally {
  await browser.stop();
}
