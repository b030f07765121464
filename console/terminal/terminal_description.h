// The terminal's description, read by the terminfo library and nothing else: loading it for
// TERM, its strings with padding left out, its numbers and flags, and the parameter codes made
// safe. A parameter code that wants anything but the plain numbers the program gives (a string
// parameter, more parameters than given) counts as absent, so no description can crash the
// library or make it read parameters that were never passed.
#pragma once

#include <string>

namespace console {

// Loads the description of term as the one in use (for the terminal on standard output);
// false when there is none. Sends nothing and sets no mode.
bool LoadDescription(const char* term);
// Frees the description in use, if one is loaded.
void UnloadDescription();

// A capability's bytes with any padding ("$<5>") left out, or "" when it has none.
std::string CapabilityBytes(const char* name);
// A parameter capability's code, if it takes at most parameters plain numbers; else "".
std::string ParameterCode(const char* name, int parameters);
// code (from ParameterCode) with first and second as its parameters, padding left out.
std::string Apply(const std::string& code, int first, int second = 0);
// A numeric capability, or -1 when the description has none.
int CapabilityNumber(const char* name);
// Whether the description has a boolean capability.
bool CapabilityFlag(const char* name);

// Whether a parameter code asks only for plain numbers among its first parameters (a string
// operation, or a parameter beyond them, says it does not).
bool TakesOnlyNumbers(const std::string& code, int parameters);

}  // namespace console
