#include "legacy/debug/api_test_screen.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "contracts/start.h"
#include "framework/device/log_utility.h"

namespace korvel::legacy {
namespace {

// The connecting overlay would keep taps from the close button.
const RequestOptions kUncovered{.noLoading = true};

// Indents compact JSON and masks its secrets.
QString ForDisplay(QString json) {
  static const QRegularExpression kSecret(R"re("(access_token|guid)":"(?:[^"\\]|\\.)*")re");
  json.replace(kSecret, R"("\1":"********")");
  return QString::fromUtf8(QJsonDocument::fromJson(json.toUtf8()).toJson().trimmed());
}

}  // namespace

void ApiTestView::Initialized() {
  RegisterClickListener(close, OnClose);
  for (size_t index = 0; Event<> * event : {&OnLogin, &OnRefreshToken, &OnGetUserInfos, &OnGetPaymentLogs}) {
    RegisterClickListener(buttons.at(index++), *event);
  }
}

Task<> ApiTestPresenter::Initialized() {
  LogUtility::Log("ApiTestPresenter::Initialized");
  view->OnClose.Subscribe(this, start::OpenStart);
  const auto bind = [this](Event<>& event, const char* name, Call call) {
    event.Subscribe(this, [=, this] { SendApi(name, call); });
  };
  bind(view->OnLogin, "AccountsLogin", &ApiTestPresenter::Login);
  bind(view->OnRefreshToken, "AccountsRefreshToken", &ApiTestPresenter::RefreshToken);
  bind(view->OnGetUserInfos, "UsersGetUserInfo", &ApiTestPresenter::GetUserInfo);
  bind(view->OnGetPaymentLogs, "UsersGetPaymentLogs", &ApiTestPresenter::GetPaymentLogs);
  co_return;
}

Task<> ApiTestPresenter::SendApi(QString name, Call call) {
  LogUtility::Log("SendApi:" + name);
  const QString json = co_await (this->*call)();
  view->SetResultText(ForDisplay(json));
}

Task<QString> ApiTestPresenter::Login() {
  const auto answer = co_await Api().Login();
  if (!answer) throw HandledError("the login has failed");
  co_return ToJsonText(*answer);
}

Task<QString> ApiTestPresenter::RefreshToken() {
  co_return ToJsonText(
      co_await Api().Request<AccountsRefreshTokenRequestData>(ApiPaths::AccountsRefreshToken, {}, kUncovered));
}

Task<QString> ApiTestPresenter::GetUserInfo() {
  const auto answer = co_await Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersGetUserInfo, {}, kUncovered);
  model_.userInfos = answer.result;
  co_return ToJsonText(answer);
}

Task<QString> ApiTestPresenter::GetPaymentLogs() {
  co_return ToJsonText(co_await Api().Request<UsersGetPaymentLogsRequestData>(
      ApiPaths::UsersGetPaymentLogs, UserGetPaymentLogsFormData{1}, kUncovered));
}

}  // namespace korvel::legacy
