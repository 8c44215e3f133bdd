#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "platform/ui/label.h"

// The screens that stop the user: an update is due, the server is under maintenance, the service has ended.
namespace korvel::start {

// Opens the contact form for this user in the system's browser.
void OpenContactForm();
// Tells that the stored account no longer exists, and offers that form. Ends when the user has closed it.
Task<> ShowWithdrawalDialog(QString description = {});

// Base of the screens that offer the user's id and the contact form.
class StartSupportView : public BaseSceneView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, copyIdButton)
  TEMPLATE_FIELD(Button, faqButton)

 public:
  void Initialized() override;
};

class StartAppVersionView : public StartSupportView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, storeButton)
  TEMPLATE_FIELD(Button, skipButton)
  TEMPLATE_FIELD(Label, infoText)

 public:
  void Initialized() override;

  Event<> OnStoreButrton;
  Event<> OnSkipButrton;
};

class StartAppVersionPresenter : public BaseScenePresenter<StartAppVersionView> {
 public:
  static bool CanSkipUpdate();

  Task<> Initialized() override;
};

class StartMaintenanceView : public StartSupportView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, clodeButton)
  TEMPLATE_FIELD(Label, description)

 public:
  void Initialized() override;

  Event<> OnCloseButrton;
};

class StartMaintenancePresenter : public BaseScenePresenter<StartMaintenanceView> {
 public:
  Task<> Initialized() override;
};

// Its texts are built in, since the text table may never have been loaded.
class StartServiceEndedView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, linkButton)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, description)
  TEMPLATE_FIELD(Label, linkButtonText)

 public:
  void Initialized() override;

  Event<> OnLinkButrton;
};

class StartServiceEndedPresenter : public BaseScenePresenter<StartServiceEndedView> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::start
