# Keeps the Italian manual page IT in step with the English one EN: the same sections and
# subsections in the same order (each English heading beside its Italian one in the table
# below), the same options in the same order in OPTIONS and OPZIONI, the version VERSION on
# both title lines, and every option the bash completion COMPLETION offers documented there
# and the other way round. Each difference is named on its own line; any fails the check.
cmake_minimum_required(VERSION 3.25)

set(headings
  "NAME|NOME" "SYNOPSIS|SINTASSI" "DESCRIPTION|DESCRIZIONE" "OPTIONS|OPZIONI"
  "THE SCREEN|LO SCHERMO" "THE CALENDAR|IL CALENDARIO" "CALENDAR REFORM|RIFORMA DEL CALENDARIO"
  "THE PRINTED CALENDAR|IL CALENDARIO STAMPATO"
  "DATES OF OLD DOCUMENTS|DATE DEI DOCUMENTI ANTICHI" "Year styles|Stili dell'anno"
  "Roman dates|Date romane" "Indictions|Indizioni" "Movable feasts|Feste mobili"
  "Dominical letter and golden number|Lettera domenicale e numero d'oro"
  "ISO week|Settimana ISO" "What is not modelled|Quel che resta fuori"
  "ENTERING A MONTH|INSERIRE UN MESE" "KEYS|TASTI" "SOUNDS|SUONI" "TERMINAL|TERMINALE"
  "SIGNALS|SEGNALI" "EXIT STATUS|STATO D'USCITA" "ENVIRONMENT|AMBIENTE" "FILES|FILE"
  "EXAMPLES|ESEMPI" "BUGS|BUG" "AUTHORS|AUTORI" "COPYRIGHT|COPYRIGHT" "SEE ALSO|VEDI ANCHE")

set(failed FALSE)
function(differs text)
  message("${text}")
  set(failed TRUE PARENT_SCOPE)
endfunction()

# read_page(FILE OPTIONS_HEADING): sets page_headings (every .SH and .SS, quotes dropped),
# page_options (the options the tags of OPTIONS_HEADING's list name, in order, "--" for the
# tag that ends them) and page_title (the .TH line).
function(read_page file options_heading)
  file(READ "${file}" text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(found_headings "")
  set(found_options "")
  set(section "")
  set(after_tp FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\.S[HS] \"?([^\"]*)\"?$")
      set(section "${CMAKE_MATCH_1}")
      list(APPEND found_headings "${section}")
    elseif(line MATCHES "^\\.TH ")
      set(page_title "${line}" PARENT_SCOPE)
    elseif(after_tp AND section STREQUAL options_heading)
      if(line STREQUAL ".B \\-\\-")
        list(APPEND found_options "--")
      else()
        string(REGEX MATCHALL "\\\\-(\\\\-)?[a-z0-9]+" named "${line}")
        foreach(option IN LISTS named)
          string(REPLACE "\\" "" option "${option}")
          list(APPEND found_options "${option}")
        endforeach()
      endif()
    endif()
    set(after_tp FALSE)
    if(line MATCHES "^\\.TP( |$)")
      set(after_tp TRUE)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found_options)
  set(page_headings "${found_headings}" PARENT_SCOPE)
  set(page_options "${found_options}" PARENT_SCOPE)
endfunction()

set(en_file "${EN}")
set(it_file "${IT}")
read_page("${EN}" "OPTIONS")
set(en_headings "${page_headings}")
set(en_options "${page_options}")
set(en_title "${page_title}")
read_page("${IT}" "OPZIONI")
set(it_headings "${page_headings}")
set(it_options "${page_options}")
set(it_title "${page_title}")

# The headings, pair by pair: each page's must be the table's, in its order.
set(expected_en "")
set(expected_it "")
foreach(pair IN LISTS headings)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 english)
  list(GET pair 1 italian)
  list(APPEND expected_en "${english}")
  list(APPEND expected_it "${italian}")
endforeach()
foreach(language en it)
  if(NOT "${${language}_headings}" STREQUAL "${expected_${language}}")
    list(JOIN ${language}_headings " | " got)
    list(JOIN expected_${language} " | " want)
    differs("${${language}_file}: the sections are\n  ${got}\nwhere they should be\n  ${want}")
  endif()
endforeach()

if(NOT "${en_options}" STREQUAL "${it_options}")
  list(JOIN en_options " " en_list)
  list(JOIN it_options " " it_list)
  differs("the options differ:\n  ${EN}: ${en_list}\n  ${IT}: ${it_list}")
endif()
if(en_options STREQUAL "")
  differs("${EN}: no options found under OPTIONS")
endif()

foreach(language en it)
  if(NOT "${${language}_title}" MATCHES "\"calendario ${VERSION}\"")
    differs("${${language}_file}: the title line does not name calendario ${VERSION}")
  endif()
endforeach()

# The completion's list of options, _calendario_options=(...), against the page's.
file(READ "${COMPLETION}" completion)
if(NOT completion MATCHES "_calendario_options=\\(([^)]*)\\)")
  differs("${COMPLETION}: no _calendario_options list")
else()
  string(REGEX REPLACE "[ \n]+" ";" offered "${CMAKE_MATCH_1}")
  list(REMOVE_ITEM offered "")
  foreach(option IN LISTS offered)
    if(NOT option IN_LIST en_options)
      differs("${COMPLETION} offers ${option}, which the manual does not document")
    endif()
  endforeach()
  foreach(option IN LISTS en_options)
    if(NOT option IN_LIST offered)
      differs("the manual documents ${option}, which ${COMPLETION} does not offer")
    endif()
  endforeach()
endif()

if(failed)
  message(FATAL_ERROR "the manual pages and the completion are not in step")
endif()
message(STATUS "the manual pages and the completion are in step")
