// Short share links: the page's address with "#" and the password's 20-character token. The
// address of a link made before tokens, "#" and the password percent-encoded, still opens: the share
// button wrote its full-width characters as escapes, so such a link never has a token's shape.
const kToken = /^[A-Za-z0-9_-]{20}$/;

// What a link says once copied from a page opened as a file: its address is on this device only.
export const kFileLinkNote = "このリンクは、ページをウェブサーバーに置くと開けるようになります。";

// Served from a web host, where a link opens for anyone who has the page's address.
export function servedFromHost(address = location) {
  return address.protocol === "http:" || address.protocol === "https:";
}

export function shareLink(token, address = location.href) {
  const url = new URL(address);
  url.hash = token;
  return url.href;
}

// The password that an address's fragment (what follows "#") carries, as typed into the analysis:
// a token's password, or the fragment decoded, or as it stands when it is no valid escape.
export function passwordOfFragment(fragment, featureCore) {
  if (kToken.test(fragment)) {
    const password = featureCore.passwordOf(fragment);
    if (password !== "") return password;
  }
  try {
    return decodeURIComponent(fragment);
  } catch {
    return fragment;
  }
}
