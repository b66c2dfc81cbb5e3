// The page's side of the game, run inside purrloft.js before main: the command line from the
// query string, the save folder in the browser's persistent storage and its write-through, the
// sounds fetched after the first frame, the service worker, and the save's export and import.
//   ?scene=CatShowcase            open that scene
//   ?script=wait%201%0Adump       run the headless driver on this script (output: the console)
//   ?script-file=/data/x.purr     the same with a file on the page's disk
//   ?args=--seed+3                any other command-line options
//   ?trace-input                  print each pointer event the game receives
(function () {
  var query = new URLSearchParams(location.search);
  var args = (query.get('args') || '').split(/\s+/).filter(Boolean);
  if (query.has('scene')) args.push('--scene', query.get('scene'));
  if (query.has('trace-input')) args.push('--trace-input');
  var scriptText = query.get('script');
  var scriptFile = query.get('script-file');
  var headless = scriptText !== null || scriptFile !== null || args.indexOf('--headless') >= 0;
  if (scriptText !== null) scriptFile = '/tmp/page-script.purr';
  if (scriptFile !== null) {
    if (args.indexOf('--headless') < 0) args.unshift('--headless');
    args.push('--script', scriptFile);
  }

  // The saves live here, mirrored to IndexedDB.
  var SAVE_ROOT = '/data';
  var SAVE_FILE = SAVE_ROOT + '/purrloft/store.sqlite';
  // Brought in by the game at its next start (see docs/store.md).
  var IMPORT_FILE = SAVE_FILE + '.import';
  var build = Module.purrBuild || { late: [] };
  Module.purrLateFiles = new Set(build.late.map(function (l) { return l[0]; }));

  Module.noInitialRun = true;
  // The page has no terminal: standard input is empty rather than a prompt() per line.
  Module.stdin = function () { return null; };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.PURR_ASSET_DIR = '/assets';
    ENV.PURR_FONT_DIR = '/fonts';
    ENV.XDG_DATA_HOME = SAVE_ROOT;
    if (scriptText !== null) FS.writeFile(scriptFile, scriptText.endsWith('\n') ? scriptText : scriptText + '\n');
    FS.mkdir(SAVE_ROOT);
    FS.mount(IDBFS, {}, SAVE_ROOT);
    addRunDependency('purr-saves');
    FS.syncfs(true, function (error) {
      if (Module.purrMark) Module.purrMark('saves');
      if (error) console.warn('purrloft: browser storage is unavailable, progress lasts only until the tab closes (' + error + ')');
      Module.purrStorage = !error;
      removeRunDependency('purr-saves');
    });
  });

  // Called by the store after each save; copies run one at a time, a request during one
  // starts another right after it so the last save always reaches the disk.
  var copying = false, again = false;
  Module.purrSaved = 0;
  Module.purrPersist = function () {
    if (!Module.purrStorage) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('purrloft: could not write the save to browser storage (' + error + ')');
      else Module.purrSaved++;
      if (again) {
        again = false;
        Module.purrPersist();
      }
    });
  };
  Module.purrPersistIdle = function () { return !copying && !again; };

  // Another tab takes over: no more frames, and `done` once the last save is in the storage.
  Module.purrLetGo = function (done) {
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    (function wait() {
      if (Module.purrPersistIdle()) return done();
      setTimeout(wait, 20);
    })();
  };

  // The sounds, one at a time so the taps' sounds come first; each is written where the game
  // looks for it, and the game takes it in at its next frame.
  function fetchLate() {
    var list = build.late.slice();
    return new Promise(function (ok) {
      (function next() {
        var item = list.shift();
        if (!item) return ok();
        fetch(item[1]).then(function (r) {
          if (!r.ok) throw new Error(r.status + ' for ' + item[1]);
          return r.arrayBuffer();
        }).then(function (bytes) {
          var dir = item[0].slice(0, item[0].lastIndexOf('/'));
          FS.mkdirTree(dir);
          FS.writeFile(item[0], new Uint8Array(bytes));
        }).catch(function (e) {
          console.warn('purrloft: a sound could not be fetched, it stays silent (' + e + ')');
        }).then(next);
      })();
    });
  }

  // The browser may drop a site's storage when space runs short unless the site may keep it;
  // browsers answer after a touch, or once the game is installed.
  function askToKeepStorage() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function (kept) { Module.purrPersisted = kept; }, function () {});
  }
  if (navigator.storage && navigator.storage.persisted) {
    navigator.storage.persisted().then(function (kept) { Module.purrPersisted = kept; }, function () {});
  }
  document.addEventListener('pointerup', function once() {
    document.removeEventListener('pointerup', once, true);
    askToKeepStorage();
  }, true);
  window.addEventListener('appinstalled', askToKeepStorage);

  // Once everything has been fetched: the worker's first download then comes from the
  // browser's cache, not the network.
  function keepForOffline() {
    Module.purrLateDone = true;
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').then(function (r) { Module.purrWorker = r; }, function (e) {
      console.warn('purrloft: no offline play (' + e + ')');
    });
  }
  Module.purrAfterFirstFrame = function () { fetchLate().then(keepForOffline); };

  // The save as a file the parent keeps: the game writes a copy (PrefDatabase::ExportTo) and
  // the page hands it to the browser's downloads.
  Module.purrOfferSave = function (path, name) {
    var bytes = FS.readFile(path);
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    if (Module.purrTell) Module.purrTell('saveExported', { file: name });
  };

  // A save file chosen by the parent: anything that is not a database of ours is refused at
  // once; the game checks the rest when it starts again with it.
  Module.purrImportBytes = function (bytes, name) {
    var head = String.fromCharCode.apply(null, bytes.subarray(0, 15));
    if (head !== 'SQLite format 3') {
      if (Module.purrTell) Module.purrTell('saveRefused', { file: name });
      return false;
    }
    FS.mkdirTree(SAVE_ROOT + '/purrloft');
    FS.writeFile(IMPORT_FILE, bytes);
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    FS.syncfs(false, function () { location.reload(); });
    return true;
  };
  Module.purrPickSave = function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.purrsave,application/octet-stream';
    input.onchange = function () {
      var file = input.files && input.files[0];
      if (!file) return;
      file.arrayBuffer().then(function (b) { Module.purrImportBytes(new Uint8Array(b), file.name); });
    };
    if (Module.purrAskForFile) Module.purrAskForFile(input);
    else input.click();
  };

  Module.onRuntimeInitialized = function () {
    if (Module.purrStarted) Module.purrStarted(headless);
    var run = function () {
      if (Module.purrMark) Module.purrMark('main');
      var status = callMain(args);
      // The window's loop never returns; the driver does, with its exit status.
      if (headless) {
        Module.purrExit = status;
        console.log('purrloft: driver exited with status ' + status);
      }
    };
    // The driver runs in one go with no frames to wait in: its sounds are fetched first.
    if (headless) {
      fetchLate().then(function () {
        keepForOffline();
        run();
      });
    } else {
      run();
    }
  };
})();
