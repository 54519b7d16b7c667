// The page's side of the game (linked with --js-library): the save's writes to IndexedDB, the
// share sheet, sound after the first tap, the error panel. Names match app/web/web_page.cpp.
mergeInto(LibraryManager.library, {
  $voskariPage__deps: ['$AL', '$IDBFS', '$FS'],
  $voskariPage: {
    syncing: false,
    signature: null,
    again: false,
    writes: 0,     // writes that reached IndexedDB
    started: 0,    // writes begun
    completed: 0,  // the number of the last write that reached IndexedDB (1 = the first begun)
    failures: 0,
    // FS.syncfs writes every changed file of the mount in one IndexedDB transaction: a tab closed
    // or killed during it keeps the previous save whole.
    persist: function() {
      if (voskariPage.syncing) { voskariPage.again = true; return; }
      voskariPage.syncing = true;
      var started = performance.now();
      var number = ++voskariPage.started;
      FS.syncfs(false, function(err) {
        voskariPage.syncing = false;
        voskariPage.lastWriteMs = performance.now() - started;
        if (err) {
          voskariPage.failures++;
          console.error('voskari: the save could not be written to the browser storage: ' + err);
        } else {
          voskariPage.writes++;
          voskariPage.completed = number;
        }
        if (voskariPage.again) { voskariPage.again = false; voskariPage.persist(); }
      });
    },
    resumeAudio: function() {
      for (var id in AL.contexts) {
        var c = AL.contexts[id];
        if (c && c.audioCtx && c.audioCtx.state === 'suspended') c.audioCtx.resume();
      }
    },
  },

  voskari_page_install__deps: ['$voskariPage'],
  voskari_page_install: function() {
    Module['voskariPage'] = voskariPage;
    Module['resumeAudio'] = voskariPage.resumeAudio;
    if (Module['onGameStarted']) Module['onGameStarted']();
  },

  // Writes the save folder to IndexedDB when a file in it changed since the last write: SQLite has
  // committed by then, as every flush ends within a frame. (The file system's own change times,
  // in milliseconds; stat() through the C library gives whole seconds only.)
  voskari_page_persist_if_changed__deps: ['$voskariPage'],
  voskari_page_persist_if_changed: function(folderPtr) {
    var files = [];
    (function walk(dir) {
      var names;
      try { names = FS.readdir(dir); } catch (e) { return; }
      names.sort().forEach(function(name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        var st = FS.stat(path);
        if (FS.isDir(st.mode)) walk(path);
        else files.push(path + ' ' + st.size + ' ' + st.mtime.getTime());
      });
    })(UTF8ToString(folderPtr));
    var signature = files.join('\n');
    if (signature === voskariPage.signature) return;
    voskariPage.signature = signature;
    voskariPage.persist();
  },

  voskari_page_share: function(file, name, title, text) {
    var bytes;
    try { bytes = FS.readFile(UTF8ToString(file)); } catch (e) { return 0; }
    if (Module['sharePicture']) Module['sharePicture'](bytes, UTF8ToString(name), UTF8ToString(title), UTF8ToString(text));
    return 1;
  },

  voskari_page_show_error: function(message) {
    if (Module['showMessage']) Module['showMessage'](UTF8ToString(message));
  },

  // The canvas's pixels per CSS pixel. SDL makes the canvas's drawing buffer at the ratio this
  // gives (in place of emscripten's own, which is the device's): the device's until the game
  // draws at fewer (voskari_page_draw_at, app/web/draw_scale.hpp).
  emscripten_get_device_pixel_ratio__deps: ['$voskariPage', 'voskari_page_device_ratio'],
  emscripten_get_device_pixel_ratio: function() {
    return voskariPage.drawRatio || _voskari_page_device_ratio();
  },
  voskari_page_device_ratio: function() {
    return (typeof devicePixelRatio == 'number' && devicePixelRatio > 0) ? devicePixelRatio : 1.0;
  },
  // Draws the canvas at `ratio` pixels per CSS pixel: SDL's resize handler makes the drawing
  // buffer again at that size, now. 0 when it was drawn at that ratio already.
  voskari_page_draw_at__deps: ['$voskariPage', 'voskari_page_device_ratio'],
  voskari_page_draw_at: function(ratio) {
    var before = voskariPage.drawRatio || _voskari_page_device_ratio();
    voskariPage.drawRatio = ratio;
    if (before === ratio) return 0;
    window.dispatchEvent(new Event('resize'));
    return 1;
  },
  // ?pixel-ratio=R in the address draws at R pixels per CSS pixel whatever the frame rate (0: adapt).
  voskari_page_fixed_ratio: function() {
    var asked = new URLSearchParams(location.search).get('pixel-ratio');
    if (asked === null || asked === '') return 0;
    var ratio = Number(asked);
    if (!(ratio >= 0.25 && ratio <= 8)) {
      console.error('voskari: ?pixel-ratio=' + asked + ' is no pixel ratio between 0.25 and 8; the page adapts it to the frame rate');
      return 0;
    }
    return ratio;
  },

  voskari_page_mark: function(name) {
    if (Module['mark']) Module['mark'](UTF8ToString(name));
  },

  voskari_page_width: function() { return Math.max(1, Math.round(window.innerWidth)); },
  voskari_page_height: function() { return Math.max(1, Math.round(window.innerHeight)); },
});
