#pragma once

#include "framework/dialogs/dialog_base_view.h"
#include "framework/dialogs/dialog_manager.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {

// Lets the footer's close button close `dialog`, and then destroy every other dialog but `topTransform`.
inline void WireCloseToTop(const Ref<DialogBaseView>& dialog, const Ref<Item>& topTransform) {
  dialog->footer->SetCloseButtonText(GetText("SouvenirCloseText"));
  dialog->footer->OnClickCloseButton([dialog, topTransform] {
    dialog->OnClose.Subscribe(dialog, [topTransform] { DialogManager::ClearDialogs(topTransform); });
    dialog->Close();
  });
}

}  // namespace korvel::checkin
