"""Makes the one self-contained page: the template with the style, the core's script, its wasm and
the page's scripts put in place.

The wasm goes in gzip-compressed and base64-encoded, and the loader unpacks it in the browser: the
core's tables (catalogs, conversions, the password reader's table of every byte pair) are mostly
runs of the same bytes and shrink to a fraction, where base64 alone would make them a third larger.

  python3 assemble_page.py TEMPLATE STYLE CORE_JS WASM LOADER_JS PAGE_JS OUTPUT
"""
import base64
import gzip
import pathlib
import re
import sys


def main(template, style, core_js, wasm, loader_js, page_js, output):
    read = lambda path: pathlib.Path(path).read_text(encoding="utf-8")
    packed = base64.b64encode(gzip.compress(pathlib.Path(wasm).read_bytes(), compresslevel=9, mtime=0))
    core = f'const kQuorvelWasmGzip = "{packed.decode("ascii")}";\n{read(core_js)}\n{read(loader_js)}'
    parts = {"STYLE": read(style), "CORE": core, "PAGE": read(page_js)}
    html = read(template)
    for name, text in parts.items():
        # Inlined text must not end its own element early.
        if re.search(r"</(script|style)", text, re.IGNORECASE):
            sys.exit(f"assemble_page: the {name.lower()} text holds a closing </script> or </style> tag")
        marker = f"@QUORVEL_{name}@"
        if marker not in html:
            sys.exit(f"assemble_page: {template} lacks the marker {marker}")
        html = html.replace(marker, text)
    pathlib.Path(output).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(output).write_text(html, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    main(*sys.argv[1:])
