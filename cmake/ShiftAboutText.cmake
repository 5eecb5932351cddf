# Writes the about text as a C++ source that defines ShiftedAboutText(): every UTF-16 code unit
# of the text shifted by AboutTextShift (read from AboutText.h), so that the text does not read
# as plain text in the program. The text is UTF-8; its final line breaks are dropped; a missing
# text gives an empty one.
#
#   cmake -DTEXT=about.txt -DHEADER=AboutText.h -DOUTPUT=AboutTextData.cpp -P ShiftAboutText.cmake
file(STRINGS "${HEADER}" shift_line REGEX "AboutTextShift = 0x[0-9A-Fa-f]+;")
string(REGEX MATCH "0x[0-9A-Fa-f]+" shift "${shift_line}")
if(NOT shift)
  message(FATAL_ERROR "No AboutTextShift in ${HEADER}")
endif()

set(hex "")
if(EXISTS "${TEXT}")
  file(READ "${TEXT}" hex HEX)
endif()
string(LENGTH "${hex}" hex_length)

# UTF-8 to UTF-16 code units.
set(units "")
set(at 0)
while(at LESS hex_length)
  string(SUBSTRING "${hex}" ${at} 2 byte)
  math(EXPR at "${at} + 2")
  math(EXPR lead "0x${byte}")
  if(lead LESS 0x80)
    set(code ${lead})
    set(follow 0)
  elseif(lead GREATER_EQUAL 0xF0)
    math(EXPR code "${lead} & 0x07")
    set(follow 3)
  elseif(lead GREATER_EQUAL 0xE0)
    math(EXPR code "${lead} & 0x0F")
    set(follow 2)
  elseif(lead GREATER_EQUAL 0xC0)
    math(EXPR code "${lead} & 0x1F")
    set(follow 1)
  else()
    message(FATAL_ERROR "${TEXT} is not UTF-8")
  endif()
  foreach(n RANGE 1 ${follow})
    if(follow EQUAL 0)
      break()
    endif()
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR at "${at} + 2")
    math(EXPR code "(${code} << 6) | (0x${byte} & 0x3F)")
  endforeach()
  if(code GREATER_EQUAL 0x10000)
    math(EXPR high "0xD800 + ((${code} - 0x10000) >> 10)")
    math(EXPR low "0xDC00 + ((${code} - 0x10000) & 0x3FF)")
    list(APPEND units ${high} ${low})
  else()
    list(APPEND units ${code})
  endif()
endwhile()

# The final line breaks are not part of the text.
list(LENGTH units count)
while(count GREATER 0)
  math(EXPR last "${count} - 1")
  list(GET units ${last} unit)
  if(NOT (unit EQUAL 10 OR unit EQUAL 13))
    break()
  endif()
  list(REMOVE_AT units ${last})
  set(count ${last})
endwhile()

set(body "")
set(column 0)
foreach(unit IN LISTS units)
  math(EXPR stored "(${unit} + ${shift}) & 0xFFFF" OUTPUT_FORMAT HEXADECIMAL)
  if(column EQUAL 0)
    string(APPEND body "\n   ")
  endif()
  string(APPEND body " ${stored},")
  math(EXPR column "(${column} + 1) % 12")
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "// Generated from the about text; do not edit.
#include \"AboutText.h\"

namespace {
constexpr char16_t stored[] = {${body}
    0};
} // namespace

std::span<const char16_t> ShiftedAboutText() { return {stored, ${count}}; }
" @ONLY)
