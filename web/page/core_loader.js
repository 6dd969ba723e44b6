// Loads the core, the WebAssembly module inlined just above (its factory is QuorvelCore, its bytes
// kQuorvelWasmGzip: gzip, then base64), and hands back the functions the page calls, on plain values:
// the page never reaches into the module's memory. This is the one place that does: texts go in as UTF-8 through the module's input buffer
// and come back as UTF-8 strings (binding/web_exports.cpp), several joined by the separators 1F and
// 1E. The module keeps a copy of the form; each call first hands over the fields that changed. Two
// savings for the keystroke, the one call made often: the input buffer is reused, and a verdict
// that has not changed is not sent again.
async function quorvelWasmBytes() {
  const packed = atob(kQuorvelWasmGzip);
  const bytes = new Uint8Array(packed.length);
  for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  // Unpacked in memory: a Blob's stream, never a request.
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

async function loadQuorvelCore() {
  const module = await QuorvelCore({ wasmBinary: await quorvelWasmBytes() });
  const kUnit = "\x1f";
  const kRecord = "\x1e";
  const listFields = ["objective", "client", "target", "item", "rewardType", "rewardItem", "rewardArea", "dungeon"];
  const numberFields = ["floor", "mailText", "mailId"];

  // The text put into the input buffer, which is asked for again only when it is too small (a call
  // less for each keystroke); its length in bytes. The module's memory never grows, so the buffer's
  // address stays good.
  let input = 0, room = 0;
  const send = (text) => {
    const bytes = module.lengthBytesUTF8(text);
    if (bytes + 1 > room) input = module._quorvel_input((room = Math.max(bytes + 1, 256)));
    module.stringToUTF8(text, input, bytes + 1);
    return bytes;
  };
  const receive = (address) => module.UTF8ToString(address);
  // The module leaves out a verdict that it handed out last time.
  let lastVerdict = "";
  const verdictOf = (text) => (text === "" ? lastVerdict : (lastVerdict = text));

  const held = {};  // the form as the module holds it
  const hand = (form) => {
    listFields.forEach((field, i) => {
      if (held[field] !== form[field]) module._quorvel_set_row(i, (held[field] = form[field]));
    });
    numberFields.forEach((field, i) => {
      if (held[field] !== form[field]) module._quorvel_set_number(i, send((held[field] = form[field])));
    });
    if (held.hiddenMode !== form.hiddenMode) module._quorvel_set_hidden_mode((held.hiddenMode = form.hiddenMode) ? 1 : 0);
  };

  return {
    // { objective: { rows: [...], start }, client: ..., ... }
    formLists() {
      const records = receive(module._quorvel_form_lists()).split(kRecord);
      return Object.fromEntries(listFields.map((field, i) => {
        const [start, ...rows] = records[i].split(kUnit);
        return [field, { rows, start: Number(start) }];
      }));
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
      return verdictOf(receive(module._quorvel_form_verdict()));
    },
    analyseMail(form, typed, offerUnlock) {
      hand(form);
      const [outcome, report, clipboardText, confirmation, verdict, hidden] =
        receive(module._quorvel_analyse(send(typed), offerUnlock ? 1 : 0)).split(kUnit);
      return { outcome, report, clipboardText, confirmation, verdict: verdictOf(verdict), hiddenMode: hidden === "1" };
    },
  };
}
