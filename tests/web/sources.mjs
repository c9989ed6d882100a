// SPDX-License-Identifier: GPL-2.0-or-later
// The page's scripts and the game's language list as the tests read them from
// the source tree: a script of host/web run by itself, with no page, gives the
// global it defines.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

export function readSource(file) {
  return readFileSync(path.join(sourceDir, file), 'utf8');
}

// The global `name` that host/web/FILE defines.
export function pageScript(file, name) {
  const context = vm.createContext({});
  vm.runInContext(readSource(path.join('host', 'web', file)), context, { filename: file });
  return vm.runInContext(name, context);
}

// The codes of the game's languages, in their order: the one list in
// console/Language.h that --language and ORVOKKI_LANGUAGE take.
export function languageCodes() {
  const header = readSource('console/Language.h');
  const list = header.slice(header.indexOf('kLanguages = {'));
  const codes = [...list.slice(0, list.indexOf('};')).matchAll(/LanguageInfo\{Language::\w+, "([^"]+)"\}/g)]
    .map((m) => m[1]);
  if (codes.length === 0) throw new Error('console/Language.h lists no languages');
  return codes;
}
