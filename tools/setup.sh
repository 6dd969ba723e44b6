#!/usr/bin/env bash
# Installs the Debian packages that building and testing quorvel need, and the ja_JP.UTF-8 locale
# that the second end-to-end run uses. Run as root it installs what is missing; otherwise it prints
# the one command to run. Quick when everything is there: it only asks dpkg.
set -euo pipefail

packages=(
  cmake make g++                                  # the native build
  python3                                         # the build's converter of texts to code page 932; tools/web.sh's server
  clang                                           # the clang preset: the core and its tests built by Clang too
  libgtest-dev googletest                         # GoogleTest, native and (from its sources) cross-built
  libbenchmark-dev libssl-dev                     # benchmarks, with OpenSSL as the SHA-256 yardstick
  libcli11-dev nlohmann-json3-dev                 # quorvel-cli: its argument parser and its JSON
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev  # quorvel.exe
  wine wine64 fonts-wine                          # runs the Windows tests and the program; Marlett for the caption buttons
  xvfb                                            # a virtual display
  fonts-ipafont                                   # a Japanese font for the font substitutes
  imagemagick                                     # screenshots (import)
  locales                                         # localedef, for ja_JP.UTF-8
  python3-cryptography-vectors                    # NIST's SHA-256 test vectors
  python3-jsonschema                              # quorvel-cli's JSON records validated against docs/quorvel-cli.schema.json
  afl++ libclang-rt-14-dev                        # fuzzing: AFL++ for the GCC build, libFuzzer for the Clang one
  valgrind                                        # the leak soak
  cmark unzip                                     # the guide as a page in the release archive; the archive's check
  zsh fish                                        # quorvel-cli's zsh and fish completions, tried in those shells
  emscripten node-acorn                           # the web page: the core in WebAssembly; acorn for its optimiser
  lz4                                             # packs the core's wasm into the page; its unpacker's tests
  libxxhash-dev                                   # the page's unpacker checks the frames' checksums with its header
  nodejs chromium                                 # the browser tests (Playwright from npm drives Debian's chromium)
  zbar-tools                                      # zbarimg: the browser tests read the page's QR codes back
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

# Debian's nodejs leaves npm to a package of its own; other builds of node bring it along.
command -v npm >/dev/null 2>&1 || missing+=(npm)

is_root() { [[ $(id -u) == 0 ]]; }

if ((${#missing[@]})); then
  if is_root; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  else
    echo "setup: missing packages; run as root:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

# Wine reads the locale from LANG; the Japanese run needs the locale to exist, or Wine falls back
# to the C locale and the run would prove nothing.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  if is_root; then
    echo "setup: generating the ja_JP.UTF-8 locale"
    localedef -i ja_JP -c -f UTF-8 -A /usr/share/locale/locale.alias ja_JP.UTF-8
  else
    echo "setup: the ja_JP.UTF-8 locale is missing; run as root:" >&2
    echo "  localedef -i ja_JP -c -f UTF-8 ja_JP.UTF-8" >&2
    exit 1
  fi
fi
