/*
 * Builds the question for leaving the app and chains address check, dialog and opening, each step
 * running only if the one before succeeded.
 */
#include "framework/shared/open_outside.h"

#include "platform/device/native_dialogs.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::framework {

Task<bool> ConfirmOpenOutside(QString url, QString name) {
  return ConfirmOpenOutsideWith(url, OpenQuestion(url, name));
}

QString OpenQuestion(const QString& url, const QString& name) {
  return GetText("DialogOpenAppURL", ShownAddress(name.isEmpty() ? url : name));
}

// By value, since url is read again after the dialog's await.
Task<bool> ConfirmOpenOutsideWith(QString url, QString question) {
  co_return IsWebUrl(url) && co_await AskToOpen(question) && Opener::Open(url);
}

Task<bool> AskToOpen(QString question) {
  return NativeDialog::Confirm(std::move(question), GetText("DialogOpen"), GetText("DialogCancel"));
}

}  // namespace korvel::framework
