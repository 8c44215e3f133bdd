#pragma once

#include "api/records/common.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/picture.h"
#include "platform/ui/toggle.h"

namespace korvel::footer {

struct PopUpAddendum : IAddendum {
  Popups PopupResultData;
};

class PopUpDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::platform::Picture, announcementImage)
  // On means "never again".
  TEMPLATE_FIELD(korvel::platform::Toggle, toggle)
  TEMPLATE_FIELD(korvel::platform::DefaultButton, closeButton)
  TEMPLATE_FIELD(korvel::platform::DefaultButton, confirmButton)

 public:
  // A path on the content server.
  void SetImageUrl(const QString& path) const;
  void SetConfirmButton(bool visible) const { confirmButton->setVisible(visible); }
};

// One popup of the server. Closing it opens the next; confirming it leads away, and the rest wait for the next check.
class PopUpDialogPresenter : public DialogBasePresenter<PopUpDialogView, PopUpAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // It must be answered, so the back key passes it by.
  void SetBackKey() override {}
  void RecordAnswer() const;
  void Confirm() const;
  void Dismiss() const;
  void ScreenTransition(const Popups& popup) const;
  void OpenArticle(const Popups& popup) const;
};

}  // namespace korvel::footer
