#pragma once

#include <QPointer>
#include <QQuickItem>
#include <concepts>

#include "platform/base.h"

namespace korvel::platform {

using Item = QQuickItem;

// Null unless the item is a `T`, which may be an interface of a node. Use it in place of `dynamic_cast`, which crashes
// on the web engine's items: they are built without type information.
template <class T>
T* ItemCast(Item* item) {
  if constexpr (std::derived_from<T, QObject>) {
    return T::staticMetaObject.cast(item) ? dynamic_cast<T*>(item) : nullptr;
  } else {
    return item && item->inherits("korvel::platform::Node") ? dynamic_cast<T*>(item) : nullptr;
  }
}

// The one way to hold an item. Using it once the item is gone throws `Cancelled`, which ends the flow or the handler
// quietly; using one that was never set is an error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* item) : item_(item), wasSet_(item != nullptr) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : item_(other.Get()), wasSet_(other.wasSet_) {}

  // Null when unset or gone.
  T* Get() const { return item_.data(); }
  explicit operator bool() const { return !item_.isNull(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (item_) return *item_;
    if (wasSet_) throw Cancelled();
    throw Error(QString("an unset reference to a %1 was used").arg(T::staticMetaObject.className()));
  }

  // Unset unless the item is a `U`.
  template <class U>
  Ref<U> As() const {
    return ItemCast<U>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;
  QPointer<T> item_;
  bool wasSet_ = false;
};

}  // namespace korvel::platform
