#pragma once

#include <any>
#include <functional>
#include <memory>

#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::framework {

using Action = std::function<void()>;
using AsyncAction = std::function<Task<>()>;

// Both do nothing for a callback that is not set. The callback stays alive until it has finished.
void Invoke(Action action);
Task<> Invoke(AsyncAction action);

// Base of the parameters of a screen or dialog. An addendum is a plain struct with defaults and no constructor, so that
// it is made where it is passed: `DialogManager::ChangeScreen<FooPresenter>({.id = 3})`.
struct IAddendum {};

// A shared addendum of any type, or none.
class AnyAddendum {
 public:
  AnyAddendum() = default;
  AnyAddendum(std::nullptr_t) {}
  template <std::derived_from<IAddendum> T>
  AnyAddendum(std::shared_ptr<T> addendum) {
    if (addendum) value_ = std::move(addendum);
  }
  template <std::derived_from<IAddendum> T>
  AnyAddendum(T addendum) : value_(std::make_shared<T>(std::move(addendum))) {}

  explicit operator bool() const { return value_.has_value(); }

  // Null unless it holds exactly a `T`.
  template <class T>
  std::shared_ptr<T> As() const {
    const auto* held = std::any_cast<std::shared_ptr<T>>(&value_);
    return held ? *held : nullptr;
  }

 private:
  std::any value_;
};

}  // namespace korvel::framework
