#pragma once

#include "framework/screens/button_utility.h"
#include "platform/ui/label_button.h"
#include "platform/ui/toggle.h"

// The rows that the settings, the help, the profile and the my-page screen share, and what those rows do.
namespace korvel::mypage {

// A menu row.
class MyPageButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)

 public:
  // Lets the row open the page whose address is `root` followed by the text of `urlKey`.
  void LinkTo(const QString& urlKey, const QString& root = {});

  Event<> OnClickButton;

 protected:
  void OnCreated() override { RegisterClickListener(button, OnClickButton); }
};

// The switch for push notifications as a whole, and the way to their topics.
class MyPageNoticeView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Toggle, changeActiveButton)
  TEMPLATE_FIELD(DefaultButton, openOptionsDialogButton)

 public:
  void Initialized();

  Event<bool> OnChangeActive;
  Event<> OnOpenButton;

 private:
  void SetNoticeView(bool isOn) { openOptionsDialogButton->interactable = isOn; }
};

// The installed and the latest version.
class MyPageVersionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, localVersion)
  TEMPLATE_FIELD(Label, latestVersion)
  TEMPLATE_FIELD(MyPageButtonView, updateButtonView)

 public:
  // False for versions that cannot be compared part by part.
  static bool IsUpdate(const QString& installed, const QString& latest);

  void SetVersionView(const QString& latest);
};

// Whether the account is linked to the account service, and the way to link it.
class MyPageQUOVView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, linkButton)
  TEMPLATE_FIELD(DefaultButton, descriptionOpenButton)
  TEMPLATE_FIELD(QQuickItem, unlinkArea)
  VIEW_STATE(bool, linked, false)

 public:
  // Shows the account's present state.
  void SetLinkQuovView();

  Event<> OnLinkButton;
  Event<> OnDescriptionButton;

 protected:
  void OnCreated() override;
};

void OpenQUOVDescriptionDialog();
// The switch stays as the user has set it, whatever the server answers.
Task<> SetPushActive(bool isOn);
// Opens the server's consent page, if it offers one.
Task<> OpenModuleAgreeMent(Action closeAction = {});
// Copies the public id, and says so.
void CopyUserId(const QString& pseudonym);

}  // namespace korvel::mypage
