/*
 * Registers the samples for the archive's screens, its anime list among them. Pages that the main
 * scene knows by name are reached through TryMoveToPage, while the detail, search and
 * series-details samples first wait for the archive's data and then open their screen with a fixed
 * id or word. Two samples build on another one's screen: they await it, take the last matching
 * view under the DialogManager and change that view directly.
 */
#include "api/assets_load_manager.h"
#include "app/main_scene_presenter.h"
#include "archive/anime/anime_list_dialog.h"
#include "archive/detail/archive_detail_presenter.h"
#include "archive/search/archive_search.h"
#include "archive/series/archive_series_details.h"
#include "archive/series/archive_series_list.h"
#include "drive/samples.h"
#include "framework/dialogs/dialog_manager.h"

namespace korvel::drive {
namespace {

using namespace archive;
using enum ArchiveAssetType;

Task<> OpenEntryDetail(ArchiveAssetType type, int id) {
  co_await ArchiveDatainitializedAsync();
  co_await OpenDetailAsync(type, id, "Sample");
}

// The word is taken by value, so the coroutine's frame owns it; a reference to the caller's
// temporary would dangle after the first wait.
Task<> OpenSearch(QString word) {
  co_await ArchiveDatainitializedAsync();
  co_await DialogManager::ChangeScreen<ArchiveSearchPresenter>({.searchWord = word});
}

Task<> OpenSearchOverFooter() {
  // The search has to be open before the next line, since back() needs at least one view to take.
  co_await OpenSearch({});
  Children<ArchiveSearchView>(&DialogManager::Instance()).back()->SetFirstView(Mecha, "こる", false);
}

Task<> OpenSeries(int id) {
  co_await ArchiveDatainitializedAsync();
  co_await DialogManager::ChangeScreen<ArchiveSeriesDetailsPresenter>({.seriesId = id});
}

// No screen holds this list, so it is laid over a series that has no rows.
Task<> OpenThumbsList() {
  using List = ArchiveSeriesDetailsItemThumbsListView;
  // Series 5 is also the one behind the "/empty" sample; its emptyState marks where the list goes.
  co_await OpenSeries(5);
  const auto dialog = Children<ArchiveSeriesDetailsView>(&DialogManager::Instance()).back();
  dialog->emptyState->setVisible(false);
  // Placed under emptyState's own parent, so the list stands beside the hidden message and not
  // inside it, where it would be hidden too.
  const auto list = GetTemplate<List>().Instantiate(dialog->emptyState->parentItem());
  list->title->SetText("メカ");
  const Thumbnails mechas = Archive().GetSeriesThumbnailInfos(Mecha, 1);
  const List::ItemMode modes[] = {List::ItemMode::Wide, List::ItemMode::Slim, List::ItemMode::Slim};
  // Stops at the shorter of the two lists: two mechas fill one Wide and one Slim item, and with
  // none the list shows only its title.
  for (std::size_t index = 0; index < std::size(modes) && index < mechas.size(); ++index) {
    const ThumbnailInfo& mecha = mechas[index];
    const auto item = list->SetUpView(modes[index]);
    item->name->SetText(mecha.name);
    // The wait is inside the loop, so the pictures load one after another, and each item has its
    // name before its picture.
    item->image->SetImage(co_await AssetsLoadManager::LoadArchiveSprite(Mecha, mecha.image, mecha.id));
  }
}

const Samples kSamples{
    {"ArchiveView", [] { return Main().TryMoveToPage(ScreenName::Archive); }},
    {"ArchiveCharacterView", [] { return Main().TryMoveToPage(ScreenName::ArchiveCharacter); }},
    {"ArchiveMechaView", [] { return Main().TryMoveToPage(ScreenName::ArchiveMecha); }},
    {"ArchiveOtherView", [] { return Main().TryMoveToPage(ScreenName::ArchiveOther); }},
    {"ArchiveSdView", [] { return Main().TryMoveToPage(ScreenName::ArchiveSd); }},
    {"ArchiveDetailView", [] { return OpenEntryDetail(Mecha, 11); }},
    {"ArchiveDetailView/character", [] { return OpenEntryDetail(Character, 22); }},
    {"ArchiveDetailView/other", [] { return OpenEntryDetail(Other, 3); }},
    {"ArchiveSearchView", [] { return OpenSearch("る"); }},
    {"ArchiveSearchView/over-footer", OpenSearchOverFooter},
    {"ArchiveSeriesListView", [] { return Main().ChangeScreen<ArchiveSeriesListPresenter>(); }},
    {"ArchiveSeriesDetailsView", [] { return OpenSeries(1); }},
    {"ArchiveSeriesDetailsView/empty", [] { return OpenSeries(5); }},
    {"ArchiveSeriesDetailsItemThumbsListView", OpenThumbsList},
    {"AnimeListDialogView", OpenAnimeListDialog},
    {"AnimeListDialogView/empty", [] { return DialogManager::ChangeScreen<AnimeListDialogPresenter>(); }},
};

}  // namespace
}  // namespace korvel::drive
