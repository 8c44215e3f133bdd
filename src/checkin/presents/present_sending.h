#pragma once

#include "articles/friends/friend_list_item.h"
#include "checkin/presents/souvenir_icon_view.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"

// From the chosen souvenirs to the sent present: the friend list, the confirmation and the receipt.
namespace korvel::checkin {

struct SouvenirFriendListAddendum : IAddendum {
  FriendsGetListResultData friendListResult;
  std::vector<Souvenirs> selectedSouvenirs;
  // Runs after a present was sent.
  Action onReloadCallback;
  Ref<Item> topTransform;
};

class SouvenirFriendListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(QQuickItem, friendList)
  TEMPLATE_ROW(korvel::articles::FriendListItem, friendTemplate)
  TEMPLATE_FIELD(QQuickItem, friendIsEmpty)
};

class SouvenirFriendListDialogPresenter
    : public DialogBasePresenter<SouvenirFriendListDialogView, SouvenirFriendListAddendum> {
 public:
  // The server's first page of them.
  static Task<FriendsGetListResultData> FetchFriendList();
  // Fetches the friends into `present` and opens the list.
  static Task<> FetchAndOpen(SouvenirFriendListAddendum present);

  Task<> Initialized() override;

 private:
  void OnChooseFriend(const articles::FriendUserModel& user);
  void OnSent();
};

class NoFriendsDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
};

class NoFriendsDialogPresenter : public DialogBasePresenter<NoFriendsDialogView> {};

struct SendSouvenirAddendum : IAddendum {
  std::vector<Souvenirs> selectedSouvenirs;
  QString displayID;
  QString name;
  // Runs when the receipt closes.
  Action callbackAfterSent;
};

// Its `backKeyButton` cancels.
class SendPresentDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, detail)
  TEMPLATE_FIELD(Button, sendButton)
  TEMPLATE_ROW(SouvenirIconView, iconTemplate)
  TEMPLATE_FIELD(QQuickItem, souvenirsParent)
  TEMPLATE_FIELD(QQuickItem, souvenirsSubParent)
  // More icons than this are shared between the two rows.
  TEMPLATE_VALUE(int, onlyMainParentNum, 3)

 public:
  void SetUpView(const QString& name, const std::vector<Souvenirs>& souvenirs);
};

class SendPresentDialogPresenter : public DialogBasePresenter<SendPresentDialogView, SendSouvenirAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> SendPresents();
};

class SentPresentDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, message)
};

class SentPresentDialogPresenter : public DialogBasePresenter<SentPresentDialogView, SendSouvenirAddendum> {
 public:
  Task<> Initialized() override;
};

// A plainer friend row, which no list uses.
class FriendBlockView : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QString, userName, {})
  VIEW_STATE(QString, lastLogin, {})
  VIEW_STATE(QString, souvenirCount, {})
  TEMPLATE_FIELD(Picture, rankImage)
  TEMPLATE_FIELD(Button, button)

 public:
  using Node::Node;

  void SetFriend(const FriendUserData& user, int souvenirMax);
  void ButtonCliked(std::function<void(FriendUserData)> callback);

 private:
  FriendUserData user_;
};

}  // namespace korvel::checkin
