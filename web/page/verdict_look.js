// How a verdict shows, and what the page adds where a password the game refuses is passed on. The
// core's verdict begins with its mark, 「判定：○」 or 「判定：×」; the page reads the mark only to
// choose the look (colour, a badge with a sign and a word: style.css), and keeps the text as the core
// wrote it.
const kRefusedMark = "判定：×";
export const kRefusedNote = "このパスワードはゲームで使えません（判定：×）。渡しても、ゲームが受け付けません。";

const isRefused = (verdict) => verdict.startsWith(kRefusedMark);

// The note for a password whose verdict is `verdict`: "" where the game takes it.
export function refusedNoteOf(verdict) {
  return isRefused(verdict) ? kRefusedNote : "";
}

export function showVerdict(element, verdict) {
  element.textContent = verdict;
  if (verdict === "") delete element.dataset.verdict;
  else element.dataset.verdict = isRefused(verdict) ? "refused" : "accepted";
}
