// An image to post: the password in large type in its three groups (katakana boxed, as on the page,
// with the page's legend), its verdict, its mission and its QR code, drawn into a canvas as a PNG that the player saves, or hands to the system's share sheet where
// the browser has one.
import { katakana } from "../views.js";
import { drawQrInto } from "./qr.js";

const kWidth = 1200;
const kHeight = 630;
const kLegend = "囲みのある文字はカタカナ、ない文字はひらがなです。";
const kFonts = '"Noto Sans CJK JP", "IPAGothic", "Hiragino Sans", "Yu Gothic", sans-serif';

// Lines of `text` that fit `width` in the context's font: broken after the last space of a line
// (the mission line parts its parts by full-width spaces), else between any two characters, as
// Japanese allows.
function wrap(context, text, width) {
  const lines = [];
  for (const paragraph of text.split("\n")) {
    let line = "";
    for (const character of paragraph) {
      if (line !== "" && context.measureText(line + character).width > width) {
        const space = Math.max(line.lastIndexOf("\u3000"), line.lastIndexOf(" "));
        const cut = space > 0 ? space + 1 : line.length;
        lines.push(line.slice(0, cut).trimEnd());
        line = line.slice(cut);
      }
      line += character;
    }
    lines.push(line);
  }
  return lines;
}

// post: { password, verdict, mission, link, qr (the QR code's text) }; the canvas to draw into. The
// image is 1200 x 630 pixels, the size that posts show whole, and grows taller only when a long
// verdict and mission need it.
export function drawPostImage(canvas, post) {
  const margin = 64;
  const qrSize = 264;
  const qrLeft = kWidth - margin - qrSize;
  const passwordRoom = qrLeft - 2 * margin;  // the password keeps left of the QR code
  const room = kWidth - 2 * margin;          // the texts below it take the whole width

  // The texts' lines first, since they decide the height.
  const context = canvas.getContext("2d");
  context.font = `bold 32px ${kFonts}`;
  const verdictLines = wrap(context, post.verdict, room);
  context.font = `28px ${kFonts}`;
  const missionLines = wrap(context, post.mission, room);
  const textTop = 440;
  const textBottom = textTop + verdictLines.length * 44 + missionLines.length * 38;
  canvas.width = kWidth;
  canvas.height = Math.max(kHeight, textBottom + (post.link ? 88 : 32));

  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = "#1d4e89";
  context.fillRect(0, 0, kWidth, 96);
  context.fillStyle = "#ffffff";
  context.textBaseline = "middle";
  context.font = `bold 40px ${kFonts}`;
  context.fillText("varizuv 救助依頼", margin, 48);

  context.fillStyle = "#111111";
  context.textBaseline = "alphabetic";
  context.font = `bold 64px ${kFonts}`;
  context.textAlign = "left";
  let anyKatakana = false;
  post.password.split("\u3000").forEach((group, i) => {
    const characters = [...group];
    const widths = characters.map((c) => context.measureText(c).width);
    let x = margin + (passwordRoom - widths.reduce((a, b) => a + b, 0)) / 2;
    const y = 190 + i * 82;
    characters.forEach((character, k) => {
      context.fillText(character, x, y);
      if (katakana.test(character)) {
        anyKatakana = true;
        context.strokeStyle = "#8a4b00";
        context.lineWidth = 4;
        context.strokeRect(x + 2, y - 62, widths[k] - 4, 76);
      }
      x += widths[k];
    });
  });
  if (anyKatakana) {
    context.fillStyle = "#4a4a55";
    context.font = `22px ${kFonts}`;
    context.fillText(kLegend, margin, 400, passwordRoom);
    context.fillStyle = "#111111";
  }
  drawQrInto(context, post.qr, qrLeft, 124, qrSize);

  let y = textTop;
  context.font = `bold 32px ${kFonts}`;
  for (const line of verdictLines) {
    context.fillText(line, margin, y);
    y += 44;
  }
  context.font = `28px ${kFonts}`;
  for (const line of missionLines) {
    context.fillText(line, margin, y);
    y += 38;
  }
  if (post.link) {
    context.fillStyle = "#1d4e89";
    context.font = `24px ${kFonts}`;
    context.fillText(post.link, margin, canvas.height - 32, room);
  }
}

function pngOf(canvas) {
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no image"))), "image/png"));
}

export async function postImageFile(canvas, name) {
  return new File([await pngOf(canvas)], name, { type: "image/png" });
}

// Saves the file as a download: a link to it in memory, clicked, and let go.
export function saveFile(file) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(file);
  link.download = file.name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

export async function shareFile(file, title) {
  await navigator.share({ files: [file], title });
}
