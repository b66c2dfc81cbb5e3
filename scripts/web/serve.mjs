// A small static server for the web build's site (build/web/site): the right types
// (WebAssembly streams only as application/wasm), the precompressed .br or .gz copy the browser
// accepts with its Content-Encoding, files named by their content cached for good and the rest
// checked each time (no-cache, answered 304 while unchanged), nothing outside the folder. Used by
// `make web-serve` and the smoke test. With a certificate and its key it serves HTTPS, which a
// phone needs for offline play from another machine's address.
//   node serve.mjs DIR [PORT] [HOST] [CERT KEY]
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createServer as createSecureServer } from 'node:https';
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.png': 'image/png', '.ogg': 'audio/ogg',
  '.purr': 'text/plain; charset=utf-8', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};
const HASHED = /\.[0-9a-f]{10}\.[a-z]+$/;

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

// `log(line)` is told of every request (the smoke test counts what was sent).
export function serve(dir, port = 0, host = '127.0.0.1', log = null, tls = null) {
  const root = resolve(dir);
  const make = tls ? (handler) => createSecureServer(tls, handler) : createServer;
  const server = make(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (!file.startsWith(root + sep) || !(await isFile(file))) throw new Error('not found');
      const accepts = String(req.headers['accept-encoding'] || '');
      let sent = file, encoding = null;
      for (const [name, ext] of [['br', '.br'], ['gzip', '.gz']]) {
        if (new RegExp(`\\b${name}\\b`).test(accepts) && (await isFile(file + ext))) {
          sent = file + ext;
          encoding = name;
          break;
        }
      }
      const body = await readFile(sent);
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        Vary: 'Accept-Encoding',
        'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      // What must be checked each time is answered "unchanged" while it is.
      const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
      headers.ETag = tag;
      if (log) log({ path, status: req.headers['if-none-match'] === tag ? 304 : 200, bytes: body.length, encoding });
      if (req.headers['if-none-match'] === tag) {
        delete headers['Content-Length'];
        res.writeHead(304, headers);
        return res.end();
      }
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      if (log) log({ path: req.url, status: 404, bytes: 0 });
      res.writeHead(404, { 'Content-Type': 'text/plain', 'Cache-Control': 'no-cache' });
      res.end('not found\n');
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [dir = 'build/web/site', port = '8080', host = '127.0.0.1', cert = '', key = ''] = process.argv.slice(2);
  try {
    let tls = null;
    if (cert || key) {
      try {
        tls = { cert: readFileSync(cert), key: readFileSync(key) };
      } catch (e) {
        console.error(`web-serve: cannot read the certificate (CERT=${cert}) and its key (KEY=${key}): ${e.message}`);
        process.exit(1);
      }
    }
    const server = await serve(dir, Number(port), host, null, tls);
    const where = host === '0.0.0.0' ? 'this machine\'s address' : host;
    console.log(`Purrloft at ${tls ? 'https' : 'http'}://${where}:${server.address().port}/  (Ctrl-C stops)`);
  } catch (e) {
    if (e.code === 'EADDRINUSE') {
      console.error(`web-serve: port ${port} on ${host} is already in use (another web-serve?). Pick another: make web-serve PORT=8081`);
    } else if (e.code === 'EACCES') {
      console.error(`web-serve: not allowed to listen on port ${port}. Pick one above 1023: make web-serve PORT=8081`);
    } else {
      console.error(`web-serve: cannot listen on ${host}:${port}: ${e.message}`);
    }
    process.exit(1);
  }
}
