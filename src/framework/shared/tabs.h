#pragma once

#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/label_button.h"

namespace korvel::framework {

// Joins tab buttons to the pages of a pager, the n-th to the n-th: a tap turns to its page, and the tab of the page
// that shows is the selected one. `onShown` hears the present page now, and then each other page as it is reached,
// whether by a tap, a swipe or `RefreshPage`. Call it once, after setting the starting `page`.
void BindTabs(const Ref<BaseSnapScrollView>& pager, const std::vector<Ref<LabelButton>>& tabs,
              std::function<void(int)> onShown = {});

}  // namespace korvel::framework
