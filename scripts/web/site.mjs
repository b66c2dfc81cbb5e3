// Lays out the site a server hands out, in BUILD/site, from what emscripten linked and the
// page's own files (web/):
//   index.html             the page (texts, pictures and the build's file list inside it)
//   sw.js                  the service worker: this build's files, for playing offline
//   manifest.webmanifest   for installing the game, with PNG icons made from web/*.svg
//   NAME.HASH.EXT          everything else, named by its content so it can be cached for good
// and beside each file that compresses, NAME.br and NAME.gz for the server to send as they are.
// Compressed copies of an unchanged file are kept from the last run.   node site.mjs BUILD WEB
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join, relative } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [build, web] = process.argv.slice(2);
if (!build || !web) {
  console.error('usage: node site.mjs BUILD WEB');
  process.exit(2);
}
const site = join(build, 'site');
mkdirSync(site, { recursive: true });

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 10);
const written = new Set();

function put(name, bytes) {
  const path = join(site, name);
  mkdirSync(dirname(path), { recursive: true });
  if (!existsSync(path) || !readFileSync(path).equals(bytes)) writeFileSync(path, bytes);
  written.add(name);
  return name;
}

// A file under its content's name: "audio/sfx/Button.ogg" -> "audio/sfx/Button.1a2b3c4d5e.ogg".
function putHashed(name, bytes) {
  const ext = extname(name);
  return put(`${name.slice(0, name.length - ext.length)}.${hashOf(bytes)}${ext}`, bytes);
}

function walk(dir) {
  if (!existsSync(dir)) return [];
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walk(join(dir, e.name)) : e.isFile() ? [join(dir, e.name)] : []);
}

// The game as linked.
const wasmBytes = readFileSync(join(build, 'purrloft.wasm'));
const dataBytes = readFileSync(join(build, 'purrloft.data'));
const files = {
  'purrloft.js': putHashed('purrloft.js', readFileSync(join(build, 'purrloft.js'))),
  'purrloft.wasm': putHashed('purrloft.wasm', wasmBytes),
  'purrloft.data': putHashed('purrloft.data', dataBytes),
};

// The sounds, fetched after the first frame: the small ones (the taps' sounds) before the music.
const lateRoot = join(build, 'stage', 'late');
const late = walk(lateRoot)
  .map((path) => ({ path, size: statSync(path).size }))
  .sort((a, b) => a.size - b.size || a.path.localeCompare(b.path))
  .map(({ path, size }) => {
    const rel = relative(join(lateRoot, 'assets'), path);
    return ['/assets/' + rel, putHashed(rel, readFileSync(path)), size];
  });

// Icons: the page's, the installed game's (square and maskable) and the home-screen one.
function png(svg, size, name) {
  const bytes = execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), join(web, svg)]);
  return putHashed(name, bytes);
}
const icons = {
  svg: putHashed('icon.svg', readFileSync(join(web, 'icon.svg'))),
  192: png('icon.svg', 192, 'icon-192.png'),
  512: png('icon.svg', 512, 'icon-512.png'),
  maskable: png('icon-maskable.svg', 512, 'icon-maskable-512.png'),
  touch: png('icon-maskable.svg', 180, 'apple-touch-icon.png'),
};

const texts = JSON.parse(readFileSync(join(web, 'texts.json'), 'utf8'));
const version = hashOf(Buffer.from(JSON.stringify([files, late, icons, texts])));

const manifest = {
  id: './',
  name: 'Purrloft',
  short_name: 'Purrloft',
  description: 'Look after a cat of your own.',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  background_color: '#17141c',
  theme_color: '#17141c',
  icons: [
    { src: icons[192], sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: icons[512], sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: icons.maskable, sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};
put('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 2) + '\n'));

// The page: the build's list, the texts and the pictures go inside it, so every message shows
// even when nothing else can be fetched (opened from the disk, the network cut).
const buildInfo = {
  version,
  files,
  sizes: { wasm: wasmBytes.length, data: dataBytes.length },
  late,
  icons,
};
const art = (name) => readFileSync(join(web, 'art', name), 'utf8').trim();
const pictures = readdirSync(join(web, 'art'))
  .filter((n) => n.endsWith('.svg') && n !== 'cat.svg')
  .sort()
  .map((n) => art(n).replace('<svg ', `<svg data-picture="${basename(n, '.svg')}" `))
  .join('\n');
const json = (v) => JSON.stringify(v).replace(/</g, '\\u003c');
const page = readFileSync(join(web, 'index.html'), 'utf8')
  .replace('{{BUILD}}', () => json(buildInfo))
  .replace('{{TEXTS}}', () => json(texts))
  .replace('{{CAT}}', () => art('cat.svg'))
  .replace('{{PICTURES}}', () => pictures)
  .replaceAll('{{ICON_SVG}}', icons.svg)
  .replaceAll('{{ICON_TOUCH}}', icons.touch);
put('index.html', Buffer.from(page));

// The service worker keeps exactly this build's files.
const cached = ['./', 'manifest.webmanifest', ...Object.values(files), ...late.map((l) => l[1]), ...Object.values(icons)];
const worker = readFileSync(join(web, 'sw.js'), 'utf8')
  .replace('{{VERSION}}', version)
  .replace('{{FILES}}', () => JSON.stringify(cached));
put('sw.js', Buffer.from(worker));

// Compressed copies of what compresses (sounds and PNGs already are).
const COMPRESS = new Set(['.html', '.js', '.wasm', '.data', '.svg', '.json', '.webmanifest']);
for (const name of [...written]) {
  if (!COMPRESS.has(extname(name))) continue;
  const path = join(site, name);
  const hashed = /\.[0-9a-f]{10}\.[a-z]+$/.test(name);
  for (const [ext, make] of [
    ['.br', (b) => brotliCompressSync(b, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: b.length } })],
    ['.gz', (b) => gzipSync(b, { level: 9 })],
  ]) {
    written.add(name + ext);
    // A hashed name is its content: its copies from an earlier run are still right.
    if (hashed && existsSync(path + ext)) continue;
    writeFileSync(path + ext, make(readFileSync(path)));
  }
}

// What an earlier build left and this one no longer names.
for (const path of walk(site)) {
  if (!written.has(relative(site, path))) rmSync(path);
}

const sizeOf = (name) => statSync(join(site, name)).size;
const brOf = (name) => (existsSync(join(site, name + '.br')) ? sizeOf(name + '.br') : sizeOf(name));
const total = [...written].filter((n) => !n.endsWith('.br') && !n.endsWith('.gz') && n !== 'build.json');
const summary = {
  version,
  files: Object.fromEntries(total.map((n) => [n, { bytes: sizeOf(n), brotli: brOf(n) }])),
  beforeFirstFrame: ['index.html', files['purrloft.js'], files['purrloft.wasm'], files['purrloft.data']].reduce((s, n) => s + brOf(n), 0),
  all: total.reduce((s, n) => s + brOf(n), 0),
};
writeFileSync(join(site, 'build.json'), JSON.stringify(summary, null, 2) + '\n');
const mb = (b) => (b / 1048576).toFixed(2);
console.log(`web site: ${mb(summary.beforeFirstFrame)} MB before the first frame, ${mb(summary.all)} MB in all (brotli)`);
