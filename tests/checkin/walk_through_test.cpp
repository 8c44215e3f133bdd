#include <gtest/gtest.h>

#include "checkin/guides/walk_throughs.h"
#include "support/shell_fixture.h"

namespace korvel::checkin {
namespace {

using WalkThroughs = ShellTest;

QImage Filled(QColor color) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(color);
  return picture;
}

// A picture from the content server shows once it has come, and nothing shows in its place meanwhile; a picture of
// the app's own is not replaced by a download that was still on its way.
TEST_F(WalkThroughs, ShowAPictureOnlyOnceItIsThere) {
  for (const char* path : {"/cdn/walk/first.png", "/cdn/walk/second.png"}) {
    server.answers[path] = {.body = Png(Qt::red), .headers = {{"x-standin-delay", "1000"}}};
  }
  const auto presenter = std::make_shared<SouvenirCheckInWalkThroughPopupPresenter>();
  Await(DialogManager::ChangeScreen(presenter, nullptr));
  const Ref<Picture> image = presenter->view->image;
  EXPECT_FALSE(image->isVisible());

  presenter->view->SetImage("walk/first.png");
  StepMs(500);
  EXPECT_FALSE(image->isVisible());
  ASSERT_TRUE(StepUntil([&] { return image->HasImage(); }));
  EXPECT_TRUE(image->isVisible());
  EXPECT_EQ(image->Image().pixelColor(0, 0), QColor(Qt::red));

  presenter->view->SetImage("walk/second.png");
  presenter->view->SetImage(Filled(Qt::green));
  StepMs(3000);
  EXPECT_EQ(image->Image().pixelColor(0, 0), QColor(Qt::green));
}

}  // namespace
}  // namespace korvel::checkin
