// The history: the last 50 passwords made and read on this device, newest first, each with its
// mission in one line, how it first came (made or read) and when it was last made or read. It is
// kept in the browser's local storage and nowhere else. Where storage is refused or full, the history
// still works for as long as the page is open, and says it is not kept. Clearing it can be undone
// for as long as the page is open.
import { afterFirstPaint } from "../after_paint.js";
import { showPassword } from "../views.js";

const kKey = "quorvel.history";
const kMost = 50;
const kKinds = { made: "作成", read: "解析" };

const kNotKept = "この端末には履歴を保存できないため、ページを閉じると消えます。";
const kFull = "保存できる容量がいっぱいのため、履歴を保存できませんでした。";
const kEmpty = "まだ履歴はありません。";
const kCleared = "履歴を消去しました。";
const kUndo = "元に戻す";

// When an entry was made or read, in the player's own time: 2026/12/31 15:04. Made at the first
// entry shown, not as the script starts: making a formatter loads the locale's data, which took
// longer than the rest of the page's script together before the page was ready.
let timeFormat = null;
const timeOf = (at) => {
  timeFormat ??= new Intl.DateTimeFormat("ja-JP", { year: "numeric", month: "2-digit", day: "2-digit", hour: "2-digit", minute: "2-digit" });
  return timeFormat.format(at);
};

// The storage, or null where the browser refuses it (reading `localStorage` itself can throw).
function openStorage() {
  try {
    const storage = window.localStorage;
    storage.getItem(kKey);
    return storage;
  } catch {
    return null;
  }
}

// The entries that a stored text holds; anything else in it (another version's, a damaged one) is
// left out.
function parse(text) {
  let stored;
  try {
    stored = JSON.parse(text ?? "[]");
  } catch {
    return [];
  }
  if (!Array.isArray(stored)) return [];
  return stored
    .filter((e) => e && typeof e.password === "string" && e.password.length <= 64 && e.kind in kKinds)
    .slice(0, kMost)
    // An entry kept before entries had their times has none, and shows none.
    .map(({ password, kind, at }) => ({ password, kind, at: Number.isFinite(at) ? at : null }));
}

// elements: { list, legend, clear, message }; missionLineOf(password): the mission in one line, or "";
// choose(password): reads a password of the history again.
//
// The stored history is read and drawn once the page has been painted (the first read of a browser's
// storage can take milliseconds, and the history is below the form), or at once when the page
// remembers a password before that.
export function startHistory(elements, missionLineOf, choose) {
  let storage = null;
  let entries = [];
  let problem = "";
  let loaded = false;
  let cleared = null;  // the entries that the last clearing took away, until they are put back

  // 「元に戻す」, beside the clear button while a clearing can be undone.
  const undo = document.createElement("button");
  undo.type = "button";
  undo.id = "history-undo";
  undo.textContent = kUndo;
  undo.hidden = true;
  elements.clear.after(undo);

  // Each entry's list item, made once: the page remembers a password at every press of メール作成,
  // and most presses only move an item to the top.
  let madeItems = new Map();
  const keyOf = (entry) => `${entry.kind} ${entry.at} ${entry.password}`;
  const itemOf = ({ password, kind, at }) => {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    button.className = "history-entry";
    const label = document.createElement("span");
    label.className = "history-kind";
    label.textContent = kKinds[kind];
    const text = document.createElement("span");
    text.className = "history-password";
    item.katakana = showPassword(text, password);  // katakana boxed, as everywhere on the page
    const mission = document.createElement("span");
    mission.className = "history-mission";
    mission.textContent = missionLineOf(password);
    button.append(label, text, mission);
    if (at !== null) {
      const time = document.createElement("time");
      time.className = "history-time";
      time.dateTime = new Date(at).toISOString();
      time.textContent = timeOf(at);
      button.append(time);
    }
    button.addEventListener("click", () => choose(password));
    item.append(button);
    return item;
  };

  const render = () => {
    const items = new Map();
    for (const entry of entries) {
      const key = keyOf(entry);
      items.set(key, madeItems.get(key) ?? itemOf(entry));
    }
    madeItems = items;
    elements.list.replaceChildren(...items.values());
    elements.legend.hidden = ![...items.values()].some((item) => item.katakana);
    elements.clear.disabled = entries.length === 0;
    undo.hidden = cleared === null;
    elements.message.textContent = problem || (cleared !== null ? kCleared : entries.length === 0 ? kEmpty : "");
  };

  const save = () => {
    if (!storage) return;
    try {
      if (entries.length === 0) storage.removeItem(kKey);
      else storage.setItem(kKey, JSON.stringify(entries));
      problem = "";
    } catch {
      problem = kFull;
    }
  };

  const load = () => {
    if (loaded) return;
    loaded = true;
    storage = openStorage();
    entries = parse(storage?.getItem(kKey));
    problem = storage ? "" : kNotKept;
    render();
    // Another tab of the page changed the history. (Listening opens the storage too.)
    window.addEventListener("storage", (event) => {
      if (event.key !== kKey && event.key !== null) return;
      entries = parse(storage?.getItem(kKey));
      render();
    });
  };

  elements.clear.addEventListener("click", () => {
    load();
    cleared = entries;
    entries = [];
    save();
    render();
    undo.focus();
  });
  // Put back after what came since: the entries made or read after the clearing stay the newest.
  undo.addEventListener("click", () => {
    const since = new Set(entries.map((e) => e.password));
    entries = [...entries, ...cleared.filter((e) => !since.has(e.password))].slice(0, kMost);
    cleared = null;
    save();
    render();
    elements.clear.focus();
  });
  afterFirstPaint(load);

  return {
    // A password made ("made") or read ("read"), as the page shows it; it moves to the top with the
    // time, and keeps how it first came.
    remember(password, kind) {
      if (password === "") return;
      load();
      const first = entries.find((e) => e.password === password)?.kind ?? kind;
      entries = [{ password, kind: first, at: Date.now() }, ...entries.filter((e) => e.password !== password)].slice(0, kMost);
      save();
      render();
    },
  };
}
