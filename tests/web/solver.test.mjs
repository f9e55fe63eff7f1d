// One game on both builds: the solver built for node plays a handed-in level
// move for move as the desktop's solver does, and prints the same lines, for
// levels of every kind of germ and several seeds.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { deflateSync } from 'node:zlib';

import { BUILD } from './browser.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const NATIVE = process.env.QUILLOMAR_NATIVE_BUILD || join(ROOT, 'build/ci');

// The level file of a level id, packed as the LEVEL parameter takes it: zlib
// in Base64.
function packedLevel(id) {
  const suffix = `_${String(id).padStart(3, '0')}.xml`;
  for (const disease of readdirSync(join(ROOT, 'content/levels'))) {
    try {
      const text = readFileSync(join(ROOT, 'content/levels', disease, `level_${disease}${suffix}`));
      return deflateSync(text).toString('base64');
    } catch {}
  }
  throw new Error(`no level ${id}`);
}

// What the solver itself prints: its games, moves, summaries and timings.
const SOLVER_LINE = /^(-+ new game -+|Koniec hry\.|Pocet tahov: |Celkovy damage: |Priemerny pocet damagu na tah: |Trvanie |tah spraveny za |tah trval |Game solved in )/;

function solverLines(output) {
  return output.split('\n').map((line) => line.trimEnd()).filter((line) => SOLVER_LINE.test(line));
}

function run(command, args, env) {
  const result = spawnSync(command, args, { env: { ...process.env, ...env }, encoding: 'utf8', timeout: 240_000,
    maxBuffer: 256 * 1024 * 1024 });
  return { status: result.status, output: (result.stdout || '') + (result.stderr || ''), error: result.error };
}

function nativeSolver(args) {
  const storage = mkdtempSync(join(tmpdir(), 'quillomar-solver-'));
  try {
    const env = { SDL_AUDIODRIVER: 'dummy', XDG_DATA_HOME: storage, DISPLAY: '', WAYLAND_DISPLAY: '' };
    return run(join(NATIVE, 'quillomar'), args, env);
  } finally {
    rmSync(storage, { recursive: true, force: true });
  }
}

function nodeSolver(args) {
  // This node's own fetch clashes with the program's; it runs without it.
  return run(process.execPath, ['--no-experimental-fetch', join(BUILD, 'quillomar-solver.js'), ...args], {});
}

const CASES = [
  { level: 2, seed: 4 },
  { level: 16, seed: 1 },
  { level: 16, seed: 5 },
  { level: 40, seed: 3 },
  { level: 70, seed: 2 },
];

for (const { level, seed } of CASES) {
  test(`level ${level} with seed ${seed} plays the same game in node as on the desktop`, () => {
    const args = ['IS_SOLVER=1', `SEED=${seed}`, 'HERO_ID=1', 'HERO_LEVEL=1', `LEVEL=${packedLevel(level)}`];
    const native = nativeSolver(args);
    assert.equal(native.status, 0, native.error?.message ?? native.output.slice(-2000));
    const browser = nodeSolver(args);
    assert.equal(browser.status, 0, browser.error?.message ?? browser.output.slice(-2000));
    const expected = solverLines(native.output);
    assert.ok(expected.some((line) => line.startsWith('Game solved in ')), native.output.slice(-2000));
    assert.ok(expected.filter((line) => line.startsWith('Pocet tahov: ')).length > 2, 'the solver made moves');
    assert.deepEqual(solverLines(browser.output), expected);
  });
}
