// Puts a text on the clipboard: through the Clipboard API where the page has it (a secure context:
// https, localhost, file://), else through a selection and the platform's copy command, which plain
// http allows. Resolves to whether the text was copied.
export async function copyText(text) {
  if (window.isSecureContext && navigator.clipboard?.writeText) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      return false;
    }
  }
  return copyBySelection(text);
}

function copyBySelection(text) {
  const holder = document.createElement("textarea");
  holder.value = text;
  holder.setAttribute("readonly", "");
  holder.setAttribute("aria-hidden", "true");
  holder.className = "copy-holder";
  const focused = document.activeElement;
  document.body.append(holder);
  holder.select();
  let copied = false;
  try {
    copied = document.execCommand("copy");
  } catch {
    copied = false;
  }
  holder.remove();
  focused?.focus?.();
  return copied;
}
