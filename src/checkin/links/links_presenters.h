#pragma once

#include <set>

#include "checkin/links/links_views.h"
#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::checkin {

struct ToolLinksDialogModel {
  // By page.
  std::vector<RelatedServicesCategory> categoriesOrder;
  // The pages whose links are built, or on their way.
  std::set<int> cachedCategories;
};

// The related sites and apps, a page per category. A page is fetched when it is first shown.
class ToolLinksDialogPresenter : public DialogBasePresenter<ToolLinksDialogView> {
 public:
  Task<> Initialized() override;

 private:
  void ScrollToTab(int index);
  Task<> RetrieveServicesData(int index);
  void OnClickFilterButton();
  void FilterItems(const QStringList& selectedTags);
  Task<> OnOpenInBrowser(QString url, QString serviceName, int site_id);

  ToolLinksDialogModel model_;
  QStringList currentlySelectedTags_;
};

struct ToolLinksFilterAddendum : IAddendum {
  QStringList toolTags;
  QStringList currentlySelectedTags;
  // Gets the choice, unless the user cancels.
  std::function<void(QStringList)> filterMethod;
};

class ToolLinksFilterDialogPresenter : public DialogBasePresenter<ToolLinksFilterDialogView, ToolLinksFilterAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnPressedCloseButton();
};

}  // namespace korvel::checkin
