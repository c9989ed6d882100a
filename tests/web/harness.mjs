// SPDX-License-Identifier: GPL-2.0-or-later
// What the page test's parts share: the checks' reporting, a web server for
// the page, the story's roads, and the judges of what a browser shows.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export const work = mkdtempSync(path.join(tmpdir(), 'orvokki-web-'));
let failures = 0;

export function check(condition, what) {
  if (condition) {
    console.log(`ok - ${what}`);
  } else {
    failures += 1;
    console.log(`FAIL - ${what}`);
  }
  return condition;
}

export const failed = () => failures;

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Polls `probe` until it gives a true value; the bound only tells a hang from
// a busy machine.
export async function until(probe, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

// Whether `probe` gives a true value within the time, polling it.
export async function eventually(probe, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await probe()) return true;
    if (Date.now() > end) return false;
    await sleep(50);
  }
}

// The CPU time (in seconds) used so far by the processes that descend from
// `root` (itself included) and whose name passes `wanted`.
export function treeSeconds(root, wanted = () => true) {
  const ticks = 100;  // clock ticks a second, as Linux counts them in /proc
  const processes = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      processes.set(Number(entry), {
        parent: Number(fields[1]),
        name: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')),
        cpu: (Number(fields[11]) + Number(fields[12])) / ticks,
      });
    } catch {
      // gone meanwhile
    }
  }
  const descends = (pid) => {
    for (let p = pid; p > 1 && processes.has(p); p = processes.get(p).parent) {
      if (p === root) return true;
    }
    return false;
  };
  let seconds = 0;
  for (const [pid, process] of processes) {
    if (wanted(process.name) && descends(pid)) seconds += process.cpu;
  }
  return seconds;
}

export function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      try {
        execFileSync('test', ['-x', candidate]);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} is on PATH`);
}

export { serve } from './serve.mjs';

let tools = {};
export function setTools(t) {
  tools = t;
}

// A whole road of the story's tests (tools/road/Roads.h, printed by orvokki-road).
export function road(name) {
  return execFileSync(tools.road, [name], { encoding: 'utf8' });
}

// How the replay tool says the play ended after `keys`: finished, waiting, break ...
export function replayEnd(keys) {
  const out = execFileSync(tools.replay, [keys], { encoding: 'utf8' });
  const m = /^end: (\w+)/m.exec(out);
  return m ? m[1] : out;
}

function run(binary, args) {
  try {
    return { ok: true, report: execFileSync(binary, args, { encoding: 'utf8' }) };
  } catch (e) {
    if (e.status !== 1) throw e;
    return { ok: false, report: e.stdout };
  }
}

const oneLine = (text) => text.trim().split('\n').join('; ');

// A picture of the canvas (its pixels, or what the display shows of it) is the
// shared scaler's picture at that size of the screen after `script` (the
// replay tool's key script).
export function expectScaled(png, script, what) {
  const file = path.join(work, 'canvas.png');
  writeFileSync(file, png);
  const { ok, report } = run(tools.scaledCheck, [file, script]);
  return check(ok, `${what}: the scaler's picture (${oneLine(report)})`);
}

function judgeShown(png, script, keys) {
  const file = path.join(work, 'shown.png');
  writeFileSync(file, png);
  const scaled = run(tools.scaledCheck, [file, script]);
  const sharp = run(tools.shotCheck, ['--area', file, keys]);
  return { scaled, sharp, ok: scaled.ok && sharp.ok };
}

// A screenshot of the 4:3 area in device pixels, taken by `shoot`, is the
// scaler's own picture of the screen after `script` and passes the screenshot
// check (`keys` the same keys as UTF-8 text, "\n" being Enter): every screen
// pixel in its colour, sharp, with even rows and columns. The display can
// show the frame before the last one for a while after the page has drawn
// (longer on a busy machine), so screenshots are taken until one shows the
// frame; the bound only tells a display that never shows it.
export async function expectShown(shoot, script, keys, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let verdict = judgeShown(await shoot(), script, keys);
  while (!verdict.ok && Date.now() < end) {
    await sleep(100);
    verdict = judgeShown(await shoot(), script, keys);
  }
  check(verdict.scaled.ok, `${what}: the display shows the scaler's picture (${oneLine(verdict.scaled.report)})`);
  check(verdict.sharp.ok, `${what}: the screenshot check passes (${oneLine(verdict.sharp.report)})`);
}
