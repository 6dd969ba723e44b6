# The words that zsh's own completion offers for a command line, one a line, sorted: an interactive
# zsh in a pseudo-terminal loads the completion from DIR, is sent LINE and a Tab, and every compadd
# call records what it would add. Usage: zsh -f zsh_offered.zsh DIR LINE
dir=$1 line=$2
hits=$(mktemp)
zmodload zsh/zpty || exit 1
zpty shell zsh -f -i
zpty -w shell "PS1=''; fpath=(${(q)dir} \$fpath); autoload -U compinit; compinit -u -D"
zpty -w shell "compadd() { local -a added; builtin compadd -O added \"\$@\"; print -rl -- \$added >> ${(q)hits}; builtin compadd \"\$@\" }"
# No list shown, so no question of whether to show a long one, which would take the next key.
zpty -w shell "unsetopt autolist; LISTMAX=100000; bindkey '^I' complete-word"
# Ctrl+G (a key the terminal's line discipline leaves alone, even while a command runs and the line
# editor is not yet reading) ends the line with a command that prints a word its own text does not
# hold, so that only its output matches, not its echo.
zpty -w shell "finish() { BUFFER='print DO\$((1))NE'; zle accept-line }; zle -N finish; bindkey '^G' finish"
# The line editor takes keys in order: the Tab's completion is over before Ctrl+G, so the word comes
# after every match is recorded, however slow the machine.
zpty -w -n shell "$line"$'\t\a'
zpty -r shell reply '*DO1NE*'
zpty -d shell
sed '/^$/d' "$hits" | sort -u
rm -f "$hits"
