#pragma once

#include "footer/menu/extension_view.h"

namespace korvel::footer {

// Fills the menu in the user's order, opens its features, and stores a new order. The bar opens and closes it.
class FooterExtensionPresenter : public Pinned {
 public:
  void Initialized(const Ref<FooterExtensionView>& menu);

  Ref<FooterExtensionView> view;
  bool isNewEvents = false;

 private:
  using FeatureButton = FooterExtensionView::FeatureButton;

  void SetData() const;
  void SetMissionAlert(bool active) const { view->SetFeatureButtonAlert(FooterButtonFeatureType::GamePoint, active); }
  static void ClickFeatureButton(FooterButtonFeatureType feature);
  void BeginDragFeatureButton(const FeatureButton& button) const;
  void DraggingFeatureButton(const FeatureButton& button) const { view->CheckExpectAttachGroupForDragAndDrop(button); }
  void EndDragFeatureButton(const FeatureButton& button) const;
};

}  // namespace korvel::footer
