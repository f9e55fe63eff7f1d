// Screenshots of the page as players see it, for a person to look at: a phone
// held upright, a wide desktop window and a HiDPI laptop, each from the
// loading screen into the first level. node tests/web/look.mjs; the pictures
// go to build/web-tests/look-*.png.
import { Browser } from './browser.mjs';

const SIZES = [
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  { name: 'desktop', viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 },
  { name: 'laptop', viewport: { width: 1440, height: 900 }, deviceScaleFactor: 2 },
];

const browser = await Browser.start();
try {
  for (const { name, viewport, deviceScaleFactor } of SIZES) {
    const page = await browser.open('', { viewport, deviceScaleFactor });
    // The game's own loading screen, once the page's has made way for it.
    await page.page.waitForSelector('#loading', { state: 'hidden', timeout: 120_000 });
    await page.screenshot(`look-${name}-loading`);
    await page.waitForLog(/\[GUIS\] level 1 handed over/, 120_000);
    await page.waitForLog(/showTutorialStep: 17/, 60_000);
    // The doctor's dialog has slid in within a second of the game's frames.
    await page.waitForFrames(60);
    await page.screenshot(`look-${name}-level`);
    await page.page.context().close();
  }
} finally {
  await browser.stop();
}
