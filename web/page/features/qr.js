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

// The same code drawn into a part of another canvas (the image to post): a square of `size` pixels
// at (x, y), quiet zone included, in whole pixels a module so that it stays sharp.
export function drawQrInto(context, text, x, y, size) {
  const code = generate(text);
  const modules = code.size + 8;
  const unit = Math.floor(size / modules);
  const offset = Math.floor((size - unit * modules) / 2);
  context.fillStyle = "#ffffff";
  context.fillRect(x, y, size, size);
  context.fillStyle = "#000000";
  for (let row = 0; row < code.size; ++row) {
    for (let column = 0; column < code.size; ++column) {
      if (code.get(column, row)) context.fillRect(x + offset + (column + 4) * unit, y + offset + (row + 4) * unit, unit, unit);
    }
  }
}
