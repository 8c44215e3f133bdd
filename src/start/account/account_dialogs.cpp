/*
 * Fills the account dialogs and leads their confirming buttons to `SignInAndTakeOver`. The
 * presenters hand the addendum's data to their views, which choose the texts and pictures to show.
 */
#include "start/account/account_dialogs.h"

#include "framework/services/url_texture_cache_service.h"
#include "platform/text/text_table.h"
#include "start/account/account_link.h"

namespace korvel::start {
namespace {

QString OrNotSet(const QString& text) { return text.isEmpty() ? GetText("NotSetData") : text; }

}  // namespace

void TakeOverDialogView::setTitleAndDescription(bool overwrite) const {
  title->SetTextKey(overwrite ? "OverWriteDialogTitle" : "TakeOverDialogTitle");
  description->SetTextKey(overwrite ? "OverWriteDialogDescription" : "TakeOverDialogDescription");
}

Task<> TakeOverDialogPresenter::Initialized() {
  view->setTitleAndDescription(addendum->isOverWrite);
  RegisterClickListener(view->takeOverButton, this, [this] {
    // Unlike the other dialogs here, this one passes `explainsMissingLink` as false, and closes
    // itself once the call has returned.
    SignInAndTakeOver({.explainsMissingLink = false});
    view->Close();
  });
  co_return;
}

void QUOVLinkUserDataDialogView::Show(const QUOVLinkUserDataDialogAddendum& profile) const {
  nicknameText->SetText(OrNotSet(profile.Name));
  userIdText->SetText(profile.Pseudonym);
  rankText->SetText(profile.RankName);
  // The three parts are joined before the check: "A", " & " and "B" give "A & B", and the
  // placeholder appears only when all three are empty.
  awardText->SetText(OrNotSet(profile.Award1 + profile.AwardConjunction + profile.Award2));
  badgeImage->setVisible(!profile.BadgeUrl.isEmpty());
  emptyBadge->setVisible(profile.BadgeUrl.isEmpty());
  ShowServerPicture(badgeImage, profile.BadgeUrl);
}

Task<> QUOVLinkUserDataDialogPresneter::Initialized() {
  // Without an addendum the texts stay untouched and the OK button gets no listener.
  if (!HasAddendum()) co_return;
  view->Show(*addendum);
  RegisterClickListener(view->okButton, [] { SignInAndTakeOver(); });
}

void MyPageQUOVLinkConfirmDialogView::Initialized() {
  // This view has no `cancelButton` from `AccountDialogView`, so it names its own button for the
  // back key.
  backKeyButton = closeButton;
  RegisterClickListener(linkButton, OnLinkButrton);
}

Task<> MyPageQUOVLinkConfirmDialogPresneter::Initialized() {
  // The view turns the click into this event, so it needs no knowledge of the sign-in.
  view->OnLinkButrton.Subscribe(this, [] { SignInAndTakeOver(); });
  co_return;
}

}  // namespace korvel::start
