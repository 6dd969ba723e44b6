# The words that zsh's own completion offers for a command line, one a line, sorted: an interactive
# zsh in a pseudo-terminal loads the completion from DIR, is sent LINE and a Tab, and every compadd
# call records what it would add. Usage: zsh -f zsh_offered.zsh DIR LINE
dir=$1 line=$2
hits=$(mktemp)
zmodload zsh/zpty || exit 1
zpty shell zsh -f -i
zpty -w shell "PS1=''; fpath=(${(q)dir} \$fpath); autoload -U compinit; compinit -u -D"
zpty -w shell "compadd() { local -a added; builtin compadd -O added \"\$@\"; print -rl -- \$added >> ${(q)hits}; builtin compadd \"\$@\" }"
zpty -w shell "zstyle ':completion:*' menu no; bindkey '^I' complete-word; print READY"
zpty -r shell reply '*READY*' && zpty -r shell reply '*READY*'  # the command echoed, then its output
# The line editor takes keys in order: the Tab's completion is over before the line is cleared and the
# closing command runs, so DONE comes after every word is recorded, however slow the machine.
zpty -w -n shell "$line"$'\t'$'\C-u'$'print DONE\n'
zpty -r shell reply '*DONE*' && zpty -r shell reply '*DONE*'
zpty -d shell
sed '/^$/d' "$hits" | sort -u
rm -f "$hits"
