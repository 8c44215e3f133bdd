#pragma once

#include "articles/bookmarks/bookmarks.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/animator.h"

namespace korvel::articles {

struct UserFavoriteArticleListAddendum : IAddendum {
  Articles articles;
  // On the way back, hears which articles are still bookmarked.
  std::function<void(const Articles&)> onBack;
};

struct UserFavoriteArticleListModel {
  int ListCount() const { return static_cast<int>(articles.size()); }
  Articles Unmarked() const;

  Articles articles;
  std::shared_ptr<BookmarkMarks> marks = std::make_shared<BookmarkMarks>();
};

class UserFavoriteArticleListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(DynamicScrollRect, list)
  TEMPLATE_FIELD(QQuickItem, emptyNotice)
  // With the states "FadeOut" and "FadeIn".
  TEMPLATE_FIELD(Animator, contentAnimator)

 public:
  // Lays the list out for that many articles and fills its rows again.
  void UpdateView(int count) const;
};

// Every bookmarked article. Bookmarks that are switched off here are removed when the dialog is left.
class UserFavoriteArticleListDialogPresenter
    : public DialogBasePresenter<UserFavoriteArticleListDialogView, UserFavoriteArticleListAddendum> {
 public:
  Task<> Initialized() override;

 protected:
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }

 private:
  using Self = UserFavoriteArticleListDialogPresenter;

  void FillRow(int index, const Ref<DynamicScrollItem>& item);
  void OnClickItem(int articleId) const;
  Task<> UpdateViewByExternalControl();
  Task<> OnClickBackButton();
  Task<> OnClickCloseButton();

  UserFavoriteArticleListModel model_;
  OneAtATime leaving_;
};

}  // namespace korvel::articles
