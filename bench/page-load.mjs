// SPDX-License-Identifier: GPL-2.0-or-later
// How long the page takes to its title screen, in headless Chromium with
// DevTools' throttling, beside a blank page holding one 640 x 350 canvas:
// for each profile, runs in a fresh context with the cache disabled, each a
// first visit and then a second one (the page's from its service worker),
// served by `python3 -m http.server` as the README says. A figure, not a
// test: nothing here fails on a time.
//
// With --busybox, the page is served by `busybox httpd` instead, which sends
// a file's .gz where the browser takes gzip: the figures of a server that
// sends the page's precompressed files.
//
// Usage: node bench/page-load.mjs [--busybox] WEB_DIR [RUNS]   (bench/page-load.sh)
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../tests/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '..', 'tests', 'web', 'package.json'))('playwright-core');

const args = process.argv.slice(2);
const busybox = args[0] === '--busybox';
const [webDir, runsArg] = busybox ? args.slice(1) : args;
if (!webDir) {
  console.error('usage: node bench/page-load.mjs [--busybox] WEB_DIR [RUNS]');
  process.exit(2);
}
const runs = Number(runsArg || 3);

// Throughputs in bytes per second, as DevTools takes them.
const kProfiles = [
  { name: 'desktop, no throttling', network: null, cpu: 1 },
  { name: 'phone: 4 Mbit/s, 150 ms, CPU 4x', cpu: 4,
    network: { latency: 150, downloadThroughput: 4e6 / 8, uploadThroughput: 4e6 / 8 } },
  { name: 'slow 3G: 400 kbit/s, 400 ms, CPU 6x', cpu: 6,
    network: { latency: 400, downloadThroughput: 4e5 / 8, uploadThroughput: 4e5 / 8 } },
];

// Where the page is at rest at its title screen: waiting for a key, the
// canvas drawn at its size. The page says both on its body.
function watchTitle() {
  const seen = () => {
    const body = document.body;
    const canvas = document.getElementById('screen');
    if (!body || !canvas || window.orvokkiTitleAt !== undefined) return;
    if (body.dataset.state === 'waiting' && body.dataset.shown === canvas.width + 'x' + canvas.height) {
      window.orvokkiTitleAt = performance.now();
      window.orvokkiBenchTitle(window.orvokkiTitleAt);
    }
  };
  new MutationObserver(seen).observe(document, {
    subtree: true, attributes: true, attributeFilter: ['data-state', 'data-shown'],
  });
  // The blank page's end: its load event.
  window.addEventListener('load', () => {
    if (!document.getElementById('screen').dataset.blank) return;
    window.orvokkiBenchTitle(performance.now());
  });
}

function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function serveBusybox(dir) {
  const port = await freePort();
  const server = spawn('busybox', ['httpd', '-f', '-p', `127.0.0.1:${port}`, '-h', dir], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let tries = 0; tries < 100; ++tries) {
    try {
      await fetch(url);
      return { server, url };
    } catch {
      await new Promise((done) => setTimeout(done, 50));
    }
  }
  throw new Error('busybox httpd did not start');
}

// One visit: from the navigation to the title (the page) or the load event
// (the blank page), in the page's own clock, and what came from the network.
async function visit(page, url) {
  let network = 0;
  let bytes = 0;
  const counting = (response) => {
    if (!response.fromServiceWorker()) network += 1;
  };
  page.on('response', counting);
  const cdp = page.orvokkiSession;
  const sizes = (e) => { bytes += e.encodedDataLength; };
  cdp.on('Network.loadingFinished', sizes);
  const reached = new Promise((resolve) => { page.orvokkiReached = resolve; });
  await page.goto(url, { waitUntil: 'commit' });
  const ms = await reached;
  page.off('response', counting);
  cdp.off('Network.loadingFinished', sizes);
  return { ms, network, bytes };
}

// A tab throttled to the profile, the cache disabled.
async function throttledPage(context, profile) {
  const page = await context.newPage();
  await page.exposeFunction('orvokkiBenchTitle', (ms) => page.orvokkiReached && page.orvokkiReached(ms));
  await page.addInitScript(watchTitle);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (profile.network) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...profile.network });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
  page.orvokkiSession = cdp;
  return page;
}

// A first visit in a fresh context, then a second one in a new tab of it.
async function measure(browser, profile, url, isPage) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const page = await throttledPage(context, profile);
    const first = await visit(page, url);
    if (isPage) {
      // The worker has kept every file once it is ready.
      await page.evaluate(() => navigator.serviceWorker.ready);
    }
    await page.close();
    const second = await visit(await throttledPage(context, profile), url);
    return { first, second };
  } finally {
    await context.close();
  }
}

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const range = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const round = (v) => Math.round(v).toLocaleString('en');
  return sorted.length > 1 ? `${round(sorted[0])}–${round(sorted[sorted.length - 1])} ms`
                           : `${round(sorted[0])} ms`;
};

async function main() {
  const blankDir = mkdtempSync(path.join(tmpdir(), 'orvokki-blank-'));
  writeFileSync(path.join(blankDir, 'index.html'),
                '<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title></head><body>' +
                '<canvas id="screen" data-blank="1" width="640" height="350"></canvas></body></html>\n');
  const files = readdirSync(webDir).filter((f) => statSync(path.join(webDir, f)).isFile());
  console.log(`# ${webDir}: ${files.map((f) => `${f} ${statSync(path.join(webDir, f)).size}`).join(', ')}`);
  const page = busybox ? await serveBusybox(webDir) : await serve(webDir);
  console.log(`# served by ${busybox ? 'busybox httpd' : 'python3 -m http.server'}`);
  const blank = await serve(blankDir);
  const sandbox = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const browser = await chromium.launch({
    executablePath: ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find((p) => {
      try { return statSync(p).isFile(); } catch { return false; }
    }),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', ...sandbox],
  });
  try {
    console.log('| profile | the page, first visit | second visit (service worker) | a blank page | blank, again | ' +
                'second visit ÷ blank (medians) |');
    console.log('|---|---|---|---|---|---|');
    for (const profile of kProfiles) {
      const results = { page: [], blank: [] };
      for (let run = 0; run < runs; ++run) {
        results.page.push(await measure(browser, profile, page.url, true));
        results.blank.push(await measure(browser, profile, blank.url, false));
      }
      const net = results.page.map((r) => r.second.network);
      const kb = results.page.map((r) => (r.first.bytes / 1024).toFixed(0));
      // The page's second visit beside the blank page's visits, first and
      // second alike (a blank page has no worker: both come from the server).
      const blankAll = results.blank.flatMap((r) => [r.first.ms, r.second.ms]);
      const ratio = median(results.page.map((r) => r.second.ms)) / median(blankAll);
      console.log(`| ${profile.name} | ${range(results.page.map((r) => r.first.ms))} (${kb[0]} KB) | ` +
                  `${range(results.page.map((r) => r.second.ms))} (${Math.max(...net)} from the network) | ` +
                  `${range(results.blank.map((r) => r.first.ms))} | ${range(results.blank.map((r) => r.second.ms))} | ` +
                  `${ratio.toFixed(2)} |`);
    }
  } finally {
    await browser.close();
    page.server.kill();
    blank.server.kill();
    rmSync(blankDir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
