/*
 * Drives the dialog of related links and its tag filter. The categories are requested first and
 * become tabs; after that, showing a page clears the filter and requests its links unless they are
 * built or on their way. The filter dialog hands its choice back through a callback, and a clicked
 * link is opened only after the user confirms.
 */
#include "checkin/links/links_presenters.h"

#include "api/api_request_manager.h"
#include "api/bodies/kpis.h"
#include "api/bodies/tools.h"
#include "api/request_resolver.h"
#include "app/main_scene_model.h"
#include "contracts/checkin.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

// A usage log that does not get through is not worth a dialog.
class QuietResolver : public HomesArticlesRequestResolver {
  void ResolveNetworkError(const HttpResponse&) override {}
};

}  // namespace

Task<> ToolLinksDialogPresenter::Initialized() {
  view->footer->SetActiveCloseButton(false);
  view->footer->ForeverIgnoreActiveCloseButton();
  view->CloseOnClick(view->footer->backButton);
  view->buttonHelp->Initialized(HelpType::ToolLinks);
  SetBackKeyNow();

  // Runs if the request fails, and shows the dialog's empty state. The view may be gone by then,
  // hence the check.
  ScopeGuard showEmpty([this] {
    if (view) view->CreateTabs({});
  });
  const auto answer =
      co_await Accepted(Api().Request<RelatedServicesCategoriesRequestData>(ApiPaths::RelatedServicesCategories));
  showEmpty.Dismiss();
  model_.categoriesOrder = answer.result.categories;
  view->CreateTabs(model_.categoriesOrder);
  // Without categories there is no page 0, and `ScrollToTab` would throw on its lookup.
  if (model_.categoriesOrder.empty()) co_return;

  view->OnScrolledEvent.Subscribe(this, &ToolLinksDialogPresenter::ScrollToTab);
  RegisterClickListener(view->filterButton, this, &ToolLinksDialogPresenter::OnClickFilterButton);
  // Creating the tabs raises no scroll event, so the first page has to be loaded by hand.
  ScrollToTab(0);
}

void ToolLinksDialogPresenter::ScrollToTab(int index) {
  // On a page turn the view still has the old page active, so this restores the links of the page
  // being left.
  FilterItems({});
  view->categoryName->SetText(model_.categoriesOrder.at(index).name);
  // `insert` reports true only for a page not yet in the set, so coming back to a page sends no
  // second request.
  if (model_.cachedCategories.insert(index).second) RetrieveServicesData(index);
}

Task<> ToolLinksDialogPresenter::RetrieveServicesData(int index) {
  const Ref<ToolLinkTabView> tab = view->Tab(index);
  tab->noLinks->setVisible(false);
  ScopeGuard onFailure([&] {
    // Forgetting the page lets the next visit try again. Building from an empty result adds no
    // links and shows the empty state.
    model_.cachedCategories.erase(index);
    if (tab) tab->Build({});
  });
  const auto answer = co_await Accepted(Api().Request<RelatedServicesRequestData>(
      ApiPaths::RelatedServices, RelatedServicesFormData{.CategoryId = model_.categoriesOrder.at(index).id}));
  onFailure.Dismiss();
  tab->Build(answer.result);
  // Reached only on success, after which the page stays in the set, so a retried page is not
  // subscribed twice.
  tab->OnOpenLinkEvent.Subscribe(this, &ToolLinksDialogPresenter::OnOpenInBrowser);
}

void ToolLinksDialogPresenter::OnClickFilterButton() {
  DialogManager::ChangeScreen<ToolLinksFilterDialogPresenter>(
      {.toolTags = view->ActiveTab()->GetUniqueTags(),
       .currentlySelectedTags = currentlySelectedTags_,
       .filterMethod = [self = Shared(this)](const QStringList& tags) { self->FilterItems(tags); }});
}

void ToolLinksDialogPresenter::FilterItems(const QStringList& selectedTags) {
  currentlySelectedTags_ = selectedTags;
  view->FilterItems(selectedTags);
}

// The texts are taken by value because they must survive the wait for the user's answer.
Task<> ToolLinksDialogPresenter::OnOpenInBrowser(QString url, QString serviceName, int site_id) {
  if (serviceName.isEmpty()) {
    const QString* listed = AppModel().groupSites.Find(url);
    serviceName = listed ? *listed : url;
  }
  if (!co_await AskToOpen(OpenQuestion({}, serviceName))) co_return;
  // The log is not awaited, so the page opens without waiting for it. Declining above sends no log
  // at all.
  Api().Request<CommonResponseRequestData>(ApiPaths::KPIsClickService, KPIsClickServiceFormData{.SiteId = site_id},
                                           {.noLoading = true, .resolver = std::make_shared<QuietResolver>()});
  LogUtility::Print(this, "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  Opener::Open(UrlParameterUtility::SetParameter(url));
}

Task<> ToolLinksFilterDialogPresenter::Initialized() {
  view->SetupView(addendum->toolTags, addendum->currentlySelectedTags);
  RegisterClickListener(view->closeButton, this, &ToolLinksFilterDialogPresenter::OnPressedCloseButton);
  co_return;
}

void ToolLinksFilterDialogPresenter::OnPressedCloseButton() {
  // An empty choice is passed on too, and removes the filter.
  if (addendum->filterMethod) addendum->filterMethod(view->selectedTags);
  view->Close();
}

Task<> OpenToolLinksDialog() { return DialogManager::ChangeScreen<ToolLinksDialogPresenter>(); }

}  // namespace korvel::checkin
