// The browser build played as a newcomer plays it, in Chromium: the page
// boots into the first level, a drag of real pointer events makes a chain that
// hurts the germ, the board drawn is the level's own, and the first three
// levels are won with chains read off the screen and the won screen's button
// tapped after each; the game itself goes on to the second and third, and
// after the third the player is back on the map. A reload finds all of it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { isDeepStrictEqual } from 'node:util';

import { FIRST_BOARD, FIRST_CHAIN, UNDER_THE_HAND, calibrate, cellHues, hueDistance, readBoard } from './board.mjs';
import { Browser, cellCentre } from './browser.mjs';
import { DAILY_CLAIM, WON_CONTINUE, dailyUp, winLevel, wonButtonUp } from './play.mjs';
import { difference, meanColour } from './png.mjs';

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
  // where the doctor speaks first. A tap is taken once the dialog has slid in
  // (one before is not), and the guide's hand starts again over the board.
  await page.waitForLog(/\[GUIS\] level 1 handed over/, 90_000);
  await page.waitForLog(/showTutorialStep: 17/, 60_000);
  await page.tapUntil([230, 150], /showTutorialStep: 17/, 'the hand after the doctor\'s dialog');

  // The board drawn is the level's first board: every cell reads as its colour
  // while the hand lies over the chain's first tile; a failed reading is
  // reported by the checks below.
  let references;
  let read;
  const readFirst = (picture) => {
    const first = cellHues(picture);
    references = calibrate(first);
    read = readBoard(first, references);
    UNDER_THE_HAND.forEach((cell) => {
      const [r, c] = cell.split(',').map(Number);
      read[r][c] = FIRST_BOARD[r][c];
    });
    return isDeepStrictEqual(read, FIRST_BOARD);
  };
  await page.waitForPicture(readFirst, 30_000, 'the first board', { save: 'level-1-first-board' }).catch((error) => {
    if (!read) throw error;
  });
  const ids = Object.keys(references);
  for (const a of ids) {
    for (const b of ids) {
      if (a < b) assert.ok(hueDistance(references[a], references[b]) > 20, `colours ${a} and ${b} look alike`);
    }
  }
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
  await page.waitForPicture(wonButtonUp, 60_000, 'the won screen\'s button', { save: 'level-1-won' });

  // The won screen's button leads back to the map, from which the game
  // starts the next level by itself after the first and the second.
  for (const level of [2, 3]) {
    page.mark(`won-${level - 1}`);
    await page.tap(...WON_CONTINUE);
    await page.waitForLog(new RegExp(`\\[GUIS\\] level ${level} handed over`), 60_000, { after: `won-${level - 1}` });
    await page.waitForLog(/GAME locked = false/, 60_000, { after: `won-${level - 1}` });
    await page.screenshot(`level-${level}-start`);
    await winLevel(page, level);
    await page.waitForPicture(wonButtonUp, 60_000, 'the won screen\'s button', { save: `level-${level}-won` });
  }
  // After the third the map stays, and offers the daily reward: the map says
  // whether it does as it shows itself.
  page.mark('won-3');
  await page.tap(...WON_CONTINUE);
  await page.waitForLog(MAP_SHOWN, 60_000, { after: 'won-3' });
  if (page.seen(DAILY_SHOWN, 'won-3')) {
    await page.waitForPicture(dailyUp, 30_000, 'the daily reward', { save: 'back-on-map' });
    await page.tapUntil(DAILY_CLAIM, /"type":"daily_claim_click"/, 'the daily reward\'s claim');
    await page.waitForPicture((picture) => !dailyUp(picture), 30_000, 'the map without the daily reward');
  }
  // The guide points the player at the fourth level, and the map waits.
  await page.waitForLog(/"stage_id":4,"action":"hint"/, 60_000, { after: 'won-3' });
  await page.screenshot('map-after-level-3');
  assert.ok(!page.seen(/\[GUIS\] level 4 of disease/, 'won-3'), 'the fourth level waits for the player');
  // The frame's changes reach the page's database at its end.
  await page.databaseWritten();

  // After a reload the page's database still has it: a returning player
  // starts on the map with the first three levels done.
  await page.reload();
  await page.waitForLog(/\[Appl\] all loaded/, 90_000);
  await page.waitForLog(/"active_level":4\b/, 60_000);
  // The map shows itself and its guide points at the fourth level: nothing
  // else is coming.
  await page.waitForLog(/"stage_id":4,"action":"hint"/, 60_000);
  assert.ok(!page.seen(/handed over/), 'no level is started again');
  assert.ok(!page.seen(DAILY_SHOWN), 'the daily reward, claimed, is not offered again');
  assert.ok(!dailyUp(await page.screenshot('after-reload-map')), 'no daily reward is drawn');
  const map = await page.screenshot('after-reload');

  // The browser takes the GPU away for some frames and gives it back: the game
  // draws the same again.
  await page.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const lose = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    window.__contextBack = false;
    canvas.addEventListener('webglcontextlost', () => {
      let frames = 30;
      const back = () => (--frames > 0 ? requestAnimationFrame(back) : lose.restoreContext());
      requestAnimationFrame(back);
    }, { once: true });
    canvas.addEventListener('webglcontextrestored', () => { window.__contextBack = true; }, { once: true });
    lose.loseContext();
  });
  await page.waitForState(() => page.page.evaluate(() => window.__contextBack), 30_000, 'the context back');
  await page.waitForPicture((again) => difference(map, again) < 0.1, 30_000, 'the map drawn again after the context came back',
    { save: 'after-context-loss' });
});

// What the map logs as it shows itself, and as it offers the daily reward.
const MAP_SHOWN = /"stage_category":"scene","stage_id":\d+,"action":"scene"/;
const DAILY_SHOWN = /"type":"daily_screen"/;
