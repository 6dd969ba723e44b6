"""Makes the one self-contained page: the template with the style, the bundled script
(bundle_page.mjs: the page's modules and the core's ES module) and the core's wasm put in place.
The wasm comes as an LZ4 frame (the payload) and goes into a comment in base64
(page/core_payload.js reads it); the favicon, a PNG, goes into its data: address in base64. Each
deferred piece (NAME=SCRIPT, bundle_page.mjs) goes as text where the template has
@QUORVEL_DEFERRED_<NAME>@, in a script element that the browser does not run (page/deferred.js).

  python3 assemble_page.py TEMPLATE STYLE SCRIPT PAYLOAD ICON OUTPUT [NAME=SCRIPT...]
"""
import base64
import pathlib
import re
import sys


def main(template, style, script, payload, icon, output, *deferred):
    read = lambda path: pathlib.Path(path).read_text(encoding="utf-8")
    # A comment's text may hold neither "--" nor ">": base64 (not its URL form) has neither.
    core = base64.b64encode(pathlib.Path(payload).read_bytes()).decode("ascii")
    icon_base64 = base64.b64encode(pathlib.Path(icon).read_bytes()).decode("ascii")
    parts = {"STYLE": read(style), "SCRIPT": read(script), "CORE": core, "ICON": icon_base64}
    for piece in deferred:
        name, path = piece.split("=", 1)
        parts[f"DEFERRED_{name.upper()}"] = read(path)
    html = read(template)
    for name, text in parts.items():
        # Inlined text must not end its own element early (nor, with "<!--", keep it from ending).
        if re.search(r"</(script|style)|<!--", text, re.IGNORECASE):
            sys.exit(f"assemble_page: the {name.lower()} text holds a closing </script> or </style> tag, or <!--")
        marker = f"@QUORVEL_{name}@"
        if marker not in html:
            sys.exit(f"assemble_page: {template} lacks the marker {marker}")
        html = html.replace(marker, text)
    pathlib.Path(output).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(output).write_text(html, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
