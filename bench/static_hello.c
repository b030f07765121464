/* The floor of any process for the printed forms' benchmark: a static executable that prints
   one line and ends, with nothing to load or bind at start-up. */
#include <unistd.h>

int main(void) {
  static const char kHello[] = "hello\n";
  return write(STDOUT_FILENO, kHello, sizeof kHello - 1) == sizeof kHello - 1 ? 0 : 1;
}
