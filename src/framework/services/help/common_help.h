#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_type.h"
#include "platform/ui/picture.h"

namespace korvel::framework {

struct CommonHelpDialogAddendum : IAddendum {
  // The section of the FAQ page that the dialog leads to.
  framework::HelpType HelpType = framework::HelpType::None;
  int HelpImageId = 1;
};

// The topic of the help on display, which leads to its section of the FAQ page.
class CommonHelpDialogModel {
 public:
  explicit CommonHelpDialogModel(framework::HelpType helpType) : helpType_(helpType) {}
  framework::HelpType HelpType() const { return helpType_; }

 private:
  framework::HelpType helpType_;
};

// One page's dot, as large and as opaque as the page on display makes it.
class HelpPageDot : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(qreal, size, 10)
  VIEW_STATE(qreal, alpha, 1)
};

class CommonHelpView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, dialogObject)
  TEMPLATE_FIELD(SnapScrollView, snapScrollView)
  TEMPLATE_FIELD(QQuickItem, pictures)
  TEMPLATE_ROW(Picture, helpRawImageBase)
  // One dot per page, even for a single page.
  TEMPLATE_FIELD(QQuickItem, indicators)
  TEMPLATE_ROW(HelpPageDot, indicatorsPointImageBase)
  TEMPLATE_FIELD(Button, leftArrowButton)
  TEMPLATE_FIELD(Button, rightArrowButton)
  TEMPLATE_FIELD(Button, faqButton)
  TEMPLATE_FIELD(Button, closeButton)
  // For the arrows.
  VIEW_STATE(int, pageCount, 0)
  VIEW_STATE(int, page, 0)

 public:
  void Initialized() override;
  void SetActive(bool isActive) { dialogObject->setVisible(isActive); }
  // Paths on the content server, one per page.
  void SetHelpImage(const std::vector<QString>& paths);
  void PrevPage() const { snapScrollView->LeftMovePage(); }
  void NextPage() const { snapScrollView->RightMovePage(); }

 private:
  static constexpr qreal IndicatorsPointActiveSize = 20;
  static constexpr qreal IndicatorsPointInactiveSize = 10;
  static constexpr qreal IndicatorsPointFinishedAlpha = 0.4;

  // The current page's dot is large, those before it are faded.
  void OnIndicatorUpdate();

  std::vector<Ref<HelpPageDot>> indicatorsPointDataList_;
};

// A screen's help, as pictures to page through. Where the server has none, the FAQ page opens instead.
class CommonHelpPresenter : public DialogBasePresenter<CommonHelpView, CommonHelpDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->closeButton); }
  void OpenFaqWebviewDialog() const;

  std::optional<CommonHelpDialogModel> model;
};

}  // namespace korvel::framework
