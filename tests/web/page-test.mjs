// Plays the browser build in headless Chromium and checks it against the
// replay tool: after each group of keys the canvas must show, pixel for pixel,
// what orvokki-replay --png draws for the same keys. What the browser then
// shows of the canvas, scaled into the 4:3 area, is checked on screenshots in
// device pixels (at two pixel ratios and several window shapes) by the window
// tests' screenshot check: every screen pixel in its colour, sharp, with even
// rows and columns. Also checks that a waiting page schedules nothing, the
// geometry of the 4:3 area, and that the ends of a play offer a fresh one.
//
// Usage: node page-test.mjs WEB_DIR REPLAY_BINARY ROAD_BINARY SHOT_CHECK_BINARY
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [webDir, replayBinary, roadBinary, shotCheckBinary] = process.argv.slice(2);
if (!webDir || !replayBinary || !roadBinary || !shotCheckBinary) {
  console.error('usage: node page-test.mjs WEB_DIR REPLAY_BINARY ROAD_BINARY SHOT_CHECK_BINARY');
  process.exit(2);
}

const work = mkdtempSync(path.join(tmpdir(), 'orvokki-web-'));
let failures = 0;

function check(condition, what) {
  if (condition) {
    console.log(`ok - ${what}`);
  } else {
    failures += 1;
    console.log(`FAIL - ${what}`);
  }
}

function findOnPath(names) {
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

// A plain web server for the page, on a free port of the loopback interface.
function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'], {
      cwd: dir,
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const m = /port (\d+)/.exec(seen);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on('exit', (code) => reject(new Error(`the web server ended (${code})`)));
  });
}

// A whole road of the story's tests (tests/Roads.h, printed by orvokki-road).
function road(name) {
  return execFileSync(roadBinary, [name], { encoding: 'utf8' });
}

// How the replay tool says the play ended after `keys`: finished, waiting, break ...
function replayEnd(keys) {
  const out = execFileSync(replayBinary, [keys], { encoding: 'utf8' });
  const m = /^end: (\w+)/m.exec(out);
  return m ? m[1] : out;
}

// The replay tool's picture of the screen after `keys`, as base64 PNG.
function replayPng(keys) {
  const file = path.join(work, 'replay.png');
  execFileSync(replayBinary, ['--png', file, keys], { stdio: ['ignore', 'ignore', 'inherit'] });
  return readFileSync(file).toString('base64');
}

// Counts what page scripts schedule: frames, timers and idle callbacks.
function countScheduling() {
  const counts = { frames: 0, timeouts: 0, intervals: 0, idle: 0 };
  window.orvokkiScheduled = counts;
  const wrap = (name, key) => {
    const original = window[name];
    if (typeof original !== 'function') return;
    window[name] = function (...args) {
      counts[key] += 1;
      return original.apply(this, args);
    };
  };
  wrap('requestAnimationFrame', 'frames');
  wrap('setTimeout', 'timeouts');
  wrap('setInterval', 'intervals');
  wrap('requestIdleCallback', 'idle');
}

// Compares every pixel of the visible canvas with the replay's 640 x 350
// picture: each screen pixel must be one uniform block of canvas pixels.
async function compareScreen(page, keys) {
  const png = replayPng(keys);
  return page.evaluate(async (data) => {
    const blob = await (await fetch(`data:image/png;base64,${data}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const expectedCanvas = document.createElement('canvas');
    expectedCanvas.width = bitmap.width;
    expectedCanvas.height = bitmap.height;
    const ex = expectedCanvas.getContext('2d');
    ex.drawImage(bitmap, 0, 0);
    const expected = ex.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const across = canvas.width / 640;
    const down = canvas.height / 350;
    if (!Number.isInteger(across) || !Number.isInteger(down)) {
      return { mismatches: -1, note: `canvas ${canvas.width} x ${canvas.height}` };
    }
    let mismatches = 0;
    let first = '';
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const s = (y * canvas.width + x) * 4;
        const e = (Math.floor(y / down) * 640 + Math.floor(x / across)) * 4;
        if (shown[s] !== expected[e] || shown[s + 1] !== expected[e + 1] ||
            shown[s + 2] !== expected[e + 2]) {
          if (mismatches === 0) {
            first = `canvas (${x}, ${y}) is ${shown.slice(s, s + 3)}, ` +
                    `screen (${Math.floor(x / across)}, ${Math.floor(y / down)}) is ` +
                    `${expected.slice(e, e + 3)}`;
          }
          mismatches += 1;
        }
      }
    }
    return { mismatches, note: first };
  }, png);
}

async function expectScreen(page, keys, what) {
  const result = await compareScreen(page, keys);
  check(result.mismatches === 0, `${what}: canvas matches the replay` +
        (result.mismatches === 0 ? '' : ` (${result.mismatches} pixels differ; ${result.note})`));
}

const state = (page) => page.evaluate(() => ({ ...document.body.dataset }));

// After a key the program runs to its next wait before the page takes the
// next event; this waits until the page is idle again (or the play is over).
// The bound only tells a hang from a busy machine.
async function settle(page) {
  await page.waitForFunction(() => ['waiting', 'ended', 'failed'].includes(document.body.dataset.state),
                             null, { timeout: 30000 });
}

async function typeKeys(page, steps) {
  for (const step of steps) {
    if (step.press) await page.keyboard.press(step.press);
    if (step.type) await page.keyboard.type(step.type);
    await settle(page);
  }
}

// The 4:3 area: centred in the stage, as large as fits, and the canvas a whole
// multiple of the screen at least as large as the area in device pixels.
async function checkGeometry(page, what) {
  const g = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const stage = document.getElementById('stage').getBoundingClientRect();
    const r = canvas.getBoundingClientRect();
    return { stage: { w: stage.width, h: stage.height, x: stage.x, y: stage.y },
             area: { w: r.width, h: r.height, x: r.x, y: r.y },
             backing: { w: canvas.width, h: canvas.height }, ratio: window.devicePixelRatio };
  });
  const fitsWidth = Math.abs(g.area.w - g.stage.w) <= 1;
  const fitsHeight = Math.abs(g.area.h - g.stage.h) <= 1;
  check(Math.abs(g.area.w * 3 - g.area.h * 4) <= 4, `${what}: the screen is 4:3 (${g.area.w} x ${g.area.h})`);
  check(fitsWidth || fitsHeight, `${what}: the 4:3 area fills the stage in one direction`);
  check(Math.abs(g.area.x - g.stage.x - (g.stage.w - g.area.w) / 2) <= 1 &&
        Math.abs(g.area.y - g.stage.y - (g.stage.h - g.area.h) / 2) <= 1,
        `${what}: the 4:3 area is centred`);
  check(g.backing.w % 640 === 0 && g.backing.h % 350 === 0 &&
        g.backing.w >= Math.floor(g.area.w * g.ratio) && g.backing.h >= Math.floor(g.area.h * g.ratio) &&
        g.backing.w - 640 < Math.ceil(g.area.w * g.ratio) && g.backing.h - 350 < Math.ceil(g.area.h * g.ratio),
        `${what}: the canvas (${g.backing.w} x ${g.backing.h}) is the smallest whole multiple ` +
        'that covers the area');
}

// The part of a PNG from (x, y), w x h pixels, as a PNG, cut by `cutter` (a
// blank page of its own).
async function cutPng(cutter, png, x, y, w, h) {
  const data = await cutter.evaluate(async ({ base64, x, y, w, h }) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    canvas.getContext('2d').drawImage(bitmap, x, y, w, h, 0, 0, w, h);
    return canvas.toDataURL('image/png').split(',')[1];
  }, { base64: png.toString('base64'), x, y, w, h });
  return Buffer.from(data, 'base64');
}

// What the display shows: a screenshot of the viewport in device pixels, cut
// to the canvas's box (the 4:3 area), judged by the screenshot check against
// the screen the story shows after `keys` (UTF-8, "\n" being Enter).
async function expectShown(page, cutter, keys, what) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, ratio: window.devicePixelRatio };
  });
  const [x0, y0, x1, y1] = [box.left, box.top, box.right, box.bottom].map((v) => Math.round(v * box.ratio));
  const shot = await cutPng(cutter, await page.screenshot(), x0, y0, x1 - x0, y1 - y0);
  const file = path.join(work, 'shown.png');
  writeFileSync(file, shot);
  let report;
  let sharp = true;
  try {
    report = execFileSync(shotCheckBinary, ['--area', file, keys], { encoding: 'utf8' });
  } catch (e) {
    if (e.status !== 1) throw e;
    report = e.stdout;
    sharp = false;
  }
  const where = `area (${box.left * box.ratio}, ${box.top * box.ratio}) to ` +
                `(${box.right * box.ratio}, ${box.bottom * box.ratio}) in device pixels`;
  check(sharp, `${what}: the display shows the screen sharp and even (${where}; ` +
        `${report.trim().split('\n').join('; ')})`);
}

// The screen as displayed, at pixel ratios 1 and 2 in window shapes whose
// 4:3 areas fall on whole and on half pixels, wide and tall.
async function checkDisplay(browser, url) {
  const cutter = await (await browser.newContext()).newPage();
  const sizes = [{ width: 1280, height: 720 }, { width: 1000, height: 900 }, { width: 1366, height: 768 }];
  for (const deviceScaleFactor of [1, 2]) {
    const context = await browser.newContext({ viewport: sizes[0], deviceScaleFactor });
    try {
      const page = await context.newPage();
      await page.goto(url);
      await settle(page);
      for (const [keys, typed] of [['', []], ['\nMä', [{ press: 'Enter' }, { type: 'Mä' }]]]) {
        await typeKeys(page, typed);
        for (const size of sizes) {
          await page.setViewportSize(size);
          await expectShown(page, cutter, keys, `${size.width} x ${size.height} at ratio ${deviceScaleFactor}, ` +
                            (keys ? 'cover name being typed' : 'title screen'));
        }
      }
    } finally {
      await context.close();
    }
  }
}

async function main() {
  const { server, url } = await serve(webDir);
  const profile = mkdtempSync(path.join(tmpdir(), 'orvokki-chromium-'));
  const browserOptions = {
    executablePath: findOnPath(['chromium', 'chromium-browser']),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  };
  const context = await chromium.launchPersistentContext(profile, {
    ...browserOptions,
    viewport: { width: 1280, height: 720 },
  });
  let browser;
  try {
    // Plays in contexts of their own, one for each pixel ratio.
    browser = await chromium.launch(browserOptions);
    await checkDisplay(browser, url);

    const page = context.pages()[0] || (await context.newPage());
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.addInitScript(countScheduling);

    const started = Date.now();
    await page.goto(url);
    await settle(page);
    console.log(`# load to title screen: ${Date.now() - started} ms`);
    check((await state(page)).state === 'waiting', 'the page loads and waits at the title screen');
    await expectScreen(page, '', 'title screen');
    await checkGeometry(page, 'wide window');

    // Idle: nothing scheduled, nothing redrawn, also after a key that gives
    // the program nothing.
    const before = await state(page);
    await page.evaluate(() => {
      for (const key of Object.keys(window.orvokkiScheduled)) window.orvokkiScheduled[key] = 0;
    });
    await page.waitForTimeout(1500);
    await page.keyboard.press('Shift');
    await settle(page);
    await page.waitForTimeout(500);
    const scheduled = await page.evaluate(() => ({ ...window.orvokkiScheduled }));
    check(Object.values(scheduled).every((n) => n === 0),
          `a waiting page schedules no frames or timers (${JSON.stringify(scheduled)})`);
    const after = await state(page);
    check(after.shows === before.shows, 'Shift alone neither ends the wait nor redraws the screen');
    await expectScreen(page, '', 'title screen after Shift');

    // A figure for the benchmarks, not a check: what the renderer spent on
    // tasks and on script in 10 s of waiting at the title.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metric = async (name) =>
      (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
    const [tasks0, script0] = [await metric('TaskDuration'), await metric('ScriptDuration')];
    await page.waitForTimeout(10000);
    const [tasks1, script1] = [await metric('TaskDuration'), await metric('ScriptDuration')];
    await cdp.detach();
    console.log(`# idle 10 s at the title: renderer tasks ${((tasks1 - tasks0) * 1000).toFixed(1)} ms` +
                ` (${((tasks1 - tasks0) / 10 * 100).toFixed(2)} % of one core),` +
                ` script ${((script1 - script0) * 1000).toFixed(1)} ms`);

    // The cover name: ä and ö come as text input (the test driver sends
    // characters outside the US layout that way), letters as key events; Tab
    // is typed and keeps the focus; Ctrl+C is a glyph; Backspace and Left erase.
    await typeKeys(page, [{ press: 'Enter' }, { type: 'Mä' }, { press: 'Tab' }, { type: 'x' },
                          { press: 'Backspace' }, { press: 'Control+KeyC' }, { type: 'ö' },
                          { press: 'ArrowLeft' }, { type: 'å' }]);
    const focus = await page.evaluate(() => document.activeElement && document.activeElement.id);
    check(focus === 'typing', `Tab stays in the page (focus on ${focus})`);
    await expectScreen(page, '\nMä{tab}x{bs}{ctrl-c}ö{left}å', 'cover name being typed');
    await typeKeys(page, [{ press: 'Enter' }]);
    await expectScreen(page, '\nMä{tab}x{bs}{ctrl-c}ö{left}å\n', 'cover name given');

    // The break key ends the play; the screen is gone and a fresh play is offered.
    await typeKeys(page, [{ press: 'Control+Pause' }]);
    let s = await state(page);
    const ended = await page.evaluate(() => ({
      canvasHidden: document.getElementById('screen').hidden,
      message: document.getElementById('ended-message').textContent,
      againVisible: !document.getElementById('again').hidden,
    }));
    check(s.state === 'ended' && s.end === 'break', `Ctrl+Break ends the play (${s.state}, ${s.end})`);
    check(ended.canvasHidden && ended.message !== '' && ended.againVisible,
          'after the break the screen is gone, the page says so and offers another play');

    await page.click('#again');
    await settle(page);
    await expectScreen(page, '', 'a fresh play starts at the title screen');

    // A narrow window: the screen is laid out again for it.
    await page.setViewportSize({ width: 600, height: 900 });
    await page.waitForFunction(() => document.getElementById('screen').width === 640);
    await checkGeometry(page, 'tall window');
    await expectScreen(page, '', 'title screen in a tall window');

    // A whole road to the closing screen: the page ends where the replay does.
    const keys = road('kDeathInTheShaft');
    const allButLast = keys.slice(0, -1);
    for (const ch of allButLast) {
      await page.keyboard.press(ch === '\n' ? 'Enter' : ch);
      await settle(page);
    }
    await expectScreen(page, allButLast, 'the last screen of the road to the death in the shaft');
    await typeKeys(page, [{ press: keys.slice(-1) === '\n' ? 'Enter' : keys.slice(-1) }]);
    s = await state(page);
    const replayEnding = replayEnd(keys);
    const pageEnding = s.state === 'ended' ? s.end : s.state;
    console.log(`# the road ends: replay ${replayEnding}, page ${pageEnding}`);
    check((replayEnding === 'finished' && pageEnding === 'closing') ||
          (replayEnding === 'waiting' && pageEnding === 'waiting'),
          `the road ends on the page as in the replay (${pageEnding}, ${replayEnding})`);
    if (pageEnding === 'closing') {
      await page.click('#again');
      await settle(page);
      await expectScreen(page, '', 'another play after the end');
    }

    check(errors.length === 0, `no script errors (${errors.join('; ')})`);
  } finally {
    await context.close();
    if (browser) await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
    rmSync(work, { recursive: true, force: true });
  }
  if (failures > 0) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
