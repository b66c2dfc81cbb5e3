// Headless Chromium driven over the DevTools protocol on a pipe (no port, no extra package).
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

// $PURR_CHROMIUM, else the first of the usual names on PATH.
export function findChromium() {
  if (process.env.PURR_CHROMIUM) return process.env.PURR_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'chrome']) {
    for (const dir of (process.env.PATH || '').split(delimiter)) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  }
  return null;
}

export async function launch(executable, extraFlags = []) {
  const profile = mkdtempSync(join(tmpdir(), 'purrloft-chromium-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--no-default-browser-check', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-extensions', '--disable-dev-shm-usage', '--mute-audio', '--remote-debugging-pipe',
    `--user-data-dir=${profile}`, ...extraFlags, 'about:blank',
  ];
  // Chromium's sandbox refuses to start as root; everywhere else it stays on.
  if (process.geteuid && process.geteuid() === 0) args.unshift('--no-sandbox');
  const child = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr = (stderr + d).slice(-4000); });
  const browser = new Browser(child, child.stdio[3], child.stdio[4]);
  browser.stderr = () => stderr;
  const exited = new Promise((ok) => child.on('exit', ok));
  child.on('exit', (code) => browser.closed(`chromium exited (${code}): ${stderr.slice(-800)}`));
  // Chromium's helpers may still be writing the profile for a moment after it is killed.
  const within = (ms) => new Promise((ok) => setTimeout(ok, ms));
  browser.cleanup = async () => {
    if (child.exitCode === null) {
      await Promise.race([browser.send('Browser.close').catch(() => {}), within(3000)]);
      await Promise.race([exited, within(5000)]);
    }
    if (child.exitCode === null) child.kill('SIGKILL');
    await Promise.race([exited, within(5000)]);
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    } catch (e) {
      console.log(`(left the profile ${profile}: ${e.code})`);
    }
  };
  return browser;
}

class Browser {
  constructor(child, input, output) {
    this.child = child;
    this.input = input;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffer = '';
    output.on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { ok, fail, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) fail(new Error(`${method}: ${message.error.message}`));
      else ok(message.result);
      return;
    }
    for (const l of this.listeners) l(message);
  }

  closed(why) {
    for (const { fail } of this.waiting.values()) fail(new Error(why));
    this.waiting.clear();
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((ok, fail) => {
      this.waiting.set(id, { ok, fail, method });
      this.input.write(JSON.stringify(message) + '\0');
    });
  }

  on(listener) { this.listeners.push(listener); }

  // A context of its own is a fresh profile: no cache, no storage, no service worker.
  async newContext() {
    const { browserContextId } = await this.send('Target.createBrowserContext');
    return browserContextId;
  }

  async newPage(browserContextId) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank', ...(browserContextId ? { browserContextId } : {}) });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    page.targetId = targetId;
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    return page;
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    this.errors = [];
    browser.on((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        this.console.push(m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' '));
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.errors.push((d.exception && d.exception.description) || d.text);
      }
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  close() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`in the page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }

  // Calls `check` until it gives something truthy; fails with `what` after `seconds`.
  async poll(check, seconds, what) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const value = await check();
      if (value) return value;
      if (this.errors.length) throw new Error(`${what}: the page threw: ${this.errors.join(' | ')}`);
      if (Date.now() > until) throw new Error(`${what}: not within ${seconds} s. Console:\n  ${this.console.slice(-15).join('\n  ')}`);
      await new Promise((ok) => setTimeout(ok, 100));
    }
  }

  waitFor(expression, seconds, what) {
    return this.poll(() => this.evaluate(expression).catch(() => undefined), seconds, what);
  }

  waitForConsole(test, seconds, what) {
    return this.poll(async () => this.console.find(test), seconds, what);
  }

  async goto(url) {
    this.console = [];
    this.errors = [];
    await this.send('Page.navigate', { url });
    // Until the new document is in, questions would go to the old one.
    await this.waitFor(`location.href === ${JSON.stringify(url)}`, 30, `opening ${url}`);
  }
}
