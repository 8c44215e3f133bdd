#pragma once

#include "api/settings_store.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/picture.h"

namespace korvel::checkin {

// One page that explains a feature.
class WalkThroughPopupView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, closeButton)
  // Empty, and so out of sight, until it is given a picture: the template's steps explain the feature without one.
  TEMPLATE_FIELD(Picture, image)

 public:
  void Initialized() override { CloseOnClick(closeButton); }

  // A path on the content server. Nothing shows until the picture has come, nor when it cannot.
  void SetImage(const QString& url) const;
  // A picture of the app's own.
  void SetImage(const QImage& picture) const;
};

class SouvenirCheckInWalkThroughPopupView : public WalkThroughPopupView {
  Q_OBJECT
  QML_ELEMENT
};

class SouvenirPresentWalkThroughPopupView : public WalkThroughPopupView {
  Q_OBJECT
  QML_ELEMENT
};

class ToolCheckinTutorialDialogView : public WalkThroughPopupView {
  Q_OBJECT
  QML_ELEMENT
};

// Counts as seen as soon as it opens. Of its addendum only `Callback` is used, which runs when it closes.
template <class TView, FirstDescriptionTypes kFlag>
class WalkThroughPresenter : public DialogBasePresenter<TView, GenericDialogAddendum> {
 public:
  static bool HasBeenSeen() { return SettingsStore::isOnDisplayFirstDescription(kFlag); }

  Task<> Initialized() override {
    SettingsStore::SetFirstDescription(true, kFlag);
    this->view->OnClose.Subscribe(this->view, this->addendum->Callback);
    return Completed();
  }

 private:
  void SetBackKey() override { this->view->PushBackKey(this->view->closeButton); }
};

class SouvenirCheckInWalkThroughPopupPresenter
    : public WalkThroughPresenter<SouvenirCheckInWalkThroughPopupView, FirstDescriptionTypes::SouvenirCheckIn> {};

class SouvenirPresentWalkThroughPopupPresenter
    : public WalkThroughPresenter<SouvenirPresentWalkThroughPopupView, FirstDescriptionTypes::SouvenirPresent> {};

class ToolCheckinTutorialDialogPresenter : public DialogBasePresenter<ToolCheckinTutorialDialogView> {
  void SetBackKey() override { view->PushBackKey(view->closeButton); }
};

}  // namespace korvel::checkin
