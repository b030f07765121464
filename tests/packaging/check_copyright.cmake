# Checks that COPYRIGHT, a machine-readable Debian copyright file, carries LICENSE: the same
# copyright line and, as its Expat licence, the licence's paragraphs with each line led by a
# blank and each empty line written as " .". Fails naming the file on any difference.
cmake_minimum_required(VERSION 3.25)

file(READ "${LICENSE}" licence)
file(READ "${COPYRIGHT}" copyright)

if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]*)\n\n(.*)$")
  message(FATAL_ERROR "${LICENSE}: no copyright line followed by the licence's text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n+$" "" paragraphs "${CMAKE_MATCH_2}")
string(REPLACE "\n\n" "\n.\n" paragraphs "${paragraphs}")
string(REPLACE "\n" "\n " paragraphs " ${paragraphs}")

if(NOT copyright MATCHES "\nCopyright: ([^\n]*)\n")
  message(FATAL_ERROR "${COPYRIGHT}: no Copyright field")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL holder)
  message(FATAL_ERROR "${COPYRIGHT}: the copyright is '${CMAKE_MATCH_1}', LICENSE says '${holder}'")
endif()
if(NOT copyright MATCHES "\nLicense: Expat\n(( [^\n]*\n?)*)")
  message(FATAL_ERROR "${COPYRIGHT}: no Expat licence paragraph")
endif()
string(REGEX REPLACE "\n+$" "" carried "${CMAKE_MATCH_1}")
if(NOT carried STREQUAL paragraphs)
  message(FATAL_ERROR "${COPYRIGHT}: the licence differs from LICENSE; it should read:\n${paragraphs}")
endif()
