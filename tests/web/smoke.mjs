// The web build in headless Chromium at a phone's size: the page loads and the game draws,
// the driver runs from the query string, a touch tap reaches the game, and saves outlive a
// reload (a damaged one is moved aside and its backup brought back). Usage: node smoke.mjs BUILD_DIR [SCREENSHOT.png]
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { findChromium, launch } from './cdp.mjs';
import { colourCount, decodePng } from './png.mjs';
import { serve } from '../../scripts/web/serve.mjs';

const [dir = 'build/web', shot = join(dir, 'smoke-screenshot.png')] = process.argv.slice(2);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const LOAD_SECONDS = 90; // a cold software-WebGL start on a busy machine

const results = [];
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

// The end of a run's console, for failure messages.
const last = (lines) => lines.slice(-5).join(' | ');

function url(base, query) { return `${base}/purrloft.html?${new URLSearchParams(query)}`; }

// Runs a driver script in the page and gives back its console lines and exit status.
async function runScript(page, base, script, extra = {}) {
  await page.goto(url(base, { ...extra, script }));
  await page.waitFor('window.Module && Module.purrExit !== undefined', LOAD_SECONDS, 'the driver to finish');
  const status = await page.evaluate('Module.purrExit');
  await page.waitFor('Module.purrPersistIdle()', 20, 'the save to reach browser storage');
  return { status, lines: page.console.slice() };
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
  console.log('web smoke: gave up after 6 minutes');
  browser.cleanup().finally(() => process.exit(1));
}, 6 * 60 * 1000);

try {
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride', PHONE);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

  let firstFrameMs = 0;
  await check('the page draws the game in a phone-sized window', async () => {
    await page.goto(url(base, { scene: 'CatShowcase', 'trace-input': '' }));
    firstFrameMs = await page.waitFor('window.Module && Module.purrFirstFrame', LOAD_SECONDS, 'the first frame');
    await new Promise((ok) => setTimeout(ok, 1500)); // the cat's first poses
    const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(data, 'base64');
    writeFileSync(shot, png);
    const picture = decodePng(png);
    const colours = colourCount(picture);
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

  const saysSo = async (p, words) => {
    await p.goto(url(base, {}));
    // Without WebAssembly the toolchain's own start-up throws as it gives up; the page's words count.
    let text;
    for (const until = Date.now() + 30000; !text; await new Promise((ok) => setTimeout(ok, 100))) {
      if (Date.now() > until) throw new Error('the page showed no message within 30 s');
      text = await p.evaluate("document.readyState === 'complete' && document.getElementById('message').textContent").catch(() => undefined);
    }
    p.errors = [];
    if (!text.includes(words)) throw new Error(`the page says: ${text}`);
  };
  await check('without WebGL the page says so', async () => {
    const other = await launch(chromium, ['--disable-webgl']);
    try {
      await saysSo(await other.newPage(), 'WebGL');
    } finally {
      await other.cleanup();
    }
  });
  await check('without WebAssembly the page says so', async () => {
    const p = await browser.newPage();
    await p.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete window.WebAssembly;' });
    await saysSo(p, 'WebAssembly');
  });

  const passed = results.filter(Boolean).length;
  console.log(`web first frame: ${Math.round(firstFrameMs)} ms after navigation`);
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
