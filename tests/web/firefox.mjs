// SPDX-License-Identifier: GPL-2.0-or-later
// A small client of Firefox's own remote protocol (Marionette): Debian has no
// WebDriver server for Firefox, and this is all the page test needs of one.
// Messages are "LENGTH:JSON", a command [0, id, name, parameters], its answer
// [1, id, error, result].
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { eventually, sleep, treeSeconds, until } from './harness.mjs';

// A quiet browser: no first-run pages, no updates, no network of its own.
const kPrefs = {
  'marionette.port': 0,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.aboutwelcome.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.disabledForTesting': true,
  'app.normandy.enabled': false,
  'messaging-system.rsexperimentloader.enabled': false,
  'services.settings.server': 'http://127.0.0.1:9/',
  'network.connectivity-service.enabled': false,
  'network.captive-portal-service.enabled': false,
  'extensions.update.enabled': false,
  'browser.safebrowsing.update.enabled': false,
};

export class Firefox {
  static async launch(binary, { pixelRatio = 1 } = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), 'orvokki-firefox-'));
    const prefs = { ...kPrefs, 'layout.css.devPixelsPerPx': String(pixelRatio) };
    writeFileSync(path.join(profile, 'user.js'), Object.entries(prefs)
      .map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`).join(''));
    const child = spawn(binary, ['--headless', '--marionette', '--no-remote', '--profile', profile,
                                 'about:blank'], { stdio: ['ignore', 'ignore', 'ignore'] });
    const portFile = path.join(profile, 'MarionetteActivePort');
    const port = await until(() => existsSync(portFile) && Number(readFileSync(portFile, 'utf8')),
                             'Firefox to listen');
    const firefox = new Firefox(child, profile);
    await firefox.connect(port);
    await firefox.command('WebDriver:NewSession', { capabilities: { pageLoadStrategy: 'normal' } });
    return firefox;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 0;
    this.waiting = new Map();
    this.buffer = Buffer.alloc(0);
    this.greeted = null;
  }

  connect(port) {
    return new Promise((resolve, reject) => {
      this.socket = net.connect(port, '127.0.0.1');
      this.socket.on('error', reject);
      this.greeted = resolve;
      this.socket.on('data', (data) => this.receive(data));
    });
  }

  receive(data) {
    this.buffer = Buffer.concat([this.buffer, data]);
    for (;;) {
      const colon = this.buffer.indexOf(':');
      if (colon < 0) return;
      const length = Number(this.buffer.subarray(0, colon).toString());
      if (this.buffer.length < colon + 1 + length) return;
      const message = JSON.parse(this.buffer.subarray(colon + 1, colon + 1 + length).toString());
      this.buffer = this.buffer.subarray(colon + 1 + length);
      if (!Array.isArray(message)) {
        // The greeting that opens the connection.
        if (this.greeted) this.greeted();
        this.greeted = null;
        continue;
      }
      const [, id, error, result] = message;
      const waiter = this.waiting.get(id);
      this.waiting.delete(id);
      if (waiter) waiter(error, result);
    }
  }

  command(name, parameters = {}) {
    const id = ++this.nextId;
    const text = JSON.stringify([0, id, name, parameters]);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`Firefox did not answer ${name}`)), 30000);
      this.waiting.set(id, (error, result) => {
        clearTimeout(timer);
        if (error) reject(new Error(`${name}: ${error.error}: ${error.message}`));
        else resolve(result);
      });
      this.socket.write(`${Buffer.byteLength(text)}:${text}`);
    });
  }

  async evaluate(expression) {
    const answer = await this.command('WebDriver:ExecuteScript',
                                      { script: `return (${expression});`, args: [] });
    return answer.value;
  }

  goto(url) {
    return this.command('WebDriver:Navigate', { url });
  }

  // The page's viewport at this size: the window is made larger by what its
  // own frame and bars take.
  // Each request is given until the viewport changes (a busy machine's window
  // system takes its time), and made again while it is not yet the size.
  async setViewport(width, height) {
    const viewport = () => this.evaluate('[innerWidth, innerHeight]');
    for (let attempt = 0; attempt < 5; ++attempt) {
      const [innerWidth, innerHeight] = await viewport();
      if (innerWidth === width && innerHeight === height) return;
      const rect = await this.command('WebDriver:GetWindowRect');
      await this.command('WebDriver:SetWindowRect', {
        width: rect.width + width - innerWidth,
        height: rect.height + height - innerHeight,
      });
      await eventually(async () => {
        const [w, h] = await viewport();
        return w !== innerWidth || h !== innerHeight;
      }, 10000);
    }
    const [w, h] = await viewport();
    if (w !== width || h !== height) throw new Error(`Firefox's viewport will not become ${width} x ${height}`);
  }

  // Key presses as the keyboard gives them: each one down and up.
  async press(keys) {
    const kNames = { Enter: '\uE007', Backspace: '\uE003', Escape: '\uE00C', Tab: '\uE004', Shift: '\uE008' };
    const actions = [];
    for (const key of keys) {
      const value = kNames[key] || key;
      actions.push({ type: 'keyDown', value }, { type: 'keyUp', value });
    }
    await this.command('WebDriver:PerformActions',
                       { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await this.command('WebDriver:ReleaseActions');
  }

  // A PNG of the element's box in device pixels.
  async shootElement(selector) {
    const found = await this.command('WebDriver:FindElement', { using: 'css selector', value: selector });
    const id = Object.values(found.value)[0];
    const shot = await this.command('WebDriver:TakeScreenshot', { id, full: false, scroll: false });
    return Buffer.from(shot.value, 'base64');
  }

  // The CPU time (in seconds) Firefox's processes have used so far.
  cpuSeconds() {
    return treeSeconds(this.child.pid);
  }

  async close() {
    try {
      await this.command('Marionette:Quit', { flags: ['eForceQuit'] });
    } catch {
      // it is going anyway
    }
    this.socket.destroy();
    await Promise.race([new Promise((done) => this.child.once('exit', done)), sleep(10000)]);
    this.child.kill('SIGKILL');
    rmSync(this.profile, { recursive: true, force: true });
  }
}
