#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "platform/text/text_table.h"

namespace korvel::events {

// A ticket group's `reserve_type`. The server may send other values.
namespace ReserveType {
inline constexpr int FirstCome = 0;
inline constexpr int Lot = 1;
}  // namespace ReserveType

// The first record whose `key` equals `value`, or null.
template <class Record, class Key, class Value>
const Record* FindRecord(const std::vector<Record>& records, Key key, const Value& value) {
  const auto found = std::ranges::find(records, value, key);
  return found == records.end() ? nullptr : &*found;
}

// The view of every events dialog; its template holds an `EventsPage`.
class EventsDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  VIEW_STATE(bool, isFilled, false)
  VIEW_STATE(bool, hasFailed, false)
};

// Where a footer button leads.
enum class Exit { ThisDialog, ToEventsTop, AllDialogs };

// Wires the ways out before the dialog asks for anything, so that it can be left whatever the server answers.
template <class TView, class TAddendum = IAddendum>
class EventsDialogPresenter : public DialogBasePresenter<TView, TAddendum> {
 public:
  Task<> Initialized() final {
    const Ref<EventsDialogView> page = this->view;
    page->footer->OnClickBackButton(this, &EventsDialogPresenter::Leave, back_);
    page->footer->OnClickCloseButton(this, &EventsDialogPresenter::Leave, close_);
    page->footer->SetCloseButtonText(GetText("EventsCommon-CloseText"));
    page->helpButton->Initialized(HelpType::None);
    this->SetBackKeyNow();

    ScopeGuard failure([page] { page->hasFailed = true; });
    co_await Init();
    failure.Dismiss();
    page->isFilled = true;
  }

 protected:
  EventsDialogPresenter(Exit back, Exit close) : back_(back), close_(close) {}

  // Fetches and fills the content, which shows once this has succeeded.
  virtual Task<> Init() = 0;

  void ReturnToEventsTop() {
    this->BackToTagObject("EventsTopDialog");
    // A ticket banner leads here with no events top beneath.
    this->view->Close();
  }

 private:
  void Leave(Exit exit) {
    switch (exit) {
      case Exit::ThisDialog:
        return this->view->Close();
      case Exit::ToEventsTop:
        return ReturnToEventsTop();
      case Exit::AllDialogs:
        return this->view->CloseAll();
    }
  }

  Exit back_;
  Exit close_;
};

}  // namespace korvel::events
