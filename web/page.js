// The page's side of the game, run inside purrloft.js before main: the command line from the
// query string, the save folder in the browser's persistent storage, and its write-through.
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
      if (error) console.warn('purrloft: browser storage is unavailable, progress lasts only until the tab closes (' + error + ')');
      Module.purrStorage = !error;
      removeRunDependency('purr-saves');
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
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

  Module.onRuntimeInitialized = function () {
    if (Module.purrBlocked) return;
    if (Module.purrStarted) Module.purrStarted(headless);
    var status = callMain(args);
    // The window's loop never returns; the driver does, with its exit status.
    if (headless) {
      Module.purrExit = status;
      console.log('purrloft: driver exited with status ' + status);
    }
  };
})();
