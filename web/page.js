// The page of one program: its canvas, its keys and mouse, its folder kept in IndexedDB, the bar.
// The program's module (PROGRAM.js) is loaded after this script and finds Module here.
'use strict';
var Module;
(function () {
  var program = document.body.dataset.program;
  var folder = '/' + program;
  var params = new URLSearchParams(location.search);
  var script = params.get('keys');  // a key script played instead of the keyboard
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d');
  var place = document.getElementById('place');
  var state = document.getElementById('state');
  var messages = document.getElementById('messages');
  var started = 0;  // when the program started
  var audio = null;
  var picture = null;  // the canvas's pixels, kept from frame to frame
  var running = false;

  // What the browser tests and the benchmark look at.
  var hooks = window.controllab = {
    status: null,          // the exit status once the program has ended
    firstFrameMs: null,    // from the start of the page's loading to the first picture drawn
    frames: 0,
    showMs: 0,             // time spent putting pictures into the canvas
    runMs: null,           // from the program's start to its end
    pendingSync: false,
    readFile: function (path) {  // base64, or null
      try {
        var bytes = Module.FS.readFile(path);
        var text = '';
        for (var i = 0; i < bytes.length; i += 0x8000)
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(text);
      } catch (e) { return null; }
    },
    files: function () { return listFiles().map(function (f) { return f.name; }); },
    synced: function () { return syncDone(); },
    download: download,
    waiting: function () { return running && Module._controllab_waiting() === 1; },
    screenText: function () { return Module.UTF8ToString(Module._controllab_screen_text()); },
    canvasPng: function () { return canvas.toDataURL('image/png').split(',')[1]; },
  };

  function say(text) { messages.textContent += text + '\n'; }

  // ---- the picture ----
  function fit() {
    var full = document.fullscreenElement === place;
    var width = full ? window.innerWidth : place.clientWidth;
    var height = full ? window.innerHeight : place.clientHeight;
    var scale = Math.floor(Math.min(width / 640, height / 480));
    if (scale >= 1) {
      canvas.style.width = 640 * scale + 'px';
      canvas.style.height = 480 * scale + 'px';
    } else {  // smaller than the picture: as large as fits, still 4:3
      var fitted = Math.min(width, height * 4 / 3);
      canvas.style.width = Math.floor(fitted) + 'px';
      canvas.style.height = Math.floor(fitted * 3 / 4) + 'px';
    }
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (place.requestFullscreen) place.requestFullscreen().catch(function () {});
    canvas.focus();
  }

  function savePicture() {
    canvas.toBlob(function (blob) { saveBlob(blob, program + '-screen.png'); }, 'image/png');
  }

  // ---- keys and the mouse ----
  function held(event) {
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
           (altGraph ? 8 : 0);
  }

  function sendKey(event) {
    if (!running) return;
    var buffer = Module._controllab_text_buffer();
    Module.stringToUTF8(event.key || '', buffer, 64);
    Module.stringToUTF8(event.code || '', buffer + 64, 64);
    Module._controllab_key_down(held(event));
  }

  function takeKey(event) {
    wakeAudio();
    event.preventDefault();  // F-keys, Alt chords, Tab and Backspace are the program's
    if (event.isComposing) return;
    if (event.key === 'Enter' && event.altKey) { toggleFullScreen(); return; }
    if (event.key === 'PrintScreen') { savePicture(); return; }
    sendKey(event);
  }
  canvas.addEventListener('keydown', takeKey);
  // Some systems give PrtSc only on its release.
  canvas.addEventListener('keyup', function (event) {
    if (event.key === 'PrintScreen') { event.preventDefault(); savePicture(); }
  });

  // The keys belong to the program wherever the page was clicked: a click on the bar's text or
  // blank space leaves the focus nowhere, a click on a button or a file's name leaves it there,
  // where Enter and Space would press it again. So the focus goes back to the canvas after a
  // click on the bar, and keys that reach no control go to the program. Text the student is
  // selecting keeps its keys (Ctrl-C copies it).
  function selecting() {
    var selection = window.getSelection && window.getSelection();
    return !!selection && !selection.isCollapsed;
  }
  function takesKeys(element) {
    return !!element && element !== document.body && element !== document.documentElement &&
           element !== canvas && !!element.closest('a, button, input, label, select, textarea');
  }
  var bar = document.getElementById('bar');
  bar.addEventListener('click', function (event) {
    // The file field's chooser gives the focus back itself (on change or cancel).
    if (event.target.closest('label, input') || selecting()) return;
    canvas.focus();
  });
  document.addEventListener('keydown', function (event) {
    // Once the program has ended, the page's keys are the browser's again (F5, Tab).
    if (!running || event.target === canvas || takesKeys(event.target) || selecting()) return;
    canvas.focus();
    takeKey(event);
  });

  function sendMouse(kind, event, wheelSteps) {
    if (!running) return;
    var area = canvas.getBoundingClientRect();
    var x = Math.floor((event.clientX - area.left) / area.width * 65536);
    var y = Math.floor((event.clientY - area.top) / area.height * 65536);
    Module._controllab_mouse(kind, x, y, event.button || 0, event.buttons || 0,
                             event.detail || 0, wheelSteps || 0);
  }
  canvas.addEventListener('mousedown', function (event) {
    wakeAudio();
    canvas.focus();
    event.preventDefault();
    sendMouse(0, event);
  });
  window.addEventListener('mouseup', function (event) { sendMouse(1, event); });
  canvas.addEventListener('mousemove', function (event) { sendMouse(2, event); });
  canvas.addEventListener('mouseleave', function (event) { sendMouse(2, event); });
  canvas.addEventListener('wheel', function (event) {
    event.preventDefault();
    if (event.deltaY !== 0) sendMouse(3, event, event.deltaY > 0 ? 1 : -1);
  }, { passive: false });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // ---- sound ----
  function wakeAudio() {
    if (audio || !window.AudioContext) return;
    try { audio = new AudioContext(); } catch (e) { audio = null; }
  }

  // ---- the folder ----
  var syncTimer = null, syncing = false, syncAgain = false, syncWaiters = [];

  function syncDone() {
    if (!syncTimer && !syncing) return Promise.resolve(true);
    return new Promise(function (resolve) { syncWaiters.push(resolve); });
  }

  function sync() {
    syncTimer = null;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    Module.FS.syncfs(false, function (error) {
      syncing = false;
      if (error) say('Файлы не удалось сохранить в браузере: ' + error);
      if (syncAgain) { syncAgain = false; sync(); return; }
      showFiles();
      if (!syncTimer) syncWaiters.splice(0).forEach(function (resolve) { resolve(!error); });
    });
  }

  // Leaving the page (a reload, a closed tab) gives IndexedDB what is still waiting, as far as
  // the browser lets it finish.
  window.addEventListener('pagehide', function () { if (syncTimer || syncAgain) sync(); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && syncTimer) sync();
  });

  function scheduleSync() {
    if (syncTimer) clearTimeout(syncTimer);
    syncTimer = setTimeout(sync, 200);
  }

  // Every change of the folder goes to IndexedDB soon after.
  function watchFileSystem(FS) {
    var close = FS.close;
    FS.close = function (stream) {
      var written = stream && (stream.flags & 3) !== 0;
      var result = close.apply(this, arguments);
      if (written) scheduleSync();
      return result;
    };
    ['rename', 'unlink', 'rmdir', 'mkdir', 'truncate'].forEach(function (name) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        scheduleSync();
        return result;
      };
    });
  }

  function listFiles(path, prefix) {
    var FS = Module.FS;
    path = path || folder;
    prefix = prefix || '';
    var found = [];
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var full = path + '/' + name;
      var stat = FS.stat(full);
      if (FS.isDir(stat.mode)) found = found.concat(listFiles(full, prefix + name + '/'));
      else found.push({ name: prefix + name, size: stat.size });
    });
    return found.sort(function (a, b) { return a.name.localeCompare(b.name); });
  }

  function copyTree(from, to) {
    var FS = Module.FS;
    FS.readdir(from).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var source = from + '/' + name, target = to + '/' + name;
      if (FS.isDir(FS.stat(source).mode)) {
        FS.mkdir(target);
        copyTree(source, target);
      } else {
        FS.writeFile(target, FS.readFile(source));
      }
    });
  }

  function removeTree(path) {
    var FS = Module.FS;
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var full = path + '/' + name;
      if (FS.isDir(FS.stat(full).mode)) {
        removeTree(full);
        FS.rmdir(full);
      } else {
        FS.unlink(full);
      }
    });
  }

  function saveBlob(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  function download(name) {
    var bytes = Module.FS.readFile(folder + '/' + name);
    saveBlob(new Blob([bytes], { type: 'application/octet-stream' }), name.split('/').pop());
  }

  function showFiles() {
    var list = document.getElementById('files');
    list.textContent = '';
    listFiles().forEach(function (file) {
      var item = document.createElement('li');
      var link = document.createElement('a');
      link.href = '#';
      link.textContent = file.name;
      link.title = 'Скачать';
      link.addEventListener('click', function (event) {
        event.preventDefault();
        download(file.name);
      });
      var size = document.createElement('span');
      size.textContent = file.size + ' Б';
      item.appendChild(link);
      item.appendChild(size);
      list.appendChild(item);
    });
  }

  document.getElementById('upload').addEventListener('cancel', function () { canvas.focus(); });
  document.getElementById('upload').addEventListener('change', function (event) {
    var chosen = Array.prototype.slice.call(event.target.files);
    event.target.value = '';
    chosen.forEach(function (file) {
      file.arrayBuffer().then(function (buffer) {
        var target = folder + '/' + file.name;
        var exists = true;
        try { Module.FS.stat(target); } catch (e) { exists = false; }
        if (exists && !confirm('Файл ' + file.name + ' уже есть в папке. Заменить его?')) return;
        Module.FS.writeFile(target, new Uint8Array(buffer));
        scheduleSync();
        showFiles();
      });
    });
    canvas.focus();
  });

  document.getElementById('original').addEventListener('click', function () {
    if (!confirm('Удалить все файлы программы (протоколы, графики, свои данные) и начать заново ' +
                 'с исходными файлами?')) return;
    removeTree(folder);
    copyTree('/original', folder);
    sync();
    syncDone().then(function () { location.reload(); });
  });
  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);
  document.getElementById('picture').addEventListener('click', function () {
    savePicture();
    canvas.focus();
  });

  function start() {
    var FS = Module.FS;
    FS.mkdir(folder);
    FS.mount(Module.IDBFS || FS.filesystems.IDBFS, {}, folder);
    FS.syncfs(true, function (error) {
      if (error) say('Папку программы не удалось прочесть из браузера: ' + error);
      if (listFiles().length === 0) copyTree('/original', folder);
      watchFileSystem(FS);
      FS.chdir(folder);
      var args = [];
      if (script !== null) {
        FS.writeFile('/page.keys', script);
        try { FS.mkdir('/shots'); } catch (e) {}
        args = ['--keys', '/page.keys', '--shots', '/shots', '--window'];
        Module.controllabScript = true;
      }
      sync();
      showFiles();
      state.textContent = script !== null ? 'Играет сценарий клавиш.' : 'Программа работает.';
      running = true;
      canvas.focus();
      started = performance.now();
      Module.callMain(args);
    });
  }

  Module = {
    thisProgram: program,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); say(text); },
    onRuntimeInitialized: start,
    controllabShow: function (rgba, width, height, textMode) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      var begun = performance.now();
      if (!picture || picture.width !== width || picture.height !== height)
        picture = context.createImageData(width, height);
      picture.data.set(rgba);
      context.putImageData(picture, 0, 0);
      canvas.style.cursor = textMode ? 'none' : 'default';
      var now = performance.now();
      hooks.showMs += now - begun;
      if (hooks.firstFrameMs === null) hooks.firstFrameMs = now;
      hooks.frames++;
    },
    controllabSound: function (frequencyHz, durationMs) {
      if (!audio) return;
      var tone = audio.createOscillator();
      var gain = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = frequencyHz;
      gain.gain.value = 0.05;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + durationMs / 1000);
    },
    controllabEnded: function (status) {
      running = false;
      hooks.status = status;
      hooks.runMs = performance.now() - started;
      state.textContent = 'Программа завершила работу. ';
      var again = document.createElement('a');
      again.href = location.pathname;
      again.textContent = 'Запустить снова';
      state.appendChild(again);
      sync();
    },
  };
})();
