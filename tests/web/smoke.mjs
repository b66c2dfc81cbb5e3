// The web build in headless Chromium at a phone's size: the page loads and the game draws, the
// driver runs from the query string, a touch tap reaches the game, saves outlive a reload (a
// damaged one is moved aside and its backup brought back); what a first visit downloads and
// how soon it draws on a slow phone's link, a second visit with no network, the manifest, two
// tabs, the calm frame rate on a fast display, the memory of free play, and the pages that say
// what is wrong. Usage: node smoke.mjs SITE_DIR [SCREENSHOT.png]
import { writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { findChromium, launch } from './cdp.mjs';
import { colourCount, decodePng } from './png.mjs';
import { serve } from '../../scripts/web/serve.mjs';

const [dir = 'build/web/site', shot = join(dir, '..', 'smoke-screenshot.png')] = process.argv.slice(2);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const LOAD_SECONDS = 90; // a cold software-WebGL start on a busy machine
// The goals of a first visit.
const FIRST_LOAD_BYTES = 4 * 1024 * 1024;
const FIRST_FRAME_MS = 3000;
// A phone-like link and processor: 10 Mbit/s, 40 ms, four times slower.
const SLOW_LINK = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const SLOW_CPU = 4;
const FREE_PLAY_MEMORY = 64 * 1024 * 1024;
// The service worker has the whole build (it registers once everything is fetched).
const OFFLINE_READY = 'window.Module && Module.purrLateDone && Module.purrWorker && !!Module.purrWorker.active';

const results = [];
const figures = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push(true);
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push(false);
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

// The end of a run's console, for failure messages.
const last = (lines) => lines.slice(-5).join(' | ');

function url(base, query) { return `${base}/?${new URLSearchParams(query)}`; }

// Runs a driver script in the page and gives back its console lines and exit status.
async function runScript(page, base, script, extra = {}) {
  await page.goto(url(base, { ...extra, script }));
  await page.waitFor('window.Module && Module.purrExit !== undefined', LOAD_SECONDS, 'the driver to finish');
  const status = await page.evaluate('Module.purrExit');
  await page.waitFor('Module.purrPersistIdle()', 20, 'the save to reach browser storage');
  return { status, lines: page.console.slice() };
}

// The page's card: which message it shows (its key) once the page has settled on one.
async function saysWhat(page, seconds = 30) {
  return page.poll(() => page.evaluate("document.readyState === 'complete' && document.getElementById('message').getAttribute('data-says')").catch(() => undefined), seconds, 'a message on the page');
}

// A server of its own, whose requests are counted, for the checks that measure or cut it.
async function countingServer() {
  const requests = [];
  const server = await serve(dir, 0, '127.0.0.1', (r) => requests.push(r));
  const sockets = new Set();
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  return {
    base: `http://127.0.0.1:${server.address().port}`,
    requests,
    sent: () => requests.reduce((n, r) => n + r.bytes, 0),
    stop: () => new Promise((ok) => {
      for (const s of sockets) s.destroy();
      server.close(ok);
    }),
  };
}

const chromium = findChromium();
if (!chromium) {
  console.log('web smoke: no chromium on PATH (install Debian\'s chromium, or set PURR_CHROMIUM)');
  process.exit(1);
}
const server = await serve(dir);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launch(chromium);
const watchdog = setTimeout(() => {
  console.log('web smoke: gave up after 9 minutes');
  browser.cleanup().finally(() => process.exit(1));
}, 9 * 60 * 1000);

async function phonePage(context) {
  const page = await browser.newPage(context);
  await page.send('Emulation.setDeviceMetricsOverride', PHONE);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  return page;
}

try {
  const page = await phonePage();

  await check('the page draws the game in a phone-sized window', async () => {
    await page.goto(url(base, { scene: 'CatShowcase', 'trace-input': '' }));
    await page.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
    await pause(1500); // the cat's first poses
    const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(data, 'base64');
    writeFileSync(shot, png);
    const colours = colourCount(decodePng(png));
    if (colours < 64) throw new Error(`the screenshot has only ${colours} colours (${shot})`);
    const canvas = await page.evaluate('[Module.canvas.clientWidth, Module.canvas.clientHeight, scrollY, document.body.scrollHeight]');
    if (canvas[0] !== PHONE.width || canvas[1] !== PHONE.height) throw new Error(`canvas is ${canvas[0]}x${canvas[1]} CSS px`);
    if (canvas[3] > PHONE.height) throw new Error(`the page scrolls (${canvas[3]} px high)`);
    const bar = await page.evaluate("document.getElementById('fill').style.width");
    if (!(parseFloat(bar) >= 100)) throw new Error(`the loading bar stopped at ${bar || 'nothing'}`);
  });

  await check('a touch tap reaches the game as a press and a release, and starts the sound', async () => {
    const sound = 'Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state';
    // Headless Chromium lets sound start unasked, so it is put to sleep as a phone would.
    await page.evaluate('Module.SDL2.audioContext.suspend().then(() => true)');
    if ((await page.evaluate(sound)) !== 'suspended') throw new Error('the sound could not be put to sleep');
    const point = { x: PHONE.width / 2, y: PHONE.height / 2 };
    await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const near = (line, kind) => {
      const m = line.match(new RegExp(`^pointer ${kind} (-?\\d+) (-?\\d+)$`));
      return m && Math.abs(Number(m[1]) - 540) <= 4 && Math.abs(Number(m[2]) - 960) <= 4;
    };
    await page.waitForConsole((l) => near(l, 'press'), 10, 'a press at the layout centre');
    await page.waitForConsole((l) => near(l, 'release'), 10, 'a release at the layout centre');
    const order = page.console.filter((l) => l.startsWith('pointer press') || l.startsWith('pointer release'));
    if (!order[0].startsWith('pointer press')) throw new Error(`events came as ${order.join(', ')}`);
    await page.waitFor(`(${sound}) === 'running'`, 10, 'the sound to start after the tap');
  });

  await check('the calm rate is 30 frames a second on a 120 Hz display, and a touch brings 60 back', async () => {
    const fast = await phonePage(await browser.newContext());
    try {
      // The display's frames every 8.3 ms, as a 120 Hz phone gives them; the times of the frames
      // in which the game ran a turn are noted (when the frame began: a turn's own length varies).
      await fast.send('Page.addScriptToEvaluateOnNewDocument', {
        source: `window.purrTurnTimes = [];
          window.requestAnimationFrame = (f) => setTimeout(() => {
            const turns = window.Module && Module.purrTurns, at = performance.now();
            f(at);
            if (window.Module && Module.purrTurns !== turns) purrTurnTimes.push(at);
          }, 1000 / 120);`,
      });
      // A scene with nothing moving: each frame costs little, so the pacing alone sets the rate.
      await fast.goto(url(base, { scene: 'AnalyticsCheck' }));
      await fast.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
      await pause(4000);  // the scene's own loading screen fades out first
      const intervals = async (during) => {
        const from = await fast.evaluate('purrTurnTimes.length');
        await during();
        const times = await fast.evaluate(`purrTurnTimes.slice(${from})`);
        const gaps = times.slice(1).map((t, i) => t - times[i]).sort((x, y) => x - y);
        return { median: gaps[gaps.length >> 1], low: gaps[Math.floor(gaps.length / 10)], rate: gaps.length / ((times[times.length - 1] - times[0]) / 1000) };
      };
      const calm = await intervals(() => pause(2500));
      const point = { x: PHONE.width / 2, y: PHONE.height * 0.8 };
      const touched = await intervals(async () => {
        // A finger held down and moving keeps the game at its full rate.
        await fast.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
        for (const until = Date.now() + 1500; Date.now() < until; await pause(25)) {
          point.x = PHONE.width / 2 + 40 * Math.sin(Date.now() / 200);
          await fast.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
        }
        await fast.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      });
      const ms = (v) => `${v.toFixed(1)} ms`;
      figures.push(`turns at 120 Hz: calm ${calm.rate.toFixed(1)} a second (median ${ms(calm.median)} apart), touched ${touched.rate.toFixed(1)} (median ${ms(touched.median)})`);
      // Never faster than 30 when calm, nor than 60 when touched, and about that fast.
      if (calm.low < 24 || calm.median > 45) throw new Error(`calm turns ${ms(calm.low)} to ${ms(calm.median)} apart`);
      if (touched.low < 14 || touched.median > 25) throw new Error(`touched turns ${ms(touched.low)} to ${ms(touched.median)} apart`);
    } finally {
      await fast.close();
    }
  });

  await check('the driver runs from the query string and dumps the scene', async () => {
    const { status, lines } = await runScript(page, base, 'wait 1\ndump\nquit', { scene: 'CatShowcase' });
    if (status !== 0) throw new Error(`driver status ${status}: ${last(lines)}`);
    const dump = lines.find((l) => l.startsWith('{'));
    if (!dump) throw new Error(`no dump on the console: ${last(lines)}`);
    const scene = JSON.parse(dump).scene;
    if (scene !== 'CatShowcase') throw new Error(`dump says scene ${scene}`);
  });

  await check('a value the game saved survives a reload', async () => {
    // The game stamps the start of its day when it first boots; the stamp is in ticks.
    const key = 'com.purrloft.petState_Reset';
    const first = await runScript(page, base, `store delete ${key}\nclock 2031-05-06T07:08:09\nwait 1\nstore set web.smoke int 41\nquit`);
    if (first.status !== 0) throw new Error(`first run: status ${first.status}: ${last(first.lines)}`);
    const second = await runScript(page, base, `store get ${key}\nstore get web.smoke\nquit`);
    const stamp = second.lines.map((l) => l.match(new RegExp(`^${key} = string (\\d+)$`))).find(Boolean);
    const wanted = (BigInt(Date.UTC(2031, 4, 6, 7, 8, 9)) + 62135596800000n) * 10000n;
    if (!stamp) throw new Error(`after the reload the game's stamp is gone: ${last(second.lines)}`);
    const apart = BigInt(stamp[1]) - wanted;
    if (apart < 0n || apart > 50000000n) throw new Error(`after the reload the stamp is ${stamp[1]}, wanted about ${wanted}`);
    if (!second.lines.includes('web.smoke = int 41')) throw new Error(`after the reload: ${last(second.lines)}`);
  });

  await check('a damaged save is moved aside and its newest backup brought back', async () => {
    // A start in the tutorial wipes the save, and backs it up first: that backup holds the value.
    const before = await runScript(page, base, 'store set web.smoke int 41\nstore set com.purrloft.petTutorial int 1\nwait 0.5\nquit');
    if (before.status !== 0) throw new Error(`the run before: status ${before.status}: ${last(before.lines)}`);
    await page.evaluate(`(() => {
      const FS = Module.FS;
      const dir = '/data/purrloft';
      const name = FS.readdir(dir).find((n) => n.endsWith('.sqlite'));
      FS.writeFile(dir + '/' + name, 'not a database at all, just words '.repeat(200));
      return new Promise((ok, fail) => FS.syncfs(false, (e) => (e ? fail(e) : ok(true))));
    })()`);
    const { status, lines } = await runScript(page, base, 'store get web.smoke\nwait 0.5\ndump\nquit', { scene: 'CatShowcase' });
    if (status !== 0) throw new Error(`driver status ${status}`);
    if (!lines.includes('web.smoke = int 41')) throw new Error(`the backed-up value did not come back: ${last(lines)}`);
    if (!lines.some((l) => l.includes('brought back its backup'))) throw new Error(`the player was not told: ${last(lines)}`);
    const files = await page.evaluate(`Module.FS.readdir('/data/purrloft')`);
    if (!files.some((f) => f.includes('corrupt'))) throw new Error(`nothing moved aside: ${files.join(', ')}`);
  });

  await check('a save exported to a file comes back in another browser, and a file of nonsense is refused', async () => {
    const run = await runScript(page, base, 'store set web.kept int 77\nsave export /tmp/kept.purrsave\nquit');
    if (run.status !== 0 || !run.lines.includes('save exported to /tmp/kept.purrsave')) throw new Error(`export: ${last(run.lines)}`);
    const bytes = await page.evaluate("Array.from(Module.FS.readFile('/tmp/kept.purrsave'))");
    // Another profile: nothing of the first browser's storage, only the file.
    const other = await phonePage(await browser.newContext());
    try {
      await runScript(other, base, 'store set web.kept int 1\nquit');
      await other.goto(url(base, { scene: 'CatShowcase' }));
      await other.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
      await other.evaluate(`window.purrBefore = true; Module.purrImportBytes(new Uint8Array(${JSON.stringify(bytes)}), 'kept.purrsave')`);
      await other.waitFor('!window.purrBefore && window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the game to start again on the save');
      const back = await runScript(other, base, 'store get web.kept\ndump\nquit');
      if (!back.lines.includes('web.kept = int 77')) throw new Error(`after the import: ${last(back.lines)}`);
      const refused = await other.evaluate("Module.purrImportBytes(new TextEncoder().encode('just some words, no save'), 'notes.txt')");
      if (refused !== false) throw new Error('a text file was taken for a save');
      const note = await other.evaluate("document.getElementById('note').textContent");
      if (!note.includes('notes.txt')) throw new Error(`the page said: ${note}`);
    } finally {
      await other.close();
    }
  });

  await check('bringing a save back asks for the file on a card of the page, and the storage is asked to keep the save', async () => {
    const context = await browser.newContext();
    await browser.send('Browser.grantPermissions', { permissions: ['durableStorage'], origin: base, browserContextId: context });
    const p = await phonePage(context);
    try {
      await p.goto(url(base, { scene: 'CatShowcase' }));
      await p.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
      await p.evaluate('Module.purrPickSave()');
      const card = await p.evaluate("[getComputedStyle(document.getElementById('pick')).display, document.querySelector('#pick .message').textContent, !!document.querySelector('#pick svg')]");
      if (card[0] === 'none' || !card[1].includes('save file') || !card[2]) throw new Error(`the card: ${JSON.stringify(card)}`);
      await p.evaluate("document.getElementById('pick-cancel').click()");
      if ((await p.evaluate("getComputedStyle(document.getElementById('pick')).display")) !== 'none') throw new Error('the card stayed');
      // The first touch asks the browser to keep the storage.
      const point = { x: PHONE.width / 2, y: PHONE.height / 2 };
      await p.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
      await p.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await p.waitFor('Module.purrPersisted === true && navigator.storage.persisted()', 10, 'the storage kept for good');
    } finally {
      await p.close();
    }
  });

  await check('a second tab of the game waits without writing, and takes over when the first closes', async () => {
    const context = await browser.newContext();
    const first = await phonePage(context);
    const second = await phonePage(context);
    try {
      const a = await runScript(first, base, 'store set web.tabs int 1\nquit');
      if (a.status !== 0) throw new Error(`first tab: ${last(a.lines)}`);
      // The first tab stays open, holding the game; the second is refused and says why.
      await second.goto(url(base, { script: 'store get web.tabs\nstore set web.tabs int 2\nquit' }));
      const says = await saysWhat(second);
      if (says !== 'elsewhere') throw new Error(`the second tab says ${says}`);
      await pause(1500);
      const ran = await second.evaluate('[Module.purrExit, Module.purrHoldsGame, !!Module.FS]');
      if (ran[0] != null || ran[1] !== false || ran[2]) throw new Error(`the second tab started the game: ${JSON.stringify(ran)}`);
      // Its button asks the first to let go: the first stops, its save in the storage.
      await second.evaluate("document.getElementById('action').click()");
      await second.waitFor('Module.purrExit !== undefined', LOAD_SECONDS, 'the second tab to take over');
      const lines = second.console.slice();
      if (!lines.includes('web.tabs = int 1')) throw new Error(`the first tab's value was not there: ${last(lines)}`);
      if ((await saysWhat(first)) !== 'movedAway') throw new Error('the first tab did not say the game moved');
      // And a tab that waits starts by itself when the one playing closes.
      const third = await phonePage(context);
      await third.goto(url(base, { script: 'store get web.tabs\nquit' }));
      if ((await saysWhat(third)) !== 'elsewhere') throw new Error('a third tab did not wait');
      await second.waitFor('Module.purrPersistIdle()', 20, 'the save to reach browser storage');
      await second.close();
      await third.waitFor('Module.purrExit !== undefined', LOAD_SECONDS, 'the third tab to start when the second closed');
      if (!third.console.includes('web.tabs = int 2')) throw new Error(`the third tab read: ${last(third.console)}`);
      await third.close();
    } finally {
      await first.close().catch(() => {});
      await second.close().catch(() => {});
    }
  });

  await check('a first visit downloads at most 4 MB, sounds and the offline copy included', async () => {
    const counted = await countingServer();
    const fresh = await phonePage(await browser.newContext());
    try {
      await fresh.goto(`${counted.base}/`);
      await fresh.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
      const beforeFirstFrame = counted.sent();
      await fresh.waitFor(OFFLINE_READY, LOAD_SECONDS, 'the offline copy');
      await pause(500);
      const all = counted.sent();
      figures.push(`first visit: ${(beforeFirstFrame / 1048576).toFixed(2)} MB before the first frame, ${(all / 1048576).toFixed(2)} MB in all (${counted.requests.length} requests)`);
      if (all > FIRST_LOAD_BYTES) throw new Error(`${all} bytes sent`);
      const plain = counted.requests.filter((r) => /\.(wasm|data|js)$/.test(r.path) && r.status === 200 && !r.encoding);
      if (plain.length) throw new Error(`sent uncompressed: ${plain.map((r) => r.path).join(', ')}`);
    } finally {
      await fresh.close();
      await counted.stop();
    }
  });

  await check('on a phone-like link (10 Mbit/s, 40 ms, CPU 4x slower) the first frame comes within 3 s', async () => {
    // The best of three cold starts: the machine's other work only ever adds time.
    const tries = [];
    for (let i = 0; i < 3 && !tries.some((t) => t.frame <= FIRST_FRAME_MS); ++i) {
      const slow = await phonePage(await browser.newContext());
      try {
        await slow.send('Network.enable');
        await slow.send('Network.emulateNetworkConditions', SLOW_LINK);
        await slow.send('Emulation.setCPUThrottlingRate', { rate: SLOW_CPU });
        await slow.goto(`${base}/`);
        const frame = await slow.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
        tries.push({ frame: Math.round(frame), times: await slow.evaluate('Module.purrTimes') });
      } finally {
        await slow.close();
      }
    }
    const best = tries.reduce((a, b) => (b.frame < a.frame ? b : a));
    figures.push(`first frame throttled: ${tries.map((t) => `${t.frame} ms`).join(', ')} (best: ${JSON.stringify(best.times)})`);
    if (best.frame > FIRST_FRAME_MS) throw new Error(`first frame at ${best.frame} ms`);
  });

  await check('a second visit with the network gone plays from the offline copy and keeps progress', async () => {
    const counted = await countingServer();
    const context = await browser.newContext();
    const tab = await phonePage(context);
    try {
      const first = await runScript(tab, counted.base, 'store set web.offline int 7\nquit');
      if (first.status !== 0) throw new Error(`online: ${last(first.lines)}`);
      await tab.waitFor(OFFLINE_READY, LOAD_SECONDS, 'the offline copy');
      await counted.stop();
      const offline = await runScript(tab, counted.base, 'store get web.offline\nstore set web.offline int 8\nquit');
      if (!offline.lines.includes('web.offline = int 7')) throw new Error(`offline: ${last(offline.lines)}`);
      const again = await runScript(tab, counted.base, 'store get web.offline\nquit');
      if (!again.lines.includes('web.offline = int 8')) throw new Error(`offline, later: ${last(again.lines)}`);
      await tab.goto(`${counted.base}/?scene=CatShowcase`);
      await tab.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame offline');
      await tab.waitFor('Module.purrLateDone', 30, 'the sounds from the offline copy');
    } finally {
      await tab.close();
      await counted.stop();
    }
  });

  await check('the manifest is accepted and the game can be installed', async () => {
    await page.goto(`${base}/?scene=CatShowcase`);
    await page.waitFor(OFFLINE_READY, LOAD_SECONDS, 'the service worker');
    await page.goto(`${base}/?scene=CatShowcase`);  // now under the worker
    await page.waitFor('!!navigator.serviceWorker.controller', 30, 'the worker to control the page');
    const manifest = await page.send('Page.getAppManifest');
    if (manifest.errors && manifest.errors.length) throw new Error(`manifest: ${JSON.stringify(manifest.errors)}`);
    const parsed = JSON.parse(manifest.data || '{}');
    const icons = (parsed.icons || []).map((i) => `${i.sizes} ${i.purpose}`).join(', ');
    if (parsed.orientation !== 'portrait') throw new Error(`orientation: ${parsed.orientation}`);
    for (const want of ['192x192', '512x512', 'maskable']) if (!icons.includes(want)) throw new Error(`icons: ${icons}`);
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);
  });

  await check('free play in the home stays within 64 MB of WebAssembly memory', async () => {
    const prepared = await runScript(page, base, 'store set com.purrloft.petTutorial int 0\nconsent accept\nwait 1\nquit');
    if (prepared.status !== 0) throw new Error(`preparing: ${last(prepared.lines)}`);
    await page.goto(`${base}/`);
    await page.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
    await pause(10000); // the boot's loading screen, then the home
    // Round the four rooms twice by the right arrow (layout 989, 575).
    const scale = PHONE.width / 1080, top = (PHONE.height - 1920 * scale) / 2;
    const arrow = { x: 989 * scale, y: top + 575 * scale };
    for (let i = 0; i < 8; ++i) {
      await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [arrow] });
      await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await pause(1500);
    }
    const bytes = await page.evaluate('Module.HEAP8.length');
    figures.push(`WebAssembly memory after free play: ${(bytes / 1048576).toFixed(0)} MB`);
    if (bytes > FREE_PLAY_MEMORY) throw new Error(`${(bytes / 1048576).toFixed(0)} MB`);
  });

  await check('held sideways on a phone, the page asks to turn it', async () => {
    const side = await browser.newPage();
    try {
      await side.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 3, mobile: true, screenOrientation: { type: 'landscapePrimary', angle: 90 } });
      await side.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
      await side.send('Emulation.setEmitTouchEventsForMouse', { enabled: true, configuration: 'mobile' });
      await side.goto(`${base}/?scene=CatShowcase`);
      const shown = await side.waitFor("getComputedStyle(document.getElementById('turn')).display !== 'none' && document.querySelector('#turn svg') && document.querySelector('#turn .message').textContent", 30, 'the turn card');
      if (!shown.includes('upright')) throw new Error(`it says: ${shown}`);
    } finally {
      await side.close();
    }
  });

  // The pages that say what is wrong, each with a picture, and none waits for the download:
  // without WebAssembly nothing is fetched, without WebGL what began is stopped at once.
  const before = async (p, name, open, fetched) => {
    const counted = await countingServer();
    try {
      await open(p, counted.base);
      const says = await saysWhat(p);
      if (says !== name) throw new Error(`the page says ${says}`);
      if (!(await p.evaluate("!!document.querySelector('#picture svg')"))) throw new Error('no picture');
      const game = counted.requests.filter((r) => /purrloft\..*\.(wasm|data|js)$/.test(r.path)).map((r) => r.path.replace(/.*\./, ''));
      if (game.some((g) => !fetched.includes(g))) throw new Error(`requested: ${game.join(', ')}`);
      const done = await p.evaluate("performance.getEntriesByType('resource').filter((e) => /purrloft\\..*\\.(wasm|data)$/.test(e.name) && e.responseEnd > 0 && e.transferSize > 0).length");
      if (done) throw new Error(`${done} game file(s) downloaded whole`);
    } finally {
      await counted.stop();
    }
  };
  await check('without WebGL the page says so', async () => {
    const other = await launch(chromium, ['--disable-webgl']);
    try {
      // A slow link, as on a phone: the check is done long before the game could arrive.
      const p = await other.newPage();
      await p.send('Network.enable');
      await p.send('Network.emulateNetworkConditions', SLOW_LINK);
      await before(p, 'noWebGL', (q, b) => q.goto(`${b}/`), ['wasm', 'data']);
    } finally {
      await other.cleanup();
    }
  });
  await check('without WebAssembly the page says so', async () => {
    const p = await browser.newPage();
    try {
      await p.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete window.WebAssembly;' });
      await before(p, 'noWasm', (q, b) => q.goto(`${b}/`), []);
    } finally {
      await p.close();
    }
  });
  await check('opened from the disk, the page says how to serve it', async () => {
    const p = await browser.newPage();
    try {
      await p.goto(pathToFileURL(resolve(dir, 'index.html')).href);
      if ((await saysWhat(p)) !== 'disk') throw new Error('no word about serving it');
      const text = await p.evaluate("document.getElementById('message').textContent");
      if (!text.includes('make web-serve')) throw new Error(`it says: ${text}`);
    } finally {
      await p.close();
    }
  });
  await check('a download cut half-way says so with a retry, which then starts the game', async () => {
    const p = await phonePage(await browser.newContext());
    try {
      await p.send('Fetch.enable', { patterns: [{ urlPattern: '*purrloft.*.wasm' }] });
      let cut = 0;
      browser.on((m) => {
        if (m.sessionId !== p.sessionId || m.method !== 'Fetch.requestPaused') return;
        cut += 1;
        p.send('Fetch.failRequest', { requestId: m.params.requestId, errorReason: 'ConnectionReset' }).catch(() => {});
      });
      await p.goto(`${base}/`);
      if ((await saysWhat(p)) !== 'failed') throw new Error('no word about the download');
      if (!cut) throw new Error('nothing was cut');
      await p.send('Fetch.disable');
      await p.evaluate("document.getElementById('action').click()");
      await p.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the game after the retry');
    } finally {
      await p.close();
    }
  });

  const passed = results.filter(Boolean).length;
  for (const f of figures) console.log(`web ${f}`);
  console.log(`web smoke: ${passed} passed, ${results.length - passed} failed`);
  process.exitCode = passed === results.length ? 0 : 1;
} catch (e) {
  console.log(`web smoke: ${e.message}\n${browser.stderr().slice(-800)}`);
  process.exitCode = 1;
} finally {
  clearTimeout(watchdog);
  await browser.cleanup();
  server.close();
}
