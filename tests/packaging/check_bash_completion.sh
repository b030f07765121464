#!/usr/bin/env bash
# Sources the bash completion file given as $1 in a plain bash, without bash-completion, and
# checks what <Tab> offers for a table of command lines: each case is the line up to the
# cursor, split as bash splits it (COMP_WORDBREAKS holds "="), and the words offered in
# order. Prints every case that differs and fails if any does.
set -uo pipefail
source "$1"

failed=0
if [[ $(complete -p calendario 2>/dev/null) != "complete -F _calendario calendario" ]]; then
  echo "the file does not register _calendario for calendario"
  failed=1
fi
# check 'WORD...' 'EXPECTED...': the last word is the one being completed ('' for a new one).
check() {
  local -a words
  read -r -a words <<<"$1"
  [[ $1 == *" " ]] && words+=("")
  COMP_WORDS=("${words[@]}")
  COMP_CWORD=$((${#words[@]} - 1))
  COMPREPLY=()
  _calendario
  local got="${COMPREPLY[*]}"
  if [[ $got != "$2" ]]; then
    echo "$1<Tab>: offered \"$got\", expected \"$2\""
    failed=1
  fi
}

check 'calendario --ri' '--riforma'
check 'calendario --s' '--settimane --stile'
check 'calendario -' '-m --lunedi -3 -1 -w --settimane --riforma --stile --gg -h --help --version --'
check 'calendario --riforma D' 'DE DK'
check 'calendario --riforma G' 'GB GR giuliano gregoriano'
check 'calendario --riforma gr' 'GR gregoriano'
check 'calendario --rif ' 'IT ES PT PL FR DE DK NO GB US SE FI BG RU RO GR giuliano gregoriano'
check 'calendario --riforma = g' 'GB GR giuliano gregoriano'
check 'calendario --riforma =' 'IT ES PT PL FR DE DK NO GB US SE FI BG RU RO GR giuliano gregoriano'
check 'calendario --stile n' 'natività nativita'
check 'calendario --st=f' 'fiorentino'
check 'calendario --gg ' ''
check 'calendario -m ot' 'ott ottobre'
check 'calendario 4 Ma' 'mar mag marzo maggio'
check 'calendario VIII k' 'kal kalendas kalendis'
check 'calendario viij i' 'id idus idibus'
check 'calendario IIII nonas ' 'gen feb mar apr mag giu lug ago set ott nov dic gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre ian mart mai iun iul aug sept oct dec'
check 'calendario prid ' 'kal non id'
check 'calendario VIII kal se' 'set settembre sept'
check 'calendario id m' 'mar mag marzo maggio mart mai'
check 'calendario --stile pisano no' 'nov novembre non'
check 'calendario xiij ' 'kal non id kalendas kalendis nonas nonis idus idibus'
check 'calendario VIIJ n' 'non nonas nonis'
check 'calendario VIII kalendis ' 'gen feb mar apr mag giu lug ago set ott nov dic gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre ian mart mai iun iul aug sept oct dec'
check 'calendario idibus m' 'mar mag marzo maggio mart mai'
check 'calendario ott ' ''
check 'calendario 4 Ottobre ' ''
check 'calendario VIII kal feb ' ''
check 'calendario VIII kal Sept. ' ''
check 'calendario ott 1582 ' 'A D'
check 'calendario 4 ott 1582 a' 'A'
check 'calendario id mart 44 ' 'A D'
check 'calendario 2024 ' 'A D'
check 'calendario 4 10 1582 ' 'A D'
check 'calendario ott 1582 D ' ''
check 'calendario 4 ' 'gen feb mar apr mag giu lug ago set ott nov dic gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre'
check 'calendario -3 ' 'gen feb mar apr mag giu lug ago set ott nov dic gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre'
check 'calendario -m3 di' 'dic dicembre'
check 'calendario -3 ott ' ''
check 'calendario -- -' ''
check 'calendario ' 'gen feb mar apr mag giu lug ago set ott nov dic gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre'

if ((failed)); then
  exit 1
fi
echo "bash completion: every case offered what it should"
