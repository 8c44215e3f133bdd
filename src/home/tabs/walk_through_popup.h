#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/url_texture_cache_service.h"

namespace korvel::home {

struct NewsCategoryNoListWalkThroughPopupAddendum : IAddendum {
  // The popup stays open meanwhile.
  Action OnCreateAction;
  // Runs as the popup starts to close.
  Action OnBackAction;
};

class NewsCategoryNoListWalkThroughPopupView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(DefaultButton, createButton)
  TEMPLATE_FIELD(DefaultButton, closeButton)

 public:
  // Both replace the template's drawing: by a picture on the content server, or by one at hand.
  void SetImage(const QString& path) { ShowServerPicture(image, path); }
  void SetImage(const QImage& sprite) { image->SetImage(sprite); }
};

// Introduces tabs to a user who has none.
class NewsCategoryNoListWalkThroughPopupPresenter
    : public DialogBasePresenter<NewsCategoryNoListWalkThroughPopupView, NewsCategoryNoListWalkThroughPopupAddendum> {
 public:
  Task<> Initialized() override {
    RegisterClickListener(view->createButton, addendum->OnCreateAction);
    view->CloseOnClick(view->closeButton);
    RegisterClickListener(view->closeButton, addendum->OnBackAction);
    return Completed();
  }

 private:
  void SetBackKey() override { view->PushBackKey(view->closeButton); }
};

}  // namespace korvel::home
