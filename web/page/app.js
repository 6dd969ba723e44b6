// The page: it shows what the core decides. The form's fields, lists, start values and enable rules,
// passwords, verdicts, the report and the unlock all come from the core; this script builds the
// controls from the core's field table, reads them, calls the core and puts the answers on screen.
// Every text reaches the page as textContent or a value.
//
// Feature modules (features/<name>.js) export plain functions that this script calls.
import { afterFirstPaint } from "./after_paint.js";
import { CoreStopped, loadQuorvelCore } from "./core_loader.js";
import { copyText } from "./copy_text.js";
import { startFeatures } from "./features/features.js";
import { bringIntoView, startFirstScreen } from "./features/first_screen.js";
import { showFixes } from "./features/fixes.js";
import { addListSearch } from "./features/list_search.js";
import { keepShownLabelsWhole } from "./shown_label.js";
import { refusedNoteOf, showVerdict } from "./verdict_look.js";
import { showPassword, showReport, showSuggestions } from "./views.js";

// The page's texts for a copy, each naming what was copied; the one for a text that is no password
// is the core's.
const kCopiedPassword = "パスワードをコピーしました。";
const kCopiedLink = "リンクをコピーしました。";
const kCopiedReport = "解析結果をコピーしました。";
const kCopyFailed = "コピーできませんでした。";
// What the page says when it took the password out of a pasted text, and of a link it cannot read.
const kReadFromText = "貼り付けた文からパスワードを読み取りました。";
const kReadFromLink = "貼り付けたリンクからパスワードを読み取りました。";
const kDamagedLink = "リンクが途中で切れているか、壊れています。リンクを最後までもう一度コピーしてください。";
// もしかして comes by itself once the player stops typing for this long (ms); the button at once.
const kLiveSuggestDelay = 300;
// A pasted chat line is far shorter; a longer text is cut before it reaches the core.
const kPasswordLimit = 2000;
const kPasswordCut = "長すぎるため、先頭の2,000文字だけを解析します。";
// The core reads a typed number from its first bytes only; a longer text reads the same cut here.
const kNumberLimit = 64;
// The repair's candidates under an analysis that found no password, or one the game refuses.
const kSuggestionsHeading = "もしかして：";
const kSpecialFlagHeading = "もしかして（特殊任務フラグの読み違い？）：";
const kSuggestionCount = 5;
// 受け付けられるようにするには: the fixes of a form whose mission the game refuses, best first.
const kFixCount = 5;
const kCoreReloaded = "処理が止まったため、読み込み直しました。もう一度お試しください。";
const kLoadFailed = "読み込めませんでした。";

const $ = (id) => document.getElementById(id);

let core = null;
let features = null;  // the share link, QR code, image to post, history and install
let fields = [];  // the core's field table, each with its control
let hiddenMode = false;
let formVerdict = "";
let shownReport = "";
let invalidPasswordText = "";
let liveSuggestTimer = 0;

// A field's id in the page, from its name in the core's table: "rewardType" is "reward-type".
const idOf = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

function showMessage(element, text, kind) {
  element.textContent = text;
  element.dataset.kind = kind;
}

// A list's row: its selection once it holds its rows, its start row before (see fillRows).
const rowOf = (field) => (field.filled ? field.control.selectedIndex : Number(field.start));

// The form as the core gets it, read from the controls once after each change (formChanged forgets
// it), not on every keystroke in the password box; a new object each time, since the loader takes
// a form's values as they stood when it first saw them.
let currentForm = null;
function readForm() {
  if (currentForm) return currentForm;
  const values = {};
  for (const field of fields) {
    values[field.name] = field.kind === "list" ? rowOf(field) : field.control.value.slice(0, kNumberLimit);
  }
  return (currentForm = { values, hiddenMode });
}

// A list's row as the list shows it: its own text, which the option's text stays, and shown with
// the core's note after it where it has one (what the game does with the row there, or its number).
function optionOf(field, row) {
  const option = new Option(field.rows[row]);
  const note = field.notes.get(row);
  if (note) option.label = field.rows[row] + note;
  return option;
}

// A list starts with its start row alone, which is all it shows, and gets its other rows once the
// page has been painted (fillAllRows), or before that the moment it is focused or pressed, before it
// opens: the browser takes microseconds for each row, of which the lists have over a thousand, and
// the first screen comes sooner without them.
function fillRows(field) {
  if (field.filled) return;
  const rows = document.createDocumentFragment();
  field.rows.forEach((text, row) => rows.append(optionOf(field, row)));  // a row is its index
  field.control.replaceChildren(rows);
  field.control.selectedIndex = Number(field.start);
  field.filled = true;
}

function fillAllRows() {
  for (const field of fields) if (field.kind === "list") fillRows(field);
  document.documentElement.dataset.rows = "filled";  // for the tests
}

// The form's controls, one for each entry of the core's field table, in its order.
function buildFields() {
  const holder = document.createDocumentFragment();
  for (const field of core.fields) {
    const id = idOf(field.name);
    const wrapper = document.createElement("div");
    wrapper.className = "field";
    wrapper.id = `${id}-field`;
    const label = document.createElement("label");
    label.htmlFor = id;
    label.textContent = field.label;
    let control;
    if (field.kind === "list") {
      control = document.createElement("select");
      control.append(optionOf(field, Number(field.start)));
      wrapper.append(label, control);
    } else {
      control = document.createElement("input");
      control.type = "text";
      control.inputMode = "numeric";
      control.spellcheck = false;
      control.setAttribute("role", "spinbutton");
      control.setAttribute("aria-valuemin", field.range.min);
      control.setAttribute("aria-valuemax", field.range.max);
      const number = document.createElement("div");
      number.className = "number";
      // The arrows are for the pointer; the keyboard has the arrow keys.
      const arrows = document.createElement("span");
      arrows.className = "arrows";
      arrows.setAttribute("aria-hidden", "true");
      for (const [step, mark] of [[1, "▲"], [-1, "▼"]]) {
        const arrow = document.createElement("button");
        arrow.type = "button";
        arrow.tabIndex = -1;
        arrow.dataset.step = String(step);
        arrow.textContent = mark;
        arrows.append(arrow);
      }
      number.append(control, arrows);
      wrapper.append(label, number);
      control.value = field.start;
    }
    control.id = id;
    control.dataset.field = field.name;
    holder.append(wrapper);
    const entry = { ...field, control, wrapper, filled: false };
    fields.push(entry);
    if (field.kind === "list") addListSearch({ ...entry, fill: () => fillRows(entry) });
  }
  $("fields").replaceChildren(holder);
}

// Lists that do not count are disabled (they keep their rows); typed fields that do not count (文面
// and ID outside hidden mode) are not shown.
function applyEnables() {
  const enabled = core.enabledFields(readForm());
  for (const field of fields) {
    if (field.kind === "list") field.control.disabled = !enabled[field.name];
    else field.wrapper.hidden = !enabled[field.name];
  }
}

function updateSpinValues() {
  const form = readForm();
  for (const field of fields) {
    if (field.kind !== "list") field.control.setAttribute("aria-valuenow", core.fieldValue(form, field.name));
  }
}

// The password shown belongs to the form as it was when it was made; a change takes it away.
function clearPassword() {
  features?.hide("made");
  $("password").replaceChildren();
  $("copy-password").hidden = true;
  $("share").hidden = true;
  showMessage($("create-message"), "", "");
  showMessage($("create-warning"), "", "");
}

// The form's verdict is built here, when the form changes, and nowhere else. As the page opens, the
// fix search waits for the first screen (withFixes false): it runs code of the core that nothing
// else before it does, which the browser compiles at its first call.
function formChanged(withFixes = true) {
  currentForm = null;
  applyEnables();
  updateSpinValues();
  clearPassword();
  formVerdict = core.formVerdict(readForm());
  showVerdict($("verdict"), formVerdict);
  if (withFixes) showFormFixes();
}

function showFormFixes() {
  showFixes($("fixes"), core.formFixes(readForm(), kFixCount), (index) => fields[index].control);
}

function step(input, delta) {
  input.value = core.stepNumber(readForm(), input.dataset.field, delta);
  formChanged();
}

function createMail(event) {
  event.preventDefault();
  const password = core.createdPassword(readForm());
  showPassword($("password"), password);
  $("copy-password").hidden = false;
  $("share").hidden = false;
  showMessage($("create-message"), "", "");
  showMessage($("create-warning"), refusedNoteOf(formVerdict), "error");
  features.show(password, formVerdict, "made");
  // On a phone the password and its buttons come into sight, from the switch at the top as from the
  // button at the form's foot.
  bringIntoView($("password"), $("share"));
}

function showAnalysis(result) {
  const report = result.outcome === "report";
  const anyKatakana = report ? showReport($("report"), result.echo, result.rows) : false;
  if (!report) $("report").replaceChildren();
  $("kana-legend").hidden = !anyKatakana;
  // Only a password's verdict stands beside its report; the form's stays with the form.
  showVerdict($("analysis-verdict"), result.verdictOfPassword ? result.verdict : "");
  shownReport = report ? result.report : "";
  if (report) features.show(result.echo, result.verdict, "read");
  else features.hide("read");
  $("copy-report").hidden = !report;
  showMessage($("copy-report-message"), "", "");
}

// The text in the password box as the core gets it: at most kPasswordLimit characters, the box cut
// to that too, and said so.
function passwordText() {
  const input = $("analyse-input");
  if (input.value.length <= kPasswordLimit) return { text: input.value, cut: false };
  input.value = input.value.slice(0, kPasswordLimit);
  return { text: input.value, cut: true };
}

// The password box as the player filled it: a password that the core finds in a pasted text or
// link takes the text's place in the box, and the page says where it came from (note).
// The button keeps saying so while the box holds the password taken; a new text in the box forgets it.
let taken = { password: null, note: "" };
function readBox({ typed }) {
  const { text, cut } = passwordText();
  const pasted = core.pastedPassword(text);
  if (pasted.password === "") {
    if (typed) taken = { password: null, note: "" };
    const note = text === taken.password ? taken.note : "";
    return { text, cut, note, damaged: pasted.source === "damagedLink" };
  }
  $("analyse-input").value = pasted.password;
  taken = { password: pasted.password, note: pasted.source === "link" ? kReadFromLink : kReadFromText };
  return { text: pasted.password, cut, note: taken.note, damaged: false };
}

// skipped: the core's note of the characters the reading passed over, or "".
const notesOf = (cut, note, skipped = "") => [cut ? kPasswordCut : "", note, skipped].filter((line) => line !== "").join("\n");

// A link that carries no password: no report, no もしかして (its characters are no typing).
function showDamagedLink(cut) {
  showAnalysis({ outcome: "invalid", verdictOfPassword: false });
  showMessage($("analyse-message"), notesOf(cut, kDamagedLink), "error");
  $("suggestions").replaceChildren();
}

// While typing: the report and verdict of the text so far once it reads as a password, and no error
// until the user asks for the analysis; もしかして once the player pauses.
function analyseAsTyped() {
  clearTimeout(liveSuggestTimer);
  const box = readBox({ typed: true });
  if (box.damaged) {
    showDamagedLink(box.cut);
    return;
  }
  const result = core.analyseMail(readForm(), box.text, false);
  showAnalysis(result);
  const notes = notesOf(box.cut, box.note, result.skipped);
  showMessage($("analyse-message"), notes, notes === "" ? "" : "info");
  $("suggestions").replaceChildren();
  liveSuggestTimer = setTimeout(guarded(() => suggest(box.text)), kLiveSuggestDelay);
}

// The passwords a few edits away from a text, when the core finds any (for one it takes, only those
// with special flag 0 when its flag is not).
function suggest(text) {
  const repair = core.repair(text, kSuggestionCount);
  const heading = repair.outcome === "specialFlagCandidates" ? kSpecialFlagHeading : kSuggestionsHeading;
  showSuggestions($("suggestions"), heading, repair.candidates, guarded((password) => {
    $("analyse-input").value = password;
    analyse(password, false);
    $("analyse-input").focus();
  }));
}

// The analysis command: the unlock first (while hidden mode is off), then decoding.
function analyse(text, offerUnlock, cut = false, note = "") {
  clearTimeout(liveSuggestTimer);
  // The core offers the unlock only outside hidden mode.
  const result = core.analyseMail(readForm(), text, offerUnlock);
  showAnalysis(result);
  if (result.hiddenModeAfter !== hiddenMode) {
    hiddenMode = result.hiddenModeAfter;
    formChanged();  // 文面 and ID now count towards the form's mission
  }
  if (result.outcome === "unlocked") {
    $("analyse-input").value = "";
    showMessage($("analyse-message"), result.confirmation, "info");
  } else if (result.outcome === "invalid") {
    showMessage($("analyse-message"), notesOf(cut, invalidPasswordText, result.skipped), "error");
  } else {
    const notes = notesOf(cut, note, result.skipped);
    showMessage($("analyse-message"), notes, notes === "" ? "" : "info");
  }
  if (result.outcome === "unlocked") $("suggestions").replaceChildren();
  else suggest(text);
}

// copiedText: what the message says was copied; a password the game refuses is said so too.
async function copy(text, messageElement, copiedText, refusedNote = "") {
  const copied = await copyText(text);
  const said = refusedNote === "" ? copiedText : `${copiedText}\n${refusedNote}`;
  showMessage(messageElement, copied ? said : kCopyFailed, copied ? "info" : "error");
}

// A mission in the address is analysed as the page opens, or when the address changes. A link never
// unlocks hidden mode: only a phrase typed by the player does.
// A link cut short or damaged says so, and leaves the box empty for a link copied again.
function analyseAddress() {
  if (location.hash.length <= 1) return false;
  if (location.href.length <= kPasswordLimit && core.pastedPassword(location.href).source === "damagedLink") {
    $("analyse-input").value = "";
    showDamagedLink(false);
    return true;
  }
  $("analyse-input").value = features.passwordOfFragment(location.hash.slice(1));
  const { text, cut } = passwordText();
  analyse(text, false, cut);
  return true;
}

// A page opened with a mission shows that mission first, and puts the focus on it.
function land() {
  $("create-panel").before($("analysis-panel"));
  $("analysis-result").focus();
}

// Every handler runs through here: a core that stopped is loaded afresh, and the page says so.
function guarded(handler) {
  return (...args) => {
    try {
      return handler(...args);
    } catch (error) {
      if (!(error instanceof CoreStopped)) throw error;
      reloadCore();
      return undefined;
    }
  };
}

async function reloadCore() {
  showMessage($("core-message"), kCoreReloaded, "error");
  core = await loadQuorvelCore();
  formChanged();
}

function wireEvents() {
  for (const field of fields) {
    const control = field.control;
    if (field.kind === "list") {
      for (const type of ["focus", "pointerdown"]) control.addEventListener(type, () => fillRows(field));
      control.addEventListener("change", guarded(() => formChanged()));
      continue;
    }
    control.addEventListener("input", guarded(() => formChanged()));
    // The arrow keys step the number, as the window's up-down controls do.
    control.addEventListener("keydown", guarded((event) => {
      if (event.key === "ArrowUp" || event.key === "ArrowDown") {
        event.preventDefault();
        step(control, event.key === "ArrowUp" ? 1 : -1);
      }
    }));
    for (const arrow of field.wrapper.querySelectorAll("button[data-step]")) {
      arrow.addEventListener("click", guarded(() => step(control, Number(arrow.dataset.step))));
    }
  }
  $("mission").addEventListener("submit", guarded(createMail));
  $("analysis").addEventListener("submit", guarded((event) => {
    event.preventDefault();
    const box = readBox({ typed: false });
    if (box.damaged) showDamagedLink(box.cut);
    else analyse(box.text, true, box.cut, box.note);
  }));
  $("analyse-input").addEventListener("input", guarded(analyseAsTyped));
  $("analyse-clear").addEventListener("click", guarded(() => {
    $("analyse-input").value = "";
    analyseAsTyped();
    $("analyse-input").focus();
  }));
  $("copy-password").addEventListener("click", () => copy($("password").textContent, $("create-message"), kCopiedPassword, refusedNoteOf(formVerdict)));
  $("share").addEventListener("click", guarded(async () => {
    const share = features.shareLink($("password").textContent);
    await copy(share.link, $("create-message"), kCopiedLink, refusedNoteOf(formVerdict));
    // After what the copy said, where the link works.
    const message = $("create-message");
    if (share.note && message.dataset.kind !== "error") {
      showMessage(message, message.textContent === "" ? share.note : `${message.textContent}
${share.note}`, "info");
    }
  }));
  $("copy-report").addEventListener("click", guarded(() => copy(core.clipboardText(shownReport), $("copy-report-message"), kCopiedReport)));
  window.addEventListener("hashchange", guarded(analyseAddress));
}

async function start() {
  try {
    core = await loadQuorvelCore();
  } catch (error) {
    showMessage($("loading"), kLoadFailed, "error");
    throw error;
  }
  invalidPasswordText = core.invalidPasswordText();
  buildFields();
  keepShownLabelsWhole(fields.filter((field) => field.kind === "list").map((field) => field.control));
  // The features' requests go to the core of the moment (a new one after a failure). Reading a
  // password of the history again: as if it were typed and analysed.
  const featureCore = Object.fromEntries(Object.keys(core.features).map((name) => [name, (...args) => core.features[name](...args)]));
  features = startFeatures(featureCore, guarded((password) => {
    $("analyse-input").value = password;
    analyse(password, false);
    $("analysis-result").focus();  // the history is far below on a phone: the result comes to the player
  }), guarded);
  formChanged(false);
  wireEvents();
  startFirstScreen(document.querySelector("main"), { form: $("mission"), analysisPanel: $("analysis-panel"), analyseInput: $("analyse-input") });
  if (analyseAddress()) land();
  $("loading").remove();
  document.documentElement.dataset.ready = "true";
  performance.mark("ready");  // for load-time measurements
  afterFirstPaint(guarded(() => {
    fillAllRows();
    showFormFixes();
  }));
}

start();
