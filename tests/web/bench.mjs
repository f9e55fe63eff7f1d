// The browser build's speed and size in Chromium on software GL, for
// scripts/bench: one line "name value unit" a figure, as the desktop's
// bench_game prints them. node tests/web/bench.mjs [STARTS] [LEVELS]
//
// - the .wasm's size, plain and gzipped, and the content the page fetched
//   before its map was usable, against the whole content beside the page;
// - a returning player's start (the page reloaded after a first visit that
//   went through the intro into the first level): the first picture (the
//   first WebGL draw, from the page's navigation) and the usable map (the
//   first screenshot after the loading ends that shows the map settled: unlike
//   the loading screen, and like the next one);
// - the heaviest battle (HEAVIEST_LEVEL, below), as the desktop's bench plays
//   it: the level file in the page's LEVEL parameter, started from the map's
//   "Tool!" button (on the copy of the progress that parameter gives,
//   with energy bought in the game's own shop when it runs out), played for
//   BATTLE_MS with the longest chain read off the screen whenever the board
//   takes one. Each frame's CPU time is the main thread's own time in the
//   page's animation-frame callback (our code, the GL calls it makes and the
//   log it writes), read from Chromium's trace; its wall time beside it;
// - the memory of the program (its heap in use, the WebAssembly memory, which
//   never shrinks, and the page's script heap) in the battle, at the map, and
//   on the map after each of LEVELS entries into that level, a second of play,
//   giving up and closing the failed screen.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync, gzipSync } from 'node:zlib';

import { LIT, TILE_HUES, cellHues, chains, readBoard } from './board.mjs';
import { Browser, BUILD, ROOT, cellCentre } from './browser.mjs';
import { dailyUp, DAILY_CLAIM } from './play.mjs';
import { crop, decodePng, difference } from './png.mjs';

const starts = Number(process.argv[2] || 5);
const levels = Number(process.argv[3] || 50);
const BATTLE_MS = 40_000;
// The heaviest battle of the first ward: the most quads drawn in one frame
// when each of its levels is played on the desktop for 15 s as its bench plays
// them (docs/performance.md).
const HEAVIEST_LEVEL = 12;
const HEAVIEST = join(ROOT, `content/levels/001/level_001_${String(HEAVIEST_LEVEL).padStart(3, '0')}.xml`);

// Where the controls lie on the 459 x 814 page: the map's "Tool!" button, the
// boost selection's start, the energy shop's three hours of energy and its
// confirmation, the level's pause, the pause's give-up and the failed screen's
// close.
const TOOL = [293, 705];
const START = [229, 700];
const ENERGY_HOURS = [338, 380];
const CONFIRM = [148, 538];
const PAUSE = [400, 28];
const GIVE_UP = [120, 541];
const FAILED_CLOSE = [229, 472];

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

// Watches the page from its first script: the first WebGL draw and the time
// of every log line.
function watch() {
  window.__qm = { firstDraw: null, lines: [] };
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
}

async function memory(page) {
  return page.page.evaluate(() => ({
    heap: (Module._qm_memory_in_use ? Module._qm_memory_in_use() : 0) / 1048576,
    wasm: (typeof HEAP8 !== 'undefined' ? HEAP8.length : 0) / 1048576,
    script: performance.memory ? performance.memory.usedJSHeapSize / 1048576 : 0,
  }));
}

// The memory of the page's renderer processes (Chromium's, children of this
// process): the largest one's resident size, in MiB.
function rendererMemory() {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' }).trim().split('\n')
    .map((line) => /^\s*(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/.exec(line)).filter(Boolean)
    .map(([, pid, ppid, rss, args]) => ({ pid: +pid, ppid: +ppid, rss: +rss, args }));
  const parent = new Map(rows.map((r) => [r.pid, r.ppid]));
  const ours = (pid) => {
    for (let at = pid, hops = 0; at > 1 && hops < 20; at = parent.get(at), hops++) if (at === process.pid) return true;
    return false;
  };
  const renderers = rows.filter((r) => r.args.includes('--type=renderer') && ours(r.pid));
  return Math.max(0, ...renderers.map((r) => r.rss)) / 1024;
}

// A returning player's start over a line of SLOW (Chromium's emulated
// network), the browser's cache emptied first when cold: when the page showed
// its bar (its first paint), the game's first picture and the usable map, in
// ms, and the bytes that came over the line until then.
const SLOW = { offline: false, latency: 100, downloadThroughput: 2_500_000, uploadThroughput: 2_500_000 };
async function slowStart(page, { cold }) {
  const session = await page.page.context().newCDPSession(page.page);
  await session.send('Network.enable');
  if (cold) await session.send('Network.clearBrowserCache');
  await session.send('Network.emulateNetworkConditions', SLOW);
  let bytes = 0;
  let counting = true;
  session.on('Network.loadingFinished', (e) => { if (counting) bytes += e.encodedDataLength; });
  const run = await start(page);
  counting = false;
  const bar = await page.page.evaluate(() => performance.getEntriesByName('first-paint')[0]?.startTime ?? null);
  await session.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await session.detach();
  return { ...run, bar, bytes };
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

// A tap on a control whose answer is drawn around it (a popup over it, or one
// going): until that part of the page has changed.
async function tapAndSee(page, point, what) {
  const box = [point[0] - 40, point[1] - 20, point[0] + 40, point[1] + 20];
  const before = crop(decodePng(await page.page.screenshot()), box);
  await page.tap(...point);
  await page.waitForPicture((picture) => difference(crop(picture, box), before) > 0.2, 30_000, what);
}

// From the map, the level of the LEVEL parameter running, its board taking chains.
async function enterTool(page) {
  page.mark('tool');
  await page.tapUntil(TOOL, /\[GUIS\] level \d+ of disease/, 'the boost selection');
  const started = () => page.seen(/\[GUIS\] level \d+ handed over/, 'tool');
  const noEnergy = () => page.seen(/"type":"energy"/, 'tool');
  await page.tapUntil(START, () => started() || noEnergy(), 'the level or the energy shop');
  // No energy left: the shop's three hours, confirmed, and the start again.
  if (!started() && noEnergy()) {
    await page.settled({ box: [ENERGY_HOURS[0] - 60, ENERGY_HOURS[1] - 40, ENERGY_HOURS[0] + 60, ENERGY_HOURS[1] + 40] });
    await tapAndSee(page, ENERGY_HOURS, 'the confirmation');
    await page.settled({ box: [CONFIRM[0] - 60, CONFIRM[1] - 30, CONFIRM[0] + 60, CONFIRM[1] + 30] });
    await tapAndSee(page, CONFIRM, 'the shop closing');
    await page.tapUntil(START, started, 'the level');
  }
  await page.waitForLog(/\[GUIS\] level \d+ handed over/, 60_000, { after: 'tool' });
  await page.waitForLog(/GAME locked = false/, 60_000, { after: 'tool' });
}

// From a running level back to the map: pause, give up, close the failed
// screen, and take the daily reward if it is offered.
async function leave(page) {
  page.mark('leave');
  await tapAndSee(page, PAUSE, 'the pause');
  await page.settled({ box: [GIVE_UP[0] - 60, GIVE_UP[1] - 30, GIVE_UP[0] + 60, GIVE_UP[1] + 30] });
  await page.tapUntil(GIVE_UP, /"action":"exit"/, 'the level given up');
  // The failed screen's close takes a tap once it has come in; the map comes
  // within seconds.
  await page.waitForLog(/"type":"levelfail"/, 30_000, { after: 'leave' });
  await page.tapUntil(FAILED_CLOSE, /PARSE atlas: room\.png/, 'the map', { every: 10_000 });
  await page.waitForLog(MAP_SHOWN, 60_000, { after: 'leave' });
  if (page.seen(/"type":"daily_screen"/, 'leave')) {
    await page.waitForPicture(dailyUp, 30_000, 'the daily reward');
    await page.tapUntil(DAILY_CLAIM, /"type":"daily_claim_click"/, 'the daily reward\'s claim');
    await page.waitForPicture((picture) => !dailyUp(picture), 30_000, 'the map without the daily reward');
  }
}

// What the map logs as it shows itself.
const MAP_SHOWN = /"stage_category":"scene","stage_id":\d+,"action":"scene"/;

// The battle played for a while with chains read off the screen; each frame's
// main-thread CPU and wall time from the trace, in ms.
async function battle(page, ms) {
  const chromium = page.page.context().browser();
  await chromium.startTracing(page.page, { categories: ['devtools.timeline'] });
  const end = Date.now() + ms;
  let chainsPlayed = 0;
  while (Date.now() < end) {
    await page.tap(230, 150);  // a dialog of the doctor's, if one is up
    // The battle's pace, part of what is measured: a look at the board every 0.6 s.
    await page.page.waitForTimeout(600);
    const board = readBoard(cellHues(decodePng(await page.page.screenshot())), TILE_HUES, { minSaturation: LIT });
    const found = chains(board);
    if (found.length === 0) continue;
    await page.drag(found[0].map(([r, c]) => cellCentre(r, c)));
    chainsPlayed++;
  }
  const trace = JSON.parse(await chromium.stopTracing());
  const frames = trace.traceEvents.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X');
  return {
    chainsPlayed,
    cpu: frames.map((e) => (e.tdur ?? 0) / 1000),
    wall: frames.map((e) => e.dur / 1000),
  };
}

const browser = await Browser.start({ precise: true });
// An older build's page, measured for comparison, cannot be told that this
// server runs no game servers: it is sent as it is.
browser.server.gameServers = !readFileSync(join(BUILD, 'quillomar.html'), 'utf8').includes('name="quillomar-servers"');
try {
  const wasm = readFileSync(join(BUILD, 'quillomar.wasm'));
  say('wasm', wasm.length / 1048576, 'MiB');
  say('wasm_gzipped', gzipSync(wasm, { level: 9 }).length / 1048576, 'MiB');
  say('content', folderBytes(join(BUILD, 'content')) / 1048576, 'MiB');

  // The first visit: the intro leads a new player into the first level.
  const page = await browser.open('', { init: watch });
  await page.waitForLog(/\[GUIS\] level 1 handed over/, 120_000);
  await page.waitForLog(/showTutorialStep: 17/, 60_000);
  await page.databaseWritten();

  const runs = [];
  for (let i = 0; i < starts; i++) runs.push(await start(page));
  const firsts = runs.map((r) => r.firstPicture).filter((v) => v != null);
  const usables = runs.map((r) => r.usable).filter((v) => v != null);
  say('first_picture', median(firsts), `ms median, worst ${Math.max(...firsts).toFixed(1)} ms (${firsts.length} runs)`);
  say('usable_map', median(usables), `ms median, worst ${Math.max(...usables).toFixed(1)} ms (${usables.length} runs)`);
  say('content_to_map', median(runs.map((r) => r.fetched)) / 1048576, 'MiB of content fetched (median)');
  // The memory at the map is read once the start's garbage has had its time.
  await page.page.waitForTimeout(3000);
  const atMap = await memory(page);
  say('renderer_at_map', rendererMemory(), 'MiB resident, the largest renderer process');
  for (const cold of [true, false]) {
    const slow = [];
    for (let i = 0; i < Math.max(1, Math.min(3, starts)); i++) slow.push(await slowStart(page, { cold }));
    const name = cold ? 'slow_cold' : 'slow_warm';
    say(`${name}_bar`, median(slow.map((r) => r.bar)), 'ms to the page\'s first paint (median)');
    say(`${name}_first_picture`, median(slow.map((r) => r.firstPicture)), 'ms (median)');
    say(`${name}_usable_map`, median(slow.map((r) => r.usable)), 'ms (median)');
    say(`${name}_bytes`, median(slow.map((r) => r.bytes)) / 1048576, 'MiB over the line before the map (median)');
  }

  // The heaviest battle, then the entries into it.
  page.address = page.address.split('?')[0] + '?LEVEL=' + encodeURIComponent(deflateSync(readFileSync(HEAVIEST)).toString('base64'));
  await page.load();
  await page.waitForLog(/\[Appl\] all loaded/, 120_000);
  await page.waitForLog(/PARSE atlas: room\.png/, 60_000);
  await enterTool(page);
  const fight = await battle(page, BATTLE_MS);
  const inBattle = await memory(page);
  say('battle_cpu_p50', percentile(fight.cpu, 0.5), `ms (${fight.cpu.length} frames, ${fight.chainsPlayed} chains, level ${HEAVIEST_LEVEL})`);
  say('battle_cpu_p99', percentile(fight.cpu, 0.99), 'ms');
  say('battle_cpu_max', percentile(fight.cpu, 1), 'ms');
  say('battle_wall_p50', percentile(fight.wall, 0.5), 'ms');
  say('battle_wall_p99', percentile(fight.wall, 0.99), 'ms');
  say('heap_in_battle', inBattle.heap, `MiB in use (WebAssembly memory ${inBattle.wasm.toFixed(0)} MiB, script heap ${inBattle.script.toFixed(1)} MiB)`);
  say('heap_at_map', atMap.heap, `MiB in use after ${starts} starts (WebAssembly memory ${atMap.wasm.toFixed(0)} MiB, script heap ${atMap.script.toFixed(1)} MiB)`);

  await leave(page);
  const line = [await memory(page)];
  for (let i = 0; i < levels; i++) {
    await enterTool(page);
    // A second of play, measured.
    await page.page.waitForTimeout(1000);
    await leave(page);
    line.push(await memory(page));
  }
  const heaps = line.map((m) => m.heap);
  const later = heaps.length > 2 ? heaps.slice(2) : heaps.slice(1);
  say('heap_over_levels', heaps[0], `MiB at the map after the battle, ${heaps[1].toFixed(1)} after the first of ${levels} entries, ` +
    `${Math.min(...later).toFixed(1)} to ${Math.max(...later).toFixed(1)} after the later ones, ending at ${heaps[heaps.length - 1].toFixed(1)}`);
  say('wasm_memory_over_levels', line[line.length - 1].wasm, `MiB at the end (${line[0].wasm.toFixed(0)} before)`);
  const scripts = line.map((m) => m.script);
  say('script_heap_over_levels', Math.max(...scripts), `MiB at most (${scripts[0].toFixed(1)} before, ${scripts[scripts.length - 1].toFixed(1)} at the end)`);
} finally {
  await browser.stop();
}
