// SPDX-License-Identifier: GPL-2.0-or-later
// Serves a folder as the README says (`python3 -m http.server`) on a free
// port of the machine's own address, for the page's tests and its load
// benchmark. The server's log of requests is not kept.
import { spawn } from 'node:child_process';

export function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'], {
      cwd: dir,
      stdio: ['ignore', 'pipe', 'ignore'],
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
