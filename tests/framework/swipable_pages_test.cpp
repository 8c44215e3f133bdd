/*
 * Drives the swipable pages controller inside a running application and checks which page is
 * shown, which pages are fetched, and when the mask lifts. The fixture plays the part of the page
 * loader: it records each page asked for, then fills its container or, when `offline` is set,
 * answers with a handled error. Moves and drags take time, so the helpers step 600 ms before a
 * test looks at the outcome.
 */
#include <QTemporaryDir>

#include "app/application.h"
#include "app/main_scene_presenter.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/screens/base_scene_view.h"
#include "platform/ui/finger.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using enum ScreenName;

class SwipablePagesTest : public testing::Test {
 protected:
  void Start(ScreenName page) {
    // The start page is filled here directly and not through the callback, so it does not enter
    // `fetched`.
    pages->InitializeSwipablePages(page, [this](ScreenName asked) { return Fetch(asked); });
    Fill(page);
  }

  // Does what the screen switch does with a page.
  void Fill(ScreenName page) {
    const Ref<Item> container = pages->GetScreenContainerFromScreenName(page);
    auto* view = new BaseSceneView(container.Get());
    view->setParent(container.Get());
    Main().SetScreenName(page);
  }

  Task<> Fetch(ScreenName page) {
    fetched.push_back(page);
    const TaskSource<> answer;
    if (offline) answer.SetError(HandledError("offline"));
    if (!offline) Fill(page);
    answer.SetResult();
    return answer.GetTask();
  }

  void MoveTo(ScreenName page) {
    pages->TryMoveToPage(page);
    StepMs(600);
  }

  void Swipe(qreal distance) {
    Finger().Drag(Finger::CenterOf(pages), {distance, 0});
    StepMs(600);
  }

  QTemporaryDir data;
  // Members are built in this order and destroyed in reverse, so the directory exists before its
  // path is read and outlives the application.
  Application app{{.dataDir = data.path()}};
  Ref<SwipablePagesController> pages = GetTemplate<SwipablePagesController>().Instantiate(Scene::Instance().Root());
  std::vector<ScreenName> fetched;
  bool offline = false;
};

TEST_F(SwipablePagesTest, StartsOnItsPageAndFetchesEachOtherOnce) {
  Start(Archive);
  EXPECT_EQ(pages->GetScreenContainerFromScreenName(Archive)->mapToItem(pages.Get(), QPointF()), QPointF());

  Swipe(-400);
  EXPECT_EQ(Main().screenName, ArchiveCharacter);
  Swipe(400);
  EXPECT_EQ(Main().screenName, Archive);
  MoveTo(ArchiveCharacter);
  MoveTo(MyPage);
  EXPECT_EQ(Main().screenName, ArchiveCharacter);
  // Two arrivals at ArchiveCharacter made one fetch, and the refused move to MyPage made none.
  EXPECT_THAT(fetched, ElementsAre(ArchiveCharacter));

  pages->DeletePage(ArchiveCharacter);
  MoveTo(ArchiveCharacter);
  EXPECT_THAT(fetched, ElementsAre(ArchiveCharacter, ArchiveCharacter));
}

TEST_F(SwipablePagesTest, AFailedFetchLiftsTheMaskAndIsRepeatedAtTheNextArrival) {
  Start(Archive);
  offline = true;
  MoveTo(MovieList);
  EXPECT_EQ(pages->maskOpacity.Get(), 0);

  offline = false;
  MoveTo(MovieList);
  EXPECT_THAT(fetched, ElementsAre(MovieList, MovieList));
  EXPECT_EQ(Children(pages->GetScreenContainerFromScreenName(MovieList)).at(0)->x(), 0);
}

TEST_F(SwipablePagesTest, AFailedTabChangeStillUncoversHome) {
  Start(Home);
  const TaskSource<> reload;
  bool ended = false;
  // The change stays pending until `reload` is answered, which is why the mask is still fully
  // opaque after 600 ms.
  const auto change = pages->FakePageScroll(true, [=] { return reload.GetTask(); }, [&] { ended = true; });
  StepMs(600);
  EXPECT_EQ(pages->maskOpacity.Get(), 1);

  reload.SetError(HandledError("offline"));
  EXPECT_THROW(Await(change), HandledError);
  EXPECT_EQ(pages->maskOpacity.Get(), 0);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace korvel
