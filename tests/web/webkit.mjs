// SPDX-License-Identifier: GPL-2.0-or-later
// A WebKitGTK window (webkit-driver.py) under the X server of DISPLAY, its
// keys pressed through the X server (xdotool) and its pixels read back from
// the window (ImageMagick's import), as the display shows them.
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { sleep, treeSeconds, work } from './harness.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
// xdotool's names of the keys the tests press.
const kKeyNames = {
  Enter: 'Return', Backspace: 'BackSpace', Escape: 'Escape', Tab: 'Tab', Shift: 'Shift_L', 'ä': 'adiaeresis',
};

export class WebKit {
  static async launch() {
    const child = spawn('/usr/bin/python3', [path.join(here, 'webkit-driver.py')],
                        { stdio: ['pipe', 'pipe', 'ignore'] });
    const webkit = new WebKit(child);
    webkit.xid = await webkit.command({ cmd: 'xid' });
    return webkit;
  }

  constructor(child) {
    this.child = child;
    this.answers = [];
    this.waiting = [];
    readline.createInterface({ input: child.stdout }).on('line', (line) => {
      const waiter = this.waiting.shift();
      if (waiter) waiter(JSON.parse(line));
    });
    child.on('exit', () => {
      for (const waiter of this.waiting.splice(0)) waiter({ error: 'the WebKit window went away' });
    });
  }

  command(command) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`WebKit did not answer ${command.cmd}`)), 30000);
      this.waiting.push((answer) => {
        clearTimeout(timer);
        if (answer.error) reject(new Error(`${command.cmd}: ${answer.error}`));
        else resolve(answer.value);
      });
      this.child.stdin.write(`${JSON.stringify(command)}\n`);
    });
  }

  // The value of an expression, as JSON allows it (undefined is null). It
  // crosses from the web process as one JSON string, a type WebKit always
  // hands over; a page being laid out again can still refuse an evaluation
  // now and then, so a refused one is tried again a few times.
  async evaluate(expression) {
    const js = `(() => { const v = (${expression}); return JSON.stringify(v === undefined ? null : v); })()`;
    for (let attempt = 1; ; ++attempt) {
      try {
        return JSON.parse(await this.command({ cmd: 'eval', js }));
      } catch (e) {
        if (attempt === 5) throw e;
        console.log(`# WebKit refused an evaluation (${e.message}); trying again`);
        await sleep(200 * attempt);
      }
    }
  }

  goto(url) {
    return this.command({ cmd: 'load', url });
  }

  setViewport(width, height) {
    return this.command({ cmd: 'size', width, height });
  }

  // The window has the X server's keyboard focus, as the window one types in.
  focus() {
    execFileSync('xdotool', ['windowfocus', '--sync', String(this.xid)]);
  }

  press(keys) {
    this.focus();
    for (const key of keys) {
      execFileSync('xdotool', ['key', '--clearmodifiers', kKeyNames[key] || key]);
    }
  }

  // A PNG of a box of the window, in device pixels.
  shootBox({ x, y, width, height }) {
    const file = path.join(work, 'webkit.png');
    execFileSync('import', ['-window', String(this.xid), '-crop', `${width}x${height}+${x}+${y}`,
                            '+repage', `png24:${file}`]);
    return readFileSync(file);
  }

  // The CPU time (in seconds) the window's web process has used so far: the
  // process running the page, started by the window's own process.
  webProcessSeconds() {
    return treeSeconds(this.child.pid, (name) => name.startsWith('WebKitWebProces'));
  }

  async close() {
    try {
      await this.command({ cmd: 'quit' });
    } catch {
      // it is going anyway
    }
    this.child.kill();
  }
}
