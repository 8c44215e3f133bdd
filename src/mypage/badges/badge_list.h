#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "mypage/badges/badge_model.h"
#include "mypage/my_page_addenda.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::mypage {

// A cell of the badge grid. A badge that is not achieved keeps its picture secret.
class MyPageBadgeSelectListItem : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, badgeIcon)
  TEMPLATE_FIELD(DefaultButton, button)
  VIEW_STATE(bool, isRemoveChoice, false)
  VIEW_STATE(bool, selected, false)

 public:
  void Initialized(const MyPageBadgeModel& badge);
  // The remove entry is never marked.
  void SetSelected(bool isSelected);
  bool CompareId(int id) const { return id == id_; }

  Event<int> OnClickButton;

 private:
  int id_ = 0;
};

// The worn and the picked badge, the grid, and the button that wears the picked one. `MyPageBadgeListChildViewTemplate`
// scrolls by itself and takes whatever size it is given.
class MyPageBadgeListChildView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, equipButton)
  TEMPLATE_FIELD(Picture, equippedIcon)
  TEMPLATE_FIELD(Picture, selectedIcon)
  // Stands in for `selectedIcon` while that is hidden.
  TEMPLATE_FIELD(Label, selectedState)
  TEMPLATE_FIELD(Label, requirement)
  TEMPLATE_FIELD(Label, groupName)
  TEMPLATE_FIELD(QQuickItem, guidance)
  TEMPLATE_FIELD(QQuickItem, list)
  TEMPLATE_ROW(MyPageBadgeSelectListItem, cellTemplate)
  TEMPLATE_FIELD(QQuickItem, listIsEmpty)
  // Nothing can be worn from another user's collection.
  VIEW_STATE(bool, isOthers, false)

 public:
  void Initialized();
  void SetUpView(const MyPageBadgeListModel& model);
  void UpdateViewSelectBadgeInfos(const MyPageBadgeModel& badge, int equippedId);
  void UpdateViewEquipBadge(const MyPageBadgeListModel& model);
  void ButtonResize(qreal scale) { equipButton->setScale(scale); }

  Event<int> OnSelectedBadgeEvent;
  Event<> OnClickedSetButtonEvent;

 private:
  void OnSelectedBadge(int id);
  void ShowEquipped(const MyPageBadgeListModel& model);
  void Mark(int id);

  std::vector<Ref<MyPageBadgeSelectListItem>> cells_;
};

// Drives a badge list inside any dialog: `SetView`, and `Initialized` once the list has been fetched.
class MyPageBadgeListChildPresenter : public Pinned {
 public:
  static Task<MyPageBadgeSelectAddendum> FetchBadgeListAsync();
  // None, with nothing shown, when that account is withdrawn.
  static Task<std::optional<MyPageBadgeSelectAddendum>> FetchSpecifiedUsersBadgeListAsync(QString displayId);

  void SetView(const Ref<MyPageBadgeListChildView>& view);
  bool IsInitialized() const { return isInitialized_; }
  // Only the first call that has a view counts.
  void Initialized(const MyPageBadgeSelectAddendum& addendum);
  // The worn badge was changed elsewhere.
  void UpdateModel(int equippedId);

  // Both run after a badge was set, in this order. `Initialized` takes the first from its addendum.
  Action OnUpdateEvent;
  Action ParentClose;

 private:
  void OnSelectedBadge(int id);
  Task<> OnSetBadge();

  Ref<MyPageBadgeListChildView> view_;
  MyPageBadgeListModel model_;
  bool isInitialized_ = false;
};

class MyPageBadgeSelectDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(MyPageBadgeListChildView, childListView)
};

class MyPageBadgeSelectDialogPresenter
    : public DialogBasePresenter<MyPageBadgeSelectDialogView, MyPageBadgeSelectAddendum> {
 public:
  // Fetches the user's badges and opens the dialog.
  static Task<> FetchAndOpen(Action onUpdate);

  Task<> Initialized() override;

 private:
  std::shared_ptr<MyPageBadgeListChildPresenter> childPresenter_ = std::make_shared<MyPageBadgeListChildPresenter>();
};

}  // namespace korvel::mypage
