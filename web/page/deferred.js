// Code that the page's first screen does not need travels in the page as text, in a script element
// that the browser neither runs nor compiles (type "text/plain", id "deferred-<name>"), and runs at
// its first use: the browser compiles every function of an inline script it runs as it parses it,
// before the page is ready. bundle_page.mjs makes each piece a classic script that puts what it
// exports in quorvelDeferred.<name>; assemble_page.py puts it in place.
const kRun = {};

// What the piece `name` exports, running it the first time.
export function deferred(name) {
  if (!(name in kRun)) {
    const holder = document.getElementById(`deferred-${name}`);
    const script = document.createElement("script");
    script.textContent = holder.textContent;
    holder.remove();
    document.head.append(script);  // an inline script runs as it is put in, before append returns
    script.remove();
    kRun[name] = globalThis.quorvelDeferred[name];
  }
  return kRun[name];
}
