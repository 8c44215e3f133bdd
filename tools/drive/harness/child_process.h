#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace korvel::drive {

// One end of a two-way connection that carries lines.
class Channel {
 public:
  static std::pair<Channel, Channel> Pair();
  Channel(Channel&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  ~Channel() { Close(); }

  void Send(const QString& line) const;
  // Nothing once the other end is closed.
  std::optional<QString> Receive() const;
  bool HasInput() const;
  void Close();
  int Socket() const { return socket_; }

 private:
  explicit Channel(int socket) : socket_(socket) {}

  int socket_;
};

// A forked process that cannot outlive this one, however this one ends.
class ChildProcess {
 public:
  // `run` gives the exit status. Unless it only starts another program, this process must have a single thread.
  explicit ChildProcess(const std::function<int()>& run);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  // The exit status, or 128 plus the signal that ended it.
  int Wait();
  // Ends it at once, wherever it is, and gives what `Wait` gives.
  int Kill();

 private:
  int id_;
};

// The folder of the running executable, which holds the other tools too.
QString ProgramFolder();

}  // namespace korvel::drive
