// The page around the game: checks WebGL 2, loads the program and its assets
// with a progress bar, holds the tab lock on the saves, unlocks audio on the
// first touch and pauses it while the tab is hidden, and turns the back
// gesture into the game's back key.
'use strict';
(function () {
  var started = performance.now();
  var params = new URLSearchParams(location.search);
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var text = document.getElementById('loading-text');
  var message = document.getElementById('message');

  function show(words) {
    loading.hidden = true;
    message.textContent = words;
    message.hidden = false;
  }
  function fail(why) {
    console.error('page: failed: ' + why);
    show('Pindrake could not start: ' + why + '. Reload the page to try again.');
  }

  var probe = document.createElement('canvas').getContext('webgl2');
  if (!probe) {
    console.error('page: failed: no WebGL 2');
    show('Pindrake needs WebGL 2, which this browser does not offer (or has switched off). ' +
         'Try a current Chrome, Firefox, Safari or Edge, with hardware acceleration on.');
    return;
  }

  // Bytes of each download, so the bar shows the real share of the total.
  var progress = { wasm: [0, 0], data: [0, 0] };
  function megabytes(n) { return (n / 1048576).toFixed(1); }
  function drawProgress() {
    var done = progress.wasm[0] + progress.data[0], total = progress.wasm[1] + progress.data[1];
    if (!total) return;
    fill.style.width = Math.min(100, 100 * done / total) + '%';
    text.textContent = 'Loading ' + megabytes(done) + ' MB of ' + megabytes(total) + ' MB';
  }

  var args = ['--prefs', '/saves'];
  var scriptText = params.get('script');
  [['seed', '--seed'], ['scene', '--scene'], ['lang', '--lang']].forEach(function (p) {
    if (params.get(p[0])) args.push(p[1], params.get(p[0]));
  });
  if (scriptText !== null) args.push('--script', '/script.txt');

  var audio = { unlocked: false };
  var page = {
    environment: params.get('log') === 'all' ? { PINDRAKE_LOG: 'all' } : {},
    scriptText: scriptText,
    savesElsewhere: false,
    savesWritten: 0,
    writeSavesThrough: function () {},
    ended: function (why) {
      console.log('page: game ended (' + why + ')');
      if (why.indexOf('failed') === 0) fail(why.slice(8));
      else if (why === 'quit') show('Thanks for playing. Reload the page to play again.');
    },
  };

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    pindrake: page,
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    setStatus: function (status) {
      // The asset package reports "(loaded/total)" as it arrives.
      var m = /\((\d+)\/(\d+)\)/.exec(status);
      if (m) { progress.data = [+m[1], +m[2]]; drawProgress(); }
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
      console.log('page: program started ' + Math.round(performance.now() - started) + ' ms after the page opened');
    },
    onAbort: function (why) { fail(String(why)); },
  };
  window.addEventListener('error', function (e) { if (!message.hidden) return; if (loading.hidden === false) fail(e.message); });

  function addScript(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = function () { reject(new Error('cannot load ' + src)); };
      document.body.appendChild(s);
    });
  }

  function fetchWithProgress(url, slot) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error('cannot load ' + url + ' (' + response.status + ')');
      var total = +response.headers.get('Content-Length') || 0;
      progress[slot] = [0, total];
      var reader = response.body.getReader(), parts = [], got = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { bytes.set(p, at); at += p.length; });
            return bytes;
          }
          parts.push(step.value);
          got += step.value.length;
          progress[slot] = [got, Math.max(total, got)];
          drawProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  // One tab at a time owns the saves; the lock goes when its tab closes.
  function takeSavesLock() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('pindrake-saves', { ifAvailable: true }, function (lock) {
        resolve(!!lock);
        if (lock) return new Promise(function () {});  // held while the page lives
      });
    });
  }

  // Browsers let audio start only from a finished gesture (a touch counts once
  // it lifts), so every gesture tries until the context runs.
  function unlockAudio() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (audio.unlocked || !context || document.hidden) return;
    context.resume().then(function () {
      if (audio.unlocked || context.state !== 'running') return;
      audio.unlocked = true;
      Module.ccall('PindrakeAudioUnlocked', null, ['string'], [context.state]);
    }).catch(function (e) { console.warn('audio: still locked (' + e + ')'); });
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context || !audio.unlocked) return;
    if (document.hidden) context.suspend().then(function () { console.log('audio: paused, tab hidden'); });
    else context.resume().then(function () { console.log('audio: resumed, tab shown'); });
  });

  // The phone's back gesture walks the history: keep one entry to walk back from.
  history.pushState({ pindrake: true }, '');
  window.addEventListener('popstate', function () {
    if (Module._PindrakeBack) Module._PindrakeBack();
    history.pushState({ pindrake: true }, '');
  });

  takeSavesLock().then(function (held) {
    page.savesElsewhere = !held;
    if (!held) console.warn('page: the game is open in another tab; this one saves nothing');
    var wasm = fetchWithProgress('pindrake.wasm', 'wasm');
    return addScript('pindrake-data.js').then(function () { return wasm; });
  }).then(function (bytes) {
    Module.wasmBinary = bytes;
    return addScript('pindrake.js');
  }).catch(function (e) { fail(e.message); });
})();
