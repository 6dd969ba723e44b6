# shellcheck shell=bash
# Wine on a virtual X display, for running and testing quorvel.exe on Linux. Sourced, not run.
#
#   source tools/wine-env.sh
#   quorvel_wine_env_init BUILD_DIR      # WINEPREFIX=BUILD_DIR/wine-prefix and the quiet Wine settings
#   quorvel_wine_env_init BUILD_DIR plain  # BUILD_DIR/wine-prefix-plain: the same without the font
#                                          # substitutes, as a player's own Wine would be
#   quorvel_xvfb_start                   # a private Xvfb on a display it picks itself; exports DISPLAY
#   quorvel_wine_prefix_ensure           # makes the prefix once (wineboot, registry); reused after
#   quorvel_wine PROGRAM ARGS...         # wine under a timeout (QUORVEL_WINE_TIMEOUT seconds)
#   quorvel_wineserver_restart           # ends this prefix's wineserver, so the next call gets a new one
#   quorvel_screenshot_scenes DIR EXE [SCENE...]  # the scene player's scenes as DIR/SCENE.png
#   quorvel_wine_env_cleanup             # ends only the Xvfb and the wineserver that this shell started
#
# Why each setting is there:
# - WINEDLLOVERRIDES="mscoree,mshtml=": no prompts to install the .NET and HTML runtimes.
# - ShowCrashDialog = 0: a crashing program ends (and fails its test) instead of waiting for a click.
# - A virtual desktop: on bare Xvfb there is no window manager and Wine waits up to 2 s for every
#   window that closes; the desktop also gives windows a frame and the focus.
# - FontSubstitutes to IPAPGothic (fonts-ipafont): without a CJK font every Japanese glyph is a box
#   in the message boxes and captions, which the system draws in its own fonts. (The program's own
#   dialogs find a Japanese font themselves where the one they name is missing: the plain prefix
#   is there to test that.)
#   Under a Japanese LANG, Wine itself points "MS Shell Dlg" (the message boxes' and captions' font)
#   at "MS UI Gothic", which no Linux has; a font replacement, which Wine leaves alone, maps that to
#   IPAPGothic too.
# - Marlett (fonts-wine) copied into the prefix: Wine draws the caption buttons with it, and this
#   Wine build does not look in fonts-wine's folder, so the close box would show a letter "r".
# - Every wine call has a timeout, so a program that hangs fails instead of stalling CI.

QUORVEL_WINE_TIMEOUT=${QUORVEL_WINE_TIMEOUT:-300}

# Bumped whenever the prefix settings below change, so that old prefixes are set up again.
QUORVEL_PREFIX_VERSION=3

quorvel__log() { printf 'wine-env: %s\n' "$*" >&2; }

# The first of the candidates that is there, by path or on PATH. The 64-bit loader comes first:
# Debian's /usr/bin/wine is a script that prefers the 32-bit one when wine32 is installed, and every
# program here is 64-bit.
quorvel__first_binary() {
  local candidate
  for candidate in "$@"; do
    if [[ $candidate == /* ]]; then
      [[ -x $candidate ]] && { printf '%s' "$candidate"; return 0; }
    elif command -v "$candidate" >/dev/null 2>&1; then
      printf '%s' "$candidate"
      return 0
    fi
  done
  return 1
}
quorvel__wine_binary() { quorvel__first_binary /usr/lib/wine/wine64 wine64 wine; }
quorvel__wineserver_binary() { quorvel__first_binary /usr/lib/wine/wineserver64 wineserver; }

# True while a wineserver serves WINEPREFIX: `wineserver -w` returns at once when none does.
quorvel__wineserver_running() {
  ! timeout 0.5 "$QUORVEL_WINESERVER_BIN" -w >/dev/null 2>&1
}

quorvel_wine_env_init() {
  local build_dir=$1
  mkdir -p "$build_dir"
  build_dir=$(cd "$build_dir" && pwd)
  if [[ ${2:-} == plain ]]; then
    QUORVEL_WINE_PLAIN=1
    export WINEPREFIX="$build_dir/wine-prefix-plain"
  else
    unset QUORVEL_WINE_PLAIN
    export WINEPREFIX="$build_dir/wine-prefix"
  fi
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  QUORVEL_WINE_BIN=$(quorvel__wine_binary) || { quorvel__log "no wine found"; return 1; }
  QUORVEL_WINESERVER_BIN=$(quorvel__wineserver_binary) || { quorvel__log "no wineserver found"; return 1; }
  # A server that was already there belongs to someone else (a program opened by tools/run.sh, say);
  # the cleanup leaves it alone.
  unset QUORVEL_WINE_ENV_OWNS_SERVER
  quorvel__wineserver_running || QUORVEL_WINE_ENV_OWNS_SERVER=1
}

# Xvfb picks a free display itself and writes its number to -displayfd once it takes connections,
# so parallel runs never race for a number.
quorvel_xvfb_start() {
  local number_file number='' deadline
  command -v Xvfb >/dev/null 2>&1 || { quorvel__log "Xvfb is not installed"; return 1; }
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  QUORVEL_XVFB_PID=$!
  deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)) && kill -0 "$QUORVEL_XVFB_PID" 2>/dev/null; do
    read -r number <"$number_file" && break
    sleep 0.05
  done
  rm -f "$number_file"
  if [[ $number =~ ^[0-9]+$ ]]; then
    export DISPLAY=":$number"
    return 0
  fi
  quorvel__log "Xvfb did not start within 20 s"
  kill "$QUORVEL_XVFB_PID" 2>/dev/null
  wait "$QUORVEL_XVFB_PID" 2>/dev/null
  unset QUORVEL_XVFB_PID
  return 1
}

quorvel_wine() {
  timeout --kill-after=10 "$QUORVEL_WINE_TIMEOUT" "$QUORVEL_WINE_BIN" "$@"
}

# The registry settings of the prefix, as a UTF-16LE .reg file with a byte-order mark: regedit reads
# Japanese value names correctly only in that form.
quorvel__write_prefix_reg() {
  local file=$1
  local face
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r\n"Desktop"="Default"\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"Default"="1024x768"\r\n\r\n'
    if [[ -z ${QUORVEL_WINE_PLAIN:-} ]]; then
      printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
      for face in 'ＭＳ Ｐゴシック' 'MS PGothic' 'MS Shell Dlg' 'MS Shell Dlg 2' 'Tahoma'; do
        printf '"%s"="IPAPGothic"\r\n' "$face"
      done
      printf '\r\n'
      printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"MS UI Gothic"="IPAPGothic"\r\n\r\n'
    fi
  } | { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$file"
}

quorvel__prefix_ready() {
  [[ -f "$WINEPREFIX/.quorvel-prefix" && "$(cat "$WINEPREFIX/.quorvel-prefix")" == "$QUORVEL_PREFIX_VERSION" ]]
}

quorvel_wine_prefix_ensure() {
  quorvel__prefix_ready && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  # Several test processes may ask for the prefix at once; one makes it, the others wait for it.
  local lock="$WINEPREFIX.lock" status=0
  exec {quorvel_lock_fd}>"$lock"
  flock "$quorvel_lock_fd"
  if ! quorvel__prefix_ready; then
    quorvel__log "setting up the Wine prefix $WINEPREFIX"
    local reg
    reg=$(mktemp --suffix=.reg)
    quorvel__write_prefix_reg "$reg"
    {
      timeout --kill-after=10 180 "$QUORVEL_WINE_BIN" wineboot -i >/dev/null 2>&1 &&
        quorvel__install_wine_fonts &&
        timeout --kill-after=10 60 "$QUORVEL_WINE_BIN" regedit "$(quorvel__windows_path "$reg")" >/dev/null 2>&1 &&
        timeout --kill-after=10 120 "$QUORVEL_WINESERVER_BIN" -w
    } || status=$?
    rm -f "$reg"
    if ((status == 0)) && quorvel__prefix_has_settings; then
      printf '%s\n' "$QUORVEL_PREFIX_VERSION" >"$WINEPREFIX/.quorvel-prefix"
    else
      quorvel__log "the Wine prefix could not be set up (status $status)"
      status=1
    fi
  fi
  flock -u "$quorvel_lock_fd"
  exec {quorvel_lock_fd}>&-
  return "$status"
}

quorvel__install_wine_fonts() {
  local font=/usr/share/wine/fonts/marlett.ttf
  [[ -f $font ]] || return 0
  cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
}

# regedit writes the registry files when the wineserver ends; the font substitutes (in a plain
# prefix, the virtual desktop) are the proof.
quorvel__prefix_has_settings() {
  { [[ -n ${QUORVEL_WINE_PLAIN:-} ]] || grep -q '"MS Shell Dlg"="IPAPGothic"' "$WINEPREFIX/system.reg" 2>/dev/null; } &&
    grep -q '"Desktop"="Default"' "$WINEPREFIX/user.reg" 2>/dev/null
}

# A Linux path as Wine's drive Z: (the root of the Linux file system in every new prefix) sees it.
quorvel__windows_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

quorvel_wineserver_restart() {
  timeout --kill-after=5 30 "$QUORVEL_WINESERVER_BIN" -k >/dev/null 2>&1 || true
  timeout --kill-after=5 30 "$QUORVEL_WINESERVER_BIN" -w >/dev/null 2>&1 || true
}

# The scene player (built in WINDOWS_BUILD_DIR beside quorvel.exe) puts the program into each state
# and waits; the screenshot of the display is taken then, as OUT_DIR/SCENE.png. The path of each
# saved screenshot goes to standard output, everything else (the scenes that the program cannot show
# yet, among them) to standard error. Fails only when a screenshot could not be taken: the caller
# checks for the scenes it needs.
quorvel_screenshot_scenes() {
  local build_dir=$1 out_dir=$2 line name status=0 player_pid
  shift 2
  mkdir -p "$out_dir"
  coproc QUORVEL_PLAYER {
    QUORVEL_WINE_TIMEOUT=180 quorvel_wine "$build_dir/tests/e2e/scene_player.exe" "$build_dir/ui/quorvel.exe" "$@" 2>&1
  }
  player_pid=$QUORVEL_PLAYER_PID
  while IFS= read -r line <&"${QUORVEL_PLAYER[0]}"; do
    line=${line%$'\r'}  # the Wine console ends its lines with CR LF
    case $line in
      "SCENE "*)
        name=${line#SCENE }
        rm -f "$out_dir/$name.png"
        if import -display "$DISPLAY" -window root "$out_dir/$name.png"; then
          printf '%s\n' "$out_dir/$name.png"
        else
          status=1
        fi
        echo >&"${QUORVEL_PLAYER[1]}"
        ;;
      DONE) break ;;
      *) printf '%s\n' "$line" >&2 ;;
    esac
  done
  wait "$player_pid" 2>/dev/null
  return "$status"
}

quorvel_wine_env_cleanup() {
  if [[ -n ${QUORVEL_WINE_ENV_OWNS_SERVER:-} && -n ${WINEPREFIX:-} ]]; then
    timeout --kill-after=5 30 "$QUORVEL_WINESERVER_BIN" -k >/dev/null 2>&1 || true
    unset QUORVEL_WINE_ENV_OWNS_SERVER
  fi
  if [[ -n ${QUORVEL_XVFB_PID:-} ]]; then
    kill "$QUORVEL_XVFB_PID" 2>/dev/null || true
    wait "$QUORVEL_XVFB_PID" 2>/dev/null || true
    unset QUORVEL_XVFB_PID
  fi
}
