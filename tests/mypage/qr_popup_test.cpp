/*
 * Opens the member code popup, takes a picture of the window and lets a QR reader decode it, so
 * the test covers what is really drawn and not just the text handed to the popup.
 */
#include "mypage/profile/qr_popup.h"

#include <QQuickWindow>
#include <zbar.h>

#include "app/main_scene_model.h"
#include "support/shell_fixture.h"

namespace korvel::mypage {
namespace {

// The texts that a reader finds on the screen as the user sees it.
std::vector<std::string> ScanScreen() {
  const QImage screen = Scene::Instance().Window().grabWindow().convertToFormat(QImage::Format_Grayscale8);
  QByteArray pixels;
  // Image rows may be padded to a multiple of four bytes, while the reader expects them back to
  // back, so only the visible width of each row is copied.
  for (int y = 0; y < screen.height(); ++y) {
    pixels.append(reinterpret_cast<const char*>(screen.constScanLine(y)), screen.width());
  }
  // The reader's image refers to these bytes without copying them, so the pixels must live until
  // the scan is over.
  zbar::Image image(screen.width(), screen.height(), "Y800", pixels.constData(), pixels.size());
  zbar::ImageScanner scanner;
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  scanner.scan(image);
  std::vector<std::string> found;
  for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol) found.push_back(symbol->get_data());
  return found;
}

class QRPopup : public ShellTest {
 protected:
  void SetUp() override { AppModel().Account = std::make_shared<AccountsLoginResultData>(); }
};

TEST_F(QRPopup, AReaderDecodesTheMemberCodeOnTheScreen) {
  DialogManager::ChangeScreen<QRPopupPresenter>({.qr = "korvel-member:KV50577629?sig=Zq7", .display_id = "100799819"});
  Settle();
  ASSERT_FALSE(Descendants<QRPopupView>(Scene::Instance().Root()).empty());
  // Comparing the whole list also fails on a second code, or on one holding the display id.
  EXPECT_EQ(ScanScreen(), std::vector<std::string>{"korvel-member:KV50577629?sig=Zq7"});
}

}  // namespace
}  // namespace korvel::mypage
