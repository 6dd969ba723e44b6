// The QR code of a password, or of its short link, drawn by lean-qr into a canvas at one pixel a
// module; the style scales it up without smoothing. Dark on light in either colour scheme, with the
// quiet zone of four modules that readers need.
import { generate } from "lean-qr";

const kDark = [0, 0, 0, 255];
const kLight = [255, 255, 255, 255];

// Draws `text` into the canvas and names it for assistive technology; an empty text takes it away.
export function drawQr(canvas, text, label) {
  canvas.hidden = text === "";
  if (text === "") return;
  generate(text).toCanvas(canvas, { on: kDark, off: kLight, pad: 4 });
  canvas.setAttribute("aria-label", label);
}
