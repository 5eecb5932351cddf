// Copies the Qur'anic texts of the walkthrough from the quran-json package into
// tools/textpictures/quran-source.json (the verses with their source) and into the matching
// entries of assets/content/arabic.txt. Sacred text is never typed by hand: change this list
// and run the script again.
//
//   node extract-quran.mjs <folder of the installed quran-json package> <repository root>

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [packageDir, root] = process.argv.slice(2);
if (!packageDir || !root) {
  console.error('usage: node extract-quran.mjs <quran-json package folder> <repository root>');
  process.exit(2);
}

// Slot name, sura, first and last verse. Every verse ends with its numbered medallion, except
// the Rabbenâ prayer: it is recited as a supplication in the ka'de, from its word "rabbanâ"
// to the end of the verse.
const passages = [
  { slot: 'FATIHA', sura: 1, first: 1, last: 7 },
  { slot: 'FIL', sura: 105, first: 1, last: 5 },
  { slot: 'KUREYS', sura: 106, first: 1, last: 4 },
  { slot: 'MAUN', sura: 107, first: 1, last: 7 },
  { slot: 'KEVSER', sura: 108, first: 1, last: 3 },
  { slot: 'KAFIRUN', sura: 109, first: 1, last: 6 },
  { slot: 'NASR', sura: 110, first: 1, last: 3 },
  { slot: 'LEHEB', sura: 111, first: 1, last: 5 },
  { slot: 'IHLAS', sura: 112, first: 1, last: 4 },
  { slot: 'FELAK', sura: 113, first: 1, last: 5 },
  { slot: 'NAS', sura: 114, first: 1, last: 6 },
  { slot: 'AKURSI', sura: 2, first: 255, last: 255 },
  { slot: 'RABBENA', sura: 2, first: 201, last: 201, from: '\u0631\u064E\u0628\u0651\u064E\u0646\u064E\u0627\u0653' /* rabbanâ */, verseMarks: false },
];

// The order of the entries in arabic.txt: the text-picture slots in slot order.
const slotOrder = [
  'FATIHA', 'FIL', 'KUREYS', 'MAUN', 'KEVSER', 'KAFIRUN', 'NASR', 'LEHEB', 'IHLAS', 'FELAK',
  'NAS', 'SUBHANEKE', 'AKURSI', 'TAHIYYAT', 'ASALLI', 'ABARIK', 'RABBENA', 'KUNUT1', 'KUNUT2',
  'TEKBIR_', 'EUZU', 'RABBLK', 'ESSELAMU', 'SRAZM', 'SRALA', 'AENTES', 'SEMIA', 'TESBIH', 'THLL',
  'ISTGFR', 'IKAMET',
];

const arabicDigits = (n) => String(n).replace(/[0-9]/g, (d) => String.fromCharCode(0x0660 + Number(d)));
const endOfAyah = '\u06DD';

const pkg = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8'));
const quran = JSON.parse(readFileSync(join(packageDir, 'dist', 'quran.json'), 'utf8'));

const entries = passages.map((p) => {
  const chapter = quran.find((c) => c.id === p.sura);
  const verses = [];
  for (let n = p.first; n <= p.last; ++n) {
    const verse = chapter.verses.find((v) => v.id === n);
    if (!verse)
      throw new Error(`sura ${p.sura} has no verse ${n}`);
    verses.push({ number: n, text: verse.text });
  }
  if (p.from) {
    const at = verses[0].text.indexOf(p.from);
    if (at < 0)
      throw new Error(`verse ${p.sura}:${p.first} has no "${p.from}"`);
    verses[0].text = verses[0].text.slice(at);
  }
  const entry = { slot: p.slot, sura: p.sura, suraName: chapter.transliteration, verseMarks: p.verseMarks !== false, verses };
  if (p.from)
    entry.from = p.from;
  return entry;
});

const source = {
  source: {
    package: pkg.name,
    version: pkg.version,
    file: 'dist/quran.json',
    text: 'Uthmani text of The Noble Qur\'an Encyclopedia, as published in the npm package quran-json',
    author: pkg.author.name,
    repository: pkg.repository.url,
    licence: 'CC BY-SA 4.0 (Creative Commons Attribution-ShareAlike 4.0 International), the licence text shipped with the package',
  },
  composition: 'An entry is its verses joined by one space; with verseMarks each verse is followed by a space, U+06DD and the verse number in Arabic-Indic digits.',
  entries,
};
writeFileSync(join(root, 'tools', 'textpictures', 'quran-source.json'), JSON.stringify(source, null, 2) + '\n');

const compose = (e) => e.verses.map((v) => (e.verseMarks ? `${v.text} ${endOfAyah}${arabicDigits(v.number)}` : v.text)).join(' ');

const arabicPath = join(root, 'assets', 'content', 'arabic.txt');
const texts = new Map();
for (const line of readFileSync(arabicPath, 'utf8').split('\n')) {
  const tab = line.indexOf('\t');
  if (tab > 0)
    texts.set(line.slice(0, tab), line.slice(tab + 1));
}
for (const e of entries)
  texts.set(e.slot, compose(e));
const missing = slotOrder.filter((s) => !texts.has(s));
if (missing.length)
  throw new Error(`arabic.txt has no entry for ${missing.join(', ')}`);
writeFileSync(arabicPath, slotOrder.map((s) => `${s}\t${texts.get(s)}`).join('\n') + '\n');
console.log(`copied ${entries.length} passages from ${pkg.name} ${pkg.version}`);
