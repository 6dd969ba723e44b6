"""Makes the one self-contained page: the template with the style and the bundled script
(bundle_page.mjs: the page's modules, the core and its wasm) put in place.

  python3 assemble_page.py TEMPLATE STYLE SCRIPT OUTPUT
"""
import pathlib
import re
import sys


def main(template, style, script, output):
    read = lambda path: pathlib.Path(path).read_text(encoding="utf-8")
    parts = {"STYLE": read(style), "SCRIPT": read(script)}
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
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
