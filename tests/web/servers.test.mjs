// The game's servers on another origin than the page: a server that answers
// the browser's CORS preflight gets the game's packets and the game plays
// connected; one that knows nothing of CORS never sees a packet, and the game
// plays on offline all the same.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { Browser } from './browser.mjs';
import { GAME_TYPE, GameServer } from './game-server.mjs';

let browser;
before(async () => {
  browser = await Browser.start();
});
after(async () => {
  await browser?.stop();
});

// The preflights a server was sent for one of its paths.
function preflights(server, path) {
  return server.requests.filter((r) => r.method === 'OPTIONS' && r.path === path);
}

test('a server that answers the preflight gets the connect and the statistics across origins', async (t) => {
  const server = await GameServer.start({ cors: true });
  t.after(() => server.stop());
  const page = await browser.open('?' + server.query);
  await page.waitForLog(/\[Appl\] connected, PID: 1001/, 90_000);

  // The browser asked first, for a POST with the game's content type.
  const [asked] = preflights(server, '/server.php');
  assert.ok(asked, 'a preflight before the first packet');
  assert.equal(asked.headers['access-control-request-method'], 'POST');
  assert.match(asked.headers['access-control-request-headers'], /content-type/i);
  assert.equal(asked.headers.origin, new URL(browser.address).origin);

  const posted = server.requests.filter((r) => r.method === 'POST' && r.path === '/server.php');
  assert.ok(posted.length > 0);
  assert.equal(posted[0].headers['content-type'], GAME_TYPE);
  const [first] = server.packets;
  assert.equal(first.id, 1);
  assert.equal(first.platform, 'device');
  assert.equal(first.actions[0].action, 'app:connect');
  assert.equal(first.actions[0].data.with_load, 1);

  // The player the server made is the game's from then on: its statistics
  // arrive too, under that player.
  await page.waitFor(() => server.requests.some((r) => r.method === 'POST' && r.path === '/stats.php'), 60_000,
    'a statistics packet');
  const stats = server.requests.find((r) => r.method === 'POST' && r.path === '/stats.php');
  assert.match(stats.url, /[?&]compressed=true(&|$)/);
  assert.equal(stats.headers['content-type'], GAME_TYPE);
  await page.page.context().close();
});

test('without CORS the server sees no packet and the game plays on offline', async (t) => {
  const server = await GameServer.start({ cors: false });
  t.after(() => server.stop());
  const page = await browser.open('?' + server.query);
  // A new player is led through the intro into the first level as ever.
  await page.waitForLog(/\[GUIS\] level 1 handed over/, 90_000);
  assert.ok(preflights(server, '/server.php').length > 0, 'the browser asked the server');
  assert.deepEqual(server.requests.filter((r) => r.method === 'POST'), [], 'no POST got through');
  assert.ok(!page.seen(/\[Appl\] connected, PID/), 'the game did not count itself connected');
  await page.page.context().close();
});
