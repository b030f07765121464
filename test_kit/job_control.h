// A small shell with job control for tests on a pseudo-terminal: it runs the program as a job
// in a process group of its own, in the foreground or started in the background and then
// brought to the foreground as fg does, and reports the job's stops as a shell does. Under it
// SIGTSTP and SIGTTOU really stop the program (without such a parent in the same session the
// kernel discards them). Positions count from 1.
#pragma once

#include <sys/types.h>

#include <string>

#include "test_kit/pty_harness.h"

namespace pty_harness {

// What the shell does.
struct JobShell {
  std::string prompt = "$ ";  // written before the job starts, where the shell's cursor rests
  // Written each time the job stops, as a shell reports it and gives the user the cursor.
  std::string stopped = "\r\n[1]+  Stopped                 job\r\n$ \x1b[?25h";
  bool continueStopped = true;  // each stop answered with SIGCONT at once, as fg does
  // The job started in the background ("program &"): given the terminal and continued, as fg
  // does, only once it has stopped for wanting it (SIGTTOU); that stop is not reported.
  bool background = false;
  // With background: instead of the foreground, the stopped job gets this signal (its name,
  // such as "TERM") and SIGCONT, as a shell's kill does to a stopped job.
  std::string killInBackground;
  // Each stop answered by putting the shell's own line mode back (canonical input, echo,
  // signal keys) before the job goes on, as an interactive shell does while it has the terminal.
  bool cookedWhileStopped = false;
};

// options' program run as a job of shell; the shell ends with the job's status (128 + signal
// when a signal ended it). SIGTSTP sent to the shell goes on to the job.
Options UnderJobControl(const Options& options, const JobShell& shell = {});

// The job of a program run UnderJobControl: the shell's only child; -1 when there is none.
pid_t JobOf(const PtyProgram& program);

// Waits, reading the output, until the shell has reported a stop ("Stopped") at or after the
// output's byte from; fails after a timeout.
::testing::AssertionResult WaitForStopReport(PtyProgram& program, std::size_t from);

// Whether process pid is stopped (its state in /proc is T).
bool Stopped(pid_t pid);

// How many times text occurs in bytes.
int Occurrences(const std::string& bytes, const std::string& text);

}  // namespace pty_harness
