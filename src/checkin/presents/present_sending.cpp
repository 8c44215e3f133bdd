/*
 * Leads from choosing a friend to the receipt, with an addendum carrying the data from dialog to
 * dialog. The friend list passes the souvenirs and the friend to the confirmation, which sends
 * them and hands its own addendum on to the receipt. Closing the receipt starts the way back: the
 * friend list closes, and then the callback of whoever opened it runs.
 */
#include "checkin/presents/present_sending.h"

#include <span>

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "api/bodies/friends.h"
#include "checkin/pieces/close_to_top.h"
#include "contracts/checkin.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"

namespace korvel::checkin {

using FriendListPresenter = SouvenirFriendListDialogPresenter;

Task<FriendsGetListResultData> FriendListPresenter::FetchFriendList() {
  const auto answer = co_await Accepted(Api().Request<FriendsGetListRequestData>(
      ApiPaths::FriendsGetList, FriendsGetListFormData{.Type = FriendsGetListFormData::LIST_TYPE::FRIEND}));
  co_return answer.result;
}

Task<> FriendListPresenter::FetchAndOpen(SouvenirFriendListAddendum present) {
  // The friends are fetched before the screen changes, so `Initialized` finds them in the addendum
  // and can fill the rows without waiting.
  present.friendListResult = co_await FetchFriendList();
  co_await DialogManager::ChangeScreen<FriendListPresenter>(std::move(present));
}

Task<> FriendListPresenter::Initialized() {
  const FriendsGetListResultData& friends = addendum->friendListResult;
  const auto bind = [&](const Ref<articles::FriendListItem>& row, const FriendUserData& user) {
    const articles::FriendUserModel model(user, friends.souvenir_max);
    row->Initialized();
    row->SetUpView(model);
    // The model is captured by value, because it is a local of `bind` and the click comes after
    // that has returned.
    row->OnClickedButtonEvent = [this, model](const QString&) { OnChooseFriend(model); };
  };
  FillRows(view->friendList, view->friendTemplate, friends.users, bind, view->friendIsEmpty);
  WireCloseToTop(view, addendum->topTransform);
  view->helpButton->Initialized(HelpType::None);
  if (friends.users.empty()) view->OpenDialog([] { DialogManager::ChangeScreen<NoFriendsDialogPresenter>(); });
  co_return;
}

void FriendListPresenter::OnChooseFriend(const articles::FriendUserModel& user) {
  DialogManager::ChangeScreen<SendPresentDialogPresenter>(
      {.selectedSouvenirs = addendum->selectedSouvenirs,
       .displayID = user.DisplayId,
       .name = user.ShownName(),
       .callbackAfterSent = [self = Shared(this)] { self->OnSent(); }});
}

void FriendListPresenter::OnSent() {
  // The view may be gone by the time the receipt closes. The callback is invoked either way, as
  // the souvenirs have been given away regardless.
  if (view) view->Close();
  Invoke(addendum->onReloadCallback);
}

// Starts with one given souvenir, without the selection dialog; `onReloadCallback` is left unset.
Task<> OpenSouvenirFriendListDialog(Souvenirs souvenir, Ref<Item> topTransform) {
  return FriendListPresenter::FetchAndOpen({.selectedSouvenirs = {std::move(souvenir)}, .topTransform = topTransform});
}

void SendPresentDialogView::SetUpView(const QString& name, const std::vector<Souvenirs>& souvenirs) {
  // The name is text that a user chose, so it is escaped before it goes into a label that
  // understands markup.
  detail->SetText(GetText("SouvenirSendConfirmDetail", EscapeMarkup(name)));
  const auto bind = [](const Ref<SouvenirIconView>& icon, const Souvenirs& souvenir) {
    icon->SetSouvenir(souvenir);
    icon->SetOnlyIcon();
  };
  // Up to `onlyMainParentNum` icons stay in the first row and the second gets an empty span.
  // Beyond that the first row takes the larger half: with a limit of 3, four icons become 2 and 2,
  // five become 3 and 2.
  const size_t inFirstRow = std::ssize(souvenirs) > onlyMainParentNum ? (souvenirs.size() + 1) / 2 : souvenirs.size();
  FillRows(souvenirsParent, iconTemplate, std::span(souvenirs).first(inFirstRow), bind);
  FillRows(souvenirsSubParent, iconTemplate, std::span(souvenirs).subspan(inFirstRow), bind);
}

Task<> SendPresentDialogPresenter::Initialized() {
  view->SetUpView(addendum->name, addendum->selectedSouvenirs);
  RegisterClickListener(view->sendButton, this, &SendPresentDialogPresenter::SendPresents);
  co_return;
}

Task<> SendPresentDialogPresenter::SendPresents() {
  SendPresentsFormData form{.displayId = addendum->displayID};
  for (const Souvenirs& souvenir : addendum->selectedSouvenirs) form.Ids.push_back(ToText(souvenir.souvenir_id));
  co_await Accepted(Api().Request<UsersChangeNameRequestData>(ApiPaths::SendPresentsToFriend, form));
  // The receipt takes over the same addendum, since it still needs the name and
  // `callbackAfterSent`.
  DialogManager::ChangeScreen<SentPresentDialogPresenter>(addendum);
  view->Close();
}

Task<> SentPresentDialogPresenter::Initialized() {
  view->message->SetText(GetText("SouvenirSendToFriend", EscapeMarkup(addendum->name)));
  // The callback is tied to the closing of the receipt, not to the sending, so the friend list
  // stays as it is until the user has dismissed the message.
  view->OnClose.Subscribe(view, addendum->callbackAfterSent);
  co_return;
}

void FriendBlockView::SetFriend(const FriendUserData& user, int souvenirMax) {
  user_ = user;
  userName = user.name.isEmpty() ? GetText("SouvenirDefaultUserName") : user.name;
  // Keeps what stands before the first space, which drops the time from a date followed by a time.
  // A text without a space stays whole.
  lastLogin = GetText("SouvenirLastLogin") + user.login_date.section(' ', 0, 0);
  souvenirCount = GetText("SouvenirCount") + Format("{0}/{1}", user.souvenir_num, souvenirMax);
  ShowServerPicture(rankImage, user.rank_url);
}

void FriendBlockView::ButtonCliked(std::function<void(FriendUserData)> callback) {
  // Reads `user_` at the time of the click, so a row that was given another friend in the meantime
  // reports the new one.
  RegisterClickListener(button, [this, callback = std::move(callback)] { callback(user_); });
}

}  // namespace korvel::checkin
