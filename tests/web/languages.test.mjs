// SPDX-License-Identifier: GPL-2.0-or-later
// Every list of the game's languages outside the program follows the one in
// console/Language.h: the page's own words (host/web/words.js) and its switch
// (index.html), the desktop entry's actions and the software centres' text.
// A language added to the game and not to one of them fails here.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { languageCodes, pageScript, readSource } from './sources.mjs';

const codes = languageCodes();
const sorted = (list) => [...list].sort();

test('the page has its own words in each language, in the same order', () => {
  const words = pageScript('words.js', 'orvokkiWords');
  assert.deepEqual(Object.keys(words), codes);
  // Each table has every text the first has, none empty.
  const names = Object.keys(words[codes[0]]).sort();
  for (const code of codes) {
    assert.deepEqual(Object.keys(words[code]).sort(), names, `the texts of ${code}`);
    for (const name of names) assert.ok(String(words[code][name]).length > 0, `${code}: ${name}`);
  }
});

test("the page's switch has a button for each language, in the same order", () => {
  const html = readSource('host/web/index.html');
  const group = html.slice(html.indexOf('id="languages"'), html.indexOf('</div>', html.indexOf('id="languages"')));
  const buttons = [...group.matchAll(/<button[^>]*data-language="([^"]+)"[^>]*>/g)];
  assert.deepEqual(buttons.map((m) => m[1]), codes);
  for (const [button, code] of buttons) {
    assert.match(button, new RegExp(`\\blang="${code}"`), `the button of ${code} is in its language`);
    assert.match(button, /aria-label="[^"]+"/, `the button of ${code} is named`);
  }
});

test('the desktop entry has an action for each language', () => {
  const entry = readSource('packaging/orvokki.desktop');
  const actions = entry.match(/^Actions=(.*)$/m)[1].split(';').filter(Boolean);
  const execs = [...entry.matchAll(/^Exec=orvokki --language (\S+)$/gm)].map((m) => m[1]);
  assert.deepEqual(sorted(execs), sorted(codes));
  assert.equal(actions.length, codes.length, `one action each (${actions.join(', ')})`);
  for (const action of actions) assert.match(entry, new RegExp(`^\\[Desktop Action ${action}\\]$`, 'm'));
});

test("the software centres' text is in each language", () => {
  const metainfo = readSource('packaging/example.orvokki.orvokki.metainfo.xml');
  // Untranslated text is English; the others are marked with their code.
  const marked = new Set([...metainfo.matchAll(/xml:lang="([^"]+)"/g)].map((m) => m[1]));
  assert.deepEqual(sorted(['en', ...marked]), sorted(codes));
  for (const element of ['name', 'summary']) {
    const langs = [...metainfo.matchAll(new RegExp(`<${element}(?: xml:lang="([^"]+)")?>`, 'g'))]
      .map((m) => m[1] || 'en');
    assert.deepEqual(sorted(langs), sorted(codes), `<${element}> in each language`);
  }
});
