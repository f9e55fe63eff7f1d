// A stand-in for the game server, the statistics endpoint and the API endpoint
// on another origin than the page's (another port of this machine), as a real
// server is. The game's POSTs carry a content type that a browser does not
// send across origins unasked, so it first asks with an OPTIONS request (a
// CORS preflight); with `cors` this server answers it as a real server must
// (docs/servers.md), without it the server knows nothing of CORS and the
// browser keeps the game from it.
//
// Game packets are answered as the protocol gives them: one reply object with
// the packet's `id`, `result` 1, a `refresh` with the server's clock and one
// `output` entry for each action, named by `action`. A connect opens an
// account (a new one for a new player, who keeps the progress his game
// brought) and answers its `token`, `pid` and `load`.
import { createServer } from 'node:http';

export const GAME_TYPE = 'text/xml; charset=utf-8';
export const LOG_TYPE = 'application/json; charset=utf-8';

export class GameServer {
  static async start({ cors = true } = {}) {
    const self = new GameServer(cors);
    await new Promise((done, fail) => {
      self.server.once('error', fail);
      self.server.listen(0, '127.0.0.1', done);
    });
    return self;
  }

  constructor(cors) {
    this.cors = cors;
    this.requests = [];  // {method, path, headers, body}
    this.packets = [];   // the game packets, parsed
    this.accounts = new Map();
    this.nextPid = 1001;
    this.server = createServer((request, response) => this.handle(request, response));
  }

  // The loader parameters that point the game at this server.
  get query() {
    const base = `http://127.0.0.1:${this.server.address().port}/`;
    return `SERVER_URL=${encodeURIComponent(base + 'server.php')}&STATS_URL=${encodeURIComponent(base + 'stats.php')}` +
      `&API_URL=${encodeURIComponent(base + 'api/')}`;
  }

  // The actions of every game packet, in the order they came.
  get actions() {
    return this.packets.flatMap((packet) => packet.actions ?? []);
  }

  stop() {
    this.server.closeAllConnections?.();
    return new Promise((done) => this.server.close(done));
  }

  handle(request, response) {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      const body = Buffer.concat(chunks).toString('utf8');
      const path = request.url.split('?')[0];
      this.requests.push({ method: request.method, path, url: request.url, headers: request.headers, body });
      const origin = request.headers.origin;
      const allow = this.cors && origin ? { 'Access-Control-Allow-Origin': origin, Vary: 'Origin' } : {};
      if (request.method === 'OPTIONS') {
        if (!this.cors) {
          response.writeHead(405, { Allow: 'POST' }).end();
          return;
        }
        response.writeHead(204, {
          ...allow,
          'Access-Control-Allow-Methods': 'POST',
          'Access-Control-Allow-Headers': 'Content-Type',
          'Access-Control-Max-Age': '600',
        }).end();
        return;
      }
      if (request.method !== 'POST') {
        response.writeHead(405, { ...allow, Allow: 'POST, OPTIONS' }).end();
        return;
      }
      const reply = path.endsWith('/server.php') ? this.game(body)
        : path.endsWith('/stats.php') ? { result: 1 }
        : path.includes('/api') ? { result: 1 }
        : null;
      if (!reply) {
        response.writeHead(404, allow).end();
        return;
      }
      response.writeHead(200, { ...allow, 'Content-Type': 'application/json' }).end(JSON.stringify(reply));
    });
  }

  game(body) {
    let packet;
    try {
      packet = JSON.parse(body);
    } catch {
      return { id: 0, result: 7, message: 'the packet is no JSON', output: [] };
    }
    this.packets.push(packet);
    const output = (packet.actions ?? []).map(({ action, data }) => this.answer(action, data ?? {}, packet));
    return { id: packet.id, result: 1, message: '', refresh: { server_time: Math.floor(Date.now() / 1000) }, output };
  }

  answer(action, data, packet) {
    if (action === 'app:connect') {
      let account = [...this.accounts.values()].find((a) =>
        (data.pid && String(a.pid) === data.pid) || (data.fbid && a.fbid === data.fbid));
      if (!account) {
        account = { pid: this.nextPid++, fbid: data.fbid || '', progress: data.progress ?? {}, settings: {} };
        this.accounts.set(account.pid, account);
      }
      account.token = `session-${account.pid}-${this.packets.length}`;
      const load = { result: 1 };
      if (data.with_load === 1) {
        for (const [key, value] of Object.entries(account.progress)) {
          if (key !== 'time_to_full_energy') load[key] = value;
        }
        load.settings = account.settings;
      }
      Object.assign(load, { user_type: 'user', rate: 0, avatar: '', game: {}, friends_not_installed: [] });
      return { action, token: account.token, pid: account.pid, load };
    }
    const account = this.accounts.get(Number(packet.pid));
    if (account && action === 'game:act_sync') account.progress = data.progress ?? account.progress;
    if (action === 'game:act_get_friends') return { action, friends: [] };
    return { action };
  }
}
