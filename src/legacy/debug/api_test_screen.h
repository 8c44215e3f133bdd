#pragma once

#include "api/records/users.h"
#include "framework/screens/base_scene_presenter.h"
#include "platform/ui/label.h"

// A developer's screen that makes four calls on demand and shows their answers. No flow opens it.
namespace korvel::legacy {

struct ApiTestModel {
  UsersGetUserInfoResultData userInfos;
};

class ApiTestView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  // Works while a call is pending too.
  TEMPLATE_FIELD(Button, close)
  // One for each of the last four events, in their order.
  TEMPLATE_LIST(DefaultButton, buttons)
  TEMPLATE_FIELD(Label, resultText)

 public:
  using BaseSceneView::BaseSceneView;

  void Initialized() override;
  void SetResultText(const QString& text) { resultText->SetText(text); }

  Event<> OnClose;
  Event<> OnLogin;
  Event<> OnRefreshToken;
  Event<> OnGetUserInfos;
  Event<> OnGetPaymentLogs;
};

class ApiTestPresenter : public BaseScenePresenter<ApiTestView> {
 public:
  Task<> Initialized() override;

 private:
  using Call = Task<QString> (ApiTestPresenter::*)();

  Task<> SendApi(QString name, Call call);
  // Each gives the whole answer as JSON, a refusal too.
  Task<QString> Login();
  Task<QString> RefreshToken();
  Task<QString> GetUserInfo();
  Task<QString> GetPaymentLogs();

  ApiTestModel model_;
};

}  // namespace korvel::legacy
