/*
 * Connects the footer menu's view to the settings store and to the dialogs and pages that its
 * buttons open. Setup subscribes to the view's events and hands it the buttons in the stored
 * order, or in the default one when nothing is stored. A tap travels from a button through the
 * view to the table of openers here. A drag arrives as begin, move and end, and its end writes the
 * new order back to the settings.
 */
#include "footer/menu/extension_presenter.h"

#include "api/api_request_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "contracts/archive.h"
#include "contracts/articles.h"
#include "contracts/checkin.h"
#include "contracts/mypage.h"
#include "contracts/notices.h"
#include "framework/dialogs/messages.h"
#include "framework/pages/swipable_pages_controller.h"
#include "platform/text/text_table.h"

namespace korvel::footer {
namespace {

using enum FooterButtonFeatureType;

// The app sells no coins; a stored order may still hold the coin shop's button, which then says so.
void TellCoinsAreNotSold() { ShowMessage(GetText("FooterMenuPurchase"), GetText("FooterMenuPurchaseNotOffered")); }

// The bar has no tab for the archive while the menu offers it, so it shows a way back instead.
Task<> MoveToArchive() {
  if (!Main().SwipePagesController()) co_return;
  // The move is awaited first, so the back button is not raised while the page change is still
  // under way.
  co_await Main().TryMoveToPage(ScreenName::Archive);
  Main().SetActiveBackButtonFooter(true);
}

// A feature needs an entry here as well as a row in the feature table; a tap on one that lacks
// either does nothing.
const std::map<FooterButtonFeatureType, Action> kOpeners{
    {CheckIn, [] { checkin::OpenSouvenirCheckInTopDialog(); }},
    {Request, [] { mypage::OpenRequestDialog(); }},
    {RelatedServices, [] { checkin::OpenToolLinksDialog(); }},
    {Setting, [] { mypage::OpenMyPageSetting(); }},
    {Passbook, [] { mypage::OpenMyPagePassbook(); }},
    {GamePoint, [] { mypage::OpenMyPageGamePoint(); }},
    {Comment, [] { articles::OpenUserComments(); }},
    {Help, [] { mypage::OpenMyPageHelp(); }},
    {Friend, [] { articles::OpenFriendListDialog(); }},
    {ProfileSetting, [] { mypage::OpenMyPageProfile(); }},
    {Reminder, [] { notices::OpenReminderListDialog(); }},
    {AnimeList, [] { archive::OpenAnimeListDialog(); }},
    {Archive, [] { MoveToArchive(); }},
    {Purchase, TellCoinsAreNotSold},
};

}  // namespace

void FooterExtensionPresenter::Initialized(const Ref<FooterExtensionView>& menu) {
  view = menu;
  view->Initialized();
  view->OnClickedFeatureButtonEvent.Subscribe(this, &FooterExtensionPresenter::ClickFeatureButton);
  view->OnBeginDragFeatureButtonEvent.Subscribe(this, &FooterExtensionPresenter::BeginDragFeatureButton);
  view->OnDragFeatureButtonEvent.Subscribe(this, &FooterExtensionPresenter::DraggingFeatureButton);
  view->OnEndDragFeatureButtonEvent.Subscribe(this, &FooterExtensionPresenter::EndDragFeatureButton);
  SetData();
  // Comes after SetData because an alert looks up its button by feature and is dropped when there
  // is none yet.
  Api().SetMissionRewardActivateAction([self = Shared(this)](bool active) { self->SetMissionAlert(active); }, view);
}

void FooterExtensionPresenter::SetData() const {
  constexpr int kShortCuts = FooterExtensionView::ShortCutsMaxNum;
  const MenuOrder order = SettingsStore::HasFooterButtonsOrderData()
                              ? MenuOrder::Parse(SettingsStore::FooterButtonsOrder(), kShortCuts)
                              : MenuOrder::Default(kShortCuts);
  // The view works out the height of its open panel from this count, so it has to match the
  // buttons built below.
  view->ButtonNum = static_cast<int>(order.shortCuts.size() + order.grid.size());
  view->SetupShortCutButtons(order.shortCuts);
  view->SetupAllButtons(order.grid);
}

void FooterExtensionPresenter::ClickFeatureButton(FooterButtonFeatureType feature) {
  const FooterFeatureButtonModel* model = FooterFeatureButtonManager::GetData(feature);
  if (!model || model->featureAction != FooterButtonActionType::Dialog) return;
  if (const auto opener = kOpeners.find(feature); opener != kOpeners.end()) opener->second();
}

// The dragged button has already marked itself as lifted, so the shaking that starts here leaves
// it out.
void FooterExtensionPresenter::BeginDragFeatureButton(const FeatureButton& button) const {
  view->DetachGroupForDragAndDrop(button);
  view->SetFeatureButtonsShaking(true);
}

void FooterExtensionPresenter::EndDragFeatureButton(const FeatureButton& button) const {
  view->AttachGroupForDragAndDrop(button);
  // The order is read only after the button is back in a container. While it floats it belongs to
  // neither, so the stored text would miss it and the next start would not find its place.
  SettingsStore::SetFooterButtonsOrder(MenuOrder::ToText(view->GetFeatureButtonsList()));
  view->SetFeatureButtonsShaking(false);
}

}  // namespace korvel::footer
