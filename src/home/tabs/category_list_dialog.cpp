/*
 * Lists the user's tabs as rows that can be dragged into a new order. The view keeps the rows in
 * `tabItems_` in the order of display: a drag swaps entries there while the row itself hangs in an
 * overlay, and a step on each frame scrolls the list near its ends. The drop goes to the
 * presenter, which sends it to the server and has the view undo it if that fails. After an edit
 * the list is fetched again and the rows are rebuilt.
 */
#include "home/tabs/category_list_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/category_tabs.h"
#include "framework/shared/refusal.h"
#include "home/tabs/select_tag_dialog.h"
#include "home/tabs/tab_form_dialogs.h"
#include "home/tabs/walk_through_popup.h"
#include "platform/text/text_table.h"

namespace korvel::home {

void NewsCategoryListDialogView::Initialized() {
  helpButton->Initialized(HelpType::None);
  EachFrame([this] { AutoScroll(); });
}

void NewsCategoryListDialogView::SetUpView(const NewsCategoryListAddendum& addendum) {
  std::ranges::for_each(std::exchange(tabItems_, {}), Destroy);
  // The old snapshot names rows that were just destroyed. With it empty, an undo that arrives
  // after a rebuild does nothing.
  tabItemsBeforeDrag_.clear();
  dragScrollState_ = DragScrollState::None;
  for (const auto& tab : addendum.result.category_tabs) AddRow(tab);

  const int count = addendum.CreatedTabNum();
  // Three rows of height 100 give 3 * 100 + 60 = 360. Zero is a case of its own because `front`
  // needs a row.
  tabList->setHeight(count == 0 ? 0 : count * tabItems_.front()->height() + ScrollContentBottomMargin);
  emptyState->setVisible(count == 0);
  countSelectNumText->SetText(GetText("NewsCategoryDialog-TabList-CountFormat", count, addendum.CreateTabLimit()));
  // The button is only muted at the limit; `OpenSelectTagDialog` checks the limit itself and
  // answers with a message.
  createButton->muted = count >= addendum.CreateTabLimit();
}

void NewsCategoryListDialogView::AddRow(const NewsCategoryCustomTabData& tab) {
  // The row has to be in `tabItems_` before it is placed, since `SlotY` reads its height from
  // there. A third row of height 100 is centred at 60 + 2 * 100 = 260.
  const Row row = tabItems_.emplace_back(tabBase.Instantiate(tabList));
  row->Initialized();
  row->SetUpView(tab);
  row->SetCenterY(SlotY(IndexOf(row)));
  row->OnClickedButtonEvent.Forward(this, OnClickedTabItemEvent);
  row->OnBeginDragEvent.Subscribe(this, [this, row] { OnBeginDragTabItem(row); });
  row->OnDragEvent.Subscribe(this, &NewsCategoryListDialogView::OnDragTabItem);
  row->OnEndDragEvent.Subscribe(this, &NewsCategoryListDialogView::OnEndDragTabItem);
}

// Gives the number of rows when the row is not in the list, as for a dragged row that a rebuild
// has destroyed. Callers test for that before they use the index.
int NewsCategoryListDialogView::IndexOf(const Row& row) const {
  return static_cast<int>(std::ranges::find(tabItems_, row) - tabItems_.begin());
}

void NewsCategoryListDialogView::OnBeginDragTabItem(const Row& row) {
  dragged_ = row;
  tabItemsBeforeDrag_ = tabItems_;
  // In the overlay the row stays under the pointer while the list scrolls beneath it.
  SetParent(row, dragTabItemRoot, true);
}

void NewsCategoryListDialogView::OnDragTabItem() {
  SwapWithNeighbour();
  const qreal y = dragged_->CenterY();
  // `y` is measured in the overlay. At a height of 800, a row at 90 scrolls up, one at 710 scrolls
  // down, and one at exactly 100 or 700 does neither.
  dragScrollState_ = y < DragScrollArea                               ? DragScrollState::Up
                     : y > dragTabItemRoot->height() - DragScrollArea ? DragScrollState::Down
                                                                      : DragScrollState::None;
}

// The dragged row takes a neighbour's place once it has come within half a row of it.
void NewsCategoryListDialogView::SwapWithNeighbour() {
  const int index = IndexOf(dragged_);
  if (index == std::ssize(tabItems_)) return;
  // The row's centre is mapped from the overlay into the list, so the scroll offset is accounted
  // for.
  const qreal shift = dragTabItemRoot->mapToItem(tabList.Get(), {0, dragged_->CenterY()}).y() - SlotY(index);
  const int target = shift < 0 ? index - 1 : index + 1;
  // With rows of height 100, slot 1 is at 160. A dragged row at 211 is 51 away, more than 50, and
  // changes places with slot 2; at 210 it does not. The first row has no neighbour above and the
  // last none below.
  if (std::abs(shift) <= dragged_->height() / 2 || target < 0 || target >= std::ssize(tabItems_)) return;
  std::swap(tabItems_[index], tabItems_[target]);
  // After the swap `index` holds the neighbour, which glides into the freed slot. The dragged row
  // is left where the pointer has it.
  GlideToSlot(index);
}

void NewsCategoryListDialogView::AutoScroll() {
  if (dragScrollState_ == DragScrollState::None) return;
  const qreal step = dragScrollState_ == DragScrollState::Up ? -DragScrollSpeed : DragScrollSpeed;
  scrollRect->SetOffset({0, std::clamp(scrollRect->Offset().y() + step, 0.0, scrollRect->MaxOffset().y())});
  // A pointer held still sends no drag events while the list moves under it, so the neighbours are
  // checked here too.
  SwapWithNeighbour();
}

void NewsCategoryListDialogView::OnEndDragTabItem() {
  dragScrollState_ = DragScrollState::None;
  const int index = IndexOf(dragged_);
  if (index == std::ssize(tabItems_)) return;
  // Slots are positions in `tabList`, so the row must be back there before it glides.
  SetParent(dragged_, tabList, true);
  GlideToSlot(index);
  OnEndTabItemDropEvent.Raise(index, dragged_->TabId());
}

void NewsCategoryListDialogView::UndoDrag() {
  if (tabItemsBeforeDrag_.empty()) return;
  tabItems_ = tabItemsBeforeDrag_;
  for (int index = 0; index < std::ssize(tabItems_); ++index) GlideToSlot(index);
}

Task<NewsCategoryListAddendum> NewsCategoryListDialogPresenter::FetchDataAsync() {
  const auto answer = co_await Accepted(Api().Request<NewsCategoryGetListRequestData>(ApiPaths::CategoryTabsGetList));
  co_return NewsCategoryListAddendum{.result = answer.result};
}

Task<> NewsCategoryListDialogPresenter::Initialized() {
  using Self = NewsCategoryListDialogPresenter;
  view->SetUpView(*addendum);
  RegisterClickListener(view->createButton, this, &Self::OpenSelectTagDialog);
  view->OnClickedTabItemEvent.Subscribe(this, &Self::OnClickTabItem);
  view->OnEndTabItemDropEvent.Subscribe(this, &Self::OnEndTabItemDropEvent);
  view->OnOpen.Subscribe(this, &Self::CheckWalkThrough);
  view->WaitOpen();
  co_return;
}

void NewsCategoryListDialogPresenter::CheckWalkThrough() {
  if (addendum->CreatedTabNum() > 0) return;
  DialogManager::ChangeScreen<NewsCategoryNoListWalkThroughPopupPresenter>(
      {.OnCreateAction = [self = Shared(this)] { self->OpenSelectTagDialog(); },
       .OnBackAction = [list = view] { list->Close(); }});
}

Task<> NewsCategoryListDialogPresenter::OpenSelectTagDialog() {
  if (addendum->CreatedTabNum() >= addendum->CreateTabLimit()) {
    OpenMessageDialog({.content = GetText("NewsCategoryAlertDialog-LimitTabsNotCreate-Content")});
    co_return;
  }
  // The tags are fetched first, so a failed request opens no dialog.
  auto choice = co_await NewsCategorySelectTagDialogPresenter::FetchDataAsync();
  choice.createdTabNum = addendum->CreatedTabNum();
  // A creation closes every dialog, so only the home screen needs a refresh.
  choice.onUpdateNewsCategories = addendum->onUpdateNewsCategories;
  DialogManager::ChangeScreen<NewsCategorySelectTagDialogPresenter>(std::move(choice));
}

void NewsCategoryListDialogPresenter::OnClickTabItem(int tabId) {
  const auto& tabs = addendum->result.category_tabs;
  // Found by id and not by position, because a drag reorders the view's rows but not `result`.
  const auto tab = std::ranges::find(tabs, tabId, &NewsCategoryCustomTabData::tab_id);
  if (tab == tabs.end()) return;
  DialogManager::ChangeScreen<NewsCategoryEditTabDialogPresenter>(
      {.Tab = *tab,
       .SelectableMaxTagLimit = addendum->SelectableMaxTagLimit(),
       .onUpdateNewsCategories = [self = Shared(this)] { return self->OnUpdateNewsCategories(); }});
}

Task<> NewsCategoryListDialogPresenter::OnEndTabItemDropEvent(int index, int tabId) {
  // If the request throws, the guard puts the rows back on the way out. It is dismissed only once
  // the server has accepted the order.
  ScopeGuard undo([this] { view->UndoDrag(); });
  co_await Accepted(Api().Request<NewsCategoryGetListRequestData>(
      ApiPaths::CategoryTabsChangeOrder, NewsCategoryChangeOrderFormData{.TabId = tabId, .Index = index}));
  undo.Dismiss();
  Invoke(addendum->onUpdateNewsCategories);
}

Task<> NewsCategoryListDialogPresenter::OnUpdateNewsCategories() {
  // The home screen refreshes first, then the list is fetched for this dialog. If the last tab was
  // deleted there is nothing left to list, and the dialog closes.
  co_await Invoke(addendum->onUpdateNewsCategories);
  addendum->result = (co_await FetchDataAsync()).result;
  if (addendum->CreatedTabNum() > 0) {
    view->SetUpView(*addendum);
  } else {
    DelayClose();
  }
}

// The dialogs on top leave first, so that the back key's entries go in order.
Task<> NewsCategoryListDialogPresenter::DelayClose() {
  co_await NextFrame();
  view->Close();
}

Task<> OpenNewsCategoryListDialog(std::shared_ptr<NewsCategoryListAddendum> addendum) {
  return DialogManager::ChangeScreen<NewsCategoryListDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::home
