#!/usr/bin/env bash
# quorvel-cli's generated completions, for bash, zsh and fish, each tried in its own shell, offer
# what the program takes: every command, every option of each command as its --help lists them, the
# encodings' names, the lists of rows (as rows --json names them), nothing after an option that takes
# a number; and its manual page reads cleanly and names every option.
# Usage: completion_test.sh QUORVEL_CLI SHELL_DIR
set -uo pipefail
cli=$(realpath "$1") dir=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# shellcheck source=/dev/null
source "$dir/quorvel-cli" || fail "the bash completion does not load"
complete -p quorvel-cli >/dev/null 2>&1 || fail "the bash completion registers nothing for quorvel-cli"
for shell in zsh fish; do
  command -v "$shell" >/dev/null || { echo "FAIL: $shell is not installed (tools/setup.sh installs it)"; exit 1; }
done

# The words that SHELL offers for a command line whose last word is being typed, sorted, one a line.
offered_bash() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quorvel_cli
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}
offered_zsh() { zsh -f "$here/zsh_offered.zsh" "$dir" "$*"; }
offered_fish() {
  QUORVEL_LINE="$*" fish --no-config -c 'source $argv[1]; complete -C "$QUORVEL_LINE"' "$dir/quorvel-cli.fish" |
    cut -f1 | sed '/^$/d' | sort -u
}
shell=bash
expect() {
  local what=$1 want=$2 got
  shift 2
  got=$("offered_$shell" "$@")
  [[ $got == "$want" ]] || fail "$shell, $what: offered [$(echo $got)], want [$(echo $want)]"
}
sorted() { printf '%s\n' "$@" | sort; }

# What --help lists, read from its own lines ("  -j,--json ...", "  --floor N ...").
help_options() {
  "$cli" "$@" --help | sed -n 's/^ \{2,\}\(-[^ ]*\).*/\1/p' | tr ',' '\n' | sort
}

commands=$("$cli" --help | sed -n '/^Subcommands:/,$p' | sed -n 's/^\([a-z][a-z]*\)$/\1/p' | sort)
[[ $(echo $commands) == "create judge read rows" ]] || fail "--help lists the commands [$(echo $commands)]"
# A folder with one file in it, for the completion of a file's name.
files=$(mktemp -d)
touch "$files/passwords.txt"
for shell in bash zsh fish; do
  expect "the first word" "$(sorted $commands)" quorvel-cli ""
  for command in $commands; do
    expect "$command's options" "$(help_options "$command")" quorvel-cli "$command" -
  done
  expect "a prefix" "--floor" quorvel-cli create --fl
  # zsh offers no option again that the line already has, under any of its names.
  after=$(help_options judge)
  [[ $shell == zsh ]] && after=$(grep -vxF -e --form -e -j -e --json -e --floor -e -q -e --quiet -e --encoding <<<"$after")
  expect "options after options" "$after" quorvel-cli judge --form -j --floor 3 -q --encoding utf-8 -
  expect "no option for a password" "" quorvel-cli read ""
  expect "the input encodings" "$(sorted utf-8 cp932 utf-16)" quorvel-cli read --input-encoding ""
  expect "the output encodings" "$(sorted utf-8 cp932)" quorvel-cli judge --encoding ""
  expect "a number" "" quorvel-cli judge --floor ""
  expect "the lists" "$("$cli" rows --json | sed -n 's/^{"list":"\([a-z-]*\)".*/\1/p' | sort -u)" quorvel-cli rows ""
  cd "$files" || exit 1
  expect "a file" "passwords.txt" quorvel-cli read -f pass
  cd - >/dev/null || exit 1
done
rm -rf "$files"

# The manual page: no complaint from groff, and every option of every command in it.
page="$dir/quorvel-cli.1"
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns of the manual page: $warnings"
text=$(groff -man -Tutf8 -P-cbou "$page" 2>/dev/null)
for command in $commands; do
  for option in $(help_options "$command"); do
    grep -qF -- "$option" <<<"$text" || fail "the manual page does not name $command's $option"
  done
done

(( failures == 0 )) && echo "bash, zsh and fish completions and the manual page: all offered as the program takes them"
exit $((failures > 0))
