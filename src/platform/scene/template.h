#pragma once

#include <QQmlComponent>

#include "platform/async/waits.h"
#include "platform/scene/items.h"

namespace korvel::platform {

namespace detail {
Item* Instantiate(QQmlComponent* component, const Ref<Item>& parent, const QMetaObject& expected);
QQmlComponent* FindTemplate(const QString& address);
}  // namespace detail

// A piece of QML whose root is a `T`, ready to be made any number of times.
template <class T = Item>
class Template {
 public:
  Template() = default;
  explicit Template(QQmlComponent* component) : component_(component) {}

  explicit operator bool() const { return !component_.isNull(); }
  QQmlComponent* Component() const { return component_; }

  // Makes the item as the last child of `parent`, which owns it. Throws when the QML is faulty, leaves a field unset or
  // is no `T`.
  Ref<T> Instantiate(const Ref<Item>& parent) const {
    return static_cast<T*>(detail::Instantiate(component_, parent, T::staticMetaObject));
  }

  template <class U>
  Template<U> As() const {
    return Template<U>(component_);
  }

 private:
  QPointer<QQmlComponent> component_;
};

// The address "Name" is the file `NameTemplate.qml` of any module; a view's address is its class name.
bool HasTemplate(const QString& address);
QStringList TemplateAddresses();

// The template at once. Throws when there is none.
template <class T = Item>
Template<T> GetTemplate(const QString& address = ClassName(T::staticMetaObject)) {
  return Template<T>(detail::FindTemplate(address));
}

// The template on a later frame, never at once: the order of a screen's opening steps depends on that.
template <class T = Item>
Task<Template<T>> LoadTemplate(QString address = ClassName(T::staticMetaObject)) {
  co_await NextFrame();
  co_return GetTemplate<T>(address);
}

}  // namespace korvel::platform
