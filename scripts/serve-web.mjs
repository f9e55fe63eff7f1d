#!/usr/bin/env node
// Serves the browser build's folder on this machine only, with the types a
// browser wants (application/wasm above all) and no caching, so a rebuilt game
// is seen at the next reload. node scripts/serve-web.mjs FOLDER [PORT]
import { createReadStream, statSync } from 'node:fs';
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

// A file of the folder for a request's path; null for anything outside it.
export function fileFor(folder, requestPath) {
  let path;
  try {
    path = decodeURIComponent(requestPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  const root = resolve(folder);
  const file = resolve(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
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
    let size = -1;
    try {
      const info = file && statSync(file);
      if (info && info.isFile()) size = info.size;
    } catch {}
    if (size < 0) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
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
