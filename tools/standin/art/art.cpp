/*
 * Turns a Picture into a finished QImage. Paint finds the Kind for the requested art, scales a
 * painter so that the canvas is 600 units on its shorter side, and hands both to that kind's paint
 * function as a Canvas. Those functions layer backdrops, figures and lettering from back to front,
 * and the seed picks colours and subjects through Nth. Paint then adds a caption band for the
 * kinds that don't handle captions themselves, and takes the colour out last. The helpers at the
 * end (Mix, Faded, Gradient, Glow, Polygon, Ellipse) are shared with the backdrops.
 */
#include "standin/art/art.h"

#include <QFontMetricsF>
#include <cmath>
#include <numbers>

namespace korvel::standin::art {
namespace {

// Nth wraps the seed round this table, so seeds 0 and 7 share an accent. Adding or removing an
// entry recolours existing pictures.
const QColor kAccents[] = {0x2f8cf0, 0xe2504c, 0x23a884, 0xe8932c, 0x8a5be0, 0xdb4f95, 0x1fa3c4};
const QColor kNight = 0x0b1128;

// The outline of `text`, with its own line breaks, as large as fits `box` up to `size`.
QPainterPath Lettering(const QString& text, const QRectF& box, double size, bool centred = true) {
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(100);
  font.setBold(true);
  QPainterPath letters;
  // With the default odd-even rule, overlapping strokes within a glyph would cancel out into
  // holes.
  letters.setFillRule(Qt::WindingFill);
  double baseline = 0;
  for (const QString& line : text.split('\n')) {
    // Lines are 130 apart for a 100 pixel font. Where the block starts doesn't matter, because the
    // ink is centred again below.
    letters.addText(centred ? -QFontMetricsF(font).horizontalAdvance(line) / 2 : 0, baseline += 130, font, line);
  }
  const QRectF ink = letters.boundingRect();
  // Blank text has no ink to measure, and the scale below divides by its width and height.
  if (ink.isEmpty()) return {};
  // The outline is built at 100 pixels, so a `size` of 40 allows a scale of 0.4 at most, and less
  // if the box is tighter.
  const double scale = std::min({size / 100, box.width() / ink.width(), box.height() / ink.height()});
  QTransform fit;
  // The path is placed by the centre of its ink. For left-aligned text, half the scaled width is
  // added so that the ink's left edge lands on the box's. Vertically it is centred in both cases.
  fit.translate(centred ? box.center().x() : box.left() + ink.width() * scale / 2, box.center().y());
  // QTransform applies the last call first: the ink moves to the origin, is scaled there, then
  // goes to its place in the box.
  return fit.scale(scale, scale).translate(-ink.center().x(), -ink.center().y()).map(letters);
}

// The stroke straddles the path and the fill then covers its inner half, so with an opaque fill a
// width of 10 shows as a 5 unit edge.
void Outlined(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& edge, double width) {
  painter.strokePath(path, QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, fill);
}

QPainterPath Rounded(const QRectF& box, double radius) {
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

// Corners alternate between the two radii, starting at the top with `outer`. Equal radii give a
// regular polygon: three points at 285 and 285 make a hexagon.
QPainterPath Star(int points, double outer, double inner) {
  QPolygonF corners;
  // The last step repeats the first corner, which closes the outline for stroking.
  for (int corner = 0; corner <= 2 * points; ++corner) {
    const double angle = corner * std::numbers::pi / points;
    corners << QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 ? inner : outer);
  }
  QPainterPath star;
  star.addPolygon(corners);
  return star;
}

// Halving the seed gives neighbours the same backdrop: 0 and 1 get space, 2 and 3 landscape, 4 and
// 5 city. The braced table lives only until the end of this expression, so the call has to be made
// within it.
void PaintBackdrop(const Canvas& canvas) { Nth({PaintSpace, PaintLandscape, PaintCity}, canvas.seed / 2)(canvas); }

void PaintMecha(const Canvas& canvas) {
  Dice dice(canvas.seed, 7);
  PaintBackdrop(canvas);
  // On a canvas at least as wide as tall the figure is larger than the picture and runs off the
  // bottom. The upright case takes no number from the dice, which shifts the draws that follow.
  const double height = canvas.width < canvas.height ? canvas.height * 0.95 : dice.Between(950, 1700);
  // The figure strays from the middle only where there is width to spare: up to 100 units either
  // way at a width of 1000, none at 600.
  const double x = canvas.width / 2 + std::max(canvas.width - 600, 0.0) * dice.Between(-0.25, 0.25);
  PaintRobot(canvas, {x, canvas.height * 0.07}, height, dice.Between(-9, 9));
}

void PaintPortrait(const Canvas& canvas) {
  PaintBackdrop(canvas);
  canvas.painter.fillRect(canvas.Area(), Faded(Mix(Nth(kAccents, canvas.seed), Qt::white, 0.3), 0.14));
  const double height = std::min(canvas.height * 1.08, 860.0);
  Glow(canvas.painter, {canvas.width / 2, canvas.height - height * 0.55}, height * 0.6, Faded(Qt::white, 0.6));
  // At a height of 600 the figure is 648 tall, starts at the top edge and loses its last 48 units.
  // On tall canvases it stops at 860 and stands on the bottom edge.
  PaintPilot(canvas, {canvas.width / 2, std::max(canvas.height - height, 0.0)}, height);
}

void PaintScene(const Canvas& canvas) {
  // Repeated entries are weights: out of eleven seeds, four give a mecha and three a portrait.
  // Eleven and the seven accents share no factor, so a pairing of the two recurs only after 77
  // seeds.
  Nth({PaintMecha, PaintCity, PaintPortrait, PaintSpace, PaintMecha, PaintLandscape, PaintPortrait, PaintMecha,
       PaintSpace, PaintPortrait, PaintMecha},
      canvas.seed)(canvas);
}

void PaintPoster(const Canvas& canvas) {
  PaintBackdrop(canvas);
  Glow(canvas.painter, {canvas.width / 2, canvas.height * 0.36}, 420, Faded(Qt::white, 0.35));
  PaintRobot(canvas, {canvas.width * 0.53, canvas.height * 0.2}, canvas.height * 0.92, 5);
  // Darkens the lower part over the robot's legs, which is where Paint puts the caption.
  canvas.painter.fillRect(
      canvas.Area(), Gradient({0, canvas.height * 0.55}, {0, canvas.height}, {Faded(kNight, 0), Faded(kNight, 0.95)}));
}

void PaintBanner(const Canvas& canvas) {
  QPainter& painter = canvas.painter;
  const double w = canvas.width;
  const double h = canvas.height;
  const QColor accent = Nth(kAccents, canvas.seed);
  PaintBackdrop(canvas);
  // The panel takes 62% of the width until the rest would exceed 900 units, at a width of about
  // 2370. Beyond that the figure's side stays at 900.
  const double edge = std::max(w * 0.62, w - 900);
  const QPointF top((edge + w) / 2, 20);
  canvas.seed % 3 == 2 ? PaintPilot(canvas, top, h * 1.1) : PaintRobot(canvas, top, h * 2.3, 6);
  // The slanted panel goes over the figure, hiding whatever of it reaches to the left.
  painter.fillPath(Polygon({0, 0, edge + 50, 0, edge - 70, h, 0, h}),
                   Gradient({}, {edge, h}, {Faded(accent.darker(330), 0.96), Faded(accent.darker(130), 0.8)}));
  painter.fillPath(Polygon({edge + 50, 0, edge + 68, 0, edge - 52, h, edge - 70, h}), accent.lighter(140));
  const double margin = 30 + w * 0.025;
  // The box ends at edge - 70, where the slanted panel is narrowest, so no line of text can cross
  // the slant.
  const QRectF box(margin, h * 0.3, edge - margin - 70, h * 0.5);
  painter.fillPath(Lettering("K O R V E L", {margin, h * 0.1, box.width(), h * 0.14}, 24 + w / 70, false),
                   accent.lighter(175));
  Outlined(painter, Lettering(canvas.caption, box, 230, false), Qt::white, Faded(kNight, 0.45), 10);
}

void PaintGuide(const Canvas& canvas) {
  QPainter& painter = canvas.painter;
  const QColor accent = Nth(kAccents, canvas.seed);
  painter.fillRect(canvas.Area(), Gradient({}, {0, canvas.height}, {0x222b3f, Mix(accent, 0x222b3f, 0.45)}));
  painter.fillPath(Lettering(canvas.caption, {40, 24, canvas.width - 80, canvas.height * 0.18}, 40), Qt::white);
  // This transform isn't undone. That works because the guide sets its own caption, so Paint draws
  // nothing after it.
  painter.translate(canvas.width / 2, canvas.height * 0.26);
  const double scale = std::min(canvas.height / 760, 1.25);
  painter.scale(scale, scale);
  Outlined(painter, Rounded({-170, 0, 340, 720}, 34), QColor(0x363f4d), 0x10141e, 22);
  painter.fillPath(Rounded({-44, 14, 88, 14}, 7), QColor(0x10141e));
  // Only the first four of the six rows can be marked, as the lower ones may run off the canvas.
  // At a height of 600, row 3 ends near 529 and row 5 would start near 623.
  const int marked = canvas.seed & 3;
  for (int row = 0; row < 6; ++row) {
    const double y = 52 + row * 108;
    Outlined(painter, Rounded({-154, y, 308, 96}, 10), QColor(0x2d3340), row == marked ? accent : Qt::transparent, 8);
    // Each thumbnail is a full Paint with its own image and painter. The recursion ends there
    // because PaintScene's table doesn't include the guide.
    painter.drawImage(QRectF(-144, y + 10, 110, 76), Paint({Art::Scene, canvas.seed + row, 176, 122}));
    painter.fillPath(Rounded({-20, y + 22, 156, 12}, 6), Faded(Qt::white, 0.8));
    painter.fillPath(Rounded({-20, y + 48, 104, 12}, 6), Faded(Qt::white, 0.3));
  }
  Outlined(painter, Ellipse({112, 122.0 + marked * 108}, 20, 20), Qt::white, Faded(accent, 0.55), 30);
}

void PaintCutOutRobot(const Canvas& canvas) {
  const double height = std::min(canvas.height * 0.94, canvas.width * 1.1);
  PaintRobot(canvas, {canvas.width / 2, (canvas.height - height) / 2}, height);
}

void PaintCutOutPilot(const Canvas& canvas) {
  // Unlike the robot, which is centred vertically, the pilot stands on the bottom edge: on 600 by
  // 1000 the height is 768 and the top is at 232.
  const double height = std::min(canvas.height, canvas.width * 1.28);
  PaintPilot(canvas, {canvas.width / 2, canvas.height - height}, height);
}

void PaintLogo(const Canvas& canvas) {
  QPainter& painter = canvas.painter;
  const QColor accent = Nth(kAccents, canvas.seed);
  const double reach = canvas.width * 0.45;
  painter.translate(canvas.Area().center());
  painter.save();
  painter.rotate(-9);
  const double rise = std::min(reach * 0.36, 190.0);
  // The hole is smaller and shifted left and up, so the ring swells towards the lower right: its
  // thickness is 2% of `reach` at the left end and 8% at the right.
  Outlined(painter, Ellipse({}, reach, rise) - Ellipse({-reach * 0.03, -8}, reach * 0.95, rise * 0.86),
           Gradient({-reach, 0}, {reach, 0}, {accent, accent.lighter(160), accent}), Faded(kNight, 0.7), 6);
  Outlined(painter, Star(4, 80, 15).translated(reach * 0.66, -rise * 0.78), Qt::white, accent, 7);
  painter.restore();
  painter.shear(-0.2, 0);
  const QString name = canvas.caption.isEmpty() ? "KORVEL" : canvas.caption;
  const QPainterPath letters = Lettering(name, {-reach * 0.92, -170, reach * 1.84, 340}, 330);
  const QRectF ink = letters.boundingRect();
  // The wide light outline must come first. With ink 200 high the widths are 40 and 26, so a light
  // rim of 7 units stays visible around the dark one.
  Outlined(painter, letters, Qt::white, accent.lighter(130), 12 + ink.height() * 0.14);
  Outlined(painter, letters,
           Gradient(ink.topLeft(), ink.bottomLeft(), {Qt::white, Qt::white, accent.lighter(150), Qt::white}), kNight,
           4 + ink.height() * 0.11);
}

void PaintBadge(const Canvas& canvas) {
  static const QColor kMetals[] = {0xc9854d, 0xb9c3d3, 0xeabd45, 0xa9e2ea};
  QPainter& painter = canvas.painter;
  const QColor metal = Nth(kMetals, canvas.seed);
  const QColor enamel = Nth(kAccents, canvas.seed);
  const QBrush shine = Gradient({-200, -280}, {200, 280}, {Qt::white, metal, metal.darker(170), metal.lighter(120)});
  // Five shapes, four metals and seven enamels share no factor, so a combination recurs only after
  // 140 seeds.
  const QPainterPath shapes[] = {Star(3, 285, 285), Star(16, 285, 248), Star(8, 288, 226), Ellipse({}, 276, 276),
                                 Polygon({0, -284, 240, -210, 240, 90, 0, 288, -240, 90, -240, -210})};
  painter.translate(canvas.Area().center());
  Outlined(painter, Nth(shapes, canvas.seed), shine, metal.darker(260), 12);
  const QPainterPath field = Ellipse({}, 196, 196);
  Outlined(painter, field, Gradient({0, -196}, {0, 196}, {enamel, enamel.darker(300)}), metal.darker(220), 18);
  if (!canvas.caption.isEmpty()) {
    return Outlined(painter, Lettering(canvas.caption, {-150, -110, 300, 220}, 300), Qt::white, Faded(kNight, 0.5), 16);
  }
  painter.setClipPath(field);
  // The figure is far taller than the round field, so the clip shows just its upper part.
  PaintRobot(canvas, {0, -195}, 1250);
  // The rim's pen straddles the clip's edge and would lose its outer half if the clip stayed on.
  painter.setClipping(false);
  painter.strokePath(field, QPen(shine, 12));
}

void PaintLabel(const Canvas& canvas) {
  const QColor accent = Nth(kAccents, canvas.seed);
  canvas.painter.fillPath(Rounded(canvas.Area(), 110), Gradient({}, {0, canvas.height}, {accent, accent.darker(125)}));
  canvas.painter.fillPath(Lettering(canvas.caption, canvas.Area().adjusted(120, 100, -120, -100), 380), Qt::white);
}

void PaintCaption(const Canvas& canvas) {
  const QRectF band(0, canvas.height - 220, canvas.width, 220);
  canvas.painter.fillRect(band, Gradient(band.topLeft(), band.bottomLeft(), {Faded(kNight, 0), Faded(kNight, 0.9)}));
  Outlined(canvas.painter, Lettering(canvas.caption, band.adjusted(36, 70, -36, -26), 72), Qt::white,
           Faded(kNight, 0.6), 9);
}

// Keeps the transparency, which converting to a grey format would lose.
void Desaturate(QImage& image) {
  // Needs a 32-bit format, whose rows have no padding. The pixels are premultiplied, and a
  // weighted mean of channels that don't exceed alpha doesn't exceed it either, so they stay
  // valid.
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
  }
}

}  // namespace

std::span<const Kind> Kinds() {
  // The two flags are `transparent` and `setsCaption`. For the robot and the pilot the second
  // simply keeps the caption band off the cut-out.
  static const Kind kKinds[] = {{Art::Scene, "scene", PaintScene},
                                {Art::Landscape, "landscape", PaintLandscape},
                                {Art::Space, "space", PaintSpace},
                                {Art::City, "city", PaintCity},
                                {Art::Mecha, "mecha", PaintMecha},
                                {Art::Portrait, "portrait", PaintPortrait},
                                {Art::Poster, "poster", PaintPoster},
                                {Art::Map, "map", PaintMap},
                                {Art::Banner, "banner", PaintBanner, false, true},
                                {Art::Comic, "comic", PaintComic, false, true},
                                {Art::Guide, "guide", PaintGuide, false, true},
                                {Art::Robot, "robot", PaintCutOutRobot, true, true},
                                {Art::Pilot, "pilot", PaintCutOutPilot, true, true},
                                {Art::Logo, "logo", PaintLogo, true, true},
                                {Art::Badge, "badge", PaintBadge, true, true},
                                {Art::Label, "label", PaintLabel, true, true}};
  return kKinds;
}

// Expects a row for `art` in the table, so a new Art value needs one before a Picture uses it.
const Kind& KindOf(Art art) { return *std::ranges::find(Kinds(), art, &Kind::art); }

QImage Paint(const Picture& picture) {
  const Kind& kind = KindOf(picture.art);
  QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, and the cut-outs leave much of it unpainted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // A 1920 by 1080 picture gets a scale of 1.8 and a canvas of about 1067 by 600. Sizes in units
  // keep the composition the same at other resolutions of the same shape.
  const double scale = std::min(picture.width, picture.height) / 600.0;
  painter.scale(scale, scale);
  const Canvas canvas{painter, picture.width / scale, picture.height / scale, picture.seed,
                      QString::fromStdString(picture.caption)};
  kind.paint(canvas);
  // The band is placed in canvas units, so a kind without `setsCaption` must leave the painter's
  // transform, clip and opacity as it found them.
  if (!kind.setsCaption && !canvas.caption.isEmpty()) PaintCaption(canvas);
  // The painter has to let go of the image before its pixels are edited directly.
  painter.end();
  if (picture.grey) Desaturate(image);
  return image;
}

// A share of 0 gives `from` and 1 gives `to`; red 47 mixed 0.3 towards 255 gives 109. Alpha isn't
// carried over, so the result is opaque.
QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto blend = [share](int a, int b) { return qRound(a + (b - a) * share); };
  return {blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())};
}

// Replaces the alpha instead of multiplying it. Callers that want to dim a translucent colour pass
// in its alphaF() times a factor, as Glow does.
QColor Faded(QColor colour, double alpha) {
  colour.setAlphaF(static_cast<float>(alpha));
  return colour;
}

QBrush Gradient(QPointF from, QPointF to, std::initializer_list<QColor> colours) {
  QLinearGradient gradient(from, to);
  // Three colours land at 0, 0.5 and 1. At least two are needed, since the divisor is one less
  // than their number.
  for (double index = 0; const QColor& colour : colours) gradient.setColorAt(index++ / (colours.size() - 1), colour);
  return gradient;
}

void Glow(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient glow(centre, radius);
  // The colour's own alpha is the peak. It falls to 40% before halfway, which gives a bright core
  // with a long faint rim.
  glow.setStops({{0, colour}, {0.45, Faded(colour, colour.alphaF() * 0.4)}, {1, Faded(colour, 0)}});
  painter.fillPath(Ellipse(centre, radius, radius), glow);
}

QPainterPath Polygon(std::initializer_list<double> coordinates) {
  QPolygonF corners;
  // Reads two numbers per step and stops only on the exact end, so the count must be even.
  for (const double* x = coordinates.begin(); x != coordinates.end(); x += 2) corners << QPointF(x[0], x[1]);
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(QPointF centre, double radiusX, double radiusY) {
  QPainterPath path;
  path.addEllipse(centre, radiusX, radiusY);
  return path;
}

}  // namespace korvel::standin::art
