// A WebKitGTK window (webkit-driver.py) under the X server of DISPLAY, its
// keys pressed through the X server (xdotool) and its pixels read back from
// the window (ImageMagick's import), as the display shows them.
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { work } from './harness.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
// xdotool's names of the keys the tests press.
const kKeyNames = { Enter: 'Return', Backspace: 'BackSpace', Escape: 'Escape', Tab: 'Tab', 'ä': 'adiaeresis' };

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

  evaluate(expression) {
    return this.command({ cmd: 'eval', js: `JSON.parse(JSON.stringify(${expression}))` });
  }

  goto(url) {
    return this.command({ cmd: 'load', url });
  }

  setViewport(width, height) {
    return this.command({ cmd: 'size', width, height });
  }

  press(keys) {
    execFileSync('xdotool', ['windowfocus', '--sync', String(this.xid)]);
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

  async close() {
    try {
      await this.command({ cmd: 'quit' });
    } catch {
      // it is going anyway
    }
    this.child.kill();
  }
}
