// The browser build played as a newcomer plays it, in Chromium: the page
// boots into the first level, a drag of real pointer events makes a chain that
// hurts the germ, the board drawn is the level's own, the level is won with
// chains read off the screen, and a reload finds it won.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { Browser, BOARD, cellCentre } from './browser.mjs';
import { meanColour } from './png.mjs';

// How full the germ's life bar is, 0 to 1: the share of its row that is
// coloured rather than the dark of an empty bar.
function germBar(picture) {
  const y = Math.round(87), from = 128, to = 332;
  let full = 0;
  for (let x = from; x < to; x++) {
    const [r, g, b] = meanColour(picture, x, y, 0);
    if (Math.max(r, g, b) > 120 && Math.max(r, g, b) - Math.min(r, g, b) > 60) full++;
  }
  return full / (to - from);
}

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
// The chain the doctor shows first: the greens along row 3. The guide's hand
// lies over its first tile and the one below.
const FIRST_CHAIN = [[3, 2], [3, 3], [3, 4]];
const UNDER_THE_HAND = ['3,2', '4,2'];
// The first level's one germ (its level file's group).
const GERM_LIFE = 65;
// The statistics line of a won first level.
const WON = /"data":\{"action":"win","level_id":1\b/;

let browser;
before(async () => {
  browser = await Browser.start();
});
after(async () => {
  await browser?.stop();
});

// The hue (degrees) and saturation of a colour. The guide dims the board
// around the tiles it shows, which pales them but keeps their hue.
function hueOf([r, g, b]) {
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  if (max === min) return { hue: 0, saturation: 0 };
  const d = max - min;
  let hue = max === r ? ((g - b) / d) % 6 : max === g ? (b - r) / d + 2 : (r - g) / d + 4;
  hue = (hue * 60 + 360) % 360;
  return { hue, saturation: d / max };
}

function hueDistance(a, b) {
  const d = Math.abs(a - b) % 360;
  return Math.min(d, 360 - d);
}

// The hue of every cell of the board in a screenshot, from a patch at its
// centre, where the tile's picture is its own colour.
function cellHues(picture) {
  return BOARD.rows.map((r) => BOARD.columns.map((c) => hueOf(meanColour(picture, ...cellCentre(r, c), 6))));
}

// Each colour id's hue, from the known first board.
function calibrate(hues) {
  const sums = {};
  FIRST_BOARD.forEach((row, r) =>
    row.forEach((id, c) => {
      if (UNDER_THE_HAND.includes(`${r},${c}`)) return;
      const angle = (hues[r][c].hue * Math.PI) / 180;
      sums[id] ??= [0, 0];
      sums[id][0] += Math.cos(angle);
      sums[id][1] += Math.sin(angle);
    }));
  return Object.fromEntries(
    Object.entries(sums).map(([id, [x, y]]) => [id, ((Math.atan2(y, x) * 180) / Math.PI + 360) % 360]));
}

// The teal of the guide's hand, which lies over a tile of the chain it shows.
const HAND = -1;
function isHand({ hue, saturation }) {
  return saturation > 0.3 && hue > 158 && hue < 179;
}

// The board as colour ids; HAND under the guide's hand, where any colour may
// be; 0 where a cell has no clear colour.
function readBoard(hues, references) {
  return hues.map((row) =>
    row.map(({ hue, saturation }) => {
      if (isHand({ hue, saturation })) return HAND;
      if (saturation < 0.04) return 0;
      let best = 0, bestDistance = Infinity;
      for (const [id, reference] of Object.entries(references)) {
        const d = hueDistance(hue, reference);
        if (d < bestDistance) [best, bestDistance] = [Number(id), d];
      }
      return bestDistance < 20 ? best : 0;
    }));
}

// Chains of three or more of one colour through neighbouring cells (diagonals
// count), the longest first, one for each first cell.
function chains(board) {
  const found = [];
  let best = [];
  const walk = (path, seen, colour) => {
    if (path.length > best.length) best = [...path];
    if (path.length >= 6) return;
    const [r, c] = path[path.length - 1];
    for (let dr = -1; dr <= 1; dr++) {
      for (let dc = -1; dc <= 1; dc++) {
        const nr = r + dr, nc = c + dc, key = nr * 7 + nc;
        if ((dr || dc) && nr >= 0 && nr < 7 && nc >= 0 && nc < 7 && !seen.has(key) &&
            (board[nr][nc] === colour || board[nr][nc] === HAND)) {
          seen.add(key);
          path.push([nr, nc]);
          walk(path, seen, colour);
          path.pop();
          seen.delete(key);
        }
      }
    }
  };
  board.forEach((row, r) =>
    row.forEach((id, c) => {
      if (id <= 0) return;
      best = [];
      walk([[r, c]], new Set([r * 7 + c]), id);
      if (best.length >= 3) found.push(best);
    }));
  return found.sort((a, b) => b.length - a.length);
}

// The germ's life as the battle reports it, after a mark.
function lifeAfter(page, mark) {
  const lines = page.log.slice(page.marks[mark] ?? 0).filter((line) => /damage:.*hp:/.test(line));
  const last = lines[lines.length - 1];
  return last ? Number(/hp:(-?[0-9.]+)/.exec(last)[1]) : undefined;
}

test('a new player plays the first level in the browser and finds it won after a reload', async () => {
  const page = await browser.open();
  // The loading screen and the intro lead a new player into the first level,
  // where the doctor speaks first; a tap ends the dialog.
  await page.waitForLog(/\[GUIS\] level 1 handed over/, 90_000);
  await page.waitForLog(/showTutorialStep: 17/, 60_000);
  await page.wait(1500);
  await page.tap(230, 150);
  await page.wait(2000);

  // The board drawn is the level's first board: every cell reads as its colour.
  const first = cellHues(await page.screenshot('level-1-first-board'));
  const references = calibrate(first);
  const ids = Object.keys(references);
  for (const a of ids) {
    for (const b of ids) {
      if (a < b) assert.ok(hueDistance(references[a], references[b]) > 20, `colours ${a} and ${b} look alike`);
    }
  }
  const read = readBoard(first, references);
  UNDER_THE_HAND.forEach((cell) => {
    const [r, c] = cell.split(',').map(Number);
    read[r][c] = FIRST_BOARD[r][c];
  });
  assert.deepEqual(read, FIRST_BOARD);

  // A drag through the doctor's chain: the units fly and the germ loses life,
  // and its bar, hidden under the doctor's words until then, shows what is left.
  await page.drag(FIRST_CHAIN.map(([r, c]) => cellCentre(r, c)));
  await page.waitFor(() => lifeAfter(page, 'drag') !== undefined, 30_000, 'the chain\'s damage');
  const life = lifeAfter(page, 'drag');
  assert.ok(life > 0 && life < GERM_LIFE, `the germ's life is ${life}`);
  await page.waitForLog(/GAME locked = false/, 60_000, { after: 'drag' });
  const bar = germBar(await page.screenshot('level-1-after-chain'));
  assert.ok(Math.abs(bar - life / GERM_LIFE) < 0.1, `the germ's bar is ${bar} full for ${life} of ${GERM_LIFE}`);

  // Chains read off the screen until the germ is beaten and the level won. A
  // chain the game does not take (a tile misread) spends no move: the next
  // one is tried.
  for (let move = 2; !page.seen(WON); move++) {
    assert.ok(move <= 30, 'the level is won within its moves');
    await page.tap(230, 150);  // a dialog of the doctor's, if one is up
    await page.wait(1200);
    const board = readBoard(cellHues(await page.screenshot(`level-1-move-${move}`)), references);
    const found = chains(board);
    assert.ok(found.length > 0, `a chain on the board ${JSON.stringify(board)}`);
    for (const chain of found.slice(0, 4)) {
      await page.drag(chain.map(([r, c]) => cellCentre(r, c)));
      await page.wait(1500);
      if (page.seen(/GAME locked = true/, 'drag')) break;
    }
    await page.waitFor(() => page.seen(WON) || !page.seen(/GAME locked = true/, 'drag') ||
      page.seen(/GAME locked = false/, 'drag'), 60_000, 'the next turn');
  }
  await page.wait(3000);
  await page.screenshot('level-1-won');
  // The frame's changes reach the page's database at its end.
  await page.wait(1000);

  // After a reload the page's database still has it: a returning player
  // starts on the map with the first level done.
  await page.reload();
  await page.waitForLog(/\[Appl\] all loaded/, 90_000);
  await page.waitForLog(/"active_level":2\b/, 60_000);
  await page.wait(5000);
  assert.ok(!page.seen(/\[GUIS\] level 1 handed over/), 'the first level is not started again');
  const map = await page.screenshot('after-reload');

  // The browser takes the GPU away and gives it back: the game draws the same again.
  await page.page.evaluate(() => {
    const lose = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 500);
  });
  await page.wait(2500);
  const again = await page.screenshot('after-context-loss');
  assert.ok(sameness(map, again) > 0.9, 'the map is drawn again after the context came back');
});

// The share of pixels two pictures have nearly alike.
function sameness(a, b) {
  let alike = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) +
        Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) < 30) alike++;
  }
  return alike / (a.rgba.length / 4);
}
