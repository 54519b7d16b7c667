// The page around the game: loading, the first tap (fullscreen, landscape, sound), the save's
// flush when the page is hidden or closed, sharing, the offline cache, and the hooks the browser
// tests read (window.voskari).
'use strict';
(function() {
  var canvas = document.getElementById('canvas');
  var statusText = document.getElementById('status');
  var progress = document.getElementById('progress');

  function show(id, on) { document.getElementById(id).classList.toggle('hidden', !on); }

  // When each part of the start ended, in ms after navigation (voskari.startTimes()).
  var startTimes = { page: performance.now() };
  function mark(name) { if (!(name in startTimes)) startTimes[name] = performance.now(); }

  // The long-press menu and the browser's gestures stay off the game.
  ['contextmenu', 'dragstart', 'selectstart'].forEach(function(type) {
    canvas.addEventListener(type, function(e) { e.preventDefault(); });
  });
  document.addEventListener('touchmove', function(e) { e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function(e) { e.preventDefault(); });

  // The first tap: fullscreen where the browser allows it, the phone held sideways, and the sound
  // (browsers start audio only after a gesture).
  var tapped = false;
  function firstTap() {
    if (Module.resumeAudio) Module.resumeAudio();
    if (tapped) return;
    tapped = true;
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request && !document.fullscreenElement) {
      try {
        var p = request.call(root, { navigationUI: 'hide' });
        if (p && p.then) p.then(lockLandscape, function() {});
      } catch (e) {}
    }
  }
  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function() {});
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function(type) {
    document.addEventListener(type, function() { firstTap(); }, { capture: true });
  });

  // The save is written once a second and at each purchase; also now, when the page goes away.
  function flush() { if (Module._voskari_flush && Module.started) Module._voskari_flush(); }
  document.addEventListener('visibilitychange', function() { if (document.visibilityState === 'hidden') flush(); });
  window.addEventListener('pagehide', flush);

  // Share: the Web Share API with the picture, else the picture as a download.
  function download(blob, name) {
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
  }

  var Module = window.Module = {
    canvas: canvas,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.error(text); Module.errors.push(text); },
    errors: [],
    started: false,
    setStatus: function(text) {
      if (!text) return;
      var m = text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
      if (m) { progress.value = +m[1]; progress.max = +m[3]; }
      statusText.textContent = text.replace(/\(.*\)/, '').trim() || 'Loading…';
    },
    onGameStarted: function() {
      Module.started = true;
      show('loading', false);
      canvas.focus();
    },
    onFirstFrame: function(ms) { Module.firstFrameMs = ms; mark('first-frame'); },
    mark: mark,
    // The downloads and the file system's reads before the game starts: the last one done (after
    // the wasm's, which comes first) is when the content is unpacked and the save read. The game
    // then starts at once: with a status shown, emscripten would wait for two timers first.
    monitorRunDependencies: function(left) {
      if (left !== 0 || !('wasm-ready' in startTimes)) return;
      mark('loaded');
      delete Module.setStatus;
    },
    onRuntimeInitialized: function() { mark('runtime'); },
    showMessage: function(text) {
      document.getElementById('message-text').textContent = text;
      show('message', true);
    },
    sharePicture: function(bytes, name, title, text) {
      var blob = new Blob([bytes], { type: 'image/png' });
      var file = null;
      try { file = new File([blob], name, { type: 'image/png' }); } catch (e) {}
      if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], title: title, text: text }).catch(function(e) {
          if (e && e.name !== 'AbortError') download(blob, name);
        });
      } else {
        download(blob, name);
      }
      Module.lastShare = { name: name, bytes: bytes.length, title: title, text: text };
    },
    onAbort: function(what) { Module.showMessage('The game stopped: ' + what); },
  };
  Module.postRun = [function() {
    if (!Module.started) Module.showMessage('The game could not start: ' + (Module.errors.slice(-3).join(' ') || 'see the console'));
  }];
  document.getElementById('reload').addEventListener('click', function() { location.reload(); });

  // For the browser tests and for players' bug reports: the state of the scene as JSON.
  window.voskari = {
    state: function() { return JSON.parse(Module.UTF8ToString(Module._voskari_state_dump())); },
    script: function(text) {
      var ptr = Module.ccall('voskari_script', 'number', ['string'], [text]);
      return Module.UTF8ToString(ptr);
    },
    startTimes: function() {
      var times = Object.assign({}, startTimes);
      performance.getEntriesByType('resource').forEach(function(r) {
        var name = r.name.split('/').pop().split('?')[0];
        if (/^voskari\.(js|wasm|data)$/.test(name)) times[name] = Math.round(r.responseEnd);
      });
      return times;
    },
    frameStats: function() { return JSON.parse(Module.UTF8ToString(Module._voskari_frame_stats())); },
    // The game's screen (the device's pixels) and the canvas's drawing buffer, which has fewer
    // while the browser cannot fill them all in time.
    screen: function() { return JSON.parse(Module.UTF8ToString(Module._voskari_screen())); },
    // The state of the kept run being watched, or null when none plays.
    watching: function() {
      var text = Module.UTF8ToString(Module._voskari_watch_dump());
      return text ? JSON.parse(text) : null;
    },
  };

  // Offline: the service worker keeps the build.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function(e) { console.warn('voskari: no offline copy: ' + e); });
    });
  }
})();
