// Lays out what the browser build ships, from assets/ as it is kept:
//   STAGE/pack/assets/...  everything the data file holds, read before the first frame
//   STAGE/late/assets/...  what the page fetches after the first frame: every sound, each
//                          WAV encoded to Ogg Vorbis under its own name with .ogg
//   STAGE/pack/fonts/...   the fonts cut down to the letters the game can show (Latin and
//                          Vietnamese, punctuation, and every letter of the game's data files)
// A WAV is encoded again only when it is newer than its .ogg; files gone from assets/ go from
// the stage too, so a new or changed sound needs no step of its own.
//   node stage.mjs ASSETS FONTS STAGE [JOBS]
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';

// Vorbis quality 3 (about 45 kbit/s for the 22 kHz mono sounds): no audible loss on them.
const QUALITY = '3';

const FONTS = ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf'];
// Latin with its accents, Vietnamese, combining marks, punctuation, currency, arrows, stars.
const LETTERS = 'U+0020-007E,U+00A0-024F,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2190-21FF,U+2605,U+2665,U+2B50';

const [assets, fonts, stage, jobs = '4'] = process.argv.slice(2);
if (!assets || !fonts || !stage) {
  console.error('usage: node stage.mjs ASSETS FONTS STAGE [JOBS]');
  process.exit(2);
}

function walk(dir) {
  const out = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) out.push(...walk(path));
    else if (entry.isFile()) out.push(path);
  }
  return out;
}

const newer = (a, b) => {
  try {
    return statSync(a).mtimeMs > statSync(b).mtimeMs;
  } catch {
    return true;
  }
};

const wanted = new Set();
const encodes = [];
for (const file of walk(assets)) {
  const rel = relative(assets, file);
  if (rel.endsWith('.wav')) {
    const out = join(stage, 'late', 'assets', rel.slice(0, -4) + '.ogg');
    wanted.add(out);
    if (newer(file, out)) encodes.push([file, out]);
    continue;
  }
  const out = join(stage, 'pack', 'assets', rel);
  wanted.add(out);
  if (newer(file, out)) {
    mkdirSync(dirname(out), { recursive: true });
    copyFileSync(file, out);
  }
}

// Every letter a data file holds (a text, a name in a scene) stays in the fonts too.
const letters = new Set();
for (const file of walk(assets)) {
  if (!file.endsWith('.json')) continue;
  for (const c of readFileSync(file, 'utf8')) if (c.codePointAt(0) > 126) letters.add(c);
}
const lettersFile = join(stage, 'letters.txt');
mkdirSync(stage, { recursive: true });
const letterText = [...letters].sort().join('');
let oldLetters = '';
try {
  oldLetters = readFileSync(lettersFile, 'utf8');
} catch {}
if (oldLetters !== letterText) writeFileSync(lettersFile, letterText);
for (const font of FONTS) {
  const out = join(stage, 'pack', 'fonts', font);
  wanted.add(out);
  if (!newer(join(fonts, font), out) && !newer(lettersFile, out)) continue;
  mkdirSync(dirname(out), { recursive: true });
  try {
    execFileSync('pyftsubset', [join(fonts, font), `--unicodes=${LETTERS}`, `--text-file=${lettersFile}`,
      '--layout-features=*', `--output-file=${out}`], { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (e) {
    throw new Error(`pyftsubset failed on ${font} (install Debian's fonttools): ${e.message}`);
  }
}

for (const part of ['pack', 'late']) {
  let old = [];
  try {
    old = walk(join(stage, part));
  } catch {}
  for (const file of old) if (!wanted.has(file)) rmSync(file);
}

function encode([wav, ogg]) {
  mkdirSync(dirname(ogg), { recursive: true });
  return new Promise((ok, fail) => {
    // Written beside and renamed when whole, so a stopped build leaves no half file behind.
    const child = spawn('oggenc', ['-Q', '-q', QUALITY, '--discard-comments', '-o', ogg + '.part', wav], { stdio: ['ignore', 'ignore', 'inherit'] });
    child.on('error', (e) => fail(new Error(`oggenc: ${e.message} (install Debian's vorbis-tools)`)));
    child.on('exit', (code) => {
      if (code !== 0) return fail(new Error(`oggenc failed on ${wav}`));
      try {
        renameSync(ogg + '.part', ogg);
        ok();
      } catch (e) {
        fail(e);
      }
    });
  });
}

const queue = encodes.slice();
await Promise.all(Array.from({ length: Math.max(1, Number(jobs)) }, async () => {
  while (queue.length) await encode(queue.shift());
}));
writeFileSync(join(stage, 'stage.stamp'), `${new Date().toISOString()} ${encodes.length} encoded\n`);
if (encodes.length) console.log(`web stage: ${encodes.length} sound${encodes.length === 1 ? '' : 's'} encoded to Ogg Vorbis`);
