// The canvas page in Chromium, as a player of the social network's canvas
// build has it: the page's network logs him in and the game connects as that
// user; the gift box lists his gifts, and the gifts he sends and the friends
// he invites go through the network's own dialogs, all by real clicks.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { Browser } from './browser.mjs';
import { CanvasServer, FRIENDS, GIFTS, INVITABLE, PLAYER } from './canvas-server.mjs';
import { dailyUp } from './play.mjs';
import { crop, difference, meanColour } from './png.mjs';

// Where the game's controls lie on a 459 x 814 page whose top 32 pixels are
// the network's bar: the daily reward's button, the map's gift button, the
// gift box's first card and two buttons, and the friend lists' first cards
// and button.
const CLAIM = [229, 388];
const GIFTS_BUTTON = [311, 775];
const FIRST_GIFT = [260, 219];
const INVITE = [132, 718];
const SEND_GIFTS = [325, 718];
const FIRST_FRIEND = [135, 268];
const SECOND_FRIEND = [322, 268];
const SEND = [228, 720];
// The stage under the bar: 782 pixels tall, in the middle of the page.
const STAGE = { left: (459 - (782 * 459) / 814) / 2, top: 32, scale: 782 / 814 };
// The title of the gift box and of the friend lists, and the well where their
// cards lie.
const TITLE = [80, 75, 380, 115];
const WELL = [48, 232, 410, 560];

let browser;
let server;
before(async () => {
  server = await CanvasServer.start();
  browser = await Browser.start();
});
after(async () => {
  await browser?.stop();
  await server?.stop();
});

async function until(condition, timeout, what, page) {
  await page.waitFor(condition, timeout, what);
}

// Whether a friend's card is chosen: its face turns from cream to yellow.
function chosen(picture, card) {
  const [r, , b] = meanColour(picture, card[0] + 15, card[1], 3);
  return r > 200 && b < 120;
}

// The page's dialog of that name, once it is open: its texts and the names it lists.
async function openDialog(page, label) {
  const dialog = page.page.locator(`[role="dialog"][aria-label="${label}"]`);
  await dialog.waitFor({ timeout: 30_000 });
  return {
    locator: dialog,
    title: await dialog.locator('h2').textContent(),
    paragraphs: await dialog.locator('.dn-body > p').allTextContents(),
    people: await dialog.locator('.dn-people .dn-name').allTextContents(),
  };
}

// Opens a friend list from the gift box, taps its cards and its button, and
// gives the network's dialog that opens.
// The list is tapped once it has come over the gift box (its own title) and
// its cards hold still; the last card of cards is one that may be chosen.
async function chooseAndSend(page, button, clicked, listAction, cards, label, shot) {
  const lists = server.sent(listAction).length;
  const giftBox = crop(await page.settled({ box: TITLE }), TITLE);
  await page.tapUntil(button, clicked, `the answer to ${listAction}'s button`);
  await until(() => server.sent(listAction).length > lists, 40_000, `the list of ${listAction}`, page);
  await page.waitForPicture((picture) => difference(crop(picture, TITLE), giftBox) > 0.1, 30_000, 'the list\'s title');
  await page.settled({ box: WELL });
  for (const card of cards) await page.tap(...card);
  await page.waitForPicture((picture) => chosen(picture, cards[cards.length - 1]), 30_000, 'the chosen card',
    { save: shot });
  await page.tap(...SEND);
  const dialog = await openDialog(page, label);
  await page.screenshot(shot + '-dialog');
  return dialog;
}

test('the canvas page logs its user in and carries gifts and invitations to its network', async () => {
  const page = await browser.open(`?PLATFORM=facebook&${server.query}`);

  // The network asks once whether the game may know its user; the game
  // connects as that user, with the token the network gave.
  await page.page.locator('[role="dialog"][aria-label="Log in"]').waitFor({ timeout: 60_000 });
  await page.screenshot('canvas-login-dialog');
  await page.page.click('[data-action="login"]');
  await until(() => server.sent('app:connect').length > 0, 60_000, 'the connect', page);
  const [connect] = server.sent('app:connect');
  const token = await page.page.evaluate(() => window.devNetwork.state.token);
  assert.match(token, /^dev-[0-9a-f]{32}$/);
  assert.equal(connect.data.platform, 'facebook');
  assert.equal(connect.data.fbid, PLAYER.fbid);
  assert.equal(connect.data.access_token, token);
  assert.equal(connect.data.pid, '');
  assert.equal(connect.data.did, '');
  assert.equal(connect.data.with_load, 1);
  assert.equal(connect.packet.platform, 'facebook');
  assert.equal(await page.page.locator('.dn-bar').textContent(), 'Test networkAda TesterSign out');
  // The game's log reaches the page's console through the bridge.
  await page.waitForLog(/^\[Appl\] connected, PID: 7001$/, 30_000);

  // The returning player's daily reward, then the map.
  await until(() => server.sent('game:act_get_friends').length > 0, 30_000, 'the friends', page);
  await page.waitForLog(/"type":"daily_screen"/, 60_000);
  await page.waitForPicture((picture) => dailyUp(picture, STAGE), 30_000, 'the daily reward');
  await page.tapUntil(CLAIM, /"type":"daily_claim_click"/, 'the daily reward\'s claim');
  // The reward's popup frees its clip as it goes.
  await page.waitForLog(/disposeResources An_Win_Screen$/, 30_000, { after: 'tapUntil' });
  await page.waitForPicture((picture) => !dailyUp(picture, STAGE), 30_000, 'the map without the daily reward',
    { save: 'canvas-map' });
  // The friends' pictures stand framed on their levels' buttons.
  assert.ok(!page.seen(/chyba textura: Gr_Ui_Icon_Menu_Friend/), 'the friend frame is drawn');

  // The gift box lists the server's gifts; a tap collects the first. The
  // map's button takes taps once the reward's flight is over.
  await page.tapUntil(GIFTS_BUTTON, /"type":"inbox"/, 'the gift box');
  await until(() => server.sent('game:act_get_gifts').length > 0, 30_000, 'the gift list', page);
  await page.settled({ box: WELL, save: 'canvas-gift-box' });
  await page.tap(...FIRST_GIFT);
  await until(() => server.sent('game:act_collect_gift').length > 0, 40_000, 'the collected gift', page);
  assert.deepEqual(server.sent('game:act_collect_gift')[0].data,
    { id_friend: GIFTS[0].id_friend, type: GIFTS[0].type });

  // Sending gifts: the friends who play; Cyril had one within the day and
  // cannot be chosen, Bea can. The network's gift dialog names her.
  const gift = await chooseAndSend(page, SEND_GIFTS, /"type":"gifts"/, 'game:act_get_friends', [SECOND_FRIEND, FIRST_FRIEND],
    'Send gift', 'canvas-send-gifts');
  assert.equal(gift.title, 'A gift for you!');
  assert.deepEqual(gift.people, [`${FRIENDS[0].name} ${FRIENDS[0].lastname}`]);
  assert.match(gift.paragraphs.join(' '), /^Here's a little something/);
  assert.match(await gift.locator.locator('.dn-note').textContent(), /^Gift \d+$/);
  page.mark('gift');
  await gift.locator.locator('[data-action="send"]').click();
  await page.waitForLog(/^Test network: send gift request-1 sent to 1 friend$/, 10_000, { after: 'gift' });
  assert.ok(!page.seen(/is not registered by the game/), 'the game took the dialog\'s answer');
  await until(() => server.sent('game:act_send_gifts').length > 0, 40_000, 'the gifts sent', page);
  assert.deepEqual(server.sent('game:act_send_gifts')[0].data, { friends: String(FRIENDS[0].id_friend) });

  // Inviting: the friends who do not play, from the server; the network's
  // invite dialog names the chosen one and the player.
  const invite = await chooseAndSend(page, INVITE, /"type":"invite"/, 'game:act_get_invitable', [FIRST_FRIEND], 'Invite',
    'canvas-invite');
  assert.equal(invite.title, 'Join me in Quillomar!');
  assert.deepEqual(invite.people, [INVITABLE[0].firstname]);
  assert.match(await invite.locator.locator('.dn-note').textContent(), new RegExp(`player ${PLAYER.pid}\\.$`));
  page.mark('invite');
  await invite.locator.locator('[data-action="cancel"]').click();
  await page.waitForLog(/^Test network: invite cancelled$/, 10_000, { after: 'invite' });
  assert.ok(!page.seen(/is not registered by the game/), 'the game took the dialog\'s answer');

  // The network remembers that its user let the game know him: after a
  // reload it signs him in without asking, with a new token.
  const connects = server.sent('app:connect').length;
  await page.reload();
  await until(() => server.sent('app:connect').length > connects, 60_000, 'the connect after the reload', page);
  const again = server.sent('app:connect')[connects];
  assert.equal(again.data.fbid, PLAYER.fbid);
  assert.notEqual(again.data.access_token, token);
  assert.equal(again.data.access_token, await page.page.evaluate(() => window.devNetwork.state.token));
  assert.equal(await page.page.locator('[role="dialog"]').count(), 0, 'no login dialog');
});
