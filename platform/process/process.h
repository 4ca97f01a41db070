#pragma once
// Starting the interpreter programs and waiting for them without blocking.
// Programs are started by absolute path with no arguments and no shell; the
// current directory (the working folder) becomes theirs. The calling process
// may make itself the reaper of orphaned descendants, so programs started by
// a started program are waited for too. Nothing here blocks: a window waits
// for the descriptor that tells a child has ended.

#include <sys/types.h>

#include <string>
#include <vector>

namespace zorvic {

// The folder of the running executable (from /proc/self/exe); "" if unknown.
std::string ExecutableFolder();

// The absolute path of a program in the folder of the running executable.
// Never looked up through the current directory or PATH.
std::string ProgramBesideExecutable(const std::string& name);

// Orphaned descendants become children of this process (Linux only).
bool BecomeChildSubreaper();

struct StartResult {
  pid_t pid = -1;     // > 0 when started
  std::string error;  // why the start failed
  explicit operator bool() const { return pid > 0; }
};

// Starts the program at an absolute path asynchronously, with no arguments,
// the environment and current directory of this process, default signal
// dispositions and an empty signal mask.
StartResult StartProgram(const std::string& absolutePath);

struct EndedProgram {
  pid_t pid;
  int exitCode;           // when signal == 0
  int signal;             // the signal that ended it, or 0
  std::string name = {};  // the program's name, as far as the system kept it
};

// A descriptor that becomes readable whenever a child of this process has
// ended, an adopted descendant included (a SIGCHLD handler, installed at the
// first call, writes to a pipe). It never blocks: a waiter reads it empty,
// then looks at the children, so that no end between the two is missed.
int ChildEndDescriptor();

// From the first call on, SIGTERM, SIGINT and SIGHUP no longer end this
// process at once: the signal's number is written to the descriptor returned,
// for the event loop to end the started programs and then the process. A
// second signal of the same kind ends the process at once, as before.
int TerminationDescriptor();
// The first of those signals received; 0 while none has come. Once one has
// come, StartProgram starts nothing more.
int TerminationSignal();

// From the first call on, the programs this process starts, and those they
// start in turn, can tell when this process has ended, however it ended
// (SIGKILL included): they inherit the read end of a pipe whose only write
// end this process keeps, and the environment names it. False when the pipe
// cannot be made; the programs then cannot tell.
bool ShareLifeline();
// In a program started so: whether the process that shared the lifeline has
// ended. False in a program started without one.
bool LifelineOwnerEnded();

// Reaps every child that has ended, without waiting.
std::vector<EndedProgram> ReapEnded();

// Reaps ended children, adding them to `ended` when given; true while any
// child, started or adopted, still runs.
bool AnyProgramRunning(std::vector<EndedProgram>* ended = nullptr);

// The descendants of this process that still run, children and their
// descendants alike (ended but unreaped ones excluded).
std::vector<pid_t> RunningDescendants();

// Ends every descendant still running, each by its process id, and reaps
// them; a descendant of an ended child is ended once it has been adopted.
// Returns how many were ended.
int EndRunningDescendants();

}  // namespace zorvic
