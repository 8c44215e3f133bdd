#pragma once

#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::framework {

// Asks in the device's yes/no dialog whether to open `url` in the browser, opens it on yes, and answers whether it did.
// An address that is not http or https is dropped without a question. The question calls the target `name`, or shows
// the address when there is no name.
Task<bool> ConfirmOpenOutside(QString url, QString name = {});
// The same with a question of the caller's, such as `GetText("DialogOpenMapURL")`.
Task<bool> ConfirmOpenOutsideWith(QString url, QString question);

// "… をブラウザで開きますか？", naming the target `name`, or its address when there is no name. Either is shortened to
// a length that the dialog can show, the address keeping its scheme and host whole.
QString OpenQuestion(const QString& url, const QString& name = {});

// The question alone, with its open and cancel buttons, for a store or mail address.
Task<bool> AskToOpen(QString question);

}  // namespace korvel::framework
