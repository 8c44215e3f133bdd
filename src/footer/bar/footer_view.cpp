#include "footer/bar/footer_view.h"

#include "app/main_scene_presenter.h"

namespace korvel::footer {

void FooterView::Initialized() {
  homeButton->Initialized("FooterHome");
  movieButton->Initialized("FooterMovie");
  if (bookButton) bookButton->Initialized("FooterBook");
  archiveButton->Initialized("FooterArchive");
  tessilButton->Initialized("FooterTessilsNote");
  openMenuButton->Initialized("FooterMenu");
  archiveFooter->Initialized();
  bookFooter->Initialized();
  EachFrame([this] { CheckSwipe(); });
}

void FooterView::ChangeActive(ScreenName screen) {
  SelectTab(screen);
  archiveFooter->setVisible(IsArchiveType(screen));
  categoriesFooter->setVisible(screen == ScreenName::Home);
}

void FooterView::ChangeArchiveViewWithTabs(ArchiveViewType type) const {
  archiveFooter->ChangeActive(type);
  archiveFooter->setVisible(IsArchiveType(Main().screenName));
}

void FooterView::SetActiveTessilsNote(bool active) const {
  archiveButton->setVisible(!active);
  tessilButton->setVisible(active);
}

void FooterView::ChangeMenuButtonActive(bool open) {
  openMenuButton->selected = open;
  openMenuButton->SetAlertActive(!open &&
                                 std::ranges::any_of(stashMenuAlert_, [](auto alert) { return alert.second; }));
  if (open) {
    SelectTab(ScreenName::None);
  } else {
    ChangeActive(Main().screenName);
  }
}

void FooterView::SetMenuButtonLogicalSumAlert(FooterButtonFeatureType feature, bool active) {
  stashMenuAlert_[feature] = active;
  if (!openMenuButton->selected) openMenuButton->SetAlertActive(active);
}

Task<> FooterView::OpenExtensionFooter() {
  extensionFooterHeight =
      std::min(extensionFooter->AllButtonsLayoutHeight(), height() - footerBaseHeight * footerScale);
  extensionFooter->SetupOpenMenuAllView();
  backgroundBlockerOpenedMenu->setVisible(true);
  swipeRect->clampedTop = false;
  co_await MoveMenu(1);
  extensionFooter->setEnabled(true);
}

Task<> FooterView::CloseExtensionFooter() {
  extensionFooter->setEnabled(false);
  co_await MoveMenu(0);
  extensionFooter->SetupCloseMenuView();
  backgroundBlockerOpenedMenu->setVisible(false);
  swipeRect->clampedTop = true;
  swipeRect->StopMovement();
  swipeRect->SetOffset({});
}

void FooterView::SelectTab(ScreenName screen) const {
  homeButton->selected = screen == ScreenName::Home;
  movieButton->selected = screen == ScreenName::MovieList;
  if (bookButton) bookButton->selected = IsBookType(screen);
  archiveButton->selected = IsArchiveType(screen);
}

Task<> FooterView::MoveMenu(qreal openness) {
  const auto moving = RaiseFlag(isMenuMoving_);
  const qreal shade = backgroundBlockerOpenedMenu_Alpha;
  SimpleFade(backgroundBlockerOpenedMenu, shade * menuOpenness, shade * openness, FooterAnimeDuration);
  co_await Tween(this, menuOpenness.Get(), openness, FooterAnimeDuration * 1000, FooterAnimeEase,
                 [this](qreal value) { menuOpenness = value; });
}

void FooterView::SimpleFade(const Ref<Item>& graphic, qreal start, qreal end, qreal seconds) {
  Tween(this, start, end, seconds * 1000, Ease::Linear, [graphic](qreal opacity) { graphic->setOpacity(opacity); });
}

void FooterView::CheckSwipe() const {
  if (!swipeRect->IsDrag() && swipeRect->Offset().y() < swipeThresholdToCloseFooterEx) {
    SwipeEventToCloseFooterExtension.Raise();
  }
}

}  // namespace korvel::footer
