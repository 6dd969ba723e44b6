// The page: it shows what the core decides. Lists, start values, enable rules, passwords, verdicts,
// the report and the unlock all come from the core; this script reads the controls, calls the core
// and puts the answers on screen. Every text reaches the page as textContent or a value.
import { loadQuorvelCore } from "./core_loader.js";
import { startFeatures } from "./features/features.js";

// The window's own text for a failed copy; the one for a text that is no password is the core's.
const kCopyFailed = "コピーできませんでした。";

const $ = (id) => document.getElementById(id);
const lists = {
  objective: $("objective"), client: $("client"), target: $("target"), item: $("item"),
  rewardType: $("reward-type"), rewardItem: $("reward-item"), rewardArea: $("reward-area"), dungeon: $("dungeon"),
};
const numbers = { floor: $("floor"), mailText: $("mail-text"), mailId: $("mail-id") };

let core = null;
let features = null;  // the share link, QR code, image to post, history and install
let ranges = null;
let hiddenMode = false;
let clipboardReport = "";
let invalidPasswordText = "";

function showMessage(element, text, kind) {
  element.textContent = text;
  element.dataset.kind = kind;
}

function readForm() {
  const form = { hiddenMode };
  for (const [field, list] of Object.entries(lists)) form[field] = list.selectedIndex;
  for (const [field, input] of Object.entries(numbers)) form[field] = input.value;
  return form;
}

function fillLists() {
  const all = core.formLists();
  for (const [field, list] of Object.entries(lists)) {
    const rows = document.createDocumentFragment();
    all[field].rows.forEach((text, row) => rows.append(new Option(text, String(row))));
    list.replaceChildren(rows);
    list.selectedIndex = all[field].start;
  }
}

function applyEnables() {
  const enables = core.formEnables(readForm());
  for (const field of ["target", "item", "rewardItem", "rewardArea"]) lists[field].disabled = !enables[field];
}

function showVerdict(text) {
  $("verdict").textContent = text;
}

// The password shown belongs to the form as it was when it was made; a change takes it away.
function clearPassword() {
  features?.hide("made");
  $("password").textContent = "";
  $("copy-password").hidden = true;
  $("share").hidden = true;
  showMessage($("create-message"), "", "");
}

function formChanged() {
  applyEnables();
  clearPassword();
  showVerdict(core.formVerdict(readForm()));
}

function updateSpinValue(input) {
  const range = ranges[input.dataset.field];
  input.setAttribute("aria-valuemin", range.min);
  input.setAttribute("aria-valuemax", range.max);
  const value = /^\s*[+-]?\d+/.exec(input.value);
  if (value) input.setAttribute("aria-valuenow", parseInt(value[0], 10));
  else input.removeAttribute("aria-valuenow");
}

function step(input, delta) {
  input.value = core.stepNumber(input.dataset.field, input.value, delta);
  updateSpinValue(input);
  formChanged();
}

function createMail(event) {
  event.preventDefault();
  const form = readForm();
  const password = core.createdPassword(form);
  $("password").textContent = password;
  $("copy-password").hidden = false;
  $("share").hidden = false;
  showMessage($("create-message"), "", "");
  const verdict = core.formVerdict(form);
  showVerdict(verdict);
  features.show(password, verdict, "made");
}

function showReport(result) {
  $("report").textContent = result.outcome === "report" ? result.report : "";
  clipboardReport = result.outcome === "report" ? result.clipboardText : "";
  $("copy-report").hidden = result.outcome !== "report";
  showVerdict(result.verdict);
  if (result.outcome === "report") features.show($("analyse-input").value, result.verdict, "read");
  else features.hide("read");
}

// While typing: the report and verdict of the text so far once it reads as a password, and no error
// until the user asks for the analysis.
function analyseAsTyped() {
  const result = core.analyseMail(readForm(), $("analyse-input").value, false);
  showReport(result);
  showMessage($("analyse-message"), "", "");
}

// The analysis command: the unlock first (while hidden mode is off), then decoding.
function analyse(text, offerUnlock) {
  const result = core.analyseMail(readForm(), text, offerUnlock && !hiddenMode);
  showReport(result);
  if (result.outcome === "unlocked") {
    hiddenMode = true;
    $("mail-text-field").hidden = false;
    $("mail-id-field").hidden = false;
    $("analyse-input").value = "";
    showMessage($("analyse-message"), result.confirmation, "info");
  } else if (result.outcome === "invalid") {
    showMessage($("analyse-message"), invalidPasswordText, "error");
  } else {
    showMessage($("analyse-message"), "", "");
  }
}

async function copy(text, messageElement) {
  try {
    await navigator.clipboard.writeText(text);
    showMessage(messageElement, "", "");
  } catch {
    showMessage(messageElement, kCopyFailed, "error");
  }
}


// A mission in the address is analysed as the page opens, or when the address changes. A link never
// unlocks hidden mode: only a phrase typed by the player does.
function analyseAddress() {
  if (location.hash.length <= 1) return;
  const text = features.passwordOfFragment(location.hash.slice(1));
  $("analyse-input").value = text;
  analyse(text, false);
}

function wireEvents() {
  for (const list of Object.values(lists)) list.addEventListener("change", formChanged);
  for (const input of Object.values(numbers)) {
    input.addEventListener("input", () => {
      updateSpinValue(input);
      formChanged();
    });
    // The arrow keys step the number, as the window's up-down controls do.
    input.addEventListener("keydown", (event) => {
      if (event.key === "ArrowUp" || event.key === "ArrowDown") {
        event.preventDefault();
        step(input, event.key === "ArrowUp" ? 1 : -1);
      }
    });
    for (const arrow of input.parentElement.querySelectorAll("button[data-step]")) {
      arrow.addEventListener("click", () => step(input, Number(arrow.dataset.step)));
    }
  }
  $("mission").addEventListener("submit", createMail);
  $("analysis").addEventListener("submit", (event) => {
    event.preventDefault();
    analyse($("analyse-input").value, true);
  });
  $("analyse-input").addEventListener("input", analyseAsTyped);
  $("copy-password").addEventListener("click", () => copy($("password").textContent, $("create-message")));
  $("share").addEventListener("click", async () => {
    const share = features.shareLink($("password").textContent);
    await copy(share.link, $("create-message"));
    if (share.note && $("create-message").dataset.kind !== "error") showMessage($("create-message"), share.note, "info");
  });
  $("copy-report").addEventListener("click", () => copy(clipboardReport, $("analyse-message")));
  window.addEventListener("hashchange", analyseAddress);
}

async function start() {
  try {
    core = await loadQuorvelCore();
  } catch (error) {
    showMessage($("loading"), "読み込めませんでした。", "error");
    throw error;
  }
  ranges = core.numberRanges();
  invalidPasswordText = core.invalidPasswordText();
  fillLists();
  const form = core.startForm();
  for (const [field, input] of Object.entries(numbers)) {
    input.value = form[field];
    updateSpinValue(input);
  }
  hiddenMode = form.hiddenMode;
  // Reading a password of the history again: as if it were typed and analysed.
  features = startFeatures(core.features, (password) => {
    $("analyse-input").value = password;
    analyse(password, false);
  });
  applyEnables();
  showVerdict(core.formVerdict(readForm()));
  wireEvents();
  analyseAddress();
  $("loading").remove();
  document.documentElement.dataset.ready = "true";
  performance.mark("ready");  // for load-time measurements
}

start();
