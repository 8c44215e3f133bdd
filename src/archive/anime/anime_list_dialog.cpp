/*
 * Shows the anime list as two tabs, by publication and by story year, with a popup that jumps to a
 * group. The data is fetched before the dialog opens; rows are then added one by one while the
 * dialog is already usable. Each group's text serves as its separator's label, its key and its
 * option in the popup, so these three must stay the same string. Taps on rows travel through the
 * page to the dialog, which enlarges posters, and to the presenter, which offers links.
 */
#include "archive/anime/anime_list_dialog.h"

#include "api/api_request_manager.h"
#include "archive/pieces/archive_links.h"
#include "contracts/archive.h"
#include "contracts/media.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/scroll/header_operation.h"
#include "framework/scroll/scroll_view_utility.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "framework/shared/tabs.h"
#include "platform/text/text_table.h"
#include "platform/ui/easing.h"

namespace korvel::archive {
namespace {

constexpr double kJumpMs = 1000;

QString DecadeOf(const AnimeData& work) {
  // Integer division drops the last digit: 1979 / 10 * 10 is 1970.
  return GetText("AnimeListDecadeLabel", work.publishingDate.Year() / 10 * 10);
}
QString StoryYearOf(const AnimeData& work) { return work.storyYear; }

}  // namespace

Task<> OpenAnimeListDialog() {
  // The fetch is awaited first, so no dialog is opened if it throws.
  DialogManager::ChangeScreen<AnimeListDialogPresenter>(co_await AnimeListDialogPresenter::FetchAnimeListData());
}

void AnimeInfoPartView::Initialize(const AnimeData& data) {
  titleLabel->SetText(data.title);
  publishDateLabel->SetText(data.DateLine());
  publishFormatLabel->SetText(data.formatAndEpisodeLabel);
  publishFormatLabel->SetColor(data.FormatColor());
  // An invalid colour means a format without a frame.
  publishFormatFrame->setVisible(data.FormatColor().isValid());
  // A link made up of spaces counts as none.
  linkButton->setVisible(!data.linkURL.trimmed().isEmpty());
  RegisterClickListener(linkButton, onClickLink, data.linkURL);
  RegisterClickListener(posterButton, [this] {
    // Tested at the tap, not at set-up, because the picture may arrive later; until then a tap
    // does nothing.
    if (posterImage->HasImage()) onClickPoster.Raise(posterImage->Image());
  });
  // Kept so that UpdatePosterImage can ask for the picture again without the data.
  imageURL_ = data.imageURL;
  UpdatePosterImage();
}

void AnimeInfoPartView::UpdatePosterImage() const { ShowServerPicture(posterImage, imageURL_); }

// Takes the works by value, since the coroutine goes on reading them after its caller has moved
// on. They must arrive sorted by group: a group gets one separator, at its first work, so a stray
// later work would land under another group's heading.
Task<> AnimeListPage::Fill(std::vector<AnimeData> works, std::function<QString(const AnimeData&)> groupOf) {
  emptyState->setVisible(works.empty());
  for (const AnimeData& work : works) {
    if (const QString group = groupOf(work); !separators_.Contains(group)) {
      const auto separator = separatorTemplate.Instantiate(container);
      separator->dateLabel->SetText(group);
      separators_.Add(group, separator);
    }
    const auto row = rowTemplate.Instantiate(container);
    // Connected before the row is filled, so it has no moment at which a tap is lost.
    row->onClickLink.Forward(this, onClickLink);
    row->onClickPoster.Forward(this, onClickPoster);
    row->Initialize(work);
    // The pause after each row lets other work run, so a long list does not hold up the interface
    // while it is built.
    co_await Delay(1);
  }
}

QStringList AnimeListPage::Groups() const {
  QStringList groups;
  for (const auto& [group, separator] : separators_) groups.append(group);
  return groups;
}

void AnimeListPage::ScrollToSeparator(const QString& group) {
  const Ref<Item>* separator = separators_.Find(group);
  // An unknown group is ignored, as is a list that fits its frame and has nowhere to scroll.
  if (!separator || list->MaxOffset().y() <= 0) return;
  // The position is normalized, so the jump takes the same 1000 milliseconds over any distance.
  Tween(jump_.Begin(), list->VerticalNormalizedPosition(), ScrollViewUtility::PositionOfObject(list, *separator, 1),
        kJumpMs, Ease::Linear, [list = list](qreal position) { list->SetVerticalNormalizedPosition(position); });
}

void AgeSelectionPopupView::OnCreated() {
  Close();
  RegisterClickListener(closeButton, this, &AgeSelectionPopupView::Close);
}

// The text of an option is also what its click passes on, and it has to match a group of the list
// to be found there.
void AgeSelectionPopupView::Initialize(const AgeSelectionOptionData& options) const {
  const auto offer = [&](const Ref<DecadeSelectionButton>& option, const QString& text) {
    option->button->label->SetText(text);
    RegisterClickListener(option->button, options.onClickOption, text);
  };
  FillRows(publishOrderOptionsParent, optionTemplate, options.publishOrderOptions, offer);
  FillRows(storyOrderOptionsParent, optionTemplate, options.storyOrderOptions, offer);
}

// Both sets of options are already built; one is shown and the other hidden according to the tab.
void AgeSelectionPopupView::OpenPopupWithOrder(TAB_PAGE page) {
  publishOrderOptionsParent->setVisible(page == PUBLICATION_ORDER);
  storyOrderOptionsParent->setVisible(page == STORY_ORDER);
  setVisible(true);
}

void PosterExpandPopupView::OnCreated() {
  Close();
  RegisterClickListener(closeButton, this, &PosterExpandPopupView::Close);
}

void PosterExpandPopupView::OpenWithPoster(const QImage& poster) {
  posterImage->SetImage(poster);
  setVisible(true);
}

void AnimeListDialogView::Initialized() {
  snapScrollView->SetScrollAccFactor(kScrollAccFactor);
  for (const auto& page : {publishOrderList, storyOrderList}) {
    page->list->SetParentScrollRect(snapScrollView);
    page->onClickPoster.Subscribe(posterExpandPopupView.Get(), &PosterExpandPopupView::OpenWithPoster);
  }
  BindTabs(snapScrollView, {publishOrderTabButton, storyOrderTabButton}, [this](int) { OnTabChanged(); });
  footer->OnClickCloseButton([this] { CloseAll(); });
}

void AnimeListDialogView::OnTabChanged() const {
  openAgePopupButtonContainer->setVisible(CurrentPage() == PUBLICATION_ORDER);
  // The header has to follow the list in view, or it would keep reacting to the hidden one.
  if (headerOperation) headerOperation->ChangeScrollRect(CurrentList()->list);
}

Task<AnimeListDialogAddendum> AnimeListDialogPresenter::FetchAnimeListData() {
  const auto answer = co_await Accepted(Api().Request<HomesGetAnimeListRequestData>(ApiPaths::HomesGetAnimeList));
  AnimeListDialogAddendum fetched;
  fetched.animeListModel.Initialize(answer.result.animes);
  co_return fetched;
}

Task<> AnimeListDialogPresenter::OpenLinkInWebView(const QString& url) {
  return media::OpenWebViewDialog({.url = UrlParameterUtility::SetParameter(url)});
}

Task<> AnimeListDialogPresenter::Initialized() {
  for (const auto& page : {view->publishOrderList, view->storyOrderList}) {
    page->onClickLink.Subscribe(this, [this](const QString& url) {
      OfferOutsideLink(url, {}, [this](const QString& opened) {
        LogUtility::Print(this, "OnOpenInBrowser", "loading to browser URL '" + opened + "'");
      });
    });
  }
  view->openAgePopupButton->interactable = !addendum->animeListModel.AnimeList().empty();
  // The lists are started once, here, and their task is handed to the click handler. Initialized
  // therefore ends without waiting for the rows.
  RegisterClickListener(view->openAgePopupButton, this, &AnimeListDialogPresenter::OpenPopUpAfterLoading,
                        InstantiateAnimeLists());
  co_return;
}

Task<> AnimeListDialogPresenter::InstantiateAnimeLists() {
  co_await view->publishOrderList->Fill(addendum->animeListModel.AnimeByPublishDate(), DecadeOf);
  co_await view->storyOrderList->Fill(addendum->animeListModel.AnimeByStoryDate(), StoryYearOf);
  // Comes after both fills, because Groups reads the separators that they create; earlier, options
  // would be missing.
  view->ageSelectionPopupView->Initialize({view->publishOrderList->Groups(), view->storyOrderList->Groups(),
                                           std::bind_front(&AnimeListDialogPresenter::ScrollToSeparator, this)});
}

// If the rows are ready, the popup opens at once. Otherwise a loading overlay covers the wait and
// is lifted at the end of the block, before the popup appears.
Task<> AnimeListDialogPresenter::OpenPopUpAfterLoading(Task<> building) {
  if (!building.Done()) {
    const ScopeGuard overlay = ForceLoading();
    co_await building;
  }
  // The tab is read after the wait, so the options fit the list that is in view by then.
  view->ageSelectionPopupView->OpenPopupWithOrder(view->CurrentPage());
}

void AnimeListDialogPresenter::ScrollToSeparator(const QString& text) const {
  // The popup closes first, leaving the jump visible. The list in view is the one whose options
  // were offered.
  view->ageSelectionPopupView->Close();
  view->CurrentList()->ScrollToSeparator(text);
}

}  // namespace korvel::archive
