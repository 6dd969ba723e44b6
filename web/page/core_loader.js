// Loads the core (the WebAssembly module that the page carries, core_payload.js) and hands back
// the functions the page calls, on plain values: the page never reaches into the module's memory.
// This is the one place that does. Texts go in as UTF-8 through the module's input buffer and come
// back as UTF-8 through its answer table, an address and a length for each; an answer of more than
// texts comes as one text of JSON (binding/web_exports.cpp).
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
  // Shift-JIS form); its length in bytes. A text that does not fit whole is refused, never cut (the
  // page caps what it hands over far below the buffer's size).
  const encoder = new TextEncoder();
  const buffer = heap.subarray(input, input + capacity);
  const send = (text) => {
    const { read, written } = encoder.encodeInto(text, buffer);
    if (read < text.length) throw new TextTooLong(text.length);
    return written;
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
    return (texts[slot] = length === 0 ? "" : decoder.decode(heap.subarray(at, at + length)));
  };
  return { send, textAt };
}

// Step 4: what the module says the form and its answers are, in JSON: the fields (name, kind, label,
// range, start, the earlier list whose rows a list shares or "", the notes that the list shows after
// some of its rows, as [row, note] pairs, and its rows), the names of the analysis outcomes in their
// numbers' order, the answer flags as name: bit, the analysis answer's slot names, and the names of
// a pasted password's sources in their numbers' order.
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
  const { outcome, ...answerFlags } = schema.flags;
  return { fields, outcomes: schema.outcomes, outcomeMask: outcome, answerFlags: Object.entries(answerFlags), slots: schema.slots,
           pastedSources: schema.pastedSources };
}

// The report's rows from their slot's JSON, [{ label, value }]. The text stays the same object while
// the report does (its slot's version stays), and so do its rows.
let lastRowsText = "";
let lastRows = [];
function rowsOf(text) {
  if (text !== lastRowsText) {
    lastRowsText = text;
    lastRows = text === "" ? [] : JSON.parse(text);
  }
  return lastRows;
}

// The calls the page makes, on the form as it stands; each first hands over what changed.
function callsOf(module, schema, memory, guard) {
  const { send, textAt } = memory;
  const byName = Object.fromEntries(schema.fields.map((field) => [field.name, field]));
  const handed = [];
  let handedHiddenMode;
  const names = schema.fields.map((field) => field.name);
  const isList = schema.fields.map((field) => field.kind === "list");
  const hand = (form) => {
    const values = form.values;
    for (let i = 0; i < names.length; ++i) {
      const value = values[names[i]];
      if (handed[i] === value) continue;
      if (isList[i]) module._quorvel_set_row(i, value);
      else module._quorvel_set_typed(i, send(value));
      handed[i] = value;
    }
    if (handedHiddenMode !== form.hiddenMode) module._quorvel_set_hidden_mode((handedHiddenMode = form.hiddenMode) ? 1 : 0);
  };
  const text = (length) => (length === 0 ? "" : textAt(0));
  const json = (length) => JSON.parse(text(length));
  const { outcomes, outcomeMask, answerFlags, slots } = schema;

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
      const answered = module._quorvel_analyse(send(typed), offerUnlock ? 1 : 0);
      const result = { outcome: outcomes[answered & outcomeMask] };
      for (let i = 0; i < answerFlags.length; ++i) result[answerFlags[i][0]] = (answered & answerFlags[i][1]) !== 0;
      for (let slot = 0; slot < slots.length; ++slot) result[slots[slot]] = textAt(slot);
      result.rows = rowsOf(result.rows);
      handedHiddenMode = result.hiddenModeAfter;  // the module's form takes the unlock itself
      return result;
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
