// A level played as a player plays it: the longest chains read off the screen,
// drawn with real pointer drags until the level is won.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { HAND, LIT, TILE_HUES, cellHues, chains, readBoard } from './board.mjs';
import { SHOTS, cellCentre } from './browser.mjs';
import { meanColour } from './png.mjs';

// The won screen's button, and the daily reward's, on a 459 x 814 page.
export const WON_CONTINUE = [229, 750];
export const DAILY_CLAIM = [229, 371];

// Whether the daily reward is up: its panel's blue where the map has its room;
// on a page that shows the stage scaled and moved, where that lands.
export function dailyUp(picture, { left = 0, top = 0, scale = 1 } = {}) {
  const [r, g, b] = meanColour(picture, left + 100 * scale, top + 250 * scale, 8);
  return b > 180 && b - r > 80 && b - g > 20;
}

// The statistics line of a won level.
export function wonLine(level) {
  return new RegExp(`"data":\\{"action":"win","level_id":${level}\\b`);
}

// Whether the won screen's button is up: its green, faded in, where the panel
// is blue until then.
export function wonButtonUp(picture) {
  return [WON_CONTINUE[0] - 12, WON_CONTINUE[0] + 12].every((x) => {
    const [r, g, b] = meanColour(picture, x, WON_CONTINUE[1], 3);
    return g > r + 30 && g > b + 50;
  });
}

// Frames in which the game takes a chain once the finger is up, or not at all.
const DRAG_FRAMES = 15;

// The board once two readings some frames apart agree (cells under the
// guide's hand aside) and it offers a chain; null when it does not within a
// while (a dialog of the doctor's waits for a tap, or the board still moves).
async function stillBoard(page, shot) {
  const still = await page.readStill((picture) => readBoard(cellHues(picture), TILE_HUES, { minSaturation: LIT }),
    (a, b) => a.every((row, r) => row.every((id, c) => id === HAND || b[r][c] === HAND || id === b[r][c])),
    { accept: (board) => chains(board).length > 0, timeout: 5_000 });
  if (!still) return null;
  writeFileSync(join(SHOTS, shot + '.png'), still.bytes);
  return still.reading;
}

// Chains read off the screen until the level is won. A chain the game does not
// take (a tile misread) spends no move: the next one is tried. A tap above the
// board first ends a dialog of the doctor's, if one is up.
export async function winLevel(page, level, { moves = 30, shots = `level-${level}` } = {}) {
  const won = wonLine(level);
  for (let move = 1; !page.seen(won); move++) {
    assert.ok(move <= moves, `level ${level} is won within ${moves} looks at the board`);
    await page.tap(230, 150);
    const board = await stillBoard(page, `${shots}-move-${move}`);
    if (page.seen(won)) break;
    if (!board) continue;
    for (const chain of chains(board).slice(0, 4)) {
      await page.drag(chain.map(([r, c]) => cellCentre(r, c)));
      const taken = () => page.seen(/GAME locked = true/, 'drag');
      const until = (await page.frames()) + DRAG_FRAMES;
      await page.waitForState(async () => taken() || (await page.frames()) >= until, 30_000, 'the answer to a chain');
      if (taken()) break;
    }
    await page.waitFor(() => page.seen(won) || !page.seen(/GAME locked = true/, 'drag') ||
      page.seen(/GAME locked = false/, 'drag'), 60_000, 'the next turn');
  }
}
