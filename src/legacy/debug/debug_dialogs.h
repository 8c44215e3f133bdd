#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

// Dialogs for developers. No flow opens them.
namespace korvel::legacy {

// Its close button works from the start, so the dialog outlasts a failed set-up.
class DebugDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(DefaultButton, closeButton)

 public:
  using DialogBaseView::DialogBaseView;

  void Initialized() override;
};

// A panel of controls that do nothing. It has no presenter: open it with `DialogManager::Load`.
class DebugMenuDialogView : public DebugDialogView {
  Q_OBJECT
  QML_ELEMENT
};

class DebugRecommendTagItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Toggle, toggle)
  TEMPLATE_FIELD(Label, toggleText)

 public:
  using TagAction = std::function<void(QString tag, bool isOn)>;
  using Node::Node;

  void SetTag(const QString& tag) { toggleText->SetText(tag); }

  TagAction OnToggleChanged;

 protected:
  void OnCreated() override;
};

class DebugRecommendTagDialogView : public DebugDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, contentRoot)
  TEMPLATE_FIELD(QQuickItem, emptyState)
  TEMPLATE_ROW(DebugRecommendTagItemView, rowTemplate)

 public:
  void AddTag(const QString& tag, DebugRecommendTagItemView::TagAction action);
};

// Switches the push tags of the user's interests at the push service. It neither reads nor stores their state.
class DebugRecommendTagDialogPresenter : public DialogBasePresenter<DebugRecommendTagDialogView> {
 public:
  Task<> Initialized() override;
};

class DebugWebViewButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Label, label)
};

class DebugWebViewDialogView : public DebugDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, buttonListParent)
  TEMPLATE_ROW(DebugWebViewButtonView, buttonTemplate)

 public:
  void CreateButton(const std::function<void(QString)>& action, const QString& url);
};

// Opens one of a few fixed pages in the in-app browser.
class DebugWebViewPresenter : public DialogBasePresenter<DebugWebViewDialogView> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::legacy
