// Puts a text on the clipboard: through the Clipboard API where the page has it (a secure context:
// https, localhost, file://), else, or when the API refuses (a permission the browser denies), through
// the platform's copy command, which plain http allows. Resolves to whether the text was copied.
export async function copyText(text) {
  if (window.isSecureContext && navigator.clipboard?.writeText) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      // The command still has the press that started the copy: the API answers within it.
    }
  }
  return copyByCommand(text);
}

// The copy command with the text handed to its copy event: the clipboard gets the text exactly (a
// selection of a text field would turn its CR LF line ends into LF), and nothing on the page moves.
function copyByCommand(text) {
  let put = false;
  const onCopy = (event) => {
    event.clipboardData.setData("text/plain", text);
    event.preventDefault();
    put = true;
  };
  document.addEventListener("copy", onCopy);
  let done = false;
  try {
    done = document.execCommand("copy");
  } catch {
    done = false;
  }
  document.removeEventListener("copy", onCopy);
  return done && put;
}
