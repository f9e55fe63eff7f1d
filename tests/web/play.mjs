// A level played as a player plays it: the longest chains read off the screen,
// drawn with real pointer drags until the level is won.
import assert from 'node:assert/strict';

import { LIT, TILE_HUES, cellHues, chains, readBoard } from './board.mjs';
import { cellCentre } from './browser.mjs';
import { meanColour } from './png.mjs';

// The won screen's button, and the daily reward's, on a 459 x 814 page.
export const WON_CONTINUE = [229, 750];
export const DAILY_CLAIM = [229, 371];

// Whether the daily reward is up: its panel's blue where the map has its room.
export function dailyUp(picture) {
  const [r, g, b] = meanColour(picture, 100, 250, 8);
  return b > 180 && b - r > 80 && b - g > 20;
}

// The statistics line of a won level.
export function wonLine(level) {
  return new RegExp(`"data":\\{"action":"win","level_id":${level}\\b`);
}

// Chains read off the screen until the level is won. A chain the game does not
// take (a tile misread) spends no move: the next one is tried. A tap above the
// board first ends a dialog of the doctor's, if one is up.
export async function winLevel(page, level, { moves = 30, shots = `level-${level}` } = {}) {
  const won = wonLine(level);
  for (let move = 1; !page.seen(won); move++) {
    assert.ok(move <= moves, `level ${level} is won within ${moves} looks at the board`);
    await page.tap(230, 150);
    await page.wait(1200);
    if (page.seen(won)) break;
    const board = readBoard(cellHues(await page.screenshot(`${shots}-move-${move}`)), TILE_HUES, { minSaturation: LIT });
    const found = chains(board);
    // A board still moving may read without a chain: look again.
    if (found.length === 0) continue;
    for (const chain of found.slice(0, 4)) {
      await page.drag(chain.map(([r, c]) => cellCentre(r, c)));
      await page.wait(1500);
      if (page.seen(/GAME locked = true/, 'drag')) break;
    }
    await page.waitFor(() => page.seen(won) || !page.seen(/GAME locked = true/, 'drag') ||
      page.seen(/GAME locked = false/, 'drag'), 60_000, 'the next turn');
  }
}
