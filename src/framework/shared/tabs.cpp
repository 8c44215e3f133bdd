/*
 * Tabs and pager share one state, the pager's `page`: taps write it, and the page-change handler
 * reads it back to select tabs.
 */
#include "framework/shared/tabs.h"

#include "framework/screens/button_utility.h"

namespace korvel::framework {

void BindTabs(const Ref<BaseSnapScrollView>& pager, const std::vector<Ref<LabelButton>>& tabs,
              std::function<void(int)> onShown) {
  const int count = static_cast<int>(tabs.size());
  for (int index = 0; index < count; ++index) {
    RegisterClickListener(tabs[index], [pager, index] {
      pager->page = index;
      pager->RefreshPage(true);
    });
  }
  pager->OnPageChanged.Subscribe(pager, [=, shown = -1]() mutable {
    // Starting from -1 lets even page 0 through once; later repeats of the same page stop here.
    if (std::exchange(shown, pager->page) == pager->page) return;
    for (int index = 0; index < count; ++index) tabs[index]->selected = index == shown;
    if (onShown) onShown(shown);
  });
  pager->maxPage = count;
  pager->RefreshPage(false);
}

}  // namespace korvel::framework
