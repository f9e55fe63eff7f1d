// The browser build played as a newcomer plays it, in Chromium: the page
// boots into the first level, a drag of real pointer events makes a chain that
// hurts the germ, the board drawn is the level's own, the level is won with
// chains read off the screen, and a reload finds it won.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { Browser, BOARD, cellCentre } from './browser.mjs';
import { meanColour } from './png.mjs';

// The first level's first board (its level file's first move), colour ids
// 5 to 9 by row: the reference for reading every later board.
const FIRST_BOARD = [
  [6, 7, 6, 7, 6, 7, 6],
  [8, 9, 5, 9, 8, 9, 8],
  [6, 7, 5, 7, 6, 7, 6],
  [8, 9, 5, 5, 5, 9, 8],
  [6, 7, 6, 5, 5, 7, 6],
  [8, 9, 8, 9, 8, 9, 8],
  [6, 7, 6, 7, 6, 7, 6],
];
// The chain the doctor shows first: the greens along row 3.
const FIRST_CHAIN = [[3, 2], [3, 3], [3, 4]];

let browser;
before(async () => {
  browser = await Browser.start();
});
after(async () => {
  await browser?.stop();
});

// The mean colour of every cell of the board in a screenshot.
function cellColours(picture) {
  return BOARD.rows.map((r) => BOARD.columns.map((c) => meanColour(picture, ...cellCentre(r, c), 5)));
}

function distance(a, b) {
  return Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Each colour id's look, from the known first board.
function calibrate(colours) {
  const sums = {};
  FIRST_BOARD.forEach((row, r) =>
    row.forEach((id, c) => {
      sums[id] ??= { sum: [0, 0, 0], n: 0 };
      colours[r][c].forEach((v, i) => (sums[id].sum[i] += v));
      sums[id].n++;
    }));
  return Object.fromEntries(Object.entries(sums).map(([id, { sum, n }]) => [id, sum.map((v) => v / n)]));
}

// The board as colour ids; 0 where a cell looks like none of them.
function readBoard(colours, references) {
  return colours.map((row) =>
    row.map((colour) => {
      let best = 0, bestDistance = Infinity;
      for (const [id, reference] of Object.entries(references)) {
        const d = distance(colour, reference);
        if (d < bestDistance) [best, bestDistance] = [Number(id), d];
      }
      return bestDistance < 40 ? best : 0;
    }));
}

// The longest chain of one colour through neighbouring cells (diagonals count).
function longestChain(board) {
  let best = [];
  const walk = (path, seen) => {
    if (path.length > best.length) best = [...path];
    if (path.length >= 7) return;
    const [r, c] = path[path.length - 1];
    for (let dr = -1; dr <= 1; dr++) {
      for (let dc = -1; dc <= 1; dc++) {
        const nr = r + dr, nc = c + dc, key = nr * 7 + nc;
        if ((dr || dc) && nr >= 0 && nr < 7 && nc >= 0 && nc < 7 && !seen.has(key) && board[nr][nc] === board[r][c]) {
          seen.add(key);
          path.push([nr, nc]);
          walk(path, seen);
          path.pop();
          seen.delete(key);
        }
      }
    }
  };
  board.forEach((row, r) => row.forEach((id, c) => id && walk([[r, c]], new Set([r * 7 + c]))));
  return best;
}

test('a new player plays the first level in the browser and finds it won after a reload', async () => {
  const page = await browser.open();
  await page.waitForLog(/\[Appl\] all loaded/, 60_000);
  // The intro plays for a new player; a tap ends it and the first level starts.
  await page.waitForLog(/IntroScreen|intro/i, 30_000).catch(() => {});
  await page.wait(1500);
  await page.tap(230, 400);
  await page.waitForLog(/\[GUIS\] level 1 handed over/, 60_000);
  await page.waitForLog(/Player input, START WAITING/, 60_000);
  await page.wait(1500);

  // The board drawn is the level's first board: every cell reads as its colour.
  const first = await page.screenshot('level-1-first-board');
  const colours = cellColours(first);
  const references = calibrate(colours);
  const ids = Object.keys(references);
  for (const a of ids) {
    for (const b of ids) {
      if (a < b) assert.ok(distance(references[a], references[b]) > 40, `colours ${a} and ${b} look alike`);
    }
  }
  assert.deepEqual(readBoard(colours, references), FIRST_BOARD);

  // A drag through the doctor's chain: the units fly and the germ loses life.
  const health = await page.germHealth();
  await page.drag(FIRST_CHAIN.map(([r, c]) => cellCentre(r, c)));
  await page.waitForLog(/Player input, START WAITING/, 60_000, { after: 'drag' });
  await page.wait(1000);
  const hurt = await page.germHealth();
  assert.ok(hurt < health - 0.05, `the germ's bar went from ${health} to ${hurt}`);

  // Chains read off the screen until the level is won.
  for (let move = 0; move < 19 && !page.seen(/level 1, won|won the level|LevelWon|win/i); move++) {
    const board = readBoard(cellColours(await page.screenshot(`level-1-move-${move + 2}`)), references);
    const chain = longestChain(board);
    assert.ok(chain.length >= 3, `a chain on the board ${JSON.stringify(board)}`);
    await page.drag(chain.map(([r, c]) => cellCentre(r, c)));
    await page.waitFor(() => page.seen(/Player input, START WAITING/, 'drag') || page.seen(/win/i), 60_000);
    await page.wait(800);
  }
  await page.screenshot('level-1-won');
  await page.waitForStore();

  // The progress was kept by the page: after a reload the first level counts as won.
  await page.reload();
  await page.waitForLog(/\[Appl\] all loaded/, 60_000);
  await page.waitForLog(/completed level: 1|completed_level.?.?1/, 60_000);
  await page.screenshot('after-reload');
});
