#pragma once

#include "books/purchase/book_buy_dialog.h"
#include "framework/widgets/small_views.h"
#include "platform/text/date_time.h"
#include "platform/ui/toggle.h"

namespace korvel::books {

// How long a rental that ends at `end` still runs; empty when it is over or `end` is no date.
QString RemainingRentalText(const QString& end, DateTime now);

class ChapterBlockView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(Label, titleName)
  TEMPLATE_FIELD(Label, chapterName)
  TEMPLATE_FIELD(Label, likeCount)
  TEMPLATE_FIELD(Label, date)
  TEMPLATE_FIELD(Label, remainingPeriod)
  TEMPLATE_FIELD(QQuickItem, remainingTimeParent)
  TEMPLATE_FIELD(QQuickItem, upBadge)
  TEMPLATE_FIELD(QQuickItem, isViewedImage)
  TEMPLATE_FIELD(DefaultButton, readButton)

 public:
  void SetTitle(const Chapter& chapter) const;

 private:
  void HandleTime(const Chapter& chapter) const;
};

class TitleDetailView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(Label, bookTitle)
  TEMPLATE_FIELD(Label, author)
  TEMPLATE_FIELD(Label, updateInfo)
  TEMPLATE_FIELD(Toggle, favoriteToggle)
  TEMPLATE_FIELD(DefaultButton, readButton)
  // The description, and the window that shows as much of it as the fold allows.
  TEMPLATE_FIELD(Label, descriptionTitle)
  TEMPLATE_FIELD(QQuickItem, descriptionParentRect)
  TEMPLATE_FIELD(NormalizeAnimator, fold)
  TEMPLATE_FIELD(Button, seeMoreButton)
  TEMPLATE_FIELD(Label, seeMoreBtnLabel)
  TEMPLATE_VALUE(qreal, collapsedHeight, 120)
  TEMPLATE_FIELD(QQuickItem, chapterList)
  TEMPLATE_ROW(korvel::books::ChapterBlockView, chaptersView)
  TEMPLATE_FIELD(QQuickItem, noChapters)
  VIEW_STATE(bool, isOpen, false)

 public:
  void Initialized() override;
  void AddTitleDetails(const Title& title);
  void AddChapters(const std::vector<Chapter>& chapters, const std::function<void(Chapter)>& getInfo) const;

 private:
  void InitMoreButton();
  void OnSeeMoreButton();
  void CalcDescriptionHeight(qreal value) const;
};

class TitleDetailPresenter : public DialogBasePresenter<TitleDetailView, BookDetailAddendum> {
 public:
  Task<> Initialized() override;

  // Jumps to a shelf, if the server has it. No control is bound to these.
  static Task<> OpenBookTop();
  static Task<> OpenBookHistory();
  static Task<> OpenBookFavorite();
  static Task<> OpenBookAll();

 private:
  void OpenBuyDialog() const;
  void OnReadButton(const Chapter& chapter) const;

  BookDetailRequestData detail_;
  std::shared_ptr<PurchaseOpener> purchase_;
};

}  // namespace korvel::books
