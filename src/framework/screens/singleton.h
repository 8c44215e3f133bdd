#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "framework/base.h"

namespace korvel::framework {

// A class's name without its namespace.
QString TypeName(const std::type_info& type);
// With it.
QString FullTypeName(const std::type_info& type);

template <class T>
class TaggedSceneSingleton;

namespace detail {
// Logs that there is no instance of `type`, an error or for a tagged one a warning, and ends the flow with that.
[[noreturn]] void ThrowMissingInstance(const std::type_info& type, bool isTagged);
}  // namespace detail

// Keeps `service` until the app ends, and calls `forget` just before it is let go.
void KeepService(std::shared_ptr<void> service, std::function<void()> forget);
// Lets go of every service, the newest first.
void ReleaseServices();

// Gives `T` its one instance: the first that is constructed, for as long as it lives.
template <class T>
class SceneSingleton {
 public:
  SceneSingleton(const SceneSingleton&) = delete;
  SceneSingleton& operator=(const SceneSingleton&) = delete;

  // Null while there is none; the test for a caller that may run before the instance exists, which logs nothing.
  static T* Find() { return static_cast<T*>(instance_); }

  // Like a `Ref`: an error before the instance exists, logged with the class's whole name, and `Cancelled` once it
  // has gone with the app.
  static T& Instance() {
    if (instance_) return *Find();
    if (existed_) throw Cancelled();
    detail::ThrowMissingInstance(typeid(T), std::is_base_of_v<TaggedSceneSingleton<T>, T>);
  }

 protected:
  SceneSingleton() { CheckInstance(); }
  ~SceneSingleton() {
    if (instance_ == this) Forget();
  }

  // Becomes the instance unless another is; whether it is the instance now.
  bool CheckInstance() {
    if (!instance_) instance_ = this;
    existed_ = true;
    return instance_ == this;
  }
  static void Forget() { instance_ = nullptr; }

 private:
  static inline SceneSingleton* instance_ = nullptr;
  static inline bool existed_ = false;
};

// A service that is made when it is first needed and then lasts for the run:
//   class PushService : public Pinned, public TaggedSceneSingleton<PushService>
// Before it exists, its `Instance` logs a warning rather than an error, naming the class without its namespace.
// A service that is a view derives from `Node` instead, and is made from its template.
template <class T>
class TaggedSceneSingleton : public SceneSingleton<T> {
 public:
  // The instance, made now if there is none.
  static T& Ensure() {
    if (!SceneSingleton<T>::Find()) KeepService(std::make_shared<T>(), [] { TaggedSceneSingleton::Forget(); });
    return SceneSingleton<T>::Instance();
  }
};

}  // namespace korvel::framework
