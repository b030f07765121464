// The job-control shell of the pseudo-terminal tests, a short Perl script: the job in its own
// process group, the terminal's foreground handed over as a shell does, stops waited for with
// WUNTRACED and answered as JobShell says.
#include "test_kit/job_control.h"

#include <chrono>
#include <fstream>

namespace pty_harness {

namespace {

// Wraps a program's run in a small Perl shell and lets a test follow the job inside it:
// UnderJobControl builds the run, the script answers the job's stops as the JOB_ variables say,
// and the helpers look at /proc and the output. Both sides of the fork call setpgid, so the job's
// group exists whichever runs first. SIGTTOU is blocked around tcsetpgrp, which would otherwise
// stop a caller in the background. An ending by signal 15 becomes exit status 128 + 15 = 143.
constexpr char kShell[] = R"(
    my $ttou = POSIX::SigSet->new(SIGTTOU);  # taking the foreground from the background
    sub foreground { sigprocmask(SIG_BLOCK, $ttou); tcsetpgrp(0, $_[0]); sigprocmask(SIG_UNBLOCK, $ttou); }
    my $background = $ENV{JOB_BACKGROUND};
    syswrite STDOUT, $ENV{JOB_PROMPT};
    my $job = fork;
    if ($job == 0) {
      setpgid(0, 0);
      foreground($$) unless $background;
      exec @ARGV or POSIX::_exit(127);
    }
    setpgid($job, $job);
    $SIG{TSTP} = sub { kill 'TSTP', $job };
    for (;;) {
      next if waitpid($job, WUNTRACED) != $job;
      my $status = ${^CHILD_ERROR_NATIVE};
      if (WIFSTOPPED($status)) {
        if ($background && $ENV{JOB_KILL}) {
          kill $ENV{JOB_KILL}, $job;  # as a shell's kill does to a stopped job: then SIGCONT
          kill 'CONT', $job;
          next;
        }
        if ($background) {
          $background = 0;
          foreground($job);
          kill 'CONT', $job;
          next;
        }
        if ($ENV{JOB_COOKED}) {  # the terminal taken back with the shell's own line mode
          foreground($$);
          my $modes = POSIX::Termios->new;
          $modes->getattr(0);
          $modes->setlflag($modes->getlflag | ICANON | ECHO | ISIG);
          $modes->setattr(0, TCSANOW);
          foreground($job);  # given back as fg gives it
        }
        syswrite STDOUT, $ENV{JOB_STOPPED};
        kill 'CONT', $job if $ENV{JOB_CONTINUE};
        next;
      }
      exit(WIFEXITED($status) ? WEXITSTATUS($status) : 128 + WTERMSIG($status));
    })";

}  // namespace

Options UnderJobControl(const Options& options, const JobShell& shell) {
  Options run = options;
  run.path = "/usr/bin/perl";
  // Perl stops reading switches at the program's path, so the program's own options after it reach
  // @ARGV untouched.
  run.args = {"-MPOSIX", "-e", kShell, options.path};
  run.args.insert(run.args.end(), options.args.begin(), options.args.end());
  // SetVariable replaces an entry of the same name, so a JOB_ variable already in options.env has
  // no effect.
  SetVariable(run.env, "JOB_PROMPT", shell.prompt);
  SetVariable(run.env, "JOB_STOPPED", shell.stopped);
  SetVariable(run.env, "JOB_CONTINUE", shell.continueStopped ? "1" : "");
  SetVariable(run.env, "JOB_BACKGROUND", shell.background ? "1" : "");
  SetVariable(run.env, "JOB_KILL", shell.killInBackground);
  SetVariable(run.env, "JOB_COOKED", shell.cookedWhileStopped ? "1" : "");
  return run;
}

pid_t JobOf(const PtyProgram& program) {
  const std::string pid = std::to_string(program.Pid());
  std::ifstream children("/proc/" + pid + "/task/" + pid + "/children");
  // Stays -1 when the list is empty or cannot be opened, since the extraction then fails before it
  // parses anything.
  long job = -1;
  children >> job;
  return static_cast<pid_t>(job);
}

::testing::AssertionResult WaitForStopReport(PtyProgram& program, std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    // Looked for before reading, so a report already in the output counts; a JobShell with its own
    // stopped text must keep this word.
    if (program.Output().find("Stopped", from) != std::string::npos) {
      return ::testing::AssertionSuccess();
    }
    program.ReadOutputFor(std::chrono::milliseconds(5));
  }
  return ::testing::AssertionFailure() << "the job never stopped";
}

bool Stopped(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The name in parentheses may itself hold spaces or a ')', so the last one is taken: in "42 (a)
  // b) T 1" it is at 8 and the state at 10. A process that is gone gives an empty line, hence
  // false.
  const std::size_t after = line.rfind(')');
  return after != std::string::npos && after + 2 < line.size() && line[after + 2] == 'T';
}

int Occurrences(const std::string& bytes, const std::string& text) {
  int count = 0;
  // Goes on behind each match, so overlapping ones count once ("aa" in "aaa" gives 1); text must
  // not be empty.
  for (std::size_t at = bytes.find(text); at != std::string::npos;
       at = bytes.find(text, at + text.size())) {
    ++count;
  }
  return count;
}

}  // namespace pty_harness
