// The page's features around a password: its short share link, its QR code, an image to post, the
// history of passwords made and read, and installing the page. app.js starts them once the core is
// loaded and tells them which password the page shows; they keep to their own elements.
import { startHistory } from "./history.js";
import { offerInstall } from "./install.js";
import { deferred } from "../deferred.js";
import { refusedNoteOf } from "../verdict_look.js";
import { showPassword } from "../views.js";
import { kFileLinkNote, passwordOfFragment, servedFromHost, shareLink } from "./share_link.js";

const kImageSaved = "画像を保存しました。";
const kImageShared = "画像を共有しました。";
const kImageFailed = "画像を共有できませんでした。";

const $ = (id) => document.getElementById(id);
// The QR code and the image to post (pictures.js), run when a password is first shown.
const pictures = () => deferred("pictures");

// Whether the browser can hand an image file to the system's share sheet.
function canShareImages() {
  if (typeof navigator.canShare !== "function") return false;
  const probe = new File([new Uint8Array(8)], "probe.png", { type: "image/png" });
  try {
    return navigator.canShare({ files: [probe] });
  } catch {
    return false;
  }
}

// core: the features' requests to the core (feature_core.js, handed over by the loader);
// readPassword(password): reads a password again, as the analysis does; guard(handler): the page's
// wrapper of an event handler that calls the core.
export function startFeatures(core, readPassword, guard = (handler) => handler) {
  const history = startHistory({ list: $("history"), legend: $("history-kana-legend"), clear: $("history-clear"), message: $("history-message") },
    core.missionLineOf, readPassword);
  const panel = $("keep");
  const message = $("keep-message");
  const canvas = document.createElement("canvas");
  const onShow = { made: null, read: null };  // what the page shows of each kind: { password, verdict, kind }
  let shown = null;  // the one of them that the panel is about

  const linkOf = (password) => {
    const token = core.tokenOf(password);
    return token === "" ? "" : shareLink(token);
  };
  const fileName = (password) => `varizuv-${core.tokenOf(password) || "mail"}.png`;
  // What the QR code holds: the short link where it opens for anyone, else the password itself.
  const qrTextOf = (password) => (servedFromHost() ? linkOf(password) : password);
  const post = () => ({
    password: shown.password,
    verdict: shown.verdict,
    mission: core.missionLineOf(shown.password),
    link: servedFromHost() ? linkOf(shown.password) : "",
    qr: qrTextOf(shown.password),
  });

  const display = (entry) => {
    shown = entry;
    panel.hidden = entry === null;
    message.textContent = "";
    if (entry === null) return;
    pictures().drawQr($("qr"), qrTextOf(entry.password), `QRコード：${servedFromHost() ? "このパスワードのリンク" : entry.password}`);
    $("keep-warning").textContent = refusedNoteOf(entry.verdict);
    $("keep-kana-legend").hidden = !showPassword($("keep-password"), entry.password);
  };

  $("share-image").hidden = !canShareImages();
  // The core's part (the mission line, the token) is done at once, inside `guard`, which loads a new
  // core should this one have stopped; then the image is encoded and handed on.
  $("save-image").addEventListener("click", guard(() => {
    const { drawPostImage, postImageFile, saveFile } = pictures();
    drawPostImage(canvas, post());
    postImageFile(canvas, fileName(shown.password)).then((file) => {
      saveFile(file);
      message.textContent = kImageSaved;
    });
  }));
  $("share-image").addEventListener("click", guard(() => {
    const { drawPostImage, postImageFile, shareFile } = pictures();
    drawPostImage(canvas, post());
    postImageFile(canvas, fileName(shown.password))
      .then((file) => shareFile(file, "varizuv"))
      .then(() => { message.textContent = kImageShared; }, (error) => {
        // The player closing the share sheet is no failure.
        message.textContent = error?.name === "AbortError" ? "" : kImageFailed;
      });
  }));
  offerInstall();

  return {
    // The password that an address's fragment carries: a short link's token, or the password itself.
    passwordOfFragment: (fragment) => passwordOfFragment(fragment, core),

    // The link the share button copies, and what the page adds to its message when the link only
    // works once the page is on a web host.
    shareLink: (password) => ({ link: linkOf(password), note: servedFromHost() ? "" : kFileLinkNote }),

    // The page shows a password it made ("made") or read ("read"), with its verdict.
    show(password, verdict, kind) {
      const canonical = core.passwordOf(core.tokenOf(password));
      if (canonical === "") return;  // no password of 17 symbols: nothing to pass on
      // Typing on in a password that reads the same changes nothing; a press of メール作成 always
      // brings its password to the front.
      const last = onShow[kind];
      if (kind === "read" && shown === last && last?.password === canonical && last.verdict === verdict) return;
      onShow[kind] = { password: canonical, verdict, kind };
      display(onShow[kind]);
      history.remember(canonical, kind);
    },

    // The page no longer shows the password of that kind; the panel goes back to the other one, if
    // the page still shows it.
    hide(kind) {
      if (!onShow[kind]) return;
      onShow[kind] = null;
      if (shown?.kind !== kind) return;
      display(onShow[kind === "made" ? "read" : "made"]);
    },
  };
}
