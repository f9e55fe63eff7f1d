// The first level's board read off a screenshot: each cell's colour from the
// hue at its centre, calibrated on the level's known first board, and the
// chains a player could draw on what was read.
import { BOARD, cellCentre } from './browser.mjs';
import { meanColour } from './png.mjs';

// The first level's first board (its level file's first move), colour ids
// 5 to 9 by row: the reference for reading every later board.
export const FIRST_BOARD = [
  [6, 7, 6, 7, 6, 7, 6],
  [8, 9, 5, 9, 8, 9, 8],
  [6, 7, 5, 7, 6, 7, 6],
  [8, 9, 5, 5, 5, 9, 8],
  [6, 7, 6, 5, 5, 7, 6],
  [8, 9, 8, 9, 8, 9, 8],
  [6, 7, 6, 7, 6, 7, 6],
];
// Each colour id's hue on an undimmed board (the tiles' own art: green, blue,
// red, violet and yellow), for reading the boards of any level, and the
// saturation below which a tile is dimmed: while the guide shows a chain,
// only that chain's tiles are in full light and the rest cannot be drawn.
export const TILE_HUES = { 5: 93, 6: 203, 7: 0, 8: 274, 9: 44 };
export const LIT = 0.32;
// The chain the doctor shows first: the greens along row 3. The guide's hand
// lies over its first tile and the one below.
export const FIRST_CHAIN = [[3, 2], [3, 3], [3, 4]];
export const UNDER_THE_HAND = ['3,2', '4,2'];
// The hue (degrees) and saturation of a colour. The guide dims the board
// around the tiles it shows, which pales them but keeps their hue.
function hueOf([r, g, b]) {
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  if (max === min) return { hue: 0, saturation: 0 };
  const d = max - min;
  let hue = max === r ? ((g - b) / d) % 6 : max === g ? (b - r) / d + 2 : (r - g) / d + 4;
  hue = (hue * 60 + 360) % 360;
  return { hue, saturation: d / max };
}

export function hueDistance(a, b) {
  const d = Math.abs(a - b) % 360;
  return Math.min(d, 360 - d);
}

// The hue of every cell of the board in a screenshot, from a patch at its
// centre, where the tile's picture is its own colour.
export function cellHues(picture) {
  return BOARD.rows.map((r) => BOARD.columns.map((c) => hueOf(meanColour(picture, ...cellCentre(r, c), 6))));
}

// Each colour id's hue, from the known first board.
export function calibrate(hues) {
  const sums = {};
  FIRST_BOARD.forEach((row, r) =>
    row.forEach((id, c) => {
      if (UNDER_THE_HAND.includes(`${r},${c}`)) return;
      const angle = (hues[r][c].hue * Math.PI) / 180;
      sums[id] ??= [0, 0];
      sums[id][0] += Math.cos(angle);
      sums[id][1] += Math.sin(angle);
    }));
  return Object.fromEntries(
    Object.entries(sums).map(([id, [x, y]]) => [id, ((Math.atan2(y, x) * 180) / Math.PI + 360) % 360]));
}

// The teal of the guide's hand, which lies over a tile of the chain it shows.
export const HAND = -1;
function isHand({ hue, saturation }) {
  return saturation > 0.3 && hue > 158 && hue < 179;
}

// The board as colour ids; HAND under the guide's hand, where any colour may
// be; 0 where a cell has no clear colour (or is paler than minSaturation).
export function readBoard(hues, references, { minSaturation = 0.04 } = {}) {
  return hues.map((row) =>
    row.map(({ hue, saturation }) => {
      if (isHand({ hue, saturation })) return HAND;
      if (saturation < minSaturation) return 0;
      let best = 0, bestDistance = Infinity;
      for (const [id, reference] of Object.entries(references)) {
        const d = hueDistance(hue, reference);
        if (d < bestDistance) [best, bestDistance] = [Number(id), d];
      }
      return bestDistance < 20 ? best : 0;
    }));
}

// Chains of three or more of one colour through neighbouring cells (diagonals
// count), the longest first, one for each first cell.
export function chains(board) {
  const found = [];
  let best = [];
  const walk = (path, seen, colour) => {
    if (path.length > best.length) best = [...path];
    if (path.length >= 6) return;
    const [r, c] = path[path.length - 1];
    for (let dr = -1; dr <= 1; dr++) {
      for (let dc = -1; dc <= 1; dc++) {
        const nr = r + dr, nc = c + dc, key = nr * 7 + nc;
        if ((dr || dc) && nr >= 0 && nr < 7 && nc >= 0 && nc < 7 && !seen.has(key) &&
            (board[nr][nc] === colour || board[nr][nc] === HAND)) {
          seen.add(key);
          path.push([nr, nc]);
          walk(path, seen, colour);
          path.pop();
          seen.delete(key);
        }
      }
    }
  };
  board.forEach((row, r) =>
    row.forEach((id, c) => {
      if (id <= 0) return;
      best = [];
      walk([[r, c]], new Set([r * 7 + c]), id);
      if (best.length >= 3) found.push(best);
    }));
  return found.sort((a, b) => b.length - a.length);
}

