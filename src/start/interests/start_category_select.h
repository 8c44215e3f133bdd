#pragma once

#include "api/records/users.h"
#include "framework/screens/base_scene_presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "start/frame/start_step_view.h"

namespace korvel::start {

struct StartCategorySelectAddendum : IAddendum {
  UsersGetRecommendTagsResultData resultData;
};

// One interest, which a tap picks or drops.
class CategoryButton : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, button)
  TEMPLATE_FIELD(Picture, buttonImage)
  TEMPLATE_FIELD(Label, buttonText)
  VIEW_STATE(bool, isClicked, false)

 public:
  void Show(const RecommendTagData& tag);
  int Id() const { return id_; }

  Event<> OnClickEvent;

 private:
  Task<> SetButtonImage(int id);
  void SetIsClicked(bool picked);

  int id_ = 0;
};

class StartCategorySelectView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, sendButton)
  TEMPLATE_FIELD(DefaultButton, skipButton)
  TEMPLATE_FIELD(QQuickItem, grid)
  TEMPLATE_FIELD(QQuickItem, emptyState)
  TEMPLATE_ROW(CategoryButton, originCategoryButton)
  // From this many picks on, the send button takes the skip button's place.
  TEMPLATE_VALUE(int, enabledSendingCount, 1)

 public:
  void Initialized() override;
  void SetData(const StartCategorySelectAddendum& addendum);
  // The picked tags in the order of the screen, each once.
  std::vector<int> Ids() const;

  // Sending and skipping are the same to the server.
  Event<> OnExecButton;

 private:
  void OnClickCategoryButton();

  std::vector<Ref<CategoryButton>> catButtons_;
};

// Asks a new user for their interests, and switches push notifications on.
class StartCategorySelectPresenter : public BaseScenePresenter<StartCategorySelectView, StartCategorySelectAddendum> {
 public:
  static Task<StartCategorySelectAddendum> FetchStartRecommendData();

  Task<> Initialized() override;

 private:
  Task<> Send();
};

}  // namespace korvel::start
