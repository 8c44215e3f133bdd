/*
 * Runs a function in a forked child and passes text lines over a socket pair. Each end should
 * close its copy of the other's socket, or a reader sees no end of input when the peer is gone.
 */
#include "drive/harness/child_process.h"

#include <QFileInfo>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base.h"

namespace korvel::drive {

std::pair<Channel, Channel> Channel::Pair() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw Error("cannot make a socket pair");
  return {Channel(ends[0]), Channel(ends[1])};
}

void Channel::Send(const QString& line) const {
  const QByteArray bytes = line.toUtf8() + '\n';
  // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE and by default end this
  // process.
  send(socket_, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<QString> Channel::Receive() const {
  QByteArray line;
  for (char byte = 0;;) {
    // Reading single bytes leaves later lines in the socket, where HasInput can see them.
    const ssize_t count = read(socket_, &byte, 1);
    if (count < 0 && errno == EINTR) continue;
    if (count != 1) return std::nullopt;
    if (byte == '\n') return QString::fromUtf8(line);
    line += byte;
  }
}

bool Channel::HasInput() const {
  pollfd watched{socket_, POLLIN, 0};
  return poll(&watched, 1, 0) > 0;
}

void Channel::Close() {
  if (socket_ >= 0) close(std::exchange(socket_, -1));
}

ChildProcess::ChildProcess(const std::function<int()>& run) {
  const pid_t parent = getpid();
  // Output still buffered at the fork would be printed by both processes.
  fflush(nullptr);
  id_ = fork();
  if (id_ < 0) throw Error("cannot start a process");
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int status = 1;
  // If the parent died before prctl took effect, no signal will come, so `run` is skipped and the
  // status stays 1.
  if (getppid() == parent) Guarded([&] { status = run(); });
  fflush(nullptr);
  // What the parent owns, such as its temporary folder, is not the child's to clean up.
  _exit(status);
}

ChildProcess::~ChildProcess() {
  if (id_ == 0) return;
  kill(id_, SIGKILL);
  Wait();
}

int ChildProcess::Kill() {
  kill(id_, SIGKILL);
  return Wait();
}

int ChildProcess::Wait() {
  int status = 0;
  while (waitpid(id_, &status, 0) < 0 && errno == EINTR) continue;
  // Tells the destructor that the process is reaped, as its id may be reused.
  id_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

QString ProgramFolder() { return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).path(); }

}  // namespace korvel::drive
