#pragma once

#include <array>

#include "app/screen_name.h"
#include "framework/screens/addendum.h"
#include "framework/scroll/snap_scroll_views.h"

namespace korvel::framework {

class BaseSceneView;

// The strip of main pages that the user swipes through and the footer jumps to. A page is fetched when it is first
// reached; the screen switch then puts its view into the page's container. Make it from its template on the screen
// layer, whose size it follows.
class SwipablePagesController : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(SnapScrollView, snapScrollView)
  // The row of page containers.
  TEMPLATE_FIELD(QQuickItem, containers)
  TEMPLATE_ROW(QQuickItem, pageContainerTemplate)
  // In seconds: the old page fading out behind the mask, and the new one fading in.
  TEMPLATE_VALUE(qreal, fadeOutDuration, 0.1)
  TEMPLATE_VALUE(qreal, fadeInDuration, 0.2)
  // In units per second.
  TEMPLATE_VALUE(qreal, pageSlideSpeed, 4000)
  // Covers the strip while it jumps; 0 is transparent.
  VIEW_STATE(qreal, maskOpacity, 0)

 public:
  // In the order of the strip.
  static constexpr std::array swipablePageNames{
      ScreenName::Home,         ScreenName::MovieList,    ScreenName::BookTop,   ScreenName::BookHistory,
      ScreenName::BookFavorite, ScreenName::BookAll,      ScreenName::Archive,   ScreenName::ArchiveCharacter,
      ScreenName::ArchiveMecha, ScreenName::ArchiveOther, ScreenName::ArchiveSd, ScreenName::TessilsNote};
  static bool IsSwipablePage(ScreenName screenName) { return IndexOf(screenName) >= 0; }

  // The footer's `FetchPage`: requests what a page shows and opens its screen.
  using PageFetcher = std::function<Task<>(ScreenName)>;

  using Node::Node;

  void InitializeSwipablePages(ScreenName startingPageName, PageFetcher fetchPage);

  // Jumps to a page behind a short fade, or scrolls it to its top when it already shows. Other screens are ignored.
  Task<> TryMoveToPage(ScreenName nextPage);
  // Plays a page change over Home while `reloadTask` runs. `action` runs at the end, also after a failure.
  Task<> FakePageScroll(bool isLeft, AsyncAction reloadTask, Action action = {});

  // `None` before the strip is built.
  ScreenName GetCurrentPageScreenName() const;
  // Unset for a screen that is no page.
  Ref<Item> GetScreenContainerFromScreenName(ScreenName screenName) const;
  // The parent of each page's list, so that a sideways drag on the list moves the strip.
  Ref<ScrollView> ParentScrollRect() const { return snapScrollView; }

  // Empties a page, so that the next arrival fetches it again.
  void DeletePage(ScreenName page);
  void DeleteAllPages();

 private:
  struct Page {
    Ref<Item> container;
    bool hasScreenAPIBeenCalled = false;
  };

  // -1 for a screen that is no page.
  static int IndexOf(ScreenName screenName);

  Task<> OnPageChanged();
  Task<> GetDataAndChangeScreen(ScreenName screenName);
  void Arrive(ScreenName screenName);
  void JumpTo(int index);
  void LiftMask();
  Task<> FadeRawImage(qreal opacity, qreal seconds);
  Task<> PageSlideAnimation(Ref<Item> slidingPage, bool isLeft);
  Ref<BaseSceneView> ViewOf(ScreenName screenName) const;

  PageFetcher fetchPage_;
  std::vector<Page> pages_;
  bool isMaskOn_ = false;
};

}  // namespace korvel::framework
