#pragma once

#include <QString>
#include <stdexcept>
#include <utility>

namespace korvel::platform {

// A failure whose text is meant for the log.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// A failure that is part of normal life (a lost connection) or that the user has already been shown.
class HandledError : public Error {
 public:
  using Error::Error;
};

// Ends a flow quietly: its owner, or an item that it needs, is gone.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

// Logs an error that nobody handles: nothing for `Cancelled`, a note for `HandledError`, else a critical message.
void LogUnhandled(const std::exception_ptr& error) noexcept;

// Calls `function` at the edge of the app, where nothing may unwind any further.
template <class F>
void Guarded(F&& function) noexcept {
  try {
    std::forward<F>(function)();
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

}  // namespace korvel::platform

// The platform's names are the vocabulary of every other folder.
namespace korvel {
using namespace platform;
}  // namespace korvel
