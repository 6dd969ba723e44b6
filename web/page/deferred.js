// Code that the page's first screen does not need travels in the page as text, in a script element
// that the browser neither runs nor compiles (type "text/plain", id "deferred-<name>"), and runs at
// its first use: the engine reads through the whole text of a script it runs, every function in it,
// before the page can be ready. bundle_page.mjs makes each piece a classic script that puts what it
// exports in quorvelDeferred.<name>; assemble_page.py puts it in place.
const ran = {};

// What the piece `name` exports, running it the first time.
export function deferred(name) {
  if (!(name in ran)) {
    const holder = document.getElementById(`deferred-${name}`);
    const script = document.createElement("script");
    script.textContent = holder.textContent;
    holder.remove();
    document.head.append(script);  // an inline script runs as it is put in, before append returns
    script.remove();
    ran[name] = globalThis.quorvelDeferred[name];
  }
  return ran[name];
}
