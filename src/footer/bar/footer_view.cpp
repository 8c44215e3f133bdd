/*
 * Paints the tab row, shows the sub-bar that fits the screen, and animates the menu. Selection
 * goes through `SelectTab`, which is given `ScreenName::None` while the menu is open so that no
 * page tab looks selected. `menuOpenness` carries the menu's position, and `isMenuMoving_` tells
 * the presenter to ignore requests during a move.
 */
#include "footer/bar/footer_view.h"

#include "app/main_scene_presenter.h"
#include "platform/ui/design/theme.h"

namespace korvel::footer {

namespace {

// Selected and unselected tabs share this background, so of the colours only the text tells them
// apart.
const QColor ActiveBackGroudColor = Theme::bar;
const QColor ActiveTextColor = Theme::accentText;
const QColor UnActiveBackGroudColor = Theme::bar;
const QColor UnActiveTextColor = Theme::textMuted;
// The open menu's button runs into the menu below it.
const QColor ActiveMenuBackGroudColor = Theme::ink;
const QColor ActiveMenuTextColor = Theme::text;

void Select(const Ref<FooterButtonView>& tab, bool selected, const QColor& background = ActiveBackGroudColor,
            const QColor& text = ActiveTextColor) {
  // The book tab may be unset.
  if (!tab) return;
  tab->selected = selected;
  tab->ChangeColor(selected ? background : UnActiveBackGroudColor, selected ? text : UnActiveTextColor);
}

}  // namespace

void FooterButtonView::ChangeColor(const QColor& background, const QColor& text) {
  color = background;
  textColor = text;
}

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
  // Visibility follows the current screen and not `type`, which only marks a tab.
  archiveFooter->setVisible(IsArchiveType(Main().screenName));
}

void FooterView::SetActiveTessilsNote(bool active) const {
  archiveButton->setVisible(!active);
  tessilButton->setVisible(active);
}

void FooterView::ChangeMenuButtonActive(bool open) {
  Select(openMenuButton, open, ActiveMenuBackGroudColor, ActiveMenuTextColor);
  // One pending feature is enough to bring the alert back on closing.
  openMenuButton->SetAlertActive(!open &&
                                 std::ranges::any_of(stashMenuAlert_, [](auto alert) { return alert.second; }));
  if (open) {
    SelectTab(ScreenName::None);
  } else {
    ChangeActive(Main().screenName);
  }
}

void FooterView::SetMenuButtonLogicalSumAlert(FooterButtonFeatureType feature, bool active) {
  // Stored while the menu is open as well, so that closing it can restore the alert.
  stashMenuAlert_[feature] = active;
  if (!openMenuButton->selected) openMenuButton->SetAlertActive(active);
}

Task<> FooterView::OpenExtensionFooter() {
  // The menu is as tall as its buttons but leaves room for the scaled bar. In a view 1000 high
  // with a base height of 100 and a scale of 1.5, it stops at 850.
  extensionFooterHeight =
      std::min(extensionFooter->AllButtonsLayoutHeight(), height() - footerBaseHeight * footerScale);
  extensionFooter->SetupOpenMenuAllView();
  backgroundBlockerOpenedMenu->setVisible(true);
  swipeRect->clampedTop = false;
  co_await MoveMenu(1);
  // Enabled only once the menu has risen, and disabled before it sinks, so its buttons take no
  // taps on the way.
  extensionFooter->setEnabled(true);
}

Task<> FooterView::CloseExtensionFooter() {
  extensionFooter->setEnabled(false);
  co_await MoveMenu(0);
  extensionFooter->SetupCloseMenuView();
  backgroundBlockerOpenedMenu->setVisible(false);
  swipeRect->clampedTop = true;
  // Movement stops before the offset is reset, or it could shift the bars again. An offset left
  // below the threshold would make `CheckSwipe` raise its event on every frame.
  swipeRect->StopMovement();
  swipeRect->SetOffset({});
}

void FooterView::SelectTab(ScreenName screen) const {
  Select(homeButton, screen == ScreenName::Home);
  Select(movieButton, screen == ScreenName::MovieList);
  // Book and archive pages are matched by name, so BookHistory selects the book tab.
  Select(bookButton, IsBookType(screen));
  Select(archiveButton, IsArchiveType(screen));
  // The note page hides the whole bar.
  Select(tessilButton, false);
}

Task<> FooterView::MoveMenu(qreal openness) {
  const auto moving = RaiseFlag(isMenuMoving_);
  const qreal shade = backgroundBlockerOpenedMenu_Alpha;
  // Not awaited, so the fade runs beside the move for the same time. With the default shade it
  // goes from 0 to 0.7 on opening and back on closing.
  SimpleFade(backgroundBlockerOpenedMenu, shade * menuOpenness, shade * openness, FooterAnimeDuration);
  // The tween takes milliseconds: 0.2 seconds become 200.
  co_await Tween(this, menuOpenness.Get(), openness, FooterAnimeDuration * 1000, FooterAnimeEase,
                 [this](qreal value) { menuOpenness = value; });
}

void FooterView::SimpleFade(const Ref<Item>& graphic, qreal start, qreal end, qreal seconds) {
  Tween(this, start, end, seconds * 1000, Ease::Linear, [graphic](qreal opacity) { graphic->setOpacity(opacity); });
}

void FooterView::CheckSwipe() const {
  // At the default threshold of -120, an offset of -130 counts once the finger is up. The event
  // repeats on later frames, which `CloseMenu` ignores while the menu is moving.
  if (!swipeRect->IsDrag() && swipeRect->Offset().y() < swipeThresholdToCloseFooterEx) {
    SwipeEventToCloseFooterExtension.Raise();
  }
}

}  // namespace korvel::footer
