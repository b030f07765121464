# Bash completion for calendario: its options (long ones also after any unambiguous prefix,
# and as --option=value), the values of --riforma (country codes, giuliano, gregoriano) and of
# --stile (the year styles), the month words in full and abbreviated, and the Roman day's
# kal, non and id (after its count, or begun; after a count also kalendas, nonis and the
# like), with the Latin months after them; after a month nothing (its year is typed), after
# a year the eras A and D. Words are matched in any case, as the program reads them.
# Installed as share/bash-completion/completions/calendario, where bash-completion loads it
# on the first <Tab> after "calendario"; it needs nothing from bash-completion itself.

_calendario_options=(-m --lunedi -3 -1 -w --settimane --riforma --stile --gg -h --help
  --version --)
_calendario_long_options=(--lunedi --settimane --riforma --stile --gg --help --version)
_calendario_reforms=(IT ES PT PL FR DE DK NO GB US SE FI BG RU RO GR giuliano gregoriano)
_calendario_styles=(comune natività nativita fiorentino pisano veneto bizantino)
_calendario_months=(gen feb mar apr mag giu lug ago set ott nov dic
  gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre
  dicembre)
_calendario_roman_days=(kal non id)
_calendario_latin_days=(kalendas kalendis nonas nonis idus idibus)
_calendario_latin_months=(ian feb mart apr mai iun iul aug sept oct nov dec)

# _calendario_offer PREFIX WORD...: puts into COMPREPLY each WORD that begins with PREFIX,
# small and capital letters counting the same, once (feb and apr are Italian and Latin).
_calendario_offer() {
  local prefix=${1,,} word
  shift
  for word in "$@"; do
    if [[ ${word,,} == "$prefix"* && " ${COMPREPLY[*]} " != *" $word "* ]]; then
      COMPREPLY+=("$word")
    fi
  done
}

# _calendario_is_month WORD: whether WORD is a month word, Italian or Latin (with or without
# the Latin word's dot), in any case.
_calendario_is_month() {
  local word=${1,,}
  word=${word%.}
  [[ -n $word && " ${_calendario_months[*]} ${_calendario_latin_months[*]} " == *" $word "* ]]
}

# _calendario_long NAME: the long option that NAME ("--rif") stands for, if it names one
# whole or as the prefix of only one; nothing otherwise.
_calendario_long() {
  local option found=""
  for option in "${_calendario_long_options[@]}"; do
    if [[ $option == "$1" ]]; then
      printf '%s' "$option"
      return
    fi
    if [[ $option == "$1"* ]]; then
      [[ -n $found ]] && return
      found=$option
    fi
  done
  printf '%s' "$found"
}

_calendario() {
  COMPREPLY=()
  local cur=${COMP_WORDS[COMP_CWORD]} prev="" prevprev="" option="" i
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  ((COMP_CWORD > 1)) && prevprev=${COMP_WORDS[COMP_CWORD - 2]}

  # The option whose value is being typed: "--riforma G", "--riforma=G" (which bash splits at
  # the "=" when COMP_WORDBREAKS has it) or "--riforma=" itself.
  if [[ $cur == --*=* ]]; then
    option=$(_calendario_long "${cur%%=*}")
    cur=${cur#*=}
  elif [[ $cur == "=" && $prev == --* ]]; then
    option=$(_calendario_long "$prev")
    cur=""
  elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
    option=$(_calendario_long "${COMP_WORDS[COMP_CWORD - 2]}")
  elif [[ $prev == --* ]]; then
    option=$(_calendario_long "$prev")
  fi
  case $option in
    --riforma)
      _calendario_offer "$cur" "${_calendario_reforms[@]}"
      return
      ;;
    --stile)
      _calendario_offer "$cur" "${_calendario_styles[@]}"
      return
      ;;
    --gg)
      return  # a Julian day number
      ;;
  esac

  # After "--" every word is a date's.
  local options_end=0
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == "--" ]] && options_end=1
  done
  if [[ $cur == -* ]] && ((!options_end)); then
    _calendario_offer "$cur" "${_calendario_options[@]}"
    return
  fi

  # A Roman day's count ("VIII", "viij", "prid", "a.d.") comes before kal, non or id, which
  # after a count may also be the Latin words.
  if [[ ${prev,,} =~ ^(a\.?d\.?|prid\.?)$ ]]; then
    _calendario_offer "$cur" "${_calendario_roman_days[@]}"
    return
  fi
  if [[ ${prev,,} =~ ^[ivxlj]+$ ]]; then
    _calendario_offer "$cur" "${_calendario_roman_days[@]}" "${_calendario_latin_days[@]}"
    return
  fi
  # After kal, non or id the month, which may be Latin.
  if [[ ${prev,,} =~ ^(kal|non|id)\.?$ || " ${_calendario_latin_days[*]} " == *" ${prev,,} "* ]]; then
    _calendario_offer "$cur" "${_calendario_months[@]}" "${_calendario_latin_months[@]}"
    return
  fi
  # After a month, Italian or Latin, comes its year, which is typed; after a year its era (a
  # year follows a month word, or is a number no day reaches); after the era, nothing.
  if _calendario_is_month "$prev"; then
    return
  fi
  if [[ $prev =~ ^[0-9]+$ ]] && { ((10#$prev > 31)) || _calendario_is_month "$prevprev"; }; then
    _calendario_offer "$cur" A D
    return
  fi
  if [[ ${prev,,} == [ad] && $prevprev =~ ^[0-9]+$ ]]; then
    return
  fi
  if [[ -z $cur ]]; then
    _calendario_offer "" "${_calendario_months[@]}"
  elif [[ $cur == [[:alpha:]]* ]]; then
    _calendario_offer "$cur" "${_calendario_months[@]}" "${_calendario_roman_days[@]}"
  fi
}

complete -F _calendario calendario
