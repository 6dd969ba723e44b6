// An image to post: the password in large type in its three groups, its verdict and its mission,
// drawn into a canvas as a PNG that the player saves, or hands to the system's share sheet where
// the browser has one.
const kWidth = 1200;
const kHeight = 630;
const kFonts = '"Noto Sans CJK JP", "IPAGothic", "Hiragino Sans", "Yu Gothic", sans-serif';

// Lines of `text` that fit `width` in the context's font, broken between characters (Japanese has
// no spaces to break at).
function wrap(context, text, width) {
  const lines = [];
  for (const paragraph of text.split("\n")) {
    let line = "";
    for (const character of paragraph) {
      if (line !== "" && context.measureText(line + character).width > width) {
        lines.push(line);
        line = "";
      }
      line += character;
    }
    lines.push(line);
  }
  return lines;
}

// post: { password, verdict, mission, link }; the canvas to draw into.
export function drawPostImage(canvas, post) {
  canvas.width = kWidth;
  canvas.height = kHeight;
  const context = canvas.getContext("2d");
  const margin = 64;
  const room = kWidth - 2 * margin;

  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, kWidth, kHeight);
  context.fillStyle = "#1d4e89";
  context.fillRect(0, 0, kWidth, 96);
  context.fillStyle = "#ffffff";
  context.textBaseline = "middle";
  context.font = `bold 40px ${kFonts}`;
  context.fillText("varizuv 救助依頼", margin, 48);

  context.fillStyle = "#111111";
  context.textBaseline = "alphabetic";
  context.textAlign = "center";
  context.font = `bold 64px ${kFonts}`;
  const groups = post.password.split("\u3000");
  groups.forEach((group, i) => context.fillText(group, kWidth / 2, 200 + i * 84, room));

  context.textAlign = "left";
  let y = 200 + groups.length * 84 + 8;
  context.font = `bold 32px ${kFonts}`;
  for (const line of wrap(context, post.verdict, room)) {
    context.fillText(line, margin, y);
    y += 44;
  }
  context.font = `28px ${kFonts}`;
  for (const line of wrap(context, post.mission, room)) {
    context.fillText(line, margin, y);
    y += 38;
  }
  if (post.link) {
    context.fillStyle = "#1d4e89";
    context.font = `24px ${kFonts}`;
    context.fillText(post.link, margin, kHeight - 32, room);
  }
}

function pngOf(canvas) {
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no image"))), "image/png"));
}

export async function postImageFile(canvas, name) {
  return new File([await pngOf(canvas)], name, { type: "image/png" });
}

// Whether the browser can hand an image file to the system's share sheet.
export function canShareImages() {
  if (typeof navigator.canShare !== "function") return false;
  const probe = new File([new Uint8Array(8)], "probe.png", { type: "image/png" });
  try {
    return navigator.canShare({ files: [probe] });
  } catch {
    return false;
  }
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
