#pragma once

#include "footer/banners/schedule_banner_view.h"
#include "footer/bar/category_bar.h"
#include "footer/bar/sub_bars.h"
#include "footer/menu/extension_view.h"
#include "framework/screens/base_scene_view.h"

namespace korvel::footer {

// One tab of the footer.
class FooterButtonView : public LabelButton {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, markerAlert)
  TEMPLATE_FIELD(QQuickItem, batchAlert)
  VIEW_STATE(QColor, textColor, {})

 public:
  void Initialized(const QString& key) const { label->SetTextKey(key); }
  void ChangeColor(const QColor& background, const QColor& text);
  void SetAlertActive(bool active) const { markerAlert->setVisible(active); }
  void SetNewBatchActive(bool active) const { batchAlert->setVisible(active); }
};

// The tab row with the bars above it, the schedule banner's slot, and the menu, which pushes the bars up as it opens.
class FooterView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::footer::FooterButtonView, homeButton)
  TEMPLATE_FIELD(korvel::footer::FooterButtonView, movieButton)
  TEMPLATE_OPTIONAL(korvel::footer::FooterButtonView, bookButton)
  TEMPLATE_FIELD(korvel::footer::FooterButtonView, archiveButton)
  TEMPLATE_FIELD(korvel::footer::FooterButtonView, tessilButton)
  TEMPLATE_FIELD(korvel::footer::FooterButtonView, openMenuButton)
  TEMPLATE_FIELD(korvel::footer::FooterArchiveView, archiveFooter)
  TEMPLATE_FIELD(korvel::footer::FooterBookView, bookFooter)
  TEMPLATE_FIELD(korvel::footer::FooterCategoriesView, categoriesFooter)
  // The way back for a user who reached the archive through the menu.
  TEMPLATE_FIELD(QQuickItem, archiveMenuFooter)
  TEMPLATE_FIELD(korvel::platform::DefaultButton, archiveMenuFooterBackButton)
  TEMPLATE_FIELD(QQuickItem, scheduleBannerContainer)
  TEMPLATE_FIELD(korvel::footer::ScheduleBannerView, scheduleBanner)
  TEMPLATE_FIELD(korvel::footer::FooterExtensionView, extensionFooter)
  TEMPLATE_FIELD(korvel::platform::Button, backgroundBlockerOpenedMenu)
  // Holds the bars and the menu, so that the open menu can be pulled down.
  TEMPLATE_FIELD(korvel::framework::SideClampableScrollRect, swipeRect)
  TEMPLATE_VALUE(qreal, swipeThresholdToCloseFooterEx, -120)
  TEMPLATE_VALUE(qreal, backgroundBlockerOpenedMenu_Alpha, 0.7)
  TEMPLATE_VALUE(qreal, footerBaseHeight, 100)
  TEMPLATE_VALUE(qreal, archiveFooterBaseHeight, 100)
  TEMPLATE_VALUE(qreal, bookFooterBaseHeight, 100)
  TEMPLATE_VALUE(qreal, categoryFooterBaseHeight, 100)
  VIEW_STATE(qreal, footerScale, 1)
  VIEW_STATE(qreal, extensionFooterHeight, 0)
  // How far the menu has risen, from 0 to 1.
  VIEW_STATE(qreal, menuOpenness, 0)

 public:
  // In seconds.
  static constexpr qreal FooterAnimeDuration = 0.2;
  static constexpr Ease FooterAnimeEase = Ease::OutQuart;

  static bool IsBookType(ScreenName screen) { return ToString(screen).contains(ToString(ScreenName::Book)); }
  static bool IsArchiveType(ScreenName screen) { return ToString(screen).contains(ToString(ScreenName::Archive)); }

  void Initialized() override;
  void SetFooterScale(qreal scale) { footerScale = scale; }

  // Selects the screen's tab and shows its sub-bar.
  void ChangeActive(ScreenName screen);
  void ChangeArchiveViewWithTabs(ArchiveViewType type) const;
  void SetArchiveMenuFooter(bool active) const { archiveMenuFooter->setVisible(active); }
  // The note tab takes the Archive tab's place.
  void SetActiveTessilsNote(bool active) const;
  void SetActiveTessilsNoteNewBatch(bool active) const { tessilButton->SetNewBatchActive(active); }
  void SetActiveNewBatch(bool active) const { openMenuButton->SetNewBatchActive(active); }

  // While the menu is open its button is the selected tab, and carries no alert.
  void ChangeMenuButtonActive(bool open);
  void SetMenuButtonLogicalSumAlert(FooterButtonFeatureType feature, bool active);
  Task<> OpenExtensionFooter();
  Task<> CloseExtensionFooter();
  bool IsPlayingAnimationExtensionFooter() const { return isMenuMoving_; }

  // On every frame at which the menu, pulled far enough down, has been let go.
  Event<> SwipeEventToCloseFooterExtension;

 private:
  void SelectTab(ScreenName screen) const;
  Task<> MoveMenu(qreal openness);
  void SimpleFade(const Ref<Item>& graphic, qreal start, qreal end, qreal seconds);
  void CheckSwipe() const;

  std::map<FooterButtonFeatureType, bool> stashMenuAlert_;
  bool isMenuMoving_ = false;
};

}  // namespace korvel::footer
