/*
 * Runs the search dialog, from the typed word to the grids of hits. The view raises
 * `onChangeSearchKey`, the presenter's `Search` drops repeats and passes a lookup to
 * `SetSearchResult`, and that gives each kind its hits and count before it picks the tab to show.
 * Only the grid on show rebuilds its lines; the others stay stale until their tab is chosen. The
 * presenter must subscribe before it calls `SetFirstView`, or the search for the initial word
 * would be missed.
 */
#include "archive/search/archive_search.h"

#include "app/main_scene_presenter.h"
#include "archive/detail/archive_detail_presenter.h"
#include "framework/device/log_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "platform/text/text_table.h"

namespace korvel::archive {
namespace {

const std::map<ArchiveAssetType, QString> kTypeNames{{ArchiveAssetType::Character, "Character"},
                                                     {ArchiveAssetType::Mecha, "Mecha"},
                                                     {ArchiveAssetType::Other, "Other"},
                                                     {ArchiveAssetType::Sd, "Sd"}};

}  // namespace

void ArchiveSearchButton::Initialized(ArchiveAssetType firstDisplayType, bool fromDialog) {
  inputSearchWord->setVisible(false);
  RegisterClickListener(button, [=] {
    DialogManager::ChangeScreen<ArchiveSearchPresenter>({.type = firstDisplayType, .fromDialog = fromDialog});
  });
}

void ArchiveSeriesSearchFilterTextView::SetSearchItemCount(int count) const {
  button->label->SetText(GetText(textLocalizationKey, count));
}

void ArchiveSearchResults::OnCreated() {
  // The closing text is one more row after the lines: with 100 hits in 5 columns, rows 0 to 19 are
  // tiles and row 20 is the text.
  list->SetSource(
      {.count = [this] { return LineCount() + (Count() >= researchCount ? 1 : 0); },
       .size = [this](int index) { return index < LineCount() ? CellSize().height() : researchTextHeight; },
       .view = [this](int index) { return index < LineCount() ? MakeLine(index) : list->Cell(researchText); }});
}

void ArchiveSearchResults::SetHits(Thumbnails hits) {
  hits_ = std::move(hits);
  isStale_ = true;
}

void ArchiveSearchResults::SetShown(bool isShown) {
  setVisible(isShown);
  // A hidden grid keeps its flag, because the exchange runs only when `isShown` is true. Going
  // back to a tab whose hits have not changed reloads nothing.
  if (isShown && std::exchange(isStale_, false)) list->Reload();
}

QSizeF ArchiveSearchResults::CellSize() const {
  // A grid holds hits of one kind, so the first one gives the size for all. Without hits `None`
  // still yields a valid width, which `Columns` needs.
  return GridCellSize(hits_.empty() ? ArchiveAssetType::None : hits_.front().type);
}

int ArchiveSearchResults::Columns() const { return GridColumnCount(width() - 2 * margin, CellSize().width(), spacing); }

Ref<Item> ArchiveSearchResults::MakeLine(int index) {
  const Ref<Item> line = list->Cell(lineTemplate);
  auto tiles = Children<ArchiveThumbnailView>(line);
  // A line from the list may already have its tiles, so only the missing ones are made, and each
  // is forwarded just once.
  while (std::ssize(tiles) < Columns()) {
    const auto& tile = tiles.emplace_back(tileTemplate.Instantiate(line));
    tile->onButton.Forward(this, onButton);
  }
  int hit = index * Columns();
  for (const auto& tile : tiles) {
    tile->setSize(CellSize());
    tile->setVisible(hit < Count());
    if (hit < Count()) tile->SetDataAsync(hits_[hit++]);
  }
  return line;
}

ArchiveAssetType ArchiveSearchView::GetAutoDisplayType(ArchiveAssetType current, const HitCounts& counts) {
  using enum ArchiveAssetType;
  // A kind that is not counted, such as `None`, is kept as it is. Past this line `counts` must
  // hold all four kinds, since `at` throws for a missing one.
  if (!counts.contains(current) || counts.at(current) > 0) return current;
  // Of equals the first wins.
  return std::ranges::max({current, Mecha, Character, Other, Sd}, {}, [&](auto type) { return counts.at(type); });
}

void ArchiveSearchView::Initialized() {
  footer->closeButton->setVisible(false);
  footer->OnceIgnoreActiveCloseButton();
  content->setVisible(false);
  buttonClear->setVisible(false);
  CloseOnClick(sceneMask);
  RegisterClickListener(buttonSearch, this, &ArchiveSearchView::OnClickSearch);
  RegisterClickListener(buttonClear, [this] { inputTextSearch->SetText({}); });
  inputTextSearch->OnValueChanged.Subscribe(this, [this](const QString& text) {
    buttonClear->setVisible(!text.isEmpty());
    onChangeSearchKey.Raise(text);
  });
  // The end of editing often repeats the last word; `Search` filters that out.
  inputTextSearch->OnEndEdit.Forward(this, onChangeSearchKey);
  for (size_t index = 0; index < kTypes.size(); ++index) {
    RegisterClickListener(filters[index]->button, [this, type = kTypes[index]] {
      LogUtility::Log("Filter by " + kTypeNames.at(type));
      SwitchDisplayType(type);
    });
    results[index]->onButton.Forward(this, onClickThumbnail);
  }
}

void ArchiveSearchView::SetFirstView(ArchiveAssetType firstDisplayType, const QString& searchWord, bool fromDialog) {
  // Must come before the text is set, since the search for that word chooses its tab from this
  // value.
  nowDisplayType_ = firstDisplayType;
  footer->setVisible(fromDialog);
  footerRect->setHeight(fromDialog ? footer->height() : Main().GetFooterHeight() * Main().GetNavigationsScale());
  if (!fromDialog) {
    Pointer::Instance().OnAnyPress.Subscribe(
        this, [this](const PointerEvent& press, const Ref<Item>&) { CloseOnFooterTouch(press); });
  }
  inputTextSearch->SetText(searchWord);
  inputTextSearch->Focus();
}

void ArchiveSearchView::CloseOnFooterTouch(const PointerEvent& press) {
  // Acts only while this view is the last child, so a dialog opened above it does not let the
  // touch through. A y of 0 or more lies at or below the bar's top edge.
  if (parentItem()->childItems().last() == this && press.In(footerRect).y() >= 0) Close();
}

void ArchiveSearchView::OnClickSearch() {
  if (inputTextSearch->Text().isEmpty()) inputTextSearch->Focus();
  onChangeSearchKey.Raise(inputTextSearch->Text());
}

void ArchiveSearchView::SetSearchResult(const std::function<Thumbnails(ArchiveAssetType)>& hitsOf) {
  content->setVisible(true);
  HitCounts counts;
  for (size_t index = 0; index < kTypes.size(); ++index) {
    results[index]->SetHits(hitsOf(kTypes[index]));
    // The assignment enters every kind into `counts`, even with 0 hits, as `GetAutoDisplayType`
    // relies on that.
    filters[index]->SetSearchItemCount(counts[kTypes[index]] = results[index]->Count());
  }
  SwitchDisplayType(GetAutoDisplayType(nowDisplayType_, counts));
}

void ArchiveSearchView::SwitchDisplayType(ArchiveAssetType type) {
  nowDisplayType_ = type;
  for (size_t index = 0; index < kTypes.size(); ++index) {
    const bool isShown = kTypes[index] == type;
    filters[index]->SetIsSelected(isShown);
    results[index]->SetShown(isShown);
    if (isShown) notFoundText->setVisible(results[index]->Count() == 0);
  }
}

Task<> ArchiveSearchPresenter::Initialized() {
  view->onChangeSearchKey.Subscribe(this, &ArchiveSearchPresenter::Search);
  view->onClickThumbnail.Subscribe(this,
                                   [this](ArchiveAssetType type, int id) { OpenDetailAsync(type, id, ClickArea()); });
  view->footer->OnClickCloseButton([this] { view->CloseAll(); });
  view->SetFirstView(addendum->type, addendum->searchWord, true);
  Invoke(addendum->closeFormCallback);
  // Over another dialog, the entry would let the back key change the page beneath that one.
  if (DialogManager::Instance().Count() == 1) Main().RegisterArchiveTabOnMoveSubPages();
  co_return;
}

void ArchiveSearchPresenter::Search(const QString& word) {
  // Stores the new word and compares the old one in a single step. The stored word starts empty,
  // so an empty first search does nothing and the content stays hidden.
  if (std::exchange(lastSearchWord_, word) == word) return;
  // Capturing `word` by reference works because `SetSearchResult` calls the function before it
  // returns and does not keep it.
  view->SetSearchResult([&word](ArchiveAssetType type) { return Archive().GetSearchInfos(word, type); });
}

}  // namespace korvel::archive
