#!/usr/bin/env node
// Readies the browser build's folder for a web host: node publish.mjs FOLDER
// PAGE FIRST. Each file the page fetches (the program, its script, the
// network's script and the content) gets a stamp, the start of the hash of
// its bytes, which the page adds to its address, so a host may let browsers
// keep it for good and a new build replaces only what it changed. The page
// (PAGE, written into FOLDER) carries the stamps, and the files of FIRST, the
// content the game fetches before its map, with their sizes, for its loading
// bar and to fetch them ahead. Text files get compressed copies beside them
// (.gz and .br) for a host to send to a browser that takes them.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync, renameSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [folder, pageTemplate, firstList] = process.argv.slice(2);
if (!folder || !pageTemplate || !firstList) {
  console.error('usage: publish.mjs FOLDER PAGE FIRST');
  process.exit(2);
}

const COMPRESSED_KINDS = /\.(html|js|mjs|wasm|json|xml|atlas|fnt|txt|svg)$/;
const PROGRAM = ['quillomar.js', 'quillomar.wasm', 'dev-network.js'];

function filesBelow(root) {
  const found = [];
  for (const entry of readdirSync(root, { withFileTypes: true })) {
    const path = join(root, entry.name);
    if (entry.isDirectory()) found.push(...filesBelow(path));
    else if (!/\.(gz|br)$/.test(entry.name)) found.push(path);
  }
  return found;
}

function writeWhole(path, bytes) {
  writeFileSync(path + '.new', bytes);
  renameSync(path + '.new', path);
}

// The compressed copies, made again only when the file is newer.
function compress(path, bytes) {
  if (!COMPRESSED_KINDS.test(path)) return;
  const made = statSync(path).mtimeMs;
  const fresh = (copy) => {
    try {
      return statSync(copy).mtimeMs >= made;
    } catch {
      return false;
    }
  };
  if (!fresh(path + '.gz')) writeWhole(path + '.gz', gzipSync(bytes, { level: 9 }));
  if (!fresh(path + '.br')) {
    // The best brotli is slow on a file of megabytes; a little less is near as small.
    const quality = bytes.length > 1 << 20 ? 9 : 11;
    writeWhole(path + '.br', brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: quality } }));
  }
}

const stamps = {};
const sizes = {};
const published = [...PROGRAM.map((name) => join(folder, name)), ...filesBelow(join(folder, 'content'))];
for (const path of published) {
  const name = relative(folder, path).split(sep).join('/');
  const bytes = readFileSync(path);
  stamps[name] = createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  sizes[name] = bytes.length;
  compress(path, bytes);
}

const first = readFileSync(firstList, 'utf8').split('\n').map((line) => line.trim())
  .filter((line) => line && !line.startsWith('#') && sizes[line] !== undefined)
  .map((name) => [name, sizes[name]]);
const files = { stamps, first, wasmSize: sizes['quillomar.wasm'] };

let page = readFileSync(pageTemplate, 'utf8');
page = page.replace(/\/\*files\*\/[\s\S]*?\/\*end files\*\//, () => JSON.stringify(files));
for (const name of ['quillomar.js', 'dev-network.js']) {
  page = page.replace(`src="${name}"`, `src="${name}?v=${stamps[name]}"`);
}
const pagePath = join(folder, 'quillomar.html');
let old = null;
try {
  old = readFileSync(pagePath, 'utf8');
} catch {}
if (old !== page) writeWhole(pagePath, page);
compress(pagePath, Buffer.from(page));
