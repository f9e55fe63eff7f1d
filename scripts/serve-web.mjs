#!/usr/bin/env node
// Serves the browser build on this machine only: the page and what it
// fetches (the program, its scripts, the content), nothing else of the build
// folder, with the types a browser wants (application/wasm above all).
// node scripts/serve-web.mjs FOLDER [PORT]
//
// It runs none of the game's servers, and says so in the page it sends
// (server.gameServers false, as it starts), so the game plays on the
// player's own progress and posts nothing that would only be refused. With
// gameServers true it sends the page as built, which talks to the servers of
// its own origin, and refuses their posts as any static host does.
//
// A file asked for with its stamp (?v=, the start of its bytes' hash, as the
// page asks) may be kept by the browser for good; anything else is checked
// again at every use and answered "not modified" while unchanged, so a
// reload fetches nothing that did not change and a new build is seen at
// once. Where the build left a compressed copy (.br, .gz) and the browser
// takes it, the copy is sent.
import { createHash } from 'node:crypto';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.mp3': 'audio/mpeg',
  '.json': 'application/json; charset=utf-8',
  '.xml': 'application/xml; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.atlas': 'text/plain; charset=utf-8',
  '.fnt': 'application/xml; charset=utf-8',
};

export const PAGE = 'quillomar.html';
// What the page fetches: the page, the program and its scripts, and the content.
const PUBLISHED = new Set([PAGE, 'quillomar.js', 'quillomar.wasm', 'dev-network.js']);
const CONTENT = 'content/';
// A stamped file does not change: a year, the longest a browser keeps one.
const KEPT = 'public, max-age=31536000, immutable';

// The relative path of a file the page may fetch, for a request's path; null
// for anything else.
export function publishedPath(requestPath) {
  let path;
  try {
    path = decodeURIComponent(requestPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0') || path.includes('\\')) return null;
  const parts = path.split('/').filter((part) => part !== '' && part !== '.');
  if (parts.includes('..')) return null;
  const name = parts.join('/');
  if (/\.(gz|br)$/.test(name)) return null;
  return PUBLISHED.has(name) || (name.startsWith(CONTENT) && name.length > CONTENT.length) ? name : null;
}

// A file of the folder for a request's path; null for anything the page does not fetch.
export function fileFor(folder, requestPath) {
  const name = publishedPath(requestPath);
  if (name === null) return null;
  const root = resolve(folder);
  const file = resolve(join(root, name));
  return file.startsWith(root + sep) ? file : null;
}

// The encodings a request takes, best first, of those the build makes.
function encodingsTaken(header = '') {
  const taken = header.split(',').map((part) => part.trim().split(';')).filter(([name, ...parameters]) => {
    const quality = parameters.map((p) => /^\s*q=([0-9.]+)/.exec(p)).find(Boolean);
    return !quality || Number(quality[1]) > 0;
  }).map(([name]) => name.toLowerCase());
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => taken.includes(name));
}

// The stamp of a file's bytes, as the build gives it, remembered while the file stays.
const stamps = new Map();
function stampOf(file, info) {
  const known = stamps.get(file);
  if (known && known.mtimeMs === info.mtimeMs && known.size === info.size) return known.stamp;
  const stamp = createHash('sha256').update(readFileSync(file)).digest('hex').slice(0, 12);
  stamps.set(file, { mtimeMs: info.mtimeMs, size: info.size, stamp });
  return stamp;
}

function fileInfo(path) {
  try {
    const info = statSync(path);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// The page as this host sends it: one that names no servers beside it.
const SERVERS_SETTING = '<meta name="quillomar-servers" content="origin">';
// null for a page of an older build, which cannot be told so.
function pageWithoutServers(file) {
  const page = readFileSync(file, 'utf8');
  if (!page.includes(SERVERS_SETTING)) return null;
  return Buffer.from(page.replace(SERVERS_SETTING, '<meta name="quillomar-servers" content="none">'));
}

export function serve(folder, port = 0, host = '127.0.0.1') {
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    if (request.url === '/' || request.url.startsWith('/?')) {
      response.writeHead(302, { Location: '/' + PAGE + request.url.slice(1) }).end();
      return;
    }
    const file = fileFor(folder, request.url);
    const info = file && fileInfo(file);
    if (!info) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const stamp = stampOf(file, info);
    if (!server.gameServers && file === resolve(folder, PAGE)) {
      const page = pageWithoutServers(file);
      if (page) {
        sendPage(request, response, page, stamp);
      } else {
        response.writeHead(500, { 'Content-Type': 'text/plain' }).end('the page does not say where its servers are: rebuild it\n');
      }
      return;
    }
    const asked = new URLSearchParams(request.url.split('?')[1] || '').get('v');
    const headers = {
      'Content-Type': TYPES[extname(file).toLowerCase()] || 'application/octet-stream',
      'Cache-Control': asked === stamp ? KEPT : 'no-cache',
      Vary: 'Accept-Encoding',
    };
    let sent = file;
    let size = info.size;
    for (const [encoding, ending] of encodingsTaken(request.headers['accept-encoding'])) {
      const copy = fileInfo(file + ending);
      // A copy older than its file is of an earlier build.
      if (copy && copy.mtimeMs >= info.mtimeMs) {
        headers['Content-Encoding'] = encoding;
        sent = file + ending;
        size = copy.size;
        break;
      }
    }
    headers.ETag = `"${stamp}${headers['Content-Encoding'] ? '-' + headers['Content-Encoding'] : ''}"`;
    if (request.headers['if-none-match'] === headers.ETag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(sent).pipe(response);
  });
  server.gameServers = false;
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

// The page rewritten for a host without servers: small, so sent as it is.
function sendPage(request, response, bytes, stamp) {
  const headers = { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-cache', ETag: `"${stamp}-alone"` };
  if (request.headers['if-none-match'] === headers.ETag) {
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = bytes.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : bytes);
}

if (import.meta.url === pathToFileURL(process.argv[1] || '').href) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: serve-web.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port));
  const { port: bound } = server.address();
  console.log(`Quillomar is at http://127.0.0.1:${bound}/${PAGE}  (Ctrl+C stops it)`);
}
