// The handler that ends the program when an exception is left uncaught (none ever should be:
// RunOnTerminal catches them all, restores the terminal and hands them on to main's caller).
// The link makes it the C++ runtime's default handler in place of the runtime's verbose one
// (calendar/CMakeLists.txt), which names the exception's type through the runtime's
// demangler: about 40 KiB of code that every start would otherwise map. Linked only with the
// runtime built in, where the runtime's default is settled by the link.
#include <cstdio>
#include <cstdlib>
#include <exception>

// Says that an exception ended the program, with its message when it has one, and aborts.
extern "C" [[noreturn]] void CalendarioTerminate() {
  static bool terminating = false;
  if (terminating) {
    std::fputs("terminate called recursively\n", stderr);
    std::abort();
  }
  terminating = true;
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& exception) {
      std::fprintf(stderr, "terminate called after throwing an exception\n  what():  %s\n",
                   exception.what());
    } catch (...) {
      std::fputs("terminate called after throwing an exception\n", stderr);
    }
  } else {
    std::fputs("terminate called without an active exception\n", stderr);
  }
  std::abort();
}
