/*
 * Gives a button one job, opening the article search, and passes along the stored action on each
 * click; Initialized has to run before clicks have any effect.
 */
#include "framework/services/search/home_search_button.h"

#include "contracts/home.h"
#include "framework/screens/button_utility.h"

namespace korvel::framework {

void HomeSearchButton::Initialized(AsyncAction addSearchWordEvent) {
  addSearchWordEvent_ = std::move(addSearchWordEvent);
  ButtonUtility::RemoveAllButtonListener(button);
  RegisterClickListener(button, this, &HomeSearchButton::OnButton);
}

void HomeSearchButton::OnButton() const { home::OpenHomeSearch({.OnAddSearchWordEvent = addSearchWordEvent_}); }

}  // namespace korvel::framework
