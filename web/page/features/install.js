// Installing the page: served over http(s), it names its web app manifest and registers its service
// worker (install/quorvel-sw.js), both files beside it, so that it can be installed and opens
// offline after a first visit. Opened as a file, none of this runs and the page asks for nothing.
import { servedFromHost } from "./share_link.js";

export function offerInstall(address = location) {
  if (!servedFromHost(address)) return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "quorvel.webmanifest";
  document.head.append(manifest);
  // A plain-http host other than this machine is no secure context, and has no service workers.
  navigator.serviceWorker?.register("quorvel-sw.js").catch(() => {
    // Without the worker the page works as before; it just does not open offline.
  });
}
