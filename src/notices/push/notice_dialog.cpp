/*
 * Shows a switch for the recommend tag and one for each category tag, and carries each change to
 * the phone and then to the server. OpenNoticeDialog fetches the tags before it opens the dialog.
 * The presenter keeps a copy of them, because a change of the recommend switch sends them all to
 * the push service again.
 */
#include "notices/push/notice_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "framework/shared/refusal.h"
#include "notices/push/push_service.h"
#include "notices/reminders/reminder_list_dialog.h"
#include "platform/text/text_table.h"

namespace korvel::notices {
namespace {

// Started and not awaited, so the switch's handler returns before the server has answered.
void PostTagState(ApiPaths path, int tagId, bool isOn) {
  Accepted(Api().Request<CommonResponseRequestData>(path, UsersSetRecommendTagFormData{.TagId = tagId, .State = isOn}));
}

}  // namespace

void NoticeDialogOptionView::Initialized(RecommendCategories category, const QString& noticeLabel, const QString& key,
                                         std::function<void(bool)> onChangeActive) {
  // A label that the text table does not know is shown as it is.
  changeActiveButton->label->SetText(TextTable::Get().Find(noticeLabel).value_or(noticeLabel));
  // Set silently and before the subscription, so that showing the stored state is not taken for a
  // change and posted to the server.
  changeActiveButton->SetIsOnWithoutNotify(SettingsStore::isOnNoticeOption(category, key));
  changeActiveButton->OnValueChanged.Subscribe(this, std::move(onChangeActive));
}

void TagSwitchList::Add(int tagId, const QString& word, const QString& key, ApiPaths path) {
  const auto onChange = [=](bool isOn) {
    PushService::Ensure().setNotificationByCategory(isOn, key);
    PostTagState(path, tagId, isOn);
  };
  baseTagView.Instantiate(tagListParent)->Initialized(RecommendCategories::ByCategory, word, key, onChange);
}

Task<> NoticeDialogPresneter::Initialized() {
  model = {.result = addendum->result};
  view->helpButton->Initialized(HelpType::MypageNotice, HelpButton::Opens::Faq);
  // Refers into `model`, not the addendum. The result must hold a recommend tag.
  const RecommendTagData& recommend = *model.result.recommend_tag;
  view->recommend->setVisible(!recommend.gp_tag_id.isEmpty());
  view->recommend->Initialized(RecommendCategories::Recommend, recommend.word, recommend.gp_tag_id,
                               [this](bool isOn) { OnChageRecommendNotice(isOn); });
  view->unactive->setVisible(SettingsStore::isOnNoticeOption(RecommendCategories::Recommend));
  view->categories->SetByCategoriesButton(model.result.tags, ApiPaths::UsersSetRecommendTag);
  RegisterClickListener(view->openReminderListButton, [view = view] { OpenReminderListOver(view); });
  view->footer->OnClickCloseButton(view.Get(), &DialogBaseView::CloseAll);
  co_return;
}

void NoticeDialogPresneter::OnChageRecommendNotice(bool isOn) {
  view->unactive->setVisible(isOn);
  SettingsStore::SetNoticesOption(isOn, RecommendCategories::Recommend);
  // The option has to be stored first, because with `false` this sends what the store holds. It
  // sends the category tags again too.
  PushService::Ensure().setNotification(model.result, false);
  PostTagState(ApiPaths::UsersSetRecommendTag, model.result.recommend_tag->id, isOn);
}

Task<> OpenNoticeDialog() {
  const auto answer =
      co_await Accepted(Api().Request<UsersGetRecommendTagsRequestData>(ApiPaths::UsersGetRecommendTags));
  co_await DialogManager::ChangeScreen<NoticeDialogPresneter>({.result = answer.result});
}

}  // namespace korvel::notices
