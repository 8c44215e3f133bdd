/*
 * Paints one comic page. PaintComic picks a page from kPages by the canvas's seed and hands its
 * panels to PaintPanel in list order. That one renders the shot in colour into an image of its own
 * through PaintShot, turns the image into ink tones with Inked, draws it clipped to the panel's
 * frame, and then letters noise and speech on top. The seed also yields the cast, which picks the
 * figures, so pages whose seeds share their thousands show the same people and machines.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "standin/art/art.h"

// Pages of a comic, in ink and grey tones, read from right to left.
namespace korvel::standin::art {
namespace {

enum class Shot { City, Space, Hero, HeroEyes, Friend, Machine, MachineFace, Enemy };

struct Panel {
  // Its corners, clockwise from the top left, in hundredths of the page.
  std::array<double, 8> corners;
  Shot shot;
  // Spoken in a balloon at the panel's right, one column per line.
  QString speech;
  // A noise, lettered across the panel over speed lines.
  QString noise;
};

// A later panel is painted over whatever an earlier one let run out of its frame. Slanted gutters
// come from the corners: in the second entry the friend's left edge runs from 44 to 38, beside the
// hero's right edge from 42 to 36.
const std::vector<Panel> kPages[] = {
    {{{0, 0, 100, 0, 100, 100, 0, 100}, Shot::Machine, "もう一度\n一緒に飛ぼう"}},
    {{{0, 0, 100, 0, 100, 30, 0, 30}, Shot::City, "静かな\n夜だな"},
     {{44, 32, 100, 32, 100, 64, 38, 64}, Shot::Friend, "まだ整備\nしてるの？"},
     {{0, 32, 42, 32, 36, 64, 0, 64}, Shot::Hero},
     {{0, 66, 100, 66, 100, 100, 0, 100}, Shot::MachineFace, "こいつは\nきっと\n目を覚ます"}},
    {{{0, 0, 100, 0, 100, 24, 0, 32}, Shot::Space, "", "ゴゴゴゴ"},
     {{0, 34, 100, 26, 100, 50, 0, 50}, Shot::HeroEyes, "あの光は\nまさか！"},
     {{54, 52, 100, 52, 100, 100, 46, 100}, Shot::Friend, "逃げて！"},
     {{0, 52, 52, 52, 44, 100, 0, 100}, Shot::Enemy, "", "ズン"}},
    {{{26, 0, 100, 0, 100, 100, 36, 100}, Shot::Machine, "行くぞ\nコルヴェル！", "ドドォン"},
     {{0, 0, 25, 0, 29.8, 48, 0, 48}, Shot::Hero},
     {{0, 50, 30, 50, 35, 100, 0, 100}, Shot::Friend, "動いた"}},
    {{{0, 0, 100, 0, 100, 46, 0, 36}, Shot::Enemy, "旧式が\n今さら何を", "ガキィン"},
     {{0, 38, 100, 48, 100, 66, 0, 66}, Shot::HeroEyes, "まだだ！"},
     {{0, 68, 100, 68, 100, 100, 0, 100}, Shot::MachineFace, "", "キィィン"}},
    {{{48, 0, 100, 0, 100, 38, 48, 38}, Shot::Friend, "出力が\n限界よ！"},
     {{0, 0, 46, 0, 46, 38, 0, 38}, Shot::Hero, "任せて"},
     {{0, 40, 100, 40, 100, 100, 0, 100}, Shot::Machine, "これで\n終わりだ！", "ズバァッ"}},
    {{{0, 0, 100, 0, 100, 36, 0, 36}, Shot::City, "夜が\n明けるね"},
     {{0, 38, 100, 38, 100, 72, 0, 72}, Shot::Hero, "旅は\nここからだ"},
     {{0, 74, 100, 74, 100, 100, 0, 100}, Shot::Space, "つづく"}}};

QFont LetterFont(int size) {
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(size);
  font.setBold(true);
  return font;
}

// Rays that stop short of the middle.
void PaintSpeedLines(const Canvas& canvas) {
  Dice dice(canvas.seed, 9);
  const QPointF centre = canvas.Area().center();
  // `reach` is a share of the canvas's size on both axes: 0.5 touches the middle of a side and a
  // corner lies at about 0.71, so rays that end at 0.8 run out of the picture.
  const auto at = [&](double angle, double reach) {
    return centre + QPointF(std::cos(angle) * canvas.width, std::sin(angle) * canvas.height) * reach;
  };
  for (double angle = 0; angle < 2 * std::numbers::pi; angle += dice.Between(0.02, 0.07)) {
    QPainterPath ray;
    ray.addPolygon(QPolygonF({at(angle, dice.Between(0.25, 0.45)), at(angle - 0.008, 0.8), at(angle + 0.008, 0.8)}));
    canvas.painter.fillPath(ray, Qt::black);
  }
}

// `cast` picks the people and machines.
void PaintShot(const Canvas& canvas, const Panel& panel, int cast) {
  // Hero and Machine share role 0, Friend is 5 and Enemy 2, so the figures of a cast keep their
  // looks from page to page. Scenery and speed lines use the page's own seed instead.
  const auto as = [&](int role) { return Canvas{canvas.painter, canvas.width, canvas.height, cast + role}; };
  const double h = canvas.height;
  // The figure leaves room for the balloon.
  const double x = canvas.width * (panel.speech.isEmpty() ? 0.5 : 0.38);
  // Has to cover the whole area, since the image that PaintPanel hands over starts with undefined
  // pixels.
  canvas.painter.fillRect(canvas.Area(), Gradient({}, {0, h}, {0x9a9a9a, Qt::white, Qt::white}));
  if (panel.shot == Shot::City) PaintCity(canvas);
  if (panel.shot == Shot::Space) PaintSpace(canvas);
  if (!panel.noise.isEmpty() || panel.shot == Shot::HeroEyes || panel.shot == Shot::Machine) PaintSpeedLines(canvas);
  if (panel.shot == Shot::Hero) PaintPilot(as(0), {x, h * 0.06}, h * 1.05);
  // The pilot's eyes are 172 of 400 units down, so at three times the panel's height they land at
  // -0.8 + 3 * 0.43 = 0.49 of it, about the middle.
  if (panel.shot == Shot::HeroEyes) PaintPilot(as(0), {x, -h * 0.8}, h * 3);
  if (panel.shot == Shot::Friend) PaintPilot(as(5), {x, h * 0.26}, h * 0.85);
  if (panel.shot == Shot::Machine) PaintRobot(as(0), {x * 1.25, h * 0.08}, h * 1.25, 8);
  if (panel.shot == Shot::MachineFace) PaintRobot(as(0), {x, -h * 0.05}, h * 3.6, -5);
  if (panel.shot == Shot::Enemy) PaintRobot(as(2), {x, h * 0.08}, h * 1.7, -10);
}

// Turns a colour picture into black outlines, solid shadows and a few flat tones.
QImage Inked(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  QImage ink(grey.size(), QImage::Format_Grayscale8);
  const int width = grey.width();
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    const uchar* below = grey.constScanLine(std::min(y + 1, grey.height() - 1));
    uchar* out = ink.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const int light = row[x];
      // The last row and the last column compare with themselves here and so add no edge.
      const int edge = std::abs(light - below[x]) + std::abs(light - row[std::min(x + 1, width - 1)]);
      const int tone = light > 185 ? 255 : light > 125 ? 215 : light > 75 ? 160 : light > 40 ? 85 : 20;
      // Differences up to 10 pass as shading. Beyond that an edge darkens three times as fast:
      // light 200 beside an equal pixel and above one of 100 gives 255 - 3 * 90, which is held at
      // 0.
      out[x] = static_cast<uchar>(std::max(tone - 3 * std::max(edge - 10, 0), 0));
    }
  }
  return ink;
}

// Stands in a panel's top right `corner`, with upright lettering whose columns run from right to left.
void PaintBalloon(QPainter& painter, QPointF corner, const QString& speech) {
  constexpr int kLetter = 18;
  constexpr double kPitch = 23;
  const QStringList columns = speech.split('\n');
  const QSizeF text(columns.size() * kPitch, std::ranges::max(columns, {}, &QString::size).size() * kLetter);
  // Two columns of three letters make a text of 46 by 54, and so an oval with radii of 41.6 and
  // 46.4.
  const QPointF radius(text.width() * 0.6 + 14, text.height() * 0.6 + 14);
  const QPointF centre(corner.x() - radius.x() - 8, corner.y() + radius.y() + 8);
  // The union joins oval and tail into one outline, so no line crosses the tail's root. The tail
  // points left, towards the figure.
  const QPainterPath balloon =
      Ellipse({}, radius.x(), radius.y()) + Polygon({0, 0, -radius.x() - 12, radius.y() * 0.75, 0, radius.y() * 0.7});
  painter.fillPath(balloon.translated(centre), Qt::white);
  painter.strokePath(balloon.translated(centre), QPen(Qt::black, 1.8));

  QPainterPath letters;
  letters.setFillRule(Qt::WindingFill);
  // Text is placed by its baseline, so the first letter starts 0.88 of its size below the text's
  // top. Sideways it is centred in the 23 units of the rightmost column.
  QPointF top = centre + QPointF(text.width() / 2 - (kPitch + kLetter) / 2, kLetter * 0.88 - text.height() / 2);
  for (const QString& column : columns) {
    for (int index = 0; const QChar letter : column) {
      letters.addText(top + QPointF(0, index++ * kLetter), LetterFont(kLetter), letter);
    }
    top.rx() -= kPitch;
  }
  painter.fillPath(letters, Qt::black);
}

void PaintNoise(QPainter& painter, const QRectF& panel, const QString& noise) {
  const int size = static_cast<int>(std::min(panel.width(), panel.height()) * 0.27);
  QPointF at(panel.left() + size * 0.3, panel.bottom() - size * 0.45);
  for (const QChar letter : noise) {
    QPainterPath glyph;
    glyph.setFillRule(Qt::WindingFill);
    glyph.addText({}, LetterFont(size), letter);
    glyph = QTransform().translate(at.x(), at.y()).rotate(-10).shear(-0.2, 0).map(glyph);
    painter.strokePath(glyph, QPen(Qt::white, size * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(glyph, QPen(Qt::black, size * 0.05));
    painter.fillPath(glyph, Qt::black);
    at += QPointF(size * 0.8, -size * 0.12);
  }
}

void PaintPanel(const Canvas& canvas, const QRectF& page, const Panel& panel, int cast) {
  QPainterPath frame;
  QPolygonF corners;
  for (size_t index = 0; index < panel.corners.size(); index += 2) {
    corners << page.topLeft() +
                   QPointF(panel.corners[index] * page.width(), panel.corners[index + 1] * page.height()) / 100;
  }
  frame.addPolygon(corners);
  frame.closeSubpath();
  const QRectF box = frame.boundingRect();

  // The picture gets as many pixels as the panel covers on the device, going by the painter's
  // horizontal scale. It is at least one pixel by one, as QPainter can't open an empty image.
  QImage picture((box.size() * canvas.painter.transform().m11()).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
  QPainter brush(&picture);
  brush.setRenderHint(QPainter::Antialiasing);
  // The shorter side counts 600 units whatever the resolution, so a picture of 900 by 300 pixels
  // is painted as 1800 by 600.
  const double scale = std::min(picture.width(), picture.height()) / 600.0;
  brush.scale(scale, scale);
  PaintShot({brush, picture.width() / scale, picture.height() / scale, canvas.seed}, panel, cast);
  brush.end();

  QPainter& painter = canvas.painter;
  painter.save();
  painter.setClipPath(frame);
  painter.drawImage(box, Inked(picture));
  // Ends the clip before the border is drawn, or the outer half of its width would be cut off, and
  // with it any lettering that leaves the frame.
  painter.restore();
  painter.strokePath(frame, QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  if (!panel.noise.isEmpty()) PaintNoise(painter, box, panel.noise);
  if (!panel.speech.isEmpty()) PaintBalloon(painter, corners[1], panel.speech);
}

}  // namespace

void PaintComic(const Canvas& canvas) {
  QPainter& painter = canvas.painter;
  // Seed 2003 gives number 3, a printed page number of 4 and cast 1.
  const int number = std::abs(canvas.seed) % 10;
  const QRectF page = canvas.Area().adjusted(26, 26, -26, -38);
  painter.fillRect(canvas.Area(), Qt::white);
  for (const Panel& panel : Nth(kPages, number)) PaintPanel(canvas, page, panel, canvas.seed / 1000 - 1);

  painter.setPen(Qt::black);
  painter.setFont(LetterFont(13));
  painter.drawText(QRectF(0, page.bottom(), canvas.width, 38), Qt::AlignCenter, QString::number(number + 1));
  if (canvas.caption.isEmpty()) return;
  const QRectF band(page.left(), page.bottom() - 130, page.width(), 84);
  painter.fillRect(band, Qt::black);
  painter.setPen(Qt::white);
  painter.setFont(LetterFont(40));
  painter.drawText(band, Qt::AlignCenter, canvas.caption);
}

}  // namespace korvel::standin::art
