// Loads the core (the WebAssembly module that the page carries, core_payload.js) and hands back
// the functions the page calls, on plain values: the page never reaches into the module's memory.
// This is the one place that does. Texts go in as UTF-8 through the module's input buffer and come
// back as UTF-8 through its answer table, an address and a length for each (binding/web_exports.cpp).
// What the form is (its fields, their kinds, labels, rows and ranges) and what an analysis answers
// are the module's to say: the loader reads its schema and knows no field by name.
//
// A module that failed (an abort or a trap) is never called again: every later call throws
// CoreStopped, and the page loads a new one.
import QuorvelCore from "quorvel:core";
import unpackerBase64 from "quorvel:unpacker";
import { corePayload } from "./core_payload.js";
import { bindFeatureCore } from "./features/feature_core.js";

const kUnit = "\x1f";
const kRecord = "\x1e";
const kGroup = "\x1d";
const kPair = "\x1c";
const kWasmPage = 65536;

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

  // The text put into the input buffer as UTF-8, written here in one pass (for texts as short as a
  // password, quicker than TextEncoder.encodeInto, and the same bytes: half a surrogate pair becomes
  // U+FFFD, which has no Shift-JIS form); its length in bytes. The buffer holds `capacity` bytes: a
  // longer text is cut at the last whole character that fits (the page caps what it hands over far
  // below that, and says so).
  const send = (text) => {
    const end = input + capacity - 4;
    let at = input;
    for (let i = 0; i < text.length && at <= end; ++i) {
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
        const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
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

  // Text `slot` of the answer table. The one cache of answers: the bytes of the text last decoded
  // from each slot, so that a text the page already has (the report while the password stays the
  // same) is compared, not decoded again.
  const last = [];
  const textAt = (slot) => {
    const at = words[answer + 2 * slot], length = words[answer + 2 * slot + 1];
    if (length === 0) return "";
    const bytes = heap.subarray(at, at + length);
    const held = last[slot];
    if (held && held.bytes.length === length) {
      let same = true;
      for (let i = 0; i < length && same; ++i) same = held.bytes[i] === bytes[i];
      if (same) return held.text;
    }
    const text = decoder.decode(bytes);
    last[slot] = { bytes: bytes.slice(), text };
    return text;
  };
  return { send, textAt };
}

// Step 4: what the module says the form and its answers are. Records of units: the fields (name,
// kind, label, min, max, start, the earlier list whose rows a list shares or "", the notes that the
// list shows after some of its rows as row and note in turn, its rows...), then
// the names of the analysis outcomes in their numbers' order, the answer flags as name=bit, the
// analysis answer's slot names, and the names of a pasted password's sources in their numbers' order.
function readSchema(module, textAt) {
  module._quorvel_schema();
  const [fieldsPart, outcomesPart, flagsPart, slotsPart, pastedPart] = textAt(0).split(kGroup);
  const fields = [];
  for (const record of fieldsPart.split(kRecord)) {
    const [name, kind, label, min, max, start, rowsOf, notesUnit, ...rows] = record.split(kUnit);
    // A list of the same catalog as an earlier one: the earlier one's rows, not sent again.
    const shared = rowsOf === "" ? rows : fields.find((field) => field.name === rowsOf).rows;
    // Each row's note by its number ("" for most): what the list shows after the row's own text.
    const notes = new Map();
    const pairs = notesUnit === "" ? [] : notesUnit.split(kPair);
    for (let i = 0; i + 1 < pairs.length; i += 2) notes.set(Number(pairs[i]), pairs[i + 1]);
    fields.push({ index: fields.length, name, kind, label, range: { min: Number(min), max: Number(max) }, start, rows: shared, notes });
  }
  const flags = Object.fromEntries(flagsPart.split(kUnit).map((entry) => {
    const [name, bit] = entry.split("=");
    return [name, Number(bit)];
  }));
  return { fields, outcomes: outcomesPart.split(kUnit), flags, slots: slotsPart.split(kUnit), pastedSources: pastedPart.split(kUnit) };
}

// The calls the page makes, on the form as it stands; each first hands over what changed.
// The report's rows from their slot's text: label and value a row, each row ended by a record
// separator. The text stays the same object while the report does, and so do its rows.
let lastRowsText = "";
let lastRows = [];
function rowsOf(text) {
  if (text !== lastRowsText) {
    lastRowsText = text;
    lastRows = text === "" ? [] : text.slice(0, -1).split(kRecord).map((row) => {
      const [label, value] = row.split(kUnit);
      return { label, value };
    });
  }
  return lastRows;
}

function callsOf(module, schema, memory, guard) {
  const { send, textAt } = memory;
  const byName = Object.fromEntries(schema.fields.map((field) => [field.name, field]));
  const handed = [];
  let handedHiddenMode;
  const hand = (form) => {
    for (const field of schema.fields) {
      const value = form.values[field.name];
      if (handed[field.index] === value) continue;
      handed[field.index] = value;
      if (field.kind === "list") module._quorvel_set_row(field.index, value);
      else module._quorvel_set_typed(field.index, send(value));
    }
    if (handedHiddenMode !== form.hiddenMode) module._quorvel_set_hidden_mode((handedHiddenMode = form.hiddenMode) ? 1 : 0);
  };
  const text = (length) => (length === 0 ? "" : textAt(0));
  const outcomeMask = schema.flags.outcome;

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
      const result = { outcome: schema.outcomes[answered & outcomeMask] };
      for (const [name, bit] of Object.entries(schema.flags)) if (name !== "outcome") result[name] = (answered & bit) !== 0;
      schema.slots.forEach((name, slot) => { result[name] = textAt(slot); });
      result.rows = rowsOf(result.rows);
      handedHiddenMode = result.hiddenModeAfter;  // the module's form takes the unlock itself
      return result;
    }),
    // もしかして: { outcome ("alreadyValid", "candidates", "specialFlagCandidates": those with flag 0
    // of a password the game takes, "tooFar"), candidates: [{ password, changed
    // (the places of the changed characters in the password), summary, verdict, accepted }] }, best
    // first, at most `count`.
    repair: guard((typed, count) => {
      const [outcome, ...records] = text(module._quorvel_repair(send(typed), count)).split(kRecord);
      const candidates = records.map((record) => {
        const [password, changed, summary, verdict, accepted] = record.split(kUnit);
        return { password, changed: changed === "" ? [] : changed.split(",").map(Number), summary, verdict, accepted: accepted === "1" };
      });
      return { outcome, candidates };
    }),
    // 受け付けられるようにするには: [{ words, changes: [{ field (its index in the field table), to }] }], best
    // first, at most `count`; none when the game takes the form's mission.
    formFixes: guard((form, count) => {
      hand(form);
      const answer = text(module._quorvel_form_fixes(count));
      return answer === "" ? [] : answer.split(kRecord).map((record) => {
        const [words, ...changes] = record.split(kUnit);
        return { words, changes: changes.map((change) => {
          const [field, to] = change.split(kPair).map(Number);
          return { field, to };
        }) };
      });
    }),
    // The password found in a typed or pasted text: { source ("none", "whole": the text is one as it
    // stands, "text": found among other characters or percent-encoded, "link": a share link's,
    // "damagedLink": a link cut short or damaged), password (the 19 characters, or "") }.
    pastedPassword: guard((typed) => {
      const source = schema.pastedSources[module._quorvel_pasted(send(typed))];
      return { source, password: textAt(0) };
    }),
    // The sharing and history features' own requests (features/feature_core.js), with the guard.
    features: Object.fromEntries(Object.entries(bindFeatureCore(module)).map(([name, call]) => [name, guard(call)])),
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
      stopped = true;
      throw new CoreStopped(error);
    }
  };
  const memory = memoryOf(module);
  const schema = guard(() => readSchema(module, memory.textAt))();
  const calls = callsOf(module, schema, memory, guard);
  return { ...calls, get stopped() { return stopped; } };
}
