#pragma once

#include "framework/screens/button_utility.h"
#include "platform/ui/label_button.h"

namespace korvel::footer {

// A small bar of its own with a back and a close button, each shown once it has a handler.
class FooterControlsView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::platform::LabelButton, buttonBack)
  TEMPLATE_FIELD(korvel::platform::LabelButton, buttonClose)

 public:
  void Initialized();
  void SetFooterHeight(qreal baseHeight, qreal scale);
  void RegisterBackButtonClickEvent(Action callback);
  void RegisterCloseButtonClickEvent(Action callback);
  // Showing the bar hides both buttons; hiding it drops their handlers.
  void SetActive(bool active);

  Event<> OnClickedBackButtonEvent;
  Event<> OnClickedCloseButtonEvent;
};

class FooterControlsPresenter : public Pinned {
 public:
  void SetView(const Ref<FooterControlsView>& controls) { view = controls; }
  void Initialized() const { view->Initialized(); }
  void SetFooterHeight(qreal baseHeight, qreal scale) const { view->SetFooterHeight(baseHeight, scale); }
  void RegisterBackButtonClickEvent(Action callback) const { view->RegisterBackButtonClickEvent(std::move(callback)); }
  void RegisterCloseButtonClickEvent(Action callback) const {
    view->RegisterCloseButtonClickEvent(std::move(callback));
  }

  Ref<FooterControlsView> view;
};

}  // namespace korvel::footer
