// Loads the core (the WebAssembly module that the page carries, core_payload.js) and hands back
// the functions the page calls, on plain values: the page never reaches into the module's memory.
// This is the one place that does. Texts go in as UTF-8 through the module's input buffer and come
// back as UTF-8 through its answer table, an address, a length and a version for each; an answer of
// more than texts comes as one text of JSON (binding/web_exports.cpp), but for the keystroke's
// analysis, whose every text (each of the report's rows' too) has its slot, so that a keystroke
// decodes only the texts it changed.
// What the form is (its fields, their kinds, labels, rows and ranges) and what an analysis answers
// are the module's to say: the loader reads its schema and knows no field by name.
//
// A module that failed (an abort or a trap) is never called again: every later call throws
// CoreStopped, and the page loads a new one. A text too long for the module's input buffer is
// refused with TextTooLong and the module goes on: nothing is cut.
import QuorvelCore from "quorvel:core";
import unpackerBase64 from "quorvel:unpacker";
import { corePayload } from "./core_payload.js";
import { bindFeatureCore } from "./features/feature_core.js";

const kWasmPage = 65536;
// The longest text, in bytes, that the loader decodes itself rather than with TextDecoder.
const kDecodedHere = 256;

export class TextTooLong extends RangeError {
  constructor(length) {
    super(`a text of ${length} characters is more than the core takes`);
    this.name = "TextTooLong";
  }
}

export class CoreStopped extends Error {
  constructor(cause) {
    super("the core stopped", { cause });
    this.name = "CoreStopped";
  }
}

// The page is ready in the task that parsed it, before its first paint: every step is synchronous
// (the module is 200 KB, which compiles at once). Unpacked by a stream or compiled asynchronously, the
// core waited for the page's first layout and paint between its steps.

// Step 1: the wasm's bytes, unpacked in memory by the unpacker (web/unpacker/lz4_frame.h), a wasm
// module of its own: the frame goes into the unpacker's memory, grown to hold it and what it holds.
function unpackWasm() {
  const frame = bytesOfBase64(corePayload());
  const unpacker = new WebAssembly.Instance(new WebAssembly.Module(bytesOfBase64(unpackerBase64))).exports;
  const memory = unpacker.memory;
  const grow = (bytes) => memory.grow(Math.ceil(bytes / kWasmPage));
  const at = memory.buffer.byteLength;
  grow(frame.length);
  new Uint8Array(memory.buffer, at, frame.length).set(frame);
  const size = unpacker.lz4_frame_size(at, frame.length);
  if (size < 0) throw new Error("the core's wasm is no frame the unpacker reads");
  const out = memory.buffer.byteLength;
  grow(size);
  if (unpacker.lz4_unpack_frame(at, frame.length, out, size) !== size) throw new Error("the core's wasm does not unpack");
  return new Uint8Array(memory.buffer, out, size).slice();
}

function bytesOfBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const packed = atob(text);
  const bytes = new Uint8Array(packed.length);
  for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  return bytes;
}

// Step 2: compiled, once: a module loaded afresh after a failure instantiates the same code.
let compiled = null;
function compileCore() {
  compiled ??= new WebAssembly.Module(unpackWasm());
  return compiled;
}

// Step 3: an instance with the runtime around it; onStopped is told when it aborts.
function instantiateCore(module, onStopped) {
  return QuorvelCore({
    instantiateWasm(imports, receive) {
      const instance = new WebAssembly.Instance(module, imports);
      receive(instance, module);
      return instance.exports;
    },
    onAbort: onStopped,
    print() {},
    printErr() {},
  });
}

// The module's memory never grows, so its views, the input buffer's address and the answer table's
// stay good.
function memoryOf(module) {
  const heap = module.HEAPU8;
  const words = module.HEAP32;
  const decoder = new TextDecoder();
  const answer = module._quorvel_answer() >> 2;
  const capacity = module._quorvel_input_capacity();
  const input = module._quorvel_input();

  // The text put into the input buffer as UTF-8 (half a surrogate pair becomes U+FFFD, which has no
  // Shift-JIS form); its length in bytes. A text that might not fit (more than a third of the buffer
  // in UTF-16 units, each of which takes at most three bytes) is refused, never cut: the page caps
  // what it hands over far below that. Written here in one pass: for a text as short as a password,
  // a sixth of the time of TextEncoder.encodeInto in Chromium (0.05 µs against 0.34 µs for 19
  // characters), which crosses into the browser's own code on every call. The buffer keeps the text
  // last put in, so a keystroke's text, asked of the core twice, is written once.
  let sent = "", sentBytes = 0;
  const send = (text) => {
    if (text === sent) return sentBytes;
    if (text.length * 3 > capacity) throw new TextTooLong(text.length);
    let at = input;
    for (let i = 0; i < text.length; ++i) {
      let c = text.charCodeAt(i);
      if (c < 0x80) {
        heap[at++] = c;
      } else {
        if (c < 0x800) {
          heap[at++] = 0xc0 | (c >> 6);
        } else {
          if ((c & 0xfc00) === 0xd800 && (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
            c = 0x10000 + ((c & 0x3ff) << 10) + (text.charCodeAt(++i) & 0x3ff);
            heap[at++] = 0xf0 | (c >> 18);
            heap[at++] = 0x80 | ((c >> 12) & 0x3f);
          } else {
            if ((c & 0xf800) === 0xd800) c = 0xfffd;
            heap[at++] = 0xe0 | (c >> 12);
          }
          heap[at++] = 0x80 | ((c >> 6) & 0x3f);
        }
        heap[at++] = 0x80 | (c & 0x3f);
      }
    }
    sent = text;
    return (sentBytes = at - input);
  };

  // Text `slot` of the answer table. The one cache of answers: the text last decoded from each slot
  // with the slot's version then, so that a text the page already has (the report while the
  // password stays the same) is neither compared nor decoded again.
  const versions = [];
  const texts = [];
  const textAt = (slot) => {
    const version = words[answer + 3 * slot + 2];
    if (versions[slot] === version) return texts[slot];
    const at = words[answer + 3 * slot], length = words[answer + 3 * slot + 1];
    versions[slot] = version;
    return (texts[slot] = length > kDecodedHere ? decoder.decode(heap.subarray(at, at + length)) : decodeHere(at, at + length));
  };
  // A short text, such as a row's value or the echo line, read here in one pass: TextDecoder costs
  // 0.35 µs a call in Chromium however short the text (this, 0.05 µs for a few characters); from a
  // few hundred bytes on, it is as quick as this. The core writes valid UTF-8 only.
  const decodeHere = (at, end) => {
    const units = [];
    while (at < end) {
      const b = heap[at++];
      if (b < 0x80) units.push(b);
      else if (b < 0xe0) units.push(((b & 0x1f) << 6) | (heap[at++] & 0x3f));
      else if (b < 0xf0) units.push(((b & 0xf) << 12) | ((heap[at++] & 0x3f) << 6) | (heap[at++] & 0x3f));
      else {
        const p = (((b & 7) << 18) | ((heap[at++] & 0x3f) << 12) | ((heap[at++] & 0x3f) << 6) | (heap[at++] & 0x3f)) - 0x10000;
        units.push(0xd800 | (p >> 10), 0xdc00 | (p & 0x3ff));
      }
    }
    return String.fromCharCode(...units);
  };
  return { send, textAt };
}

// Step 4: what the module says the form and its answers are, in JSON: the fields (name, kind, label,
// range, start, the earlier list whose rows a list shares or "", the notes that the list shows after
// some of its rows, as [row, note] pairs, and its rows), the names of the analysis outcomes in their
// numbers' order, the answer flags as name: bit, where the number of the report's rows stands in the
// answer, the analysis answer's slot names (the rows' slots follow, a label and a value for each),
// and the names of a pasted password's sources in their numbers' order.
function readSchema(module, textAt) {
  module._quorvel_schema();
  const schema = JSON.parse(textAt(0));
  const fields = [];
  for (const { name, kind, label, min, max, start, rowsOf, notes, rows } of schema.fields) {
    // A list of the same catalog as an earlier one: the earlier one's rows, not sent again.
    const shared = rowsOf === "" ? rows : fields.find((field) => field.name === rowsOf).rows;
    // Each row's note by its number ("" for most): what the list shows after the row's own text.
    fields.push({ index: fields.length, name, kind, label, range: { min, max }, start, rows: shared, notes: new Map(notes) });
  }
  const { outcome, changed, ...answerFlags } = schema.flags;
  return { ...schema, fields, outcomeMask: outcome, changedFlag: changed, answerFlags: Object.entries(answerFlags) };
}

// The calls the page makes, on the form as it stands; each first hands over what changed. A form's
// values are taken as they stand when the loader first sees them: a form that changes is a new
// values object (the page makes one for each change), never the same one changed, so that a
// keystroke on the same form walks none of its fields.
function callsOf(module, schema, memory, guard) {
  const { send, textAt } = memory;
  const byName = Object.fromEntries(schema.fields.map((field) => [field.name, field]));
  const handed = [];
  let handedHiddenMode;
  const names = schema.fields.map((field) => field.name);
  const isList = schema.fields.map((field) => field.kind === "list");
  let handedValues = null;
  const hand = (form) => {
    const values = form.values;
    for (let i = 0; values !== handedValues && i < names.length; ++i) {
      const value = values[names[i]];
      if (handed[i] === value) continue;
      if (isList[i]) module._quorvel_set_row(i, value);
      else module._quorvel_set_typed(i, send(value));
      handed[i] = value;
    }
    handedValues = values;
    if (handedHiddenMode !== form.hiddenMode) module._quorvel_set_hidden_mode((handedHiddenMode = form.hiddenMode) ? 1 : 0);
  };
  const text = (length) => (length === 0 ? "" : textAt(0));
  const json = (length) => JSON.parse(text(length));
  const { outcomes, outcomeMask, changedFlag, answerFlags, firstSlot, slots, rowCountShift } = schema;

  // A keystroke mostly changes nothing that the page shows (the text so far is no password yet), so
  // an answer is one object for as long as the core's is the same: the same number (the outcome, the
  // flags and how many rows), and none of its texts changed, as the core says. The page only reads it.
  let analysed = { number: -1 };
  const analysisAnswer = (number) => {
    if (number === analysed.number) return analysed.answer;
    const answer = { outcome: outcomes[number & outcomeMask], rows: [] };
    for (const [name, bit] of answerFlags) answer[name] = (number & bit) !== 0;
    slots.forEach((name, i) => { answer[name] = textAt(firstSlot + i); });
    const end = firstSlot + slots.length + 2 * (number >>> rowCountShift);  // the rows' slots follow the texts'
    for (let slot = firstSlot + slots.length; slot < end; slot += 2) answer.rows.push({ label: textAt(slot), value: textAt(slot + 1) });
    analysed = { number: number & ~changedFlag, answer };
    return answer;
  };

  return {
    fields: schema.fields,
    invalidPasswordText: guard(() => text(module._quorvel_invalid_password_text())),
    // Which fields count towards the mission, by name.
    enabledFields: guard((form) => {
      hand(form);
      const bits = module._quorvel_enabled_fields();
      return Object.fromEntries(schema.fields.map((field) => [field.name, ((bits >>> field.index) & 1) !== 0]));
    }),
    // The number a typed field holds, as creation reads its text.
    fieldValue: guard((form, name) => {
      hand(form);
      return module._quorvel_field_value(byName[name].index);
    }),
    stepNumber: guard((form, name, delta) => {
      hand(form);
      return text(module._quorvel_step_number(byName[name].index, delta));
    }),
    createdPassword: guard((form) => {
      hand(form);
      return text(module._quorvel_created_password());
    }),
    formVerdict: guard((form) => {
      hand(form);
      return text(module._quorvel_form_verdict());
    }),
    // A report as the clipboard takes it, the window's way.
    clipboardText: guard((report) => text(module._quorvel_clipboard_text(send(report)))),
    // { outcome, hiddenModeAfter, verdictOfPassword, and a text for each of the module's slots, but
    // rows: the report's rows as [{ label, value }]; skipped names the characters the reading
    // passed over (「ｙは使えない文字なので読み飛ばしました」), or is "" }
    analyseMail: guard((form, typed, offerUnlock) => {
      hand(form);
      const answer = analysisAnswer(module._quorvel_analyse(send(typed), offerUnlock ? 1 : 0));
      handedHiddenMode = answer.hiddenModeAfter;  // the module's form takes the unlock itself
      return answer;
    }),
    // もしかして: { outcome ("alreadyValid", "candidates", "specialFlagCandidates": those with flag 0
    // of a password the game takes, "tooFar"), candidates: [{ password, changed
    // (the places of the changed characters in the password), summary, verdict, accepted }] }, best
    // first, at most `count`.
    repair: guard((typed, count) => json(module._quorvel_repair(send(typed), count))),
    // 受け付けられるようにするには: [{ words, changes: [{ field (its index in the field table), to }] }], best
    // first, at most `count`; none when the game takes the form's mission.
    formFixes: guard((form, count) => {
      hand(form);
      return json(module._quorvel_form_fixes(count));
    }),
    // The password found in a typed or pasted text: { source ("none", "whole": the text is one as it
    // stands, "text": found among other characters or percent-encoded, "link": a share link's,
    // "damagedLink": a link cut short or damaged), password (the 19 characters, or "") }.
    pastedPassword: guard((typed) => {
      const source = schema.pastedSources[module._quorvel_pasted(send(typed))];
      return { source, password: textAt(0) };
    }),
    // The sharing and history features' own requests (features/feature_core.js), with the guard.
    features: Object.fromEntries(Object.entries(bindFeatureCore(module, send, text, TextTooLong)).map(([name, call]) => [name, guard(call)])),
  };
}

// Loads an instance of the core: unpack, compile, instantiate, read its schema.
export async function loadQuorvelCore() {
  let stopped = false;
  const stop = () => { stopped = true; };
  const module = await instantiateCore(compileCore(), stop);
  const guard = (call) => (...args) => {
    if (stopped) throw new CoreStopped();
    try {
      return call(...args);
    } catch (error) {
      if (error instanceof TextTooLong) throw error;  // refused before the module was called
      stopped = true;
      throw new CoreStopped(error);
    }
  };
  const memory = memoryOf(module);
  const schema = guard(() => readSchema(module, memory.textAt))();
  const calls = callsOf(module, schema, memory, guard);
  return { ...calls, get stopped() { return stopped; } };
}
