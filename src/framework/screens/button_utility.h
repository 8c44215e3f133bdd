#pragma once

#include "framework/screens/addendum.h"
#include "platform/async/event.h"
#include "platform/ui/button.h"

namespace korvel::framework {

// Click handlers that close the button gate while they run and leave the tap's position for the usage log. A handler
// ends with its button. It may return a task, which is not awaited.
namespace ButtonUtility {

// An empty callback registers nothing; registering twice adds two handlers.
Subscription RegisterClickListener(const Ref<Button>& button, Action callback);
// The handler also ends with `owner`, and keeps it alive while it runs.
Subscription RegisterClickListener(const Ref<Button>& button, const Owner& owner, Action callback);

// Calls a member: `RegisterClickListener(view->sendButton, this, &FooPresenter::Send, id)`.
template <class T, class Method, class... Values>
  requires std::is_member_function_pointer_v<Method>
Subscription RegisterClickListener(const Ref<Button>& button, T* object, Method method, Values... values) {
  return RegisterClickListener(button, Owner(object), [=] { std::invoke(method, object, values...); });
}

// Raises an event of the view that holds the button: `RegisterClickListener(okButton, OnClickedOkEvent)`.
template <class... Args, class... Values>
Subscription RegisterClickListener(const Ref<Button>& button, Event<Args...>& event, Values... values) {
  return RegisterClickListener(button, Action([&event, values...] { event.Raise(values...); }));
}

// Passes `value` to the callback.
template <class T>
Subscription RegisterClickListener(const Ref<Button>& button, std::type_identity_t<std::function<void(T)>> callback,
                                   T value) {
  return RegisterClickListener(button, callback ? Action([=] { callback(value); }) : Action());
}

void RemoveAllButtonListener(const Ref<Button>& button);
void SetButtonPositionKPILog(const Ref<Button>& button);

}  // namespace ButtonUtility

using ButtonUtility::RegisterClickListener;

}  // namespace korvel::framework
