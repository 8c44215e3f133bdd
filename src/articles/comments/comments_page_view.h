#pragma once

#include "articles/comments/comment_rows.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/shared/rows.h"

namespace korvel::articles {

// What the views of the list and of a thread share; their templates hold a `CommentsPage`.
class CommentsPageView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(QQuickItem, rows)
  TEMPLATE_FIELD(DefaultButton, seeMoreButton)
  TEMPLATE_FIELD(LabelButton, writeButton)

 public:
  // Going back takes a request, which can fail: so the close button always shows, and the back key stays.
  void Initialized() override {
    footer->SetActiveCloseButton(true);
    footer->ForeverIgnoreActiveCloseButton();
    PushBackKey(footer->backButton, true);
  }

  void SetTitle(const QString& text) const { title->SetText(text); }
  void ClearView() const { ClearRows(rows); }
  void SetSeeMoreButtonActive(bool isActive) const { seeMoreButton->setVisible(isActive); }

 protected:
  template <class Block>
  Ref<Block> Append() const {
    return GetTemplate<Block>().Instantiate(rows);
  }
};

}  // namespace korvel::articles
