// The matching of a list's search fields (list_search.js), one deferred piece of the page
// (../deferred.js): the romaji converter it needs is the largest part of the page's script, and no
// row is searched before the player types.
//
// Matching folds what Japanese players type: hiragana and katakana are one, half-width and full-width
// are one, small kana are their large ones, romaji reads as kana ("pika" finds ピカチュウ), and the
// long-vowel mark and spaces may be left out. A number finds the row of that number first.
import { toHiragana } from "wanakana";

const kSmallKana = { ぁ: "あ", ぃ: "い", ぅ: "う", ぇ: "え", ぉ: "お", っ: "つ", ゃ: "や", ゅ: "ゆ", ょ: "よ", ゎ: "わ", ゕ: "か", ゖ: "け" };
const kSmallKanaPattern = /[ぁぃぅぇぉっゃゅょゎゕゖ]/g;
// Left out of both sides: spaces, the long-vowel mark (romaji's "-" reads as one) and the middle dot.
const kIgnored = /[\s\u30fc\u30fb]/g;

// A text as the search compares it: NFKC (half-width kana and full-width ASCII to their usual forms),
// lower case, katakana as hiragana, small kana as large, with what is left out taken away.
export function foldForSearch(text) {
  let folded = text.normalize("NFKC").toLowerCase().replace(kIgnored, "");
  folded = folded.replace(/[\u30a1-\u30f6]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0x60));
  return folded.replace(kSmallKanaPattern, (c) => kSmallKana[c]);
}

// What a typed query may mean: its folded text, and where it holds romaji, the kana they read as
// (a last consonant still being typed is left out: "pik" looks for ぴ).
function queryForms(query) {
  const normalized = query.normalize("NFKC").toLowerCase();
  const forms = [foldForSearch(normalized)];
  if (/[a-z]/.test(normalized)) {
    const kana = foldForSearch(toHiragana(normalized.replace(/\s/g, "")).replace(/[a-z]+$/, ""));
    if (kana !== "" && !/[a-z]/.test(kana)) forms.push(kana);
  }
  return forms.filter((form) => form !== "");
}

// A list's rows ready for searching: each row's folded text, made once.
export function searchIndex(rows) {
  return rows.map(foldForSearch);
}

// The rows that match a query, best first: the row of the number typed, then rows that begin with
// the query, then rows that hold it, each in the list's order. At most `limit` rows.
export function searchRows(index, query, limit = Infinity) {
  const forms = queryForms(query);
  if (forms.length === 0) return [];
  const found = [];
  const digits = query.normalize("NFKC").trim();
  if (/^\d+$/.test(digits) && Number(digits) < index.length) found.push(Number(digits));
  const held = [];
  for (let row = 0; row < index.length && found.length < limit; ++row) {
    const key = index[row];
    let at = -1;
    for (const form of forms) {
      const place = key.indexOf(form);
      if (place >= 0 && (at < 0 || place < at)) at = place;
    }
    if (at < 0 || found[0] === row) continue;
    if (at === 0) found.push(row);
    else held.push(row);
  }
  for (const row of held) {
    if (found.length >= limit) break;
    found.push(row);
  }
  return found;
}
