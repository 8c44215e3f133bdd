#pragma once

#include "api/api_path.h"
#include "api/settings_store.h"
#include "contracts/notices.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/toggle.h"

namespace korvel::notices {

// The switch of one push tag. It starts as the option is stored.
class NoticeDialogOptionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Toggle, changeActiveButton)

 public:
  void Initialized(RecommendCategories category, const QString& noticeLabel, const QString& key,
                   std::function<void(bool isOn)> onChangeActive);
};

// A switch for each of a list of tags.
class TagSwitchList : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, tagListParent)
  TEMPLATE_ROW(NoticeDialogOptionView, baseTagView)
  TEMPLATE_FIELD(QQuickItem, tagNoText)

 public:
  // A change takes effect on the device first, and stays so whatever the server answers to `path`.
  template <class Tag>
  void SetByCategoriesButton(const std::vector<std::shared_ptr<Tag>>& tags, ApiPaths path) {
    for (const auto& tag : tags) Add(tag->id, tag->word, tag->gp_tag_id, path);
    tagNoText->setVisible(tags.empty());
  }

 private:
  void Add(int tagId, const QString& word, const QString& key, ApiPaths path);
};

struct NoticeDialogAddendum : IAddendum {
  UsersGetRecommendTagsResultData result;
};

// The tags that the dialog switches, kept for as long as it lives.
struct NoticeDialogModel {
  UsersGetRecommendTagsResultData result;
};

class NoticeDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(NoticeDialogOptionView, recommend)
  // Shown while the recommend option is on.
  TEMPLATE_FIELD(QQuickItem, unactive)
  TEMPLATE_FIELD(TagSwitchList, categories)
  TEMPLATE_FIELD(DefaultButton, openReminderListButton)
};

// Which push notifications the user wants. Push as a whole is switched in the settings.
class NoticeDialogPresneter : public DialogBasePresenter<NoticeDialogView, NoticeDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnChageRecommendNotice(bool isOn);

  NoticeDialogModel model;
};

}  // namespace korvel::notices
