// How the core's texts are laid out on screen. Each view keeps the text itself as the element's text
// content, character for character (what a test or a screen reader reads is the core's text); only
// the elements around it and the style change how it shows.

// Katakana (U+30A1 to U+30FA, with the long-vowel mark) get a box of their own, so that か and カ, へ
// and ヘ stay apart on any screen and in any screenshot; the page's legend says what the box means.
// The image to post (features/post_image.js) draws the same boxes.
export const katakana = /[\u30a1-\u30fa\u30fc]/;

// A password in large type: its groups (the core puts a full-width space between them) and its
// characters, katakana marked. Returns whether it holds any katakana.
export function showPassword(element, password) {
  const groups = password.split("\u3000");
  let anyKatakana = false;
  const parts = [];
  groups.forEach((group, i) => {
    if (i > 0) {
      const separator = document.createElement("span");
      separator.className = "sep";
      separator.textContent = "\u3000";
      parts.push(separator);
    }
    const span = document.createElement("span");
    span.className = "group";
    for (const character of group) {
      if (katakana.test(character)) {
        const mark = document.createElement("span");
        mark.className = "kata";
        mark.textContent = character;
        span.append(mark);
        anyKatakana = true;
      } else {
        span.append(character);
      }
    }
    parts.push(span);
  });
  element.replaceChildren(...parts);
  return anyKatakana;
}

// The report as a player reads it: the password as the core read it in large type, then one row
// for each of the core's rows, its label and its value. The line breaks stay in the text between the
// rows, where the grid does not show them. Returns whether the password holds any katakana.
export function showReport(element, password, reportRows) {
  const head = document.createElement("p");
  head.className = "password";
  const anyKatakana = showPassword(head, password);
  const rows = document.createElement("dl");
  rows.className = "rows";
  for (const { label, value } of reportRows) {
    const row = document.createElement("div");
    const term = document.createElement("dt");
    const description = document.createElement("dd");
    term.textContent = `${label}：`;
    description.textContent = value;
    row.append(term, description);
    rows.append(row, "\n");
  }
  element.replaceChildren(head, "\n", rows);
  return anyKatakana;
}

// A heading and a button for each item, or nothing where there are none: もしかして and
// 受け付けられるようにするには look alike. fill(button, item) gives a button its content; choose(item)
// when one is pressed.
export function showChoices(element, heading, items, fill, choose) {
  if (items.length === 0) {
    element.replaceChildren();
    return;
  }
  const title = document.createElement("p");
  title.className = "suggestions-heading";
  title.textContent = heading;
  const buttons = items.map((item) => {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "suggestion";
    fill(button, item);
    button.addEventListener("click", () => choose(item));
    return button;
  });
  element.replaceChildren(title, ...buttons);
}

// もしかして: a button for each candidate, its password with the changed characters marked, its
// verdict's mark as the core wrote it (「判定：○」 or 「判定：×」, the text of its verdict up to the
// first full-width space) with the look of the main verdict, and its mission in one line;
// choose(password) when one is pressed.
export function showSuggestions(element, heading, candidates, choose) {
  showChoices(element, heading, candidates, (button, candidate) => {
    const password = document.createElement("span");
    password.className = "suggestion-password";
    [...candidate.password].forEach((character, place) => {
      if (!candidate.changed.includes(place)) {
        password.append(character);
        return;
      }
      const mark = document.createElement("mark");
      mark.textContent = character;
      password.append(mark);
    });
    const verdict = document.createElement("span");
    verdict.className = "suggestion-verdict";
    verdict.textContent = candidate.verdict.split("\u3000")[0];
    verdict.dataset.verdict = candidate.accepted ? "accepted" : "refused";
    const summary = document.createElement("span");
    summary.className = "suggestion-summary";
    summary.textContent = candidate.summary;
    button.append(password, verdict, summary);
  }, (candidate) => choose(candidate.password));
}
