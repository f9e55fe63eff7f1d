// A game server for the canvas page's tests, on its own origin as a real one
// is: it answers the browser's CORS preflight, takes the game's numbered
// packets and answers each action in the server's own form (a reply of
// `id`, `result`, `refresh` and `output`, one output entry per answered
// action, named by `action`), with the friends, invitable friends and gifts of
// one test world. Every packet it took is kept for the tests to read.
//
// It also serves a developer trying the canvas page by hand:
// node tests/web/canvas-server.mjs [PORT [PAGE_PORT]] (8090, and 8080 for the
// page that scripts/play-web serves) prints the page's address.
import { pathToFileURL } from 'node:url';
import { deflateSync } from 'node:zlib';

import { GameServer } from './game-server.mjs';

// The test world: the player's social id is the page's test user's; friends
// who play are known by player id and social id, those who do not by social
// id and the full name the network gives.
export const PLAYER = { pid: '7001', fbid: '100000000000101' };
export const FRIENDS = [
  { id_friend: 7002, fbid: '100000000000102', name: 'Bea', lastname: 'Quill', level: 5, colour: [200, 70, 60] },
  { id_friend: 7003, fbid: '100000000000103', name: 'Cyril', lastname: 'Marsh', level: 2, colour: [60, 120, 200],
    giftAgo: 3600 },
  { id_friend: 7004, fbid: '100000000000104', name: 'Dana', lastname: 'Holm', level: 4, colour: [70, 160, 80] },
];
export const INVITABLE = [
  { id: '100000000000105', firstname: 'Emil Roe', colour: [180, 140, 40] },
  { id: '100000000000106', firstname: 'Fay Lind', colour: [150, 70, 170] },
];
// The levels the player has won on the server.
export const WON_LEVELS = 3;
export const GIFTS = [
  { id: 11, id_friend: 7002, type: 'friend', name: 'Bea', middlename: '', lastname: 'Quill' },
  { id: 12, id_friend: 7004, type: 'friend', name: 'Dana', middlename: '', lastname: 'Holm' },
];

// A PNG of one colour, as a friend's picture.
const CRC = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}
export function solidPng([r, g, b], size = 80) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  const rows = Buffer.alloc(size * (1 + size * 3));
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) rows.set([r, g, b], y * (1 + size * 3) + 1 + x * 3);
  }
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

export class CanvasServer extends GameServer {
  static async start(port = 0) {
    const self = new CanvasServer(true);
    self.nextPid = Number(PLAYER.pid);
    await new Promise((done, fail) => {
      self.server.once('error', fail);
      self.server.listen(port, '127.0.0.1', done);
    });
    return self;
  }

  get origin() {
    return `http://127.0.0.1:${this.server.address().port}`;
  }

  picture(name) {
    return `${this.origin}/pictures/${name}.png`;
  }

  // Every action taken so far of that name, with its packet, oldest first.
  sent(name) {
    return this.packets.flatMap((packet) =>
      (packet.actions || []).filter((action) => action.action === name).map((action) => ({ packet, ...action })));
  }

  handle(request, response) {
    const picture = /^\/pictures\/([0-9]+)\.png$/.exec(request.url.split('?')[0]);
    if (request.method !== 'GET' || !picture) {
      super.handle(request, response);
      return;
    }
    const who = [...FRIENDS, ...INVITABLE].find((f) => String(f.fbid || f.id) === picture[1]);
    response.writeHead(200, { 'Access-Control-Allow-Origin': request.headers.origin || '*', 'Content-Type': 'image/png' });
    response.end(solidPng(who ? who.colour : [120, 120, 120]));
  }

  answer(action, data, packet) {
    const now = Math.floor(Date.now() / 1000);
    switch (action) {
      case 'app:connect': {
        // The social user's account, linked (the load names its player id)
        // and with the first levels won on the server.
        const reply = super.answer(action, data, packet);
        reply.load.game = { pid_fb: String(reply.pid) };
        if (data.with_load === 1) {
          reply.load.last_level = WON_LEVELS;
          reply.load.levels = Array.from({ length: WON_LEVELS }, (_, i) => ({
            id_level: i + 1, moves: 0, win_cnt: 1, fail_cnt: 0, exit_cnt: 0, restart_cnt: 0, result: 'win',
          }));
        }
        return reply;
      }
      case 'game:act_get_friends':
        return {
          action,
          friends: FRIENDS.map((f) => ({
            id_friend: f.id_friend, fbid: f.fbid, name: f.name, middlename: '', lastname: f.lastname,
            pictureurl: this.picture(f.fbid), level: f.level, active_player: 1, reward: 0,
            gift_time: f.giftAgo ? now - f.giftAgo : 0,
          })),
        };
      case 'game:act_get_invitable':
        return { action, friends: INVITABLE.map((f) => ({ firstname: f.firstname, id: f.id, pictureurl: this.picture(f.id) })) };
      case 'game:act_get_gifts':
        return {
          action,
          gifts: GIFTS.map((g) => ({ ...g, pictureurl: this.picture(FRIENDS.find((f) => f.id_friend === g.id_friend).fbid) })),
        };
      default:
        return super.answer(action, data, packet);
    }
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const server = await CanvasServer.start(Number(process.argv[2] || 8090));
  console.log(`The test game server answers on ${server.origin}; open`);
  console.log(`http://127.0.0.1:${process.argv[3] || 8080}/quillomar.html?PLATFORM=facebook&${server.query}`);
}
