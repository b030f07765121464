// Reading the terminal's description through setupterm, tigetstr, tigetnum, tigetflag and
// tiparm alone: no curses screen is made and nothing is sent. Padding is never slept: it is
// left out of every string, and output is never paced by it.
#include "console/terminal/terminal_description.h"

#include <term.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

namespace console {

namespace {

// A capability's value as tigetstr gives it, nullptr when absent or not a string.
const char* StringValue(const char* name) {
  if (cur_term == nullptr) {
    return nullptr;
  }
  const char* value = tigetstr(name);
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

std::string WithoutPadding(const char* value) {
  std::string bytes;
  if (value == nullptr) {
    return bytes;
  }
  for (const char* at = value; *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* end = std::strchr(at, '>');
      if (end != nullptr) {
        at = end;
        continue;
      }
    }
    bytes += *at;
  }
  return bytes;
}

// The operation after a '%' at code[at] (the character after the '%'), for TakesOnlyNumbers:
// advances at past it and says whether it outputs a parameter (one of d o x X c), whether it
// names a parameter, and whether it is a string operation.
struct Operation {
  bool outputs = false;
  int parameter = 0;  // the n of %pn, or 0
  bool string = false;
};

Operation ReadOperation(const std::string& code, std::size_t& at) {
  Operation operation;
  const char kind = at < code.size() ? code[at] : '\0';
  ++at;
  switch (kind) {
    case 'p':
      operation.parameter = at < code.size() && std::isdigit(static_cast<unsigned char>(code[at]))
                                ? code[at] - '0'
                                : -1;
      ++at;
      return operation;
    case 's':
    case 'l':
      operation.string = true;
      return operation;
    case 'P':
    case 'g':
      ++at;  // the variable's name
      return operation;
    case '\'':
      at = code.find('\'', at + 1);
      at = at == std::string::npos ? code.size() : at + 1;
      return operation;
    case '{':
      at = code.find('}', at);
      at = at == std::string::npos ? code.size() : at + 1;
      return operation;
    default:
      break;
  }
  // A printf-like output: %[[:]flags][width[.precision]][doxXcs].
  std::size_t end = at - 1;
  if (end < code.size() && code[end] == ':') {
    ++end;
  }
  while (end < code.size() && std::strchr("-+# .0123456789", code[end]) != nullptr) {
    ++end;
  }
  const char conversion = end < code.size() ? code[end] : '\0';
  if (conversion != '\0' && std::strchr("doxXcs", conversion) != nullptr) {
    operation.outputs = true;
    operation.string = conversion == 's';
    at = end + 1;
  }
  return operation;
}

}  // namespace

bool LoadDescription(const char* term) {
  int status = 0;  // asked for, so that a failure prints nothing
  return setupterm(term, STDOUT_FILENO, &status) == 0 && status == 1;
}

void UnloadDescription() {
  if (cur_term != nullptr) {
    del_curterm(cur_term);
    cur_term = nullptr;
  }
}

std::string CapabilityBytes(const char* name) {
  return WithoutPadding(StringValue(name));
}

bool TakesOnlyNumbers(const std::string& code, int parameters) {
  bool named = false;  // parameters are named (%p1); else each output takes the next one
  int outputs = 0;
  for (std::size_t at = 0; at < code.size();) {
    if (code[at] != '%') {
      ++at;
      continue;
    }
    ++at;
    if (at < code.size() && code[at] == '%') {
      ++at;
      continue;
    }
    const Operation operation = ReadOperation(code, at);
    if (operation.string || operation.parameter < 0 || operation.parameter > parameters) {
      return false;
    }
    named = named || operation.parameter > 0;
    outputs += operation.outputs ? 1 : 0;
  }
  return named || outputs <= parameters;
}

std::string ParameterCode(const char* name, int parameters) {
  const char* value = StringValue(name);
  if (value == nullptr || !TakesOnlyNumbers(value, parameters)) {
    return "";
  }
  return value;
}

std::string Apply(const std::string& code, int first, int second) {
  if (code.empty()) {
    return "";
  }
  // Every parameter tiparm could read is passed, whatever the code asks for.
  return WithoutPadding(tiparm(code.c_str(), first, second, 0, 0, 0, 0, 0, 0, 0));
}

int CapabilityNumber(const char* name) {
  if (cur_term == nullptr) {
    return -1;
  }
  const int value = tigetnum(name);
  return value < 0 ? -1 : value;
}

bool CapabilityFlag(const char* name) {
  return cur_term != nullptr && tigetflag(name) > 0;
}

}  // namespace console
