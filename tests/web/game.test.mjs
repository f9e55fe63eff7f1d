// The browser build played as a newcomer plays it, in Chromium: the page
// boots into the first level, a drag of real pointer events makes a chain that
// hurts the germ, the board drawn is the level's own, and the first three
// levels are won with chains read off the screen and the won screen's button
// tapped after each; the game itself goes on to the second and third, and
// after the third the player is back on the map. A reload finds all of it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { FIRST_BOARD, FIRST_CHAIN, UNDER_THE_HAND, calibrate, cellHues, hueDistance, readBoard } from './board.mjs';
import { Browser, cellCentre } from './browser.mjs';
import { DAILY_CLAIM, WON_CONTINUE, dailyUp, winLevel } from './play.mjs';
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

// The first level's one germ (its level file's group).
const GERM_LIFE = 65;
let browser;
before(async () => {
  browser = await Browser.start();
});
after(async () => {
  await browser?.stop();
});

// The germ's life as the battle reports it, after a mark.
function lifeAfter(page, mark) {
  const lines = page.log.slice(page.marks[mark] ?? 0).filter((line) => /damage:.*hp:/.test(line));
  const last = lines[lines.length - 1];
  return last ? Number(/hp:(-?[0-9.]+)/.exec(last)[1]) : undefined;
}

test('a new player plays the first three levels in the browser and finds them won after a reload', async () => {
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

  // Chains read off the screen until the germ is beaten and the level won.
  await winLevel(page, 1);
  await page.wait(3000);
  await page.screenshot('level-1-won');

  // The won screen's button leads back to the map, from which the game
  // starts the next level by itself after the first and the second.
  for (const level of [2, 3]) {
    page.mark(`won-${level - 1}`);
    await page.tap(...WON_CONTINUE);
    await page.waitForLog(new RegExp(`\\[GUIS\\] level ${level} handed over`), 60_000, { after: `won-${level - 1}` });
    await page.wait(2500);
    await page.screenshot(`level-${level}-start`);
    await winLevel(page, level);
    await page.wait(3000);
    await page.screenshot(`level-${level}-won`);
  }
  // After the third the map stays, and offers the daily reward.
  page.mark('won-3');
  await page.tap(...WON_CONTINUE);
  await page.waitForLog(/PARSE atlas: room\.png/, 60_000, { after: 'won-3' });
  await page.wait(4000);
  if (dailyUp(await page.screenshot('back-on-map'))) {
    await page.tap(...DAILY_CLAIM);
    await page.wait(3000);
  }
  await page.screenshot('map-after-level-3');
  assert.ok(!page.seen(/\[GUIS\] level 4 of disease/, 'won-3'), 'the fourth level waits for the player');
  // The frame's changes reach the page's database at its end.
  await page.wait(1000);

  // After a reload the page's database still has it: a returning player
  // starts on the map with the first three levels done.
  await page.reload();
  await page.waitForLog(/\[Appl\] all loaded/, 90_000);
  await page.waitForLog(/"active_level":4\b/, 60_000);
  await page.wait(5000);
  assert.ok(!page.seen(/handed over/), 'no level is started again');
  assert.ok(!dailyUp(await page.screenshot('after-reload-map')), 'the daily reward, claimed, is not offered again');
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
