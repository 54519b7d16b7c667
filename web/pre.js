// Runs before the game starts (linked with --pre-js): the save folder is the browser's IndexedDB
// (an IDBFS mount at /save), read in before main() so that the game opens the stored save.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('voskari-save');
  FS.syncfs(true, function(err) {
    if (err) console.error('voskari: the stored save could not be read from the browser storage: ' + err);
    removeRunDependency('voskari-save');
  });
});
// The page may choose the first scene and the seed (?scene=Game&seed=7), as the command line does,
// a script (?script=TEXT, the lines of a --script file; `dump FILE` writes into the game's own file
// system) and a fixed frame time (?fps=60: every animation frame is 1/60 s of game time, as in a
// headless run), so that a page and a headless run of the same seed and script can be compared.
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
  if (query.get('fps')) Module['fixedFps'] = Number(query.get('fps'));
  Module['arguments'] = args;
})();
