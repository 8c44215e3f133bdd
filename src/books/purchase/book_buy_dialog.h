#pragma once

#include "api/records/items.h"
#include "api/records/users.h"
#include "contracts/books.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::books {

struct BookBuyDialogAddendum : IAddendum {
  // The title's type: "manga" is read in the comic viewer, anything else in the novel viewer.
  QString viewerType;
  Chapter readChapter;
  UserModel userData;
  ItemResultData result;
  // Only passed on to the comment list.
  Title title;
};

// The price rules of a chapter's `point_consumption`.
namespace BookBuyType {
inline constexpr auto none = "none";
inline constexpr auto any_point = "any_point";
inline constexpr auto only_coin = "only_coin";
}  // namespace BookBuyType

// The ways of reading a chapter that are open to the user.
struct ChapterOffer {
  static ChapterOffer For(const Chapter& chapter, const UserModel& user, const ItemResultData& items);
  bool operator==(const ChapterOffer&) const = default;

  bool free = false;
  bool ticket = false;
  bool coin = false;
  bool point = false;
  // Above 0, the coins that the user lacks.
  int shortfall = 0;
};

class BookBuyDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, dialogImage)
  TEMPLATE_FIELD(Label, chapterNumber)
  TEMPLATE_FIELD(Label, title)
  // The shortage notice with its button.
  TEMPLATE_FIELD(QQuickItem, isBuy)
  TEMPLATE_FIELD(Label, coinsRemaining)
  TEMPLATE_FIELD(DefaultButton, buyButton)
  TEMPLATE_FIELD(DefaultButton, ticketButton)
  TEMPLATE_FIELD(DefaultButton, coinButton)
  TEMPLATE_FIELD(DefaultButton, pointButton)
  TEMPLATE_FIELD(DefaultButton, freeButton)
  TEMPLATE_FIELD(Label, coinButtonLabel)
  TEMPLATE_FIELD(Label, pointButtonLabel)
  TEMPLATE_FIELD(DefaultButton, commentButton)

 public:
  void SetData(const Chapter& chapter) const;
  void SetDisplayButtons(const ChapterOffer& offer) const;
};

// Stands between a chapter and its viewer. It closes after a read request, whether or not a viewer opened.
class BookBuyDialogPresenter : public DialogBasePresenter<BookBuyDialogView, BookBuyDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OnBuyButton(QString viewType);
  Task<> OnCommentButton();

  OneAtATime request_;
};

// The way from a dialog to the purchase dialog. It fetches the user's items at once, and the balances at each opening.
class PurchaseOpener : public Pinned {
 public:
  explicit PurchaseOpener(Ref<DialogBaseView> dialog)
      : dialog_(dialog), getItemDataTask_(FetchItemDataOnBackground()) {}

  // Fills in the addendum's user and items. Nothing opens once the dialog has closed.
  Task<> Open(BookBuyDialogAddendum addendum);

 private:
  static Task<std::optional<ItemRequestData>> FetchItemDataOnBackground();

  Ref<DialogBaseView> dialog_;
  Task<std::optional<ItemRequestData>> getItemDataTask_;
  OneAtATime opening_;
};

// An earlier form of the purchase dialog, which no screen opens. Only its close button does anything.
class BookReadDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT

 public:
  Ref<Button> GetBackKeyButton() const { return backKeyButton; }
};

class BookReadDialogPresenter : public DialogBasePresenter<BookReadDialogView> {};

}  // namespace korvel::books
