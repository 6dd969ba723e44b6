// Loads the core, the WebAssembly module that the bundle carries (its factory from "quorvel:core",
// its bytes from "quorvel:wasm-gzip": gzip, then base64; see web/bundle_page.mjs), and hands back the
// functions the page calls, on plain values: the page never reaches into the module's memory. This
// is the one place that does: texts go in as UTF-8 through the module's input buffer and come back as
// UTF-8 through its answer table, an address and a length for each (binding/web_exports.cpp). The
// module keeps a copy of the form; each call first hands over the fields that changed. For the
// keystroke, the one call made often, a call crosses into the module once and decodes only what is
// new: the input buffer is reused and written in place, and a verdict or a report that has not
// changed since it was last handed out comes back as "unchanged" and is not decoded again.
import QuorvelCore from "quorvel:core";
import wasmGzipBase64 from "quorvel:wasm-gzip";
import { bindFeatureCore } from "./features/feature_core.js";

async function quorvelWasmBytes() {
  const packed = atob(wasmGzipBase64);
  const bytes = new Uint8Array(packed.length);
  for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  // Unpacked in memory: a Blob's stream, never a request.
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

export async function loadQuorvelCore() {
  const module = await QuorvelCore({ wasmBinary: await quorvelWasmBytes() });
  const kUnit = "\x1f";
  const kRecord = "\x1e";
  const listFields = ["objective", "client", "target", "item", "rewardType", "rewardItem", "rewardArea", "dungeon"];
  const numberFields = ["floor", "mailText", "mailId"];
  const outcomes = ["report", "invalid", "unlocked"];

  // The module's memory never grows, so its views, the input buffer's address and the answer table's
  // stay good.
  const heap = module.HEAPU8;
  const words = module.HEAP32;
  const decoder = new TextDecoder();
  const answer = module._quorvel_answer() >> 2;

  // The text put into the input buffer as UTF-8, written here in one pass (for texts as short as a
  // password, quicker than TextEncoder.encodeInto, and the same bytes: half a surrogate pair becomes
  // U+FFFD, which has no Shift-JIS form); its length in bytes. A UTF-16 code unit takes at most three
  // bytes, so the buffer is asked for again only when three times the text's length may not fit (a
  // call less for each keystroke).
  let input = 0, room = 0;
  const send = (text) => {
    const units = text.length;
    if (units * 3 > room) input = module._quorvel_input((room = Math.max(units * 3, 256)));
    let at = input;
    for (let i = 0; i < units; ++i) {
      let c = text.charCodeAt(i);
      if (c < 0x80) {
        heap[at++] = c;
        continue;
      }
      if (c < 0x800) {
        heap[at++] = 0xc0 | (c >> 6);
        heap[at++] = 0x80 | (c & 0x3f);
        continue;
      }
      if (c >= 0xd800 && c <= 0xdfff) {
        const next = i + 1 < units ? text.charCodeAt(i + 1) : 0;
        if (c <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
          const p = 0x10000 + ((c - 0xd800) << 10) + (next - 0xdc00);
          ++i;
          heap[at++] = 0xf0 | (p >> 18);
          heap[at++] = 0x80 | ((p >> 12) & 0x3f);
          heap[at++] = 0x80 | ((p >> 6) & 0x3f);
          heap[at++] = 0x80 | (p & 0x3f);
          continue;
        }
        c = 0xfffd;
      }
      heap[at++] = 0xe0 | (c >> 12);
      heap[at++] = 0x80 | ((c >> 6) & 0x3f);
      heap[at++] = 0x80 | (c & 0x3f);
    }
    return at - input;
  };
  // Text `slot` of the answer table.
  const textAt = (slot) => {
    const at = words[answer + 2 * slot], bytes = words[answer + 2 * slot + 1];
    return bytes === 0 ? "" : decoder.decode(heap.subarray(at, at + bytes));
  };
  // The one text of an answer that returned its length.
  const receive = (bytes) => (bytes === 0 ? "" : textAt(0));
  // Texts that come back unchanged (-1) while they are the ones handed out last; an empty one leaves
  // the last standing.
  const held = (slot, last) => {
    if (words[answer + 2 * slot + 1] === -1) return last;
    return textAt(slot);
  };
  // The last verdicts of the form's mission [0] and of an analysed password [1], which the module
  // holds apart too.
  const lastVerdicts = ["", ""];
  let lastReport = "", lastClipboardText = "";
  const verdictAt = (slot, ofPassword) => {
    const verdict = held(slot, lastVerdicts[ofPassword]);
    if (verdict !== "") lastVerdicts[ofPassword] = verdict;
    return verdict;
  };

  // The form as the module holds it, compared field by field by name: a loop over the field names,
  // looking each up by a computed key, took a visible share of every keystroke.
  const handed = { rows: [], numbers: [], hiddenMode: undefined };
  const row = (i, value) => {
    if (handed.rows[i] !== value) module._quorvel_set_row(i, (handed.rows[i] = value));
  };
  const number = (i, value) => {
    if (handed.numbers[i] !== value) module._quorvel_set_number(i, send((handed.numbers[i] = value)));
  };
  const hand = (form) => {
    row(0, form.objective);
    row(1, form.client);
    row(2, form.target);
    row(3, form.item);
    row(4, form.rewardType);
    row(5, form.rewardItem);
    row(6, form.rewardArea);
    row(7, form.dungeon);
    number(0, form.floor);
    number(1, form.mailText);
    number(2, form.mailId);
    if (handed.hiddenMode !== form.hiddenMode) module._quorvel_set_hidden_mode((handed.hiddenMode = form.hiddenMode) ? 1 : 0);
  };

  return {
    // The sharing and history features' own requests (features/feature_core.js).
    features: bindFeatureCore(module),
    // { objective: { rows: [...], start }, client: ..., ... }
    formLists() {
      const records = receive(module._quorvel_form_lists()).split(kRecord);
      return Object.fromEntries(listFields.map((field, i) => {
        const [start, ...rows] = records[i].split(kUnit);
        return [field, { rows, start: Number(start) }];
      }));
    },
    invalidPasswordText() {
      return receive(module._quorvel_invalid_password_text());
    },
    // The typed numbers and the hidden mode at start (the rows are the lists' start rows).
    startForm() {
      const [floor, mailText, mailId, hidden] = receive(module._quorvel_start_form()).split(kUnit);
      return { floor, mailText, mailId, hiddenMode: hidden === "1" };
    },
    formEnables(form) {
      hand(form);
      const bits = module._quorvel_form_enables();
      return { target: (bits & 1) !== 0, item: (bits & 2) !== 0, rewardItem: (bits & 4) !== 0, rewardArea: (bits & 8) !== 0 };
    },
    // { floor: { min, max }, mailText: ..., mailId: ... }
    numberRanges() {
      return Object.fromEntries(numberFields.map((field, i) =>
        [field, { min: module._quorvel_number_min(i), max: module._quorvel_number_max(i) }]));
    },
    stepNumber(field, typed, delta) {
      return receive(module._quorvel_step_number(numberFields.indexOf(field), send(typed), delta));
    },
    createdPassword(form) {
      hand(form);
      return receive(module._quorvel_created_password());
    },
    formVerdict(form) {
      hand(form);
      module._quorvel_form_verdict();
      return verdictAt(0, 0);
    },
    analyseMail(form, typed, offerUnlock) {
      hand(form);
      const answered = module._quorvel_analyse(send(typed), offerUnlock ? 1 : 0);
      const report = held(0, lastReport);
      if (report !== "") {
        lastReport = report;
        lastClipboardText = held(1, lastClipboardText);
      }
      return {
        outcome: outcomes[answered & 3],
        report,
        clipboardText: report === "" ? "" : lastClipboardText,
        confirmation: textAt(2),
        verdict: verdictAt(3, (answered & 3) === 0 ? 1 : 0),
        hiddenMode: (answered & 4) !== 0,
      };
    },
  };
}
