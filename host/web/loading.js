// SPDX-License-Identifier: GPL-2.0-or-later
// How the program's code arrives: index.html has fetched it as the page
// began (packed as gzip where the browser can unpack it) and compiled it as
// it downloaded (orvokkiLoad.program); here it is only instantiated. Where
// that cannot be had (no streaming compilation, a packed file missing or
// unreadable, a server that gives the code another type than WebAssembly's),
// the plain file is fetched and compiled once it is all there.
Module.instantiateWasm = function (imports, done) {
  'use strict';

  function plain() {
    return fetch('orvokki.wasm').then(function (response) {
      if (!response.ok) throw new Error('orvokki.wasm: ' + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      return WebAssembly.instantiate(bytes, imports);
    });
  }

  var compiled = typeof orvokkiLoad !== 'undefined' ? orvokkiLoad.program : null;
  var instantiated = compiled === null ? plain() : compiled.then(function (module) {
    return WebAssembly.instantiate(module, imports).then(function (instance) {
      return { instance: instance, module: module };
    });
  }).catch(plain);
  instantiated.then(function (result) {
    done(result.instance, result.module);
  }, function (e) {
    abort(e);
  });
  return {};
};
