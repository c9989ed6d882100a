// SPDX-License-Identifier: GPL-2.0-or-later
// The play shared as a link and as an animation, in the browser: every road
// of the story's tests, in every language, opened as the link orvokki-replay
// makes of it shows the very screen orvokki-replay saves for those keys and
// lets the play go on; a link shared from the page (the button, Ctrl+Alt+S)
// opens the same screen in another page and another engine; damaged, cut,
// too long, other-version, past-the-end and hostile links are told in one
// line and a fresh play starts, running nothing of them; the animation the
// page saves is byte for byte orvokki-replay's for the same link. One
// browser session opens all the links, one after another.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { check, eventually, sleep, until, work } from './harness.mjs';

let tools = {};
export function setShareTools(t) {
  tools = t;
}

// The page at rest at a wait, opened with `link` (none: opened without one).
export function openedExpression(link) {
  const opened = link === null ? "!('opened' in d)" : `d.opened === ${JSON.stringify(link)}`;
  return "(() => { const c = document.getElementById('screen'); const d = document.body.dataset; " +
         `return ${opened} && d.state === 'waiting' && d.shown === c.width + 'x' + c.height; })()`;
}

// The replay tool's link and screen for a key script in a language.
export function replayLink(keys, language) {
  const keysFile = path.join(work, 'link.keys');
  const screen = path.join(work, `link-${language}.png`);
  writeFileSync(keysFile, keys);
  const out = execFileSync(tools.replay, ['--language', language, '--make-link', '--png', screen,
                                          '--keys-file', keysFile], { encoding: 'utf8' });
  return { link: /^link: #(\S+)$/m.exec(out)[1], end: /^end: (\w+)/m.exec(out)[1], screen };
}

// The screen orvokki-replay saves for a link.
let screens = 0;
function replayScreen(link) {
  const screen = path.join(work, `shared-${++screens}.png`);
  execFileSync(tools.replay, ['--link', link, '--png', screen]);
  return screen;
}

function judgeScreen(png, screen) {
  const file = path.join(work, 'opened.png');
  writeFileSync(file, png);
  try {
    return { ok: true, report: execFileSync(tools.scaledCheck, [file, '--screen', screen],
                                            { encoding: 'utf8' }) };
  } catch (e) {
    return { ok: false, report: `${e.stdout || ''}${e.stderr || ''}` };
  }
}

// A picture of the canvas (its pixels, or the display's device pixels), taken
// by `shoot`, is the shared scaler's picture of the screen orvokki-replay
// saved. A display can show the frame before for a while after the page has
// drawn (longer on a busy machine): pictures are taken until one shows it;
// the bound only tells a display that never does.
export async function expectScreen(shoot, screen, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let verdict = judgeScreen(await shoot(), screen);
  while (!verdict.ok && Date.now() < end) {
    await sleep(100);
    verdict = judgeScreen(await shoot(), screen);
  }
  return check(verdict.ok, `${what} (${verdict.report.trim()})`);
}

async function canvasPng(page) {
  const data = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  return Buffer.from(data.split(',')[1], 'base64');
}

// Opens a link in the page already open: the address's fragment changes, as
// when a link is pasted into the address bar.
async function openLink(page, link) {
  await page.evaluate((l) => {
    location.hash = l;
  }, link);
  await until(() => page.evaluate(openedExpression(link)), `the page to open ${link.slice(0, 40)}`);
}

const words = (page) => page.evaluate(() => orvokkiWords[document.documentElement.lang]);
const noticeText = (page) => page.evaluate(() => {
  const n = document.getElementById('notice');
  return n.hidden ? '' : n.textContent;
});

// Every road, less its last key (at the closing screen's wait), in each
// language, opened one after another in the one page.
async function checkRoads(page, url, languages) {
  const names = execFileSync(tools.road, [], { encoding: 'utf8' }).split('\n').filter(Boolean);
  let first = true;
  for (const language of languages) {
    for (const name of names) {
      const keys = execFileSync(tools.road, [name], { encoding: 'utf8' }).slice(0, -1);
      const { link, end, screen } = replayLink(keys, language);
      if (first) {
        await page.goto(`${url}#${link}`);
        await until(() => page.evaluate(openedExpression(link)), 'the page to open the first link');
        first = false;
      } else {
        await openLink(page, link);
      }
      const shown = await page.evaluate(() => ({ lang: document.documentElement.lang,
        address: location.href, told: document.getElementById('story-text').textContent }));
      check(end === 'waiting' && shown.lang === language && !shown.address.includes('#') &&
            shown.told !== '',
            `${name} in ${language}: the link plays in its language, leaves the address and tells ` +
            `the screen to the live region (${shown.lang}, ${shown.address})`);
      await expectScreen(() => canvasPng(page), screen,
                   `${name} in ${language}: the page opened with the link shows orvokki-replay's screen`);
    }
  }
  // The player goes on from there: the last key ends the play.
  await page.keyboard.press('k');
  await until(() => page.evaluate(() => document.body.dataset.state === 'ended'), 'the play to end');
  check(await page.evaluate(() => document.body.dataset.end === 'closing'),
        'the play opened with a link goes on: its last key ends it at the closing screen');
}

// Links that are not to be played: each told in one line over a fresh play's
// title screen, none running anything.
async function checkBadLinks(page, url) {
  const happy = execFileSync(tools.road, ['kHappyEnding'], { encoding: 'utf8' });
  const past = replayLink(happy, 'fi').link;
  const good = replayLink('k\n2\n', 'fi').link;
  const typo = good.slice(0, 8) + (good[8] === '1' ? '2' : '1') + good.slice(9);
  const cases = [
    { what: 'a damaged link', link: typo, fault: 1 },
    { what: 'a link cut short', link: good.slice(0, -1), fault: 1 },
    { what: 'a link too long', link: `v1.fi.${'1'.repeat(20000)}`, fault: 2 },
    { what: "another version's link", link: 'v9.fi.k.2.AAAA', fault: 3 },
    { what: 'a link past the end of the play', link: past, fault: 5 },
    { what: 'markup in the link', link: '<img src=x onerror="window.hostile=1">', fault: 1 },
    { what: 'a script address in the link', link: 'javascript:window.hostile=2', fault: 1 },
    { what: 'a link of text', link: encodeURIComponent('"; window.hostile=3; "'), fault: 1 },
  ];
  await page.goto(url);
  await until(() => page.evaluate(openedExpression(null)), 'the page to wait at the title');
  for (const c of cases) {
    const before = await page.evaluate(() => Number(document.body.dataset.shows));
    await page.evaluate((l) => {
      document.getElementById('notice').hidden = true;
      location.hash = l;
    }, c.link);
    // In the page's language, which a link of another language changes.
    const told = () => page.evaluate((f) => orvokkiWords[document.documentElement.lang].badLink[f],
                                     c.fault);
    const fresh = await eventually(async () => (await noticeText(page)) === (await told()) &&
      (await page.evaluate(openedExpression(null))) &&
      (await page.evaluate(() => Number(document.body.dataset.shows))) > before);
    const after = await page.evaluate(() => ({
      hostile: window.hostile, images: document.images.length, address: location.href,
      notices: document.getElementById('notice').childNodes.length,
    }));
    check(fresh && after.hostile === undefined && after.images === 0 && after.notices === 1 &&
          !after.address.includes('#'),
          `${c.what}: told in one line ("${await noticeText(page)}"), and a fresh play starts ` +
          `with nothing of the link run`);
    const lang = await page.evaluate(() => document.documentElement.lang);
    await expectScreen(() => canvasPng(page), replayLink('', lang).screen, `${c.what}: the title screen`);
  }
}

// A link shared from the page: the clipboard gets the page's address with
// the link, and the same play opened from it in another page shows the same
// screen; the animation saved is orvokki-replay's of that link.
async function checkShared(context, url) {
  const page = await context.newPage();
  // Tall enough for the page's buttons to stand below the screen.
  await page.setViewportSize({ width: 1024, height: 900 });
  await page.goto(url);
  await until(() => page.evaluate(openedExpression(null)), 'the page to wait at the title');
  for (const key of ['k', 'Enter', '2', 'Enter', 'k', '1', 'Enter', 'k', '3']) {
    const waits = await page.evaluate(() => Number(document.body.dataset.waits));
    await page.keyboard.press(key);
    await until(async () => (await page.evaluate(() => Number(document.body.dataset.waits))) > waits &&
                (await page.evaluate(openedExpression(null))), `the program to take ${key}`);
  }
  const w = await words(page);
  await page.keyboard.press('Control+Alt+KeyS');
  await until(async () => (await noticeText(page)) !== '', 'the share to be told');
  const byKey = await page.evaluate(() => navigator.clipboard.readText());
  check((await noticeText(page)) === w.copied && byKey.startsWith(`${url}#v1.`),
        `Ctrl+Alt+S copies the link to this moment and says so (${byKey})`);
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.click('#share');
  const byButton = await page.evaluate(() => navigator.clipboard.readText());
  check(byButton === byKey, 'the share button copies the same link');
  check(await page.evaluate(openedExpression(null)) &&
        (await page.evaluate(() => document.activeElement && document.activeElement.id)) !== null,
        'sharing leaves the play waiting where it was');
  const link = byKey.split('#')[1];
  const screen = replayScreen(link);
  await expectScreen(() => canvasPng(page), screen, 'the page that shared the link shows the link\'s screen');

  const other = await context.newPage();
  await other.goto(byKey);
  await until(() => other.evaluate(openedExpression(link)), 'another page to open the shared link');
  await expectScreen(() => canvasPng(other), screen, 'another page opened with the shared link shows the same screen');
  await other.close();

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#movie')]);
  const saved = path.join(work, 'page-movie.png');
  await download.saveAs(saved);
  const replayMovie = path.join(work, 'replay-movie.png');
  execFileSync(tools.replay, ['--link', link, '--movie', replayMovie]);
  const [a, b] = [readFileSync(saved), readFileSync(replayMovie)];
  check(a.length > 1000 && a.equals(b),
        `the animation the page saves is orvokki-replay's for the link (${a.length} and ${b.length} bytes)`);

  // The play goes on where it was after the link and the animation: the
  // rest of the answer and the next screen.
  for (const key of ['Enter', 'k']) {
    const waits = await page.evaluate(() => Number(document.body.dataset.waits));
    await page.keyboard.press(key);
    await until(async () => (await page.evaluate(() => Number(document.body.dataset.waits))) > waits &&
                (await page.evaluate(openedExpression(null))), `the program to take ${key}`);
  }
  const on = await page.evaluate(() => UTF8ToString(Module._orvokki_share_link()));
  await expectScreen(() => canvasPng(page), replayScreen(on),
               'after sharing and saving, the play goes on from where it was');
  check(on.length === link.length + 2, `the link grows by the keys typed since (${link} then ${on})`);
  await page.close();
  return { link, screen };
}

// Offline, with the page's files kept by its service worker: a link opens
// as it does online.
export async function checkLinkOffline(page, url) {
  const { link, screen } = replayLink('k\n2\nk1\nk2\n', 'fi');
  await page.goto(`${url}#${link}`);
  await until(() => page.evaluate(openedExpression(link)), 'the page to open a link offline');
  await expectScreen(() => canvasPng(page), screen, 'with no network a link opens at its screen');
}

// On a phone whose browser has a share sheet, the button opens the sheet with
// the link (the sheet stands in for the system's here).
async function checkShareSheet(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                             deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  try {
    const page = await context.newPage();
    await page.addInitScript(() => {
      navigator.share = (data) => {
        window.sharedWith = data;
        return Promise.resolve();
      };
    });
    await page.goto(url);
    await until(() => page.evaluate(openedExpression(null)), 'the phone\'s page to wait at the title');
    await page.tap('#share');
    const data = await until(() => page.evaluate(() => window.sharedWith), 'the share sheet');
    check(typeof data.url === 'string' && data.url.startsWith(`${url}#v1.`) &&
          data.url.split('#')[1] === replayLink('', 'fi').link,
          `on a phone the share sheet gets the link (${data.url})`);
  } finally {
    await context.close();
  }
}

// Chromium: every road in every language, the bad links, and a link shared
// from the page, all in one browser.
export async function checkLinks(browserOptions, url, languages) {
  const browser = await chromium.launch(browserOptions);
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 },
                                               acceptDownloads: true });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    const started = Date.now();
    await checkRoads(page, url, languages);
    await checkBadLinks(page, url);
    console.log(`# ${languages.length} languages' roads and the bad links opened in ` +
                `${Date.now() - started} ms`);
    const shared = await checkShared(context, url);
    check(errors.length === 0, `no script errors (${errors.join('; ')})`);
    await context.close();
    await checkShareSheet(browser, url);
    return shared;
  } finally {
    await browser.close();
  }
}

// Another engine (Firefox, WebKit) opens a link shared from Chromium: the
// same screen, shot as the display shows it.
export async function checkLinkIn(name, driver, url, shared, shoot) {
  // Into the address of the page open there (its play ends, the link's starts).
  await driver.evaluate(`(() => { location.hash = ${JSON.stringify(shared.link)}; return true; })()`);
  await until(() => driver.evaluate(openedExpression(shared.link)), `${name} to open the link`);
  await expectScreen(shoot, shared.screen, `${name} opens the link shared in Chromium at the same screen`);
}
