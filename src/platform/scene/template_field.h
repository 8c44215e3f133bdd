#pragma once

#include <QQmlListProperty>
#include <functional>
#include <vector>

#include "platform/scene/template.h"

// The members through which a view and its template meet. Each declares a public member and a QML property of the
// same name; write them after `QML_ELEMENT`, before the first access specifier.
//
//   TEMPLATE_FIELD(Label, title)          Ref<Label>; a template that leaves it unset fails to load
//   TEMPLATE_OPTIONAL(Button, help)       Ref<Button> that may stay unset
//   TEMPLATE_LIST(Picture, dots)          std::vector<Ref<Picture>>, from `dots: [a, b]`
//   TEMPLATE_ROW(RowView, rowTemplate)    Template<RowView>, from `rowTemplate: RowViewTemplate {}`
//   TEMPLATE_VALUE(qreal, gap, 20)        a plain setting with its default
//   VIEW_STATE(bool, selected, false)     assigned by C++ (`selected = true`), bound to by the template

namespace korvel::platform {

// A value that tells QML when it changes.
template <class T>
class ViewState {
 public:
  ViewState(T value, std::function<void()> notify) : value_(std::move(value)), notify_(std::move(notify)) {}
  ViewState(const ViewState&) = delete;

  ViewState& operator=(T value) {
    if (value == value_) return *this;
    value_ = std::move(value);
    notify_();
    return *this;
  }
  const T& Get() const { return value_; }
  operator const T&() const { return value_; }

 private:
  T value_;
  std::function<void()> notify_;
};

namespace detail {
template <class T>
QQmlListProperty<T> ListProperty(QObject* object, std::vector<Ref<T>>& items) {
  using List = QQmlListProperty<T>;
  static constexpr auto of = [](List* list) -> auto& { return *static_cast<std::vector<Ref<T>>*>(list->data); };
  return List(
      object, &items, [](List* list, T* item) { of(list).emplace_back(item); },
      [](List* list) { return static_cast<qsizetype>(of(list).size()); },
      [](List* list, qsizetype index) { return of(list).at(index).Get(); }, [](List* list) { of(list).clear(); });
}
}  // namespace detail

}  // namespace korvel::platform

// clang-format off
#ifdef Q_MOC_RUN
#define KORVEL_NOT_FOR_MOC(...)
#else
#define KORVEL_NOT_FOR_MOC(...) __VA_ARGS__
#endif

// It notifies, so that a template can fill one field from another item's: `yesLabel: yes.label`.
#define KORVEL_REF_MEMBER(Type, name)                                         \
  public: Q_SIGNAL void name##Changed();                                      \
  KORVEL_NOT_FOR_MOC(                                                         \
    ::korvel::platform::Ref<Type> name;                                       \
    private: Type* Read_##name() const { return name.Get(); }                 \
    void Write_##name(Type* item_) { name = item_; Q_EMIT name##Changed(); }) \
  private:

#define TEMPLATE_FIELD(Type, name)                                            \
  Q_PROPERTY(Type* name READ Read_##name WRITE Write_##name NOTIFY name##Changed REQUIRED) \
  KORVEL_REF_MEMBER(Type, name)

#define TEMPLATE_OPTIONAL(Type, name)                                         \
  Q_PROPERTY(Type* name READ Read_##name WRITE Write_##name NOTIFY name##Changed) \
  KORVEL_REF_MEMBER(Type, name)

#define TEMPLATE_LIST(Type, name)                                             \
  Q_PROPERTY(QQmlListProperty<Type> name READ Read_##name)                    \
  KORVEL_NOT_FOR_MOC(                                                         \
    public: std::vector<::korvel::platform::Ref<Type>> name;                  \
    private: QQmlListProperty<Type> Read_##name() { return ::korvel::platform::detail::ListProperty(this, name); })

#define TEMPLATE_ROW(Type, name)                                              \
  Q_PROPERTY(QQmlComponent* name READ Read_##name WRITE Write_##name REQUIRED) \
  KORVEL_NOT_FOR_MOC(                                                         \
    public: ::korvel::platform::Template<Type> name;                          \
    private: QQmlComponent* Read_##name() const { return name.Component(); }  \
    void Write_##name(QQmlComponent* component_) { name = ::korvel::platform::Template<Type>(component_); })

#define TEMPLATE_VALUE(Type, name, initial)                                   \
  Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed)                      \
  public: Q_SIGNAL void name##Changed();                                      \
  KORVEL_NOT_FOR_MOC(Type name = initial;)                                    \
  private:

#define VIEW_STATE(Type, name, initial)                                       \
  Q_PROPERTY(Type name READ Read_##name WRITE Write_##name NOTIFY name##Changed) \
  public: Q_SIGNAL void name##Changed();                                      \
  KORVEL_NOT_FOR_MOC(                                                         \
    ::korvel::platform::ViewState<Type> name{initial, [this] { Q_EMIT name##Changed(); }}; \
    private: Type Read_##name() const { return name.Get(); }                  \
    void Write_##name(Type value_) { name = std::move(value_); })             \
  private:
// clang-format on
