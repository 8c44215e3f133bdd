/*
 * Encodes the text with libqrencode, paints each module as one pixel, and enlarges that small
 * image to the requested size.
 */
#include "platform/content/qr_code.h"

#include <memory>
#include <qrencode.h>

namespace korvel::platform {

QImage MakeQrCode(const QString& text, int pixels) {
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(qUtf8Printable(text), 0, QR_ECLEVEL_M), QRcode_free);
  if (!code) return {};
  QImage modules(code->width, code->width, QImage::Format_RGB32);
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      // Only the lowest bit of a module's byte tells dark from light; the higher bits describe the
      // module's role.
      const bool dark = code->data[y * code->width + x] & 1;
      modules.setPixelColor(x, y, dark ? Qt::black : Qt::white);
    }
  }
  // The default transformation does not smooth, so the edges between modules stay sharp.
  return modules.scaled(pixels, pixels);
}

}  // namespace korvel::platform
