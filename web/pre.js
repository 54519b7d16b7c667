// Runs before the game starts (linked with --pre-js): the save folder is the browser's IndexedDB
// (an IDBFS mount at /save), read in before main() so that the game opens the stored save.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  if (Module['mark']) Module['mark']('wasm-ready');
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('voskari-save');
  FS.syncfs(true, function(err) {
    if (err) console.error('voskari: the stored save could not be read from the browser storage: ' + err);
    if (Module['mark']) Module['mark']('save-read');
    removeRunDependency('voskari-save');
  });
});
// The page may choose the first scene and the seed (?scene=Game&seed=7), as the command line does;
// for tests and bug reports also a script (?script=TEXT, the lines of a --script file; `dump FILE`
// writes into the game's own file system), a replay to play (?replay=FILE, a file of this site,
// as --replay plays it), and where the dump goes when such a run ends (?dump=FILE).
(function() {
  var args = ['--save-dir', '/save/Voskari'];
  var query = new URLSearchParams(location.search);
  if (query.get('scene')) args.push('--scene', query.get('scene'));
  if (query.get('seed')) args.push('--seed', query.get('seed'));
  var script = query.get('script');
  if (script !== null) {
    args.push('--script', '/tmp/page-script.txt');
    Module['preRun'].push(function() { FS.writeFile('/tmp/page-script.txt', script); });
  }
  var replay = query.get('replay');
  if (replay) {
    args.push('--replay', '/tmp/page-replay');
    Module['preRun'].push(function() {
      addRunDependency('voskari-replay');
      fetch(new URL(replay, location.href), { cache: 'no-store' }).then(function(r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.arrayBuffer();
      }).then(function(bytes) {
        FS.writeFile('/tmp/page-replay', new Uint8Array(bytes));
      }, function(e) {
        console.error('voskari: the replay ' + replay + ' could not be read: ' + e);
      }).then(function() { removeRunDependency('voskari-replay'); });
    });
  }
  if (query.get('dump')) args.push('--dump', query.get('dump'));
  Module['arguments'] = args;
})();
