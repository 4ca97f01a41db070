#include "platform/process/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

extern char** environ;

namespace zorvic {
namespace {

struct ProcessEntry {
  pid_t pid;
  pid_t parent;
  bool zombie;
};

// Every process visible in /proc with its parent. The command name in
// /proc/<pid>/stat may hold blanks and parentheses, so the fields are read
// after its last ')'.
std::vector<ProcessEntry> AllProcesses() {
  std::vector<ProcessEntry> entries;
  DIR* proc = opendir("/proc");
  if (!proc) return entries;
  while (dirent* d = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(d->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    std::FILE* f = std::fopen(path, "r");
    if (!f) continue;  // ended meanwhile
    char line[1024];
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!read) continue;
    const char* close = std::strrchr(line, ')');
    char state = 0;
    long parent = 0;
    if (!close || std::sscanf(close + 1, " %c %ld", &state, &parent) != 2) continue;
    entries.push_back({static_cast<pid_t>(pid), static_cast<pid_t>(parent), state == 'Z' || state == 'X'});
  }
  closedir(proc);
  return entries;
}

std::vector<pid_t> RunningChildren() {
  std::vector<pid_t> children;
  const pid_t self = getpid();
  for (const ProcessEntry& e : AllProcesses())
    if (e.parent == self && !e.zombie) children.push_back(e.pid);
  return children;
}

// Self-pipes written by signal handlers: [0] is read by the event loop,
// [1] written by the handler; both ends non-blocking, neither inherited.
int child_end_pipe[2] = {-1, -1};
int termination_pipe[2] = {-1, -1};
struct sigaction earlier_child_action {};
volatile sig_atomic_t termination_signal = 0;

bool OpenSignalPipe(int (&ends)[2]) { return pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0; }

// A full pipe already holds a wake-up, so a failed write loses nothing.
void WriteByte(int fd, char byte) {
  const int saved = errno;
  [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  errno = saved;
}

void OnChildEnd(int signal, siginfo_t* info, void* context) {
  WriteByte(child_end_pipe[1], 1);
  // A handler installed before this one still gets its signal.
  if (earlier_child_action.sa_flags & SA_SIGINFO) {
    if (earlier_child_action.sa_sigaction) earlier_child_action.sa_sigaction(signal, info, context);
  } else if (earlier_child_action.sa_handler != SIG_DFL && earlier_child_action.sa_handler != SIG_IGN) {
    earlier_child_action.sa_handler(signal);
  }
}

void OnTermination(int signal) {
  if (termination_signal == 0) termination_signal = signal;
  WriteByte(termination_pipe[1], static_cast<char>(signal));
}

EndedProgram Ended(pid_t pid, int status) {
  if (WIFSIGNALED(status)) return {pid, 0, WTERMSIG(status)};
  return {pid, WEXITSTATUS(status), 0};
}

// The name the process runs under, as the kernel keeps it (up to 15
// characters of its executable's name); still there while it is a zombie.
std::string CommandName(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%ld/comm", static_cast<long>(pid));
  std::FILE* f = std::fopen(path, "r");
  if (!f) return "";
  char name[64] = {};
  const bool read = std::fgets(name, sizeof name, f) != nullptr;
  std::fclose(f);
  if (!read) return "";
  std::string text = name;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The lifeline's read end as "<descriptor>:<inode>": the inode tells the
// pipe from whatever else a program may have opened under that number.
constexpr const char* kLifelineVariable = "ZORVIC_LIFELINE";

std::optional<int> InheritedLifeline() {
  const char* value = std::getenv(kLifelineVariable);
  if (!value) return std::nullopt;
  int fd = -1;
  unsigned long long inode = 0;
  struct stat st {};
  if (std::sscanf(value, "%d:%llu", &fd, &inode) != 2 || fd < 0 || fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode) ||
      st.st_ino != inode)
    return std::nullopt;
  return fd;
}

}  // namespace

std::string ExecutableFolder() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  path[n] = '\0';
  char* slash = std::strrchr(path, '/');
  if (!slash) return "";
  *slash = '\0';
  return slash == path ? "/" : path;
}

std::string ProgramBesideExecutable(const std::string& name) {
  const std::string folder = ExecutableFolder();
  if (folder.empty()) return "";
  return folder == "/" ? "/" + name : folder + "/" + name;
}

bool BecomeChildSubreaper() { return prctl(PR_SET_CHILD_SUBREAPER, 1) == 0; }

int ChildEndDescriptor() {
  if (child_end_pipe[0] >= 0 || !OpenSignalPipe(child_end_pipe)) return child_end_pipe[0];
  struct sigaction action {};
  action.sa_sigaction = OnChildEnd;
  action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
  sigemptyset(&action.sa_mask);
  sigaction(SIGCHLD, &action, &earlier_child_action);
  return child_end_pipe[0];
}

int TerminationDescriptor() {
  if (termination_pipe[0] >= 0 || !OpenSignalPipe(termination_pipe)) return termination_pipe[0];
  struct sigaction action {};
  action.sa_handler = OnTermination;
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  // A signal ignored from the start (nohup, a background job) stays ignored.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
  return termination_pipe[0];
}

int TerminationSignal() { return termination_signal; }

StartResult StartProgram(const std::string& absolutePath) {
  StartResult result;
  if (termination_signal != 0) {
    result.error = "this program is ending (signal " + std::to_string(termination_signal) + ")";
    return result;
  }
  if (absolutePath.empty() || absolutePath[0] != '/') {
    result.error = "not an absolute path: \"" + absolutePath + "\"";
    return result;
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  char* argv[] = {const_cast<char*>(absolutePath.c_str()), nullptr};
  pid_t pid = -1;
  const int error = posix_spawn(&pid, absolutePath.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    result.error = absolutePath + ": " + std::strerror(error);
    return result;
  }
  result.pid = pid;
  return result;
}

bool ShareLifeline() {
  static const bool shared = [] {
    int ends[2];
    // The read end is inherited; the write end stays here alone.
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    struct stat st {};
    if (fcntl(ends[0], F_SETFD, 0) != 0 || fstat(ends[0], &st) != 0) {
      close(ends[0]);
      close(ends[1]);
      return false;
    }
    const std::string value = std::to_string(ends[0]) + ":" + std::to_string(st.st_ino);
    return setenv(kLifelineVariable, value.c_str(), 1) == 0;
  }();
  return shared;
}

bool LifelineOwnerEnded() {
  static const std::optional<int> lifeline = InheritedLifeline();
  if (!lifeline) return false;
  // Nothing is ever written: the end reads as hung up once no writer is left.
  pollfd end{*lifeline, POLLIN, 0};
  int ready;
  while ((ready = poll(&end, 1, 0)) < 0 && errno == EINTR) {
  }
  return ready == 1 && (end.revents & (POLLHUP | POLLERR | POLLIN)) != 0;
}

std::vector<EndedProgram> ReapEnded() {
  std::vector<EndedProgram> ended;
  for (;;) {
    // Looked at before it is reaped, while its name can still be read.
    siginfo_t info{};
    if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid <= 0) break;
    const pid_t pid = info.si_pid;
    std::string name = CommandName(pid);
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) break;
    ended.push_back(Ended(pid, status));
    ended.back().name = std::move(name);
  }
  return ended;
}

bool AnyProgramRunning(std::vector<EndedProgram>* ended) {
  for (EndedProgram& e : ReapEnded())
    if (ended) ended->push_back(std::move(e));
  siginfo_t info{};
  // With no child at all this fails with ECHILD; otherwise a child still runs.
  return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

std::vector<pid_t> RunningDescendants() {
  const std::vector<ProcessEntry> all = AllProcesses();
  std::multimap<pid_t, const ProcessEntry*> byParent;
  for (const ProcessEntry& e : all) byParent.emplace(e.parent, &e);
  std::vector<pid_t> found;
  std::vector<pid_t> pending{getpid()};
  while (!pending.empty()) {
    const pid_t parent = pending.back();
    pending.pop_back();
    auto [from, to] = byParent.equal_range(parent);
    for (auto it = from; it != to; ++it) {
      if (it->second->zombie) continue;
      found.push_back(it->second->pid);
      pending.push_back(it->second->pid);
    }
  }
  return found;
}

int EndRunningDescendants() {
  // Only direct children are signalled: an unreaped child keeps its pid, so
  // the signal cannot reach an unrelated process. Each round's reaping has
  // the grandchildren adopted before the next round.
  int ended = 0;
  for (std::vector<pid_t> children = RunningChildren(); !children.empty(); children = RunningChildren()) {
    for (pid_t pid : children)
      if (kill(pid, SIGKILL) == 0) ++ended;
    for (pid_t pid : children) {
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    ReapEnded();
  }
  return ended;
}

}  // namespace zorvic
