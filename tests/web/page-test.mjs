// SPDX-License-Identifier: GPL-2.0-or-later
// Plays the browser build and checks what it shows: the canvas holds, pixel
// for pixel, the shared scaler's picture of the screen the story shows for the
// same keys, drawn at the canvas's size in device pixels, and the display
// shows exactly that canvas (screenshots of the 4:3 area, also judged by the
// window tests' screenshot check), in headless Chromium, in Firefox (through
// its Marionette protocol) and in a WebKitGTK window, at several window sizes.
// Also checks that a waiting page schedules nothing, the geometry of the 4:3
// area, and that the ends of a play offer a fresh one; that after one visit
// the page plays with no network, and a new build replaces the old cache; that
// the live region tells the story as `orvokki --plain` writes it, each wait's
// text once; prints what an idle page costs beside a blank page.
//
// Usage: node page-test.mjs WEB_DIR REPLAY_BINARY ROAD_BINARY SHOT_CHECK_BINARY SCALED_CHECK_BINARY
//          GAME_BINARY
// Firefox and WebKit run under the X server of DISPLAY.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { Firefox } from './firefox.mjs';
import {
  check, eventually, expectScaled, expectShown, failed, findOnPath, replayEnd, road, serve, setTools,
  sleep, until, work,
} from './harness.mjs';
import { checkLinkIn, checkLinkOffline, checkLinks, setShareTools } from './share.mjs';
import { languageCodes } from './sources.mjs';
import { WebKit } from './webkit.mjs';

const [webDir, replay, roadBinary, shotCheck, scaledCheck, game] = process.argv.slice(2);
if (!game) {
  console.error('usage: node page-test.mjs WEB_DIR REPLAY_BINARY ROAD_BINARY SHOT_CHECK_BINARY ' +
                'SCALED_CHECK_BINARY GAME_BINARY');
  process.exit(2);
}
setTools({ replay, road: roadBinary, shotCheck, scaledCheck });
setShareTools({ replay, road: roadBinary, scaledCheck });

// Window sizes for what the display shows: the small ones where each engine
// used to blend one-pixel strokes its own way, and wide and tall ones.
// (1024 x 830 keeps its 1024 x 768 screen with the controls below it.)
const kWindowSizes = [
  { width: 1024, height: 830 }, { width: 640, height: 480 },
  { width: 1280, height: 720 }, { width: 1000, height: 900 },
];

// The page is at rest at a wait, its canvas drawn at the canvas's size.
const kSettledExpression =
  "(() => { const c = document.getElementById('screen'); const d = document.body.dataset; " +
  "return ['ended', 'failed'].includes(d.state) || " +
  "(d.state === 'waiting' && d.shown === c.width + 'x' + c.height); })()";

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

// One engine behind the same few calls: Chromium through Playwright here,
// Firefox and WebKit through their own drivers.
class ChromiumPage {
  constructor(page) {
    this.page = page;
  }
  evaluate(expression) {
    return this.page.evaluate(expression);
  }
  goto(url) {
    return this.page.goto(url);
  }
  setViewport(width, height) {
    return this.page.setViewportSize({ width, height });
  }
  // Playwright knows the keys of a US layout; ä is sent as the key where a
  // Finnish layout has it, with its character.
  async press(keys) {
    for (const key of keys) {
      if (key === 'ä') {
        const cdp = await this.page.context().newCDPSession(this.page);
        const event = { key: 'ä', code: 'Quote', text: 'ä', windowsVirtualKeyCode: 222 };
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
        await cdp.detach();
      } else {
        await this.page.keyboard.press(key);
      }
    }
  }
  async shootCanvas() {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    return this.page.screenshot({ clip: box, scale: 'device' });
  }
}

async function settled(driver) {
  await until(() => driver.evaluate(kSettledExpression), 'the page to wait');
}

// Presses keys one at a time, each taken by the program before the next.
async function pressEach(driver, keys) {
  for (const key of keys) {
    const before = Number(await driver.evaluate('document.body.dataset.waits'));
    await driver.press([key]);
    await until(async () => Number(await driver.evaluate('document.body.dataset.waits')) > before,
                `the program to take ${key}`);
    await settled(driver);
  }
}

// The title screen and a cover name typed with real key presses (ä, an
// erased letter, an answer erased by Esc), at each window size: the display
// shows the scaler's own picture at the 4:3 area's size.
async function checkDisplay(name, driver, url, shootCanvas) {
  await driver.setViewport(kWindowSizes[0].width, kWindowSizes[0].height);
  await driver.goto(url);
  await settled(driver);
  // The page's controls leave the screen at the play's first key.
  await driver.press(['Shift']);
  await until(() => driver.evaluate("!('fresh' in document.body.dataset)"), 'the controls to go');
  const steps = [
    { keys: [], script: '', text: '', what: 'title screen' },
    { keys: ['Enter', 'x', 'Backspace', 'q', 'Escape', 'M', 'ä'], script: '\nx{bs}q{esc}Mä',
      text: '\nMä', what: 'cover name typed' },
  ];
  for (const step of steps) {
    await pressEach(driver, step.keys);
    for (const size of kWindowSizes) {
      await driver.setViewport(size.width, size.height);
      await until(async () => {
        const [w, h] = await driver.evaluate('[innerWidth, innerHeight]');
        return w === size.width && h === size.height;
      }, 'the new window size');
      await settled(driver);
      const ratio = await driver.evaluate('window.devicePixelRatio');
      await expectShown(shootCanvas, step.script, step.text,
                        `${name}, ${size.width} x ${size.height} at ratio ${ratio}, ${step.what}`);
    }
  }
}

// What two Firefox browsers spend in the same 10 s, one with the page waiting
// at the title, the other with a blank page: a figure, not a check.
async function measureFirefoxIdle(url) {
  const binary = findOnPath(['firefox-esr', 'firefox']);
  const [page, blank] = [await Firefox.launch(binary), await Firefox.launch(binary)];
  try {
    await page.setViewport(1024, 768);
    await blank.setViewport(1024, 768);
    await page.goto(url);
    await blank.goto('about:blank');
    await settled(page);
    // The browsers' own start-up work dies down first.
    await sleep(3000);
    const before = [page.cpuSeconds(), blank.cpuSeconds()];
    await sleep(10000);
    const spent = [page.cpuSeconds() - before[0], blank.cpuSeconds() - before[1]];
    console.log(`# Firefox idle 10 s at the title, side by side: the browser with the page ` +
                `${(spent[0] * 1000).toFixed(0)} ms (${(spent[0] / 10 * 100).toFixed(2)} % of one core), ` +
                `the one with about:blank ${(spent[1] * 1000).toFixed(0)} ms (${(spent[1] / 10 * 100).toFixed(2)} %)`);
  } finally {
    await page.close();
    await blank.close();
  }
}

async function checkFirefox(url, shared) {
  await measureFirefoxIdle(url);
  const firefox = await Firefox.launch(findOnPath(['firefox-esr', 'firefox']));
  try {
    await checkDisplay('Firefox', firefox, url, () => firefox.shootElement('#screen'));
    await checkLinkIn('Firefox', firefox, url, shared, () => firefox.shootElement('#screen'));
  } finally {
    await firefox.close();
  }
}

// What WebKit's web processes of the page and of a blank page beside it
// spend in the same 10 s, the page waiting at the title: a figure, not a check.
async function measureWebKitIdle(url) {
  const [page, blank] = [await WebKit.launch(), await WebKit.launch()];
  try {
    await page.setViewport(1024, 768);
    await blank.setViewport(1024, 768);
    await page.goto(url);
    await blank.goto('about:blank');
    await settled(page);
    // The page's window has the keys, the game's text field the page's focus.
    page.focus();
    let focus = false;
    for (let tries = 0; tries < 50 && !focus; ++tries) {
      focus = await page.evaluate("document.hasFocus() && document.activeElement.id");
      if (!focus) await sleep(100);
    }
    await sleep(1000);
    const before = [page.webProcessSeconds(), blank.webProcessSeconds()];
    await sleep(10000);
    const spent = [page.webProcessSeconds() - before[0], blank.webProcessSeconds() - before[1]];
    console.log(`# WebKit idle 10 s at the title (focus on ${focus}), side by side: the page's web process ` +
                `${(spent[0] * 1000).toFixed(0)} ms (${(spent[0] / 10 * 100).toFixed(2)} % of one core), ` +
                `about:blank's ${(spent[1] * 1000).toFixed(0)} ms (${(spent[1] / 10 * 100).toFixed(2)} %)`);
  } finally {
    await page.close();
    await blank.close();
  }
}

async function checkWebKit(url, shared) {
  await measureWebKitIdle(url);
  const webkit = await WebKit.launch();
  try {
    const shoot = async () => {
      const box = await webkit.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect(); " +
        'const k = devicePixelRatio; return { x: Math.round(r.x * k), y: Math.round(r.y * k), ' +
        'width: Math.round(r.width * k), height: Math.round(r.height * k) }; })()');
      return webkit.shootBox(box);
    };
    await checkDisplay('WebKit', webkit, url, shoot);
    await checkLinkIn('WebKit', webkit, url, shared, shoot);
  } finally {
    await webkit.close();
  }
}

// The canvas's own pixels, as a PNG.
async function canvasPng(page) {
  const data = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  return Buffer.from(data.split(',')[1], 'base64');
}

async function expectCanvas(page, script, what) {
  expectScaled(await canvasPng(page), script, `${what}: the canvas`);
}

const state = (page) => page.evaluate(() => ({ ...document.body.dataset }));
const settle = (page) => settled(new ChromiumPage(page));

async function typeKeys(page, steps) {
  for (const step of steps) {
    if (step.press) await page.keyboard.press(step.press);
    if (step.type) await page.keyboard.type(step.type);
    await settle(page);
  }
}

// The 4:3 area: as large as fits, centred across, centred down in a wide
// window and at the top of a tall one (the page's controls below it), and the
// canvas exactly as many pixels as the area has device pixels.
async function checkGeometry(page, what) {
  const g = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const stage = document.getElementById('stage').getBoundingClientRect();
    const r = canvas.getBoundingClientRect();
    return { stage: { w: stage.width, h: stage.height, x: stage.x, y: stage.y },
             area: { w: r.width, h: r.height, x: r.x, y: r.y },
             backing: { w: canvas.width, h: canvas.height }, ratio: window.devicePixelRatio,
             controls: document.body.dataset.controls };
  });
  const fitsWidth = Math.abs(g.area.w - g.stage.w) <= 1;
  const fitsHeight = Math.abs(g.area.h - g.stage.h) <= 1;
  check(Math.abs(g.area.w * 3 - g.area.h * 4) <= 4, `${what}: the screen is 4:3 (${g.area.w} x ${g.area.h})`);
  // Or a little smaller, where that leaves the page's controls room beside or below it.
  const largest = g.stage.w * 3 <= g.stage.h * 4 ? g.stage.w * g.stage.w * 3 / 4 : g.stage.h * g.stage.h * 4 / 3;
  const roomMade = ['below', 'beside'].includes(g.controls) && g.area.w * g.area.h >= largest * 5 / 6 - 2 * g.area.w;
  check(fitsWidth || fitsHeight || roomMade,
        `${what}: the 4:3 area fills the stage in one direction, or keeps 5/6 of it with the controls ${g.controls}`);
  const tall = g.stage.w * 3 < g.stage.h * 4;
  check(Math.abs(g.area.x - g.stage.x - (g.stage.w - g.area.w) / 2) <= 1 &&
        Math.abs(g.area.y - g.stage.y - (tall ? 0 : (g.stage.h - g.area.h) / 2)) <= 1,
        `${what}: the 4:3 area is centred across and ${tall ? 'at the top' : 'centred down'}`);
  check(g.backing.w === Math.round(g.area.w * g.ratio) && g.backing.h === Math.round(g.area.h * g.ratio),
        `${what}: the canvas (${g.backing.w} x ${g.backing.h}) has one pixel to each device pixel`);
}

// What the renderers of the page and of a blank page beside it spend in the
// same 10 s, the page waiting at the title: a figure, not a check.
async function measureIdle(context, page) {
  const blank = await context.newPage();
  await blank.goto('about:blank');
  const sessions = [await context.newCDPSession(page), await context.newCDPSession(blank)];
  const metrics = async (cdp) => {
    const all = (await cdp.send('Performance.getMetrics')).metrics;
    const get = (name) => all.find((m) => m.name === name).value;
    return { tasks: get('TaskDuration'), script: get('ScriptDuration') };
  };
  for (const cdp of sessions) await cdp.send('Performance.enable');
  const before = await Promise.all(sessions.map(metrics));
  await sleep(10000);
  const after = await Promise.all(sessions.map(metrics));
  const names = ['the page', 'about:blank'];
  const parts = after.map((a, i) => {
    const tasks = a.tasks - before[i].tasks;
    return `${names[i]} ${(tasks * 1000).toFixed(1)} ms of tasks (${(tasks / 10 * 100).toFixed(2)} % of one core), ` +
           `script ${((a.script - before[i].script) * 1000).toFixed(1)} ms`;
  });
  console.log(`# idle 10 s at the title, side by side: ${parts.join('; ')}`);
  for (const cdp of sessions) await cdp.detach();
  await blank.close();
}

async function checkChromium(url, browserOptions) {
  const browser = await chromium.launch(browserOptions);
  try {
    for (const deviceScaleFactor of [1, 2]) {
      const context = await browser.newContext({ viewport: kWindowSizes[0], deviceScaleFactor });
      try {
        const page = new ChromiumPage(await context.newPage());
        await checkDisplay('Chromium', page, url, () => page.shootCanvas());
      } finally {
        await context.close();
      }
    }
  } finally {
    await browser.close();
  }
}

async function checkPlay(url, browserOptions) {
  const profile = mkdtempSync(path.join(tmpdir(), 'orvokki-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    ...browserOptions,
    viewport: { width: 1280, height: 720 },
  });
  try {
    const page = context.pages()[0] || (await context.newPage());
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.addInitScript(countScheduling);

    const started = Date.now();
    await page.goto(url);
    await settle(page);
    console.log(`# load to title screen: ${Date.now() - started} ms`);
    check((await state(page)).state === 'waiting', 'the page loads and waits at the title screen');
    await expectCanvas(page, '', 'title screen');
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

    await measureIdle(context, page);

    // The cover name: ä and ö come as text input (the test driver sends
    // characters outside the US layout that way), letters as key events; Tab
    // is typed and keeps the focus; Ctrl+C is a glyph; Backspace and Left erase.
    await typeKeys(page, [{ press: 'Enter' }, { type: 'Mä' }, { press: 'Tab' }, { type: 'x' },
                          { press: 'Backspace' }, { press: 'Control+KeyC' }, { type: 'ö' },
                          { press: 'ArrowLeft' }, { type: 'å' }]);
    const focus = await page.evaluate(() => document.activeElement && document.activeElement.id);
    check(focus === 'typing', `Tab stays in the page (focus on ${focus})`);
    await expectCanvas(page, '\nMä{tab}x{bs}{ctrl-c}ö{left}å', 'cover name being typed');
    await typeKeys(page, [{ press: 'Enter' }]);
    await expectCanvas(page, '\nMä{tab}x{bs}{ctrl-c}ö{left}å\n', 'cover name given');

    // Keyboard users reach the page's own buttons: Shift+Tab gives the keys
    // to the page (its controls show, the game takes no key), Shift+Tab again
    // or a click on the screen gives them back to the game.
    const active = () => page.evaluate(() => document.activeElement && document.activeElement.id);
    await page.keyboard.press('Shift+Tab');
    await settle(page);
    const onButton = await active();
    const controlsShown = await page.evaluate(() => document.getElementById('fullscreen').offsetParent !== null);
    const waitsBefore = (await state(page)).waits;
    await page.keyboard.press('x');
    await page.waitForTimeout(300);
    check(onButton === 'fullscreen' && controlsShown && (await state(page)).waits === waitsBefore,
          `Shift+Tab moves the keys to the page's buttons, and the game gets no key (focus on ${onButton})`);
    // Backwards through the page's buttons (the language switch, when there
    // is one), then the game again.
    const passed = [];
    for (let presses = 0; presses < 8 && (await active()) !== 'typing'; ++presses) {
      await page.keyboard.press('Shift+Tab');
      passed.push(await page.evaluate(() => document.activeElement.textContent.trim() || document.activeElement.id));
    }
    check((await active()) === 'typing',
          `Shift+Tab again goes back through the page's buttons to the game (${passed.join(', ')})`);
    await page.keyboard.press('Shift+Tab');
    await page.click('#screen');
    check((await active()) === 'typing', `a click on the screen gives the keys back to the game (${await active()})`);
    await typeKeys(page, [{ type: 'y' }, { press: 'Backspace' }]);
    await expectCanvas(page, '\nMä{tab}x{bs}{ctrl-c}ö{left}å\ny{bs}', 'the game has the keys again');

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

    // After the end the buttons are the keyboard's: Tab goes from one to the
    // next, Enter on "play again" starts a fresh play.
    const endFocus = await active();
    await page.keyboard.press('Tab');
    const next = await page.evaluate(() => ({ tag: document.activeElement.tagName,
      inControls: document.getElementById('controls').contains(document.activeElement),
      text: document.activeElement.textContent.trim() }));
    await page.keyboard.press('Shift+Tab');
    check(endFocus === 'again' && next.tag === 'BUTTON' && next.inControls && (await active()) === 'again',
          `after the end Tab moves between the page's buttons (again, ${next.text}, ${await active()})`);
    await page.keyboard.press('Enter');
    await settle(page);
    await expectCanvas(page, '', 'Enter on "play again": a fresh play starts at the title screen');
    check((await active()) === 'typing', `the fresh play has the keys (${await active()})`);

    // A narrow window: the screen is laid out again for it.
    await page.setViewportSize({ width: 600, height: 900 });
    await until(() => page.evaluate(() => document.getElementById('screen').width === 600), 'the new layout');
    await settle(page);
    await checkGeometry(page, 'tall window');
    await expectCanvas(page, '', 'title screen in a tall window');

    // A whole road to the closing screen: the page ends where the replay does.
    const keys = road('kDeathInTheShaft');
    const allButLast = keys.slice(0, -1);
    for (const ch of allButLast) {
      await page.keyboard.press(ch === '\n' ? 'Enter' : ch);
      await settle(page);
    }
    await expectCanvas(page, allButLast, 'the last screen of the road to the death in the shaft');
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
      await expectCanvas(page, '', 'another play after the end');
    }

    check(errors.length === 0, `no script errors (${errors.join('; ')})`);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// Records what the live region is given: every piece of text added to it.
function recordAccount() {
  window.orvokkiAccount = { pieces: [] };
  const watch = () => {
    const region = document.getElementById('story-text');
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const node of change.addedNodes) window.orvokkiAccount.pieces.push(node.textContent);
      }
    }).observe(region, { childList: true });
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watch);
  else watch();
}

// The live region's text as the accessibility tree has it.
async function liveRegionText(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const live = nodes.find((n) => (n.properties || []).some((p) => p.name === 'live' && p.value.value === 'polite'));
  if (!live) return null;
  let text = '';
  const walk = (node) => {
    if (node.role && node.role.value === 'StaticText' && node.name) text += node.name.value;
    for (const id of node.childIds || []) if (byId.has(id)) walk(byId.get(id));
  };
  walk(live);
  return text;
}

// The happy road from a visit before, with the network gone: the page comes
// from its service worker's cache, and plays to the closing screen. The live
// region meanwhile is told exactly what `orvokki --plain` writes for the road,
// each wait's text once. Then a new build (another digest in the worker's
// name) replaces the cache.
async function checkOffline(browserOptions) {
  const copy = path.join(work, 'page');
  cpSync(webDir, copy, { recursive: true });
  const { server, url } = await serve(copy);
  const profile = mkdtempSync(path.join(tmpdir(), 'orvokki-offline-'));
  const context = await chromium.launchPersistentContext(profile, {
    ...browserOptions,
    viewport: { width: 1024, height: 768 },
  });
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(url);
    await settle(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until(() => page.evaluate(() => navigator.serviceWorker.controller !== null),
                'the service worker to take the page');
    const firstCaches = await page.evaluate(() => caches.keys());
    check(firstCaches.length === 1 && /^orvokki-[0-9a-f]{16}$/.test(firstCaches[0]),
          `the page's files are cached under this build's name (${firstCaches.join(', ')})`);
    // The worker fetched the code packed and keeps it unpacked, by its own
    // name and type, which is what a page it serves asks for.
    const kept = await page.evaluate(async (name) => {
      const cache = await caches.open(name);
      const files = {};
      for (const file of ['orvokki.js', 'orvokki.wasm', 'orvokki-movie.js', 'orvokki-movie.wasm']) {
        const response = await cache.match(file);
        files[file] = response && {
          type: response.headers.get('Content-Type'),
          bytes: Array.from(new Uint8Array(await response.arrayBuffer())),
        };
      }
      return { files, names: (await cache.keys()).map((r) => new URL(r.url).pathname) };
    }, firstCaches[0]);
    for (const [file, entry] of Object.entries(kept.files)) {
      const same = entry && Buffer.from(entry.bytes).equals(readFileSync(path.join(webDir, file)));
      check(same && entry.type === (file.endsWith('.wasm') ? 'application/wasm' : 'text/javascript'),
            `the worker keeps ${file} unpacked, as its type (${entry ? entry.type : 'missing'})`);
    }
    check(!kept.names.some((name) => /[.]gz$/.test(name)),
          `the worker keeps no packed file (${kept.names.join(', ')})`);

    await context.setOffline(true);
    await page.addInitScript(recordAccount);
    const asked = [];
    const noteAsked = (request) => asked.push(new URL(request.url()).pathname);
    page.on('request', noteAsked);
    await page.reload();
    await settle(page);
    page.off('request', noteAsked);
    check((await state(page)).state === 'waiting', 'with no network the page loads again and waits');
    check(asked.includes('/orvokki.wasm') && !asked.some((name) => /[.]gz$/.test(name)),
          `a page the worker serves asks for the code plain (${asked.join(', ')})`);
    const keys = road('kHappyEnding');
    let read = 0;
    const misread = [];
    for (const ch of keys) {
      await page.keyboard.press(ch === '\n' ? 'Enter' : ch);
      await settle(page);
      // After each answer the accessibility tree's live region holds the
      // text the region was given for the new wait.
      if (ch !== '\n' || (await state(page)).state !== 'waiting') continue;
      const tree = await liveRegionText(page);
      const held = await page.evaluate(() => document.getElementById('story-text').textContent);
      read += 1;
      if (tree !== held || held === '') misread.push(`${JSON.stringify(tree)} for ${JSON.stringify(held)}`);
    }
    check(read > 10 && misread.length === 0,
          `the accessibility tree's live region reads the new text at each of ${read} waits ` +
          `(${misread.slice(0, 2).join('; ')})`);
    const s = await state(page);
    check(s.state === 'ended' && s.end === 'closing',
          `with no network the happy road plays to the closing screen (${s.state}, ${s.end})`);
    // What the region was given, piece by piece, is the plain account of the
    // road: every text once, in order, nothing again.
    const pieces = await page.evaluate(() => window.orvokkiAccount.pieces);
    const plain = execFileSync(game, ['--plain'], { input: keys, encoding: 'utf8' });
    const told = pieces.join('');
    const differs = [...told].findIndex((c, i) => c !== plain[i]);
    check(told === plain, `the live region is told what orvokki --plain writes for the road ` +
          `(${told.length} and ${plain.length} characters` +
          (told === plain ? ')' : `; they part at ${differs}: ${JSON.stringify(told.slice(differs, differs + 60))} ` +
                                  `for ${JSON.stringify(plain.slice(differs, differs + 60))})`));

    await checkLinkOffline(page, url);

    // A new build: another name for the worker's cache.
    await context.setOffline(false);
    const worker = path.join(copy, 'sw.js');
    const newName = 'orvokki-0123456789abcdef';
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/orvokki-[0-9a-f]{16}/, newName));
    await page.goto(url);
    let names = [];
    for (const end = Date.now() + 30000; Date.now() < end;) {
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r && r.update()));
      names = await page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0] === newName) break;
      await sleep(200);
    }
    check(names.length === 1 && names[0] === newName,
          `a new build's worker replaces the old cache with its own (${names.join(', ')})`);
  } finally {
    await context.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

// What a soft keyboard sends: text committed by an input method after its
// composition, a word replaced by predictive text, its Backspace (the
// character before the cursor deleted, no key event of its own) and Enter.
async function softKeyboard(page) {
  const cdp = await page.context().newCDPSession(page);
  const api = {
    compose: async (steps, committed) => {
      for (const text of steps) {
        await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      }
      await cdp.send('Input.insertText', { text: committed });
    },
    replaceWord: async (from, length, text) => {
      await page.evaluate(([f, l]) => document.getElementById('typing').setSelectionRange(f, f + l), [from, length]);
      await cdp.send('Input.insertText', { text });
    },
    backspace: () => page.evaluate(() => document.execCommand('delete')),
    // A key event of the soft keyboard's own, which names the key but no place.
    key: async (key, keyCode) => {
      for (const type of ['keyDown', 'keyUp']) {
        await cdp.send('Input.dispatchKeyEvent', { type, key, code: '', windowsVirtualKeyCode: keyCode });
      }
    },
    type: (text) => cdp.send('Input.insertText', { text }),
    close: () => cdp.detach(),
  };
  return api;
}

// Phones and tablets in Chromium's device emulation: a tap gives the game the
// keys (the text field has the focus, which opens the soft keyboard), the
// soft keyboard's input plays, the on-screen keys give Esc and the end of the
// play, and the screen sits at the top of an upright phone above the page's
// controls and fills the height of a tablet held sideways.
async function checkTouch(browserOptions, url) {
  const browser = await chromium.launch(browserOptions);
  const devices = [
    { name: 'phone held upright', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
    { name: 'tablet held sideways', viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2 },
  ];
  try {
    for (const device of devices) {
      const context = await browser.newContext({ viewport: device.viewport,
        deviceScaleFactor: device.deviceScaleFactor, isMobile: true, hasTouch: true });
      try {
        const page = await context.newPage();
        const driver = new ChromiumPage(page);
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        await page.goto(url);
        await settled(driver);
        await page.evaluate(() => document.activeElement.blur());
        const box = await page.evaluate(() => {
          const r = document.getElementById('screen').getBoundingClientRect();
          return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
        });
        await page.touchscreen.tap(box.x, box.y);
        await settled(driver);
        const focus = await page.evaluate(() => document.activeElement.id);
        check(focus === 'typing', `${device.name}: a tap gives the text field the focus (${focus})`);
        const keyboard = await softKeyboard(page);
        const steps = [
          () => keyboard.key('Enter', 13),
          () => keyboard.type('x'),
          () => page.tap('#key-esc'),
          () => keyboard.compose(['M', 'Ma', 'Mä'], 'Mä'),
          () => keyboard.replaceWord(0, 2, 'Mö'),
          () => keyboard.backspace(),
          () => keyboard.type('ä'),
        ];
        for (const step of steps) {
          const before = Number(await driver.evaluate('document.body.dataset.waits'));
          await step();
          await until(async () => Number(await driver.evaluate('document.body.dataset.waits')) > before,
                      'the program to take the input');
          await settled(driver);
        }
        await expectCanvas(page, '\nx{esc}Mä{bs}ö{bs}ä',
                           `${device.name}: composed, replaced, erased and typed again with the soft keyboard`);
        await expectShown(() => driver.shootCanvas(), '\nx{esc}Mä{bs}ö{bs}ä', '\nMä',
                    `${device.name}, ${device.viewport.width} x ${device.viewport.height} at ratio ` +
                    `${device.deviceScaleFactor}, the cover name`);
        for (const text of ['\n', '2', '\n']) {
          await keyboard.type(text);
          await settled(driver);
        }
        await keyboard.close();
        await settled(driver);
        // The layout once the page has settled to the device's shape.
        const upright = device.viewport.height > device.viewport.width;
        const laidOut = (g) => (upright ? g.top === 0 && g.controlsTop >= g.bottom && g.keysShown
          : g.top === 0 && Math.abs(g.bottom - g.height) < 1 && g.controlsLeft >= g.right && g.keysShown);
        let g;
        await eventually(async () => laidOut(g = await page.evaluate(() => {
          const r = document.getElementById('screen').getBoundingClientRect();
          const c = document.getElementById('controls').getBoundingClientRect();
          return { top: r.top, bottom: r.bottom, left: r.left, right: r.right, controlsTop: c.top,
                   controlsLeft: c.left, height: document.getElementById('stage').getBoundingClientRect().height,
                   keysShown: document.getElementById('key-esc').offsetParent !== null };
        })));
        check(laidOut(g), upright
          ? `${device.name}: the screen is at the top with the page's controls and keys below it (${JSON.stringify(g)})`
          : `${device.name}: the screen fills the height, the on-screen keys beside it (${JSON.stringify(g)})`);
        await expectCanvas(page, '\nMä\n2\n', `${device.name}: Episode 1 begins`);
        await page.tap('#key-end');
        await settled(driver);
        const s = await state(page);
        check(s.state === 'ended' && s.end === 'break', `${device.name}: the on-screen key ends the play (${s.end})`);
        check(errors.length === 0, `${device.name}: no script errors (${errors.join('; ')})`);
      } finally {
        await context.close();
      }
    }
  } finally {
    await browser.close();
  }
}

// From a server that has only the plain files (copied without the packed
// ones), the page fetches those instead: it loads to the title screen, and
// its service worker keeps the plain files for playing offline.
async function checkPlainFiles(browserOptions) {
  const plain = path.join(work, 'plain');
  mkdirSync(plain);
  for (const file of readdirSync(webDir).filter((f) => !/[.](gz|br)$/.test(f))) {
    cpSync(path.join(webDir, file), path.join(plain, file));
  }
  const { server, url } = await serve(plain);
  const browser = await chromium.launch(browserOptions);
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 830 } });
    const page = await context.newPage();
    await page.goto(url);
    await settle(page);
    await expectCanvas(page, '', 'from a server without the packed files: title screen');
    const keptFiles = () => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const names = await caches.keys();
      if (!registration || !registration.active || names.length !== 1) return [];
      return (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname.slice(1));
    });
    await eventually(async () => (await keptFiles()).includes('orvokki.wasm'));
    const kept = await keptFiles();
    check(kept.includes('orvokki.wasm') && kept.includes('orvokki.js'),
          `and its service worker keeps the plain files (${kept.join(', ')})`);
    await context.close();
  } finally {
    await browser.close();
    server.kill();
  }
}

// The page's controls at window sizes from a small phone's to a 4K
// monitor's, upright and sideways: below or beside the screen, never over
// it, wherever that costs the screen at most a sixth of the largest 4:3 area
// the window has; over it only where both would cost more. The layout alone
// is judged at each size, with no play.
async function checkLayoutSweep(browserOptions, url) {
  const sizes = [[320, 480], [360, 640], [375, 667], [390, 844], [412, 915], [480, 640], [600, 960],
                 [768, 1024], [800, 1280], [900, 1000], [1024, 1280], [1100, 1400], [1024, 1366],
                 [1200, 1600], [1080, 1920], [1440, 2560], [2160, 3840]];
  const all = sizes.flatMap(([w, h]) => [[w, h], [h, w]]);
  const browser = await chromium.launch(browserOptions);
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    await page.goto(url);
    await settle(page);
    const wrong = [];
    const over = [];
    for (const [width, height] of all) {
      await page.setViewportSize({ width, height });
      await until(() => page.evaluate((size) => document.body.dataset.laidOut === size, `${width}x${height}`),
                  `the layout of ${width} x ${height}`);
      const g = await page.evaluate(() => {
        const rect = (e) => {
          const r = e.getBoundingClientRect();
          return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, shown: e.offsetParent !== null };
        };
        const body = document.body;
        const controls = document.getElementById('controls');
        const where = body.dataset.controls;
        // Their height laid out below the screen, as the page measures it.
        body.dataset.controls = 'below';
        const belowHeight = controls.getBoundingClientRect().height;
        body.dataset.controls = where;
        return { where, screen: rect(document.getElementById('screen')), controls: rect(controls), belowHeight };
      });
      const largest = (w, h) => (w * 3 <= h * 4 ? w * w * 3 / 4 : h * h * 4 / 3);
      const enough = largest(width, height) * (1 - 1 / 6);
      const s = g.screen;
      const c = g.controls;
      const what = `${width} x ${height}: controls ${g.where}`;
      if (g.where !== 'over') {
        const apart = !c.shown || c.left >= s.right - 0.5 || c.right <= s.left + 0.5 || c.top >= s.bottom - 0.5 ||
                      c.bottom <= s.top + 0.5;
        const kept = (s.right - s.left) * (s.bottom - s.top);
        if (!apart) wrong.push(`${what} lie over the screen`);
        if (kept < enough - (s.right - s.left) * 2) wrong.push(`${what} cost the screen ${(100 - kept / largest(width, height) * 100).toFixed(1)} %`);
      } else {
        over.push(`${width} x ${height}`);
        const below = largest(width, height - g.belowHeight);
        const beside = largest(width - 2 * 170, height);
        if (below >= enough || beside >= enough) {
          wrong.push(`${what}, though below would keep ${(below / largest(width, height) * 100).toFixed(1)} % ` +
                     `and beside ${(beside / largest(width, height) * 100).toFixed(1)} % of the screen`);
        }
      }
    }
    // The page names its licence and its source, in a line of its controls.
    const licence = await page.evaluate(async () => {
      const link = document.getElementById('licence');
      const text = await (await fetch(link.href)).text();
      return { label: link.textContent, shown: link.offsetParent !== null, text };
    });
    check(licence.shown && /GPL-2[.]0-or-later/.test(licence.label) &&
          /GPL-2[.]0-or-later/.test(licence.text) && /orvokki-[0-9.]+[.]tar[.]gz/.test(licence.text),
          `the page's controls link to its licence and name its source (${licence.label})`);
    check(wrong.length === 0, `at ${all.length} window sizes the page's controls lie over the screen only ` +
          `where below or beside would cost it more than a sixth (over at ${over.join(', ') || 'none'}` +
          `${wrong.length ? '; ' + wrong.join('; ') : ''})`);
    await context.close();
  } finally {
    await browser.close();
  }
}

// Pastes into the page's text field keep what a paste into a terminal keeps:
// an answer longer than the game's queue of 15 keys and the keys after it;
// a line longer than any answer can use (255 characters) is cut there, with
// nothing after it lost, and the keys typed after a paste of a megabyte cost
// what keys cost.
async function checkPaste(browserOptions, url) {
  const browser = await chromium.launch(browserOptions);
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url);
    await settle(page);
    const cdp = await context.newCDPSession(page);
    const paste = async (text) => {
      await cdp.send('Input.insertText', { text });
      await settle(page);
    };
    await typeKeys(page, [{ press: 'Enter' }]);
    await paste('ABCDEFGHIJKLMNOPQRST\n');
    await expectCanvas(page, '\nABCDEFGHIJKLMNOPQRST\n', 'a pasted answer of 20 characters and its Enter');
    await paste('x'.repeat(1 << 20) + '\n2');
    const field = await page.evaluate(() => document.getElementById('typing').value.length);
    await typeKeys(page, [{ press: 'Backspace' }, { type: '1' }, { press: 'Enter' }]);
    await expectCanvas(page, `\nABCDEFGHIJKLMNOPQRST\n${'x'.repeat(255)}\n2{bs}1\n`,
                       'a pasted line of a megabyte cut to 255 characters, its Enter and the keys after');
    check(field <= 256, `after the paste the text field holds at most a line (${field} characters)`);
    check(errors.length === 0, `pastes: no script errors (${errors.join('; ')})`);
    await cdp.detach();
    await context.close();
  } finally {
    await browser.close();
  }
}

// Everything the page loads, compressed as a web server would send it; the
// packed files beside them (for a server that sends precompressed files, and
// the page's own unpacking of its code) unpack to the very files.
function checkPageSize() {
  let raw = 0;
  let packed = 0;
  const sizes = [];
  const files = readdirSync(webDir).sort();
  const unpacked = [];
  for (const file of files.filter((f) => !/[.](gz|br)$/.test(f))) {
    const bytes = readFileSync(path.join(webDir, file));
    const gz = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    sizes.push(`${file} ${bytes.length}/${gz}`);
    for (const [suffix, unpack] of [['.gz', gunzipSync], ['.br', brotliDecompressSync]]) {
      if (!files.includes(file + suffix)) continue;
      const packedFile = readFileSync(path.join(webDir, file + suffix));
      sizes.push(`${file}${suffix} ${packedFile.length}`);
      if (unpack(packedFile).equals(bytes)) unpacked.push(file + suffix);
      else check(false, `${file}${suffix} unpacks to ${file}`);
    }
  }
  console.log(`# page files, raw/gzip -9 bytes: ${sizes.join(', ')}; in all ${raw}/${packed}`);
  check(packed <= 300 * 1024, `the page is at most 300 KB gzip in all (${packed} bytes)`);
  check(['orvokki.js.gz', 'orvokki.wasm.gz', 'index.html.gz'].every((f) => unpacked.includes(f)),
        `the page's files have packed copies that unpack to them (${unpacked.join(', ')})`);
}

// The languages the game knows: `orvokki --language CODE` takes it.
function gameKnows(code) {
  try {
    execFileSync(game, ['--plain', '--language', code], { input: '', stdio: ['pipe', 'ignore', 'ignore'] });
    return true;
  } catch {
    return false;
  }
}

// What `orvokki --plain` writes for the title screen, in a language.
function plainTitle(code) {
  return execFileSync(game, ['--plain', '--language', code], { input: '', encoding: 'utf8' });
}

// The page's language switch: it offers the languages the game knows (and
// shows only when there are two), the first play is Finnish, a choice starts
// the play again in that language and is remembered for the next visit, and
// the switch takes the keyboard.
async function checkLanguages(browserOptions, url) {
  const browser = await chromium.launch(browserOptions);
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    await page.goto(url);
    await settle(page);
    const known = languageCodes().filter(gameKnows);
    const offered = await page.evaluate(() => ({
      codes: [...document.querySelectorAll('#languages button')].map((b) => b.dataset.language),
      shown: !document.getElementById('languages').hidden,
    }));
    check(offered.codes.join() === known.join() && offered.shown === (known.length > 1),
          `the page offers the languages the game knows (${offered.codes.join(', ')} of ${known.join(', ')}; ` +
          `${offered.shown ? 'shown' : 'hidden'})`);
    const region = () => page.evaluate(() => document.getElementById('story-text').textContent);
    check((await region()) === plainTitle('fi'), 'the first play is in Finnish (the live region at the title)');
    if (known.includes('en')) {
      await page.click('#languages [data-language=en]');
      const english = await eventually(async () => (await region()) === plainTitle('en'));
      const lang = await page.evaluate(() => [document.documentElement.lang,
        document.getElementById('fullscreen').textContent]);
      check(english && lang[0] === 'en' && lang[1] !== 'Koko näyttö',
            `choosing English plays again in English, and the page's own words are English (${lang.join(', ')})`);
      await page.reload();
      await settle(page);
      check((await region()) === plainTitle('en'), 'the choice is remembered on the next visit');
      await page.keyboard.press('Shift+Tab');
      await page.focus('#languages [data-language=fi]');
      await page.keyboard.press('Enter');
      check(await eventually(async () => (await region()) === plainTitle('fi')),
            'the switch takes the keyboard: Enter on Suomeksi plays again in Finnish');
    }
    await context.close();
  } finally {
    await browser.close();
  }
}

async function main() {
  checkPageSize();
  const { server, url } = await serve(webDir);
  // Chromium's sandbox needs user namespaces that a root process in a
  // container is not given; as any other user it stays on.
  const sandbox = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const browserOptions = {
    executablePath: findOnPath(['chromium', 'chromium-browser']),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           ...sandbox],
  };
  try {
    await checkPlay(url, browserOptions);
    await checkOffline(browserOptions);
    await checkTouch(browserOptions, url);
    await checkPaste(browserOptions, url);
    await checkLayoutSweep(browserOptions, url);
    await checkPlainFiles(browserOptions);
    await checkLanguages(browserOptions, url);
    const shared = await checkLinks(browserOptions, url, languageCodes().filter(gameKnows));
    await checkChromium(url, browserOptions);
    await checkFirefox(url, shared);
    await checkWebKit(url, shared);
  } finally {
    server.kill();
    rmSync(work, { recursive: true, force: true });
  }
  if (failed() > 0) {
    console.log(`${failed()} check(s) failed`);
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
