// node web/tests/invlaplace_in_node.js SITE ARGS...   the browser build's invlaplace (SITE/
// invlaplace.js and .wasm) run under node with ARGS, as `invlaplace ARGS` runs on the desktop:
// its standard output and error, and its exit status. For batch commands (--solve), which need
// no screen: the browser's arithmetic (long double of 128 bits in software) without a browser.
'use strict';
const path = require('path');
const fs = require('fs');
const site = path.resolve(process.argv[2]);
const args = process.argv.slice(3);
const out = [];
const err = [];
// This Emscripten fetches the .wasm where fetch exists (node 18 on): it is given here instead,
// and the script is run in this context so that it finds the Module below.
globalThis.fetch = undefined;
globalThis.require = require;
globalThis.__dirname = site;
globalThis.Module = {
  wasmBinary: fs.readFileSync(path.join(site, 'invlaplace.wasm')),
  locateFile: (name) => path.join(site, name),
  print: (s) => out.push(s),
  printErr: (s) => err.push(s),
  onRuntimeInitialized: () => {
    let status;
    try {
      status = Module.callMain(args);
    } catch (e) {
      status = typeof e.status === 'number' ? e.status : 70;
      if (typeof e.status !== 'number') err.push(String(e));
    }
    process.stdout.write(out.map((s) => s + '\n').join(''));
    process.stderr.write(err.map((s) => s + '\n').join(''));
    process.exitCode = status;
  },
};
require('vm').runInThisContext(fs.readFileSync(path.join(site, 'invlaplace.js'), 'utf8'));
