/*
 * Paints the full-canvas backdrops: landscape, space, city and map. Each starts its own Dice with
 * its own topic and passes it by reference through the helpers, so the sequence of draws is shared
 * state: one draw more or less changes whatever is drawn later in that picture. Landscape and city
 * pick a Weather by seed and begin with PaintSky, while space reuses its stars, planets and ships.
 * Things are painted from far to near, and nearer layers cover the earlier ones.
 */
#include <cmath>

#include "standin/art/art.h"

namespace korvel::standin::art {
namespace {

// `dark` does more than describe the colours: it brings out the stars, guarantees a planet, dims
// the sun and turns the city's windows yellow.
struct Weather {
  QColor zenith, middle, horizon, sun, land;
  bool dark;
};

// Landscape and city index this table with the same seed, so both have the same weather for a
// given seed.
const Weather kWeathers[] = {{0x1557c0, 0x4ba3ee, 0xd8f0ff, 0xffffff, 0x17402f, false},
                             {0x2b2468, 0xc8517d, 0xffc178, 0xffe9b0, 0x1d1230, false},
                             {0x050a24, 0x14306b, 0x3f7fb5, 0xcfe6ff, 0x050914, true},
                             {0x3d6fb8, 0xe9b7c4, 0xffeccb, 0xfff6dd, 0x27304f, false},
                             {0x06283a, 0x14808a, 0xaef0cf, 0xf2ffe0, 0x04191f, true},
                             {0x7a2f3a, 0xe5793c, 0xffdf94, 0xfff4cf, 0x36150f, false},
                             {0x140b36, 0x55319a, 0xf08fc0, 0xffdcf2, 0x0d0720, true}};

void PaintStars(const Canvas& canvas, Dice& dice, double bottom) {
  // One star per 1800 square units, so a sky of 1000 by 450 gets 250 whatever the resolution.
  for (int count = static_cast<int>(canvas.width * bottom / 1800); count > 0; --count) {
    const QPointF at = dice.Within({0, 0, canvas.width, bottom});
    // The seventh power keeps nearly all stars tiny: a draw of 0.5 gives a size of about 0.62.
    // Passing 2.2 and earning a glow takes a draw above roughly 0.955.
    const double size = 0.6 + std::pow(dice.Between(0, 1), 7) * 2.2;
    if (size > 2.2) Glow(canvas.painter, at, 14, QColor(170, 200, 255, 130));
    canvas.painter.fillPath(Ellipse(at, size, size), Faded(Qt::white, dice.Between(0.3, 1)));
  }
}

// Draws a planet around its own origin, tilted, in the order back of the ring, disc, surface,
// shading, front of the ring. The order is what makes the ring pass round the disc.
void PaintPlanet(const Canvas& canvas, Dice& dice, QPointF centre, double radius, const QColor& colour) {
  QPainter& painter = canvas.painter;
  // Small planets skip the dice altogether, so the radius also affects the draws that follow.
  const bool ringed = radius > 60 && dice.Chance(0.6);
  const auto paintRing = [&](bool front) {
    painter.save();
    // Clips to the half above or below the ring's axis, in the planet's tilted coordinates.
    // Intersecting keeps a clip that the caller may have set.
    painter.setClipRect(QRectF(-3 * radius, front ? 0 : -radius, 6 * radius, radius), Qt::IntersectClip);
    for (int band = 0; band < 7; ++band) {
      const double reach = radius * (1.35 + band * 0.085);
      // Multiplying by 5 modulo 7 visits the steps as 0, 5, 3, 1, 6, 4, 2, so neighbouring bands
      // differ clearly in strength, between 0.2 and 0.68.
      const QColor dust = Faded(Mix(colour, Qt::white, 0.65), 0.2 + band * 5 % 7 * 0.08);
      painter.strokePath(Ellipse({}, reach, reach * 0.2), QPen(dust, radius * 0.022));
    }
    painter.restore();
  };
  painter.save();
  painter.translate(centre);
  painter.rotate(dice.Between(-28, 28));
  Glow(painter, {}, radius * 1.45, Faded(colour.lighter(140), 0.9));
  if (ringed) paintRing(false);
  const QPainterPath disc = Ellipse({}, radius, radius);
  painter.fillPath(disc, colour);
  painter.save();
  // The bands may reach well past the disc. The clip holds them one unit inside it, and the
  // restore after the loop lifts it for the rim and the front ring.
  painter.setClipPath(Ellipse({}, radius - 1, radius - 1), Qt::IntersectClip);
  for (int band = 0; band < 46; ++band) {
    const QPointF at = dice.Within(disc.boundingRect());
    const double length = radius * dice.Between(0.3, 1.1);
    painter.fillPath(Ellipse(at, length, radius * dice.Between(0.015, 0.08)),
                     band % 2 ? Faded(Qt::white, 0.17) : Faded(colour.darker(220), 0.25));
  }
  painter.restore();
  // The light comes from the upper left. The nearest edge of the disc lies about 0.2 along this
  // gradient, still bright, while the opposite edge lies past the last stop and is almost black.
  QRadialGradient night({-radius * 0.45, -radius * 0.5}, radius * 1.6);
  night.setStops({{0, QColor(255, 255, 255, 70)}, {0.4, QColor(4, 6, 24, 20)}, {0.9, QColor(4, 6, 24, 240)}});
  painter.fillPath(disc, night);
  painter.strokePath(disc,
                     QPen(Gradient({-radius, -radius}, {radius / 2, radius / 2}, {Qt::white, Faded(colour, 0)}), 2.5));
  if (ringed) paintRing(true);
  painter.restore();
}

// Gathers 36 puffs into one path and fills it once. Filled one by one, the translucent puffs would
// darken wherever they overlap.
void PaintCloud(const Canvas& canvas, Dice& dice, QPointF base, double size, const Weather& weather) {
  QPainterPath cloud;
  cloud.setFillRule(Qt::WindingFill);
  for (int puff = 0; puff < 36; ++puff) {
    const double along = dice.Between(-1, 1);
    // 1 in the middle and 0 at the ends, so the cloud tapers. Puffs rise only upwards from `base`,
    // and the gradient fades out just below it, which leaves a soft, flat underside.
    const double swell = 1 - std::abs(along);
    const double radius = size * (0.05 + swell * dice.Between(0.05, 0.2));
    cloud.addEllipse(base + QPointF(along * size, -swell * size * dice.Between(0, 0.36)), radius * 1.5, radius);
  }
  const QColor lit = Faded(Mix(weather.sun, weather.middle, weather.dark ? 0.6 : 0.08), 0.92);
  canvas.painter.fillPath(cloud, Gradient(base - QPointF(0, size * 0.5), base + QPointF(0, size * 0.1),
                                          {lit, Faded(Mix(lit, weather.middle, 0.35), 0.8), Faded(weather.middle, 0)}));
}

void PaintSky(const Canvas& canvas, Dice& dice, const Weather& weather, double horizon) {
  QPainter& painter = canvas.painter;
  painter.fillRect(canvas.Area(), Gradient({}, {0, horizon}, {weather.zenith, weather.middle, weather.horizon}));
  if (weather.dark) PaintStars(canvas, dice, horizon * 0.8);
  // Under a dark sky the condition is settled before the dice are asked, so no number is used up.
  if (weather.dark || dice.Chance(0.35)) {
    const QPointF at = dice.Within({canvas.width * 0.1, horizon * 0.2, canvas.width * 0.8, horizon * 0.25});
    // Covers the whole planet with its ring and glow. It is put back to 1, not to an earlier
    // value, so PaintSky expects to start at full opacity.
    painter.setOpacity(weather.dark ? 0.9 : 0.4);
    PaintPlanet(canvas, dice, at, dice.Between(50, 120), weather.horizon);
    painter.setOpacity(1);
  }
  const QPointF sun = dice.Within({canvas.width * 0.15, horizon * 0.6, canvas.width * 0.7, horizon * 0.2});
  Glow(painter, sun, 420, Faded(weather.sun, weather.dark ? 0.3 : 0.75));
  if (!weather.dark) Glow(painter, sun, 90, Qt::white);
  // A canvas 1067 wide gets six clouds. They come after the sun and can drift in front of it.
  for (int count = 2 + static_cast<int>(canvas.width / 260); count > 0; --count) {
    const QPointF at = dice.Within({0, horizon * 0.3, canvas.width, horizon * 0.6});
    PaintCloud(canvas, dice, at, dice.Between(90, 240), weather);
  }
}

// Outlines a mountain range down to the bottom of the canvas, using a single draw as the phase.
// Larger `roughness` means higher peaks and deeper valleys around `level`.
QPainterPath Ridge(const Canvas& canvas, Dice& dice, double level, double roughness) {
  const double phase = dice.Between(0, 100);
  QPainterPath ridge({0, canvas.height});
  // Running past the width puts the last point on or beyond the right edge, so no gap is left
  // there.
  for (double x = 0; x < canvas.width + 6; x += 6) {
    double rise = 0;
    // Adds five waves, each 2.1 times finer and flatter than the one before. The absolute value
    // makes a sharp peak wherever the sine crosses zero, and rounded valleys between. At a
    // roughness of 110 a peak can reach about 123 above `level`.
    for (double wave = 1; wave < 30; wave *= 2.1)
      rise += (0.6 - std::abs(std::sin(x * wave / 260 + phase * wave))) / wave;
    ridge.lineTo(x, level - rise * roughness);
  }
  ridge.lineTo(canvas.width + 6, canvas.height);
  return ridge;
}

// Drawn pointing right, about 100 units long, and then scaled. `size` is thus roughly the hull's
// length, while the trail stretches more than three times as far behind. Negative degrees raise
// the nose.
void PaintShip(const Canvas& canvas, QPointF at, double size, double degrees) {
  QPainter& painter = canvas.painter;
  painter.save();
  painter.translate(at);
  painter.rotate(degrees);
  painter.scale(size / 100, size / 100);
  painter.fillPath(Polygon({-48, -5, -330, 0, -48, 6}),
                   Gradient({-48, 0}, {-330, 0}, {0xbfeaff, QColor(60, 150, 255, 0)}));
  Glow(painter, {-52, 0}, 34, 0x8fd8ff);
  painter.fillPath(Polygon({62, 2, 10, -7, -14, -8, -20, -21, -31, -21, -33, -9, -50, -9, -50, 2}), QColor(0xc9d3e4));
  painter.fillPath(Polygon({62, 2, 18, 9, -20, 10, -38, 20, -42, 10, -50, 9, -50, 1}), QColor(0x46526e));
  painter.fillRect(QRectF(-28, -4, 34, 2), QColor(0xffc857));
  painter.restore();
}

void PaintFleet(const Canvas& canvas, Dice& dice, const QRectF& area, double size) {
  const double heading = dice.Between(-22, -4);
  // A size of 120 gives ships of 40, 60 and 120, smallest first, so that the nearest covers the
  // others. They share one heading and fly in formation.
  for (int ship = 3; ship > 0; --ship) PaintShip(canvas, dice.Within(area), size / ship, heading);
}

// The alpha of `light` is the brightest a window can get; each lit one takes 30% to 100% of it.
// PaintCity uses this to dim the distant layers.
void PaintTower(const Canvas& canvas, Dice& dice, const QRectF& tower, const QColor& wall, const QColor& light) {
  QPainter& painter = canvas.painter;
  painter.fillRect(tower, wall);
  painter.fillRect(QRectF(tower.topLeft(), QSizeF(tower.width() * 0.22, tower.height())), Faded(Qt::white, 0.07));
  const double middle = tower.center().x();
  if (dice.Chance(0.4))
    painter.fillRect(QRectF(middle - tower.width() / 4, tower.top() - 14, tower.width() / 2, 15), wall);
  if (dice.Chance(0.25)) {
    painter.fillRect(QRectF(middle - 1, tower.top() - 44, 2, 45), wall);
    Glow(painter, {middle, tower.top() - 44}, 9, 0xff5a4d);
  }
  // The limits leave out windows that would touch the wall's lower or right edge.
  for (double y = tower.top() + 8; y < tower.bottom() - 6; y += 11) {
    for (double x = tower.left() + 5; x < tower.right() - 8; x += 9) {
      if (dice.Chance(0.4)) painter.fillRect(QRectF(x, y, 5, 4), Faded(light, light.alphaF() * dice.Between(0.3, 1)));
    }
  }
}

}  // namespace

void PaintLandscape(const Canvas& canvas) {
  Dice dice(canvas.seed, 1);
  const Weather& weather = Nth(kWeathers, canvas.seed);
  const double horizon = canvas.height * 0.72;
  PaintSky(canvas, dice, weather, horizon);
  PaintFleet(canvas, dice, {canvas.width * 0.2, horizon * 0.2, canvas.width * 0.7, horizon * 0.45},
             dice.Between(50, 130));
  const double roughness = dice.Between(45, 110);
  // Four ridges from far to near. Each is lower on the canvas, smoother and closer to the land
  // colour: the shares are 0.3, 0.53, 0.76 and 0.99. The haze at their feet thins out the same
  // way.
  for (int layer = 0; layer < 4; ++layer) {
    const double level = horizon - 30 + layer * canvas.height * 0.085;
    const QColor rock = Mix(Mix(weather.middle, weather.horizon, 0.3), weather.land, 0.3 + layer * 0.23);
    canvas.painter.fillPath(
        Ridge(canvas, dice, level, roughness * (1 - layer * 0.18)),
        Gradient({0, level - 60}, {0, level + 110}, {rock, Mix(rock, weather.horizon, 0.45 - layer * 0.14)}));
  }
}

void PaintSpace(const Canvas& canvas) {
  static const QColor kGlows[] = {0x2f7df0, 0xc2479b, 0x1fb0a8, 0xe8833a, 0x7a55e6, 0xd9485a, 0x4fb4e8};
  Dice dice(canvas.seed, 2);
  canvas.painter.fillRect(canvas.Area(), Gradient({}, {canvas.width, canvas.height}, {0x050818, 0x111a40}));
  for (int cloud = 0; cloud < 22; ++cloud) {
    // Stored before the call because C++ doesn't fix the order in which arguments are evaluated,
    // and the radius below also comes from the dice.
    const QPointF at = dice.Within(canvas.Area());
    // The clouds alternate between two hues, four entries apart. The large planet takes the entry
    // two after the seed, so it differs from both.
    Glow(canvas.painter, at, dice.Between(140, 400), Faded(Nth(kGlows, canvas.seed + cloud % 2 * 4), 0.24));
  }
  PaintStars(canvas, dice, canvas.height);
  const QRectF middle = canvas.Area().adjusted(120, 120, -120, -120);
  const QPointF moon = dice.Within(middle);
  PaintPlanet(canvas, dice, moon, dice.Between(20, 42), 0xb9bfd0);
  // Painted after the moon, which it may cover, and before the fleet, which flies in front.
  const QPointF planet = dice.Within(middle);
  PaintPlanet(canvas, dice, planet, dice.Between(130, 250), Nth(kGlows, canvas.seed + 2));
  PaintFleet(canvas, dice, middle, dice.Between(110, 220));
}

void PaintCity(const Canvas& canvas) {
  Dice dice(canvas.seed, 3);
  QPainter& painter = canvas.painter;
  const Weather& weather = Nth(kWeathers, canvas.seed);
  const double shore = canvas.height * 0.86;
  PaintSky(canvas, dice, weather, shore);
  const QColor light = weather.dark ? QColor(0xffd98a) : weather.sun;
  for (int layer = 0; layer < 3; ++layer) {
    const QColor wall = Mix(weather.middle, Mix(weather.land, 0x0d1730, 0.7), 0.3 + layer * 0.3);
    // The step is random but at least 26, the narrowest tower less the largest overlap, so the
    // loop ends.
    for (double x = -20; x < canvas.width;) {
      const double width = dice.Between(30, 62) + layer * 10;
      // Squaring the draw makes low towers common and tall ones rare. At a canvas height of 600
      // the back row reaches 360 and the front row only 220, so the far skyline shows above the
      // near one.
      const double height =
          (70 + std::pow(dice.Between(0, 1), 2) * (290 - layer * 70)) * std::sqrt(canvas.height / 600);
      PaintTower(canvas, dice, {x, shore - height, width, height}, wall, Faded(light, 0.3 + layer * 0.33));
      x += width + dice.Between(-4, 8 + layer * 12);
    }
    // Haze follows each row, so the farthest lies under all three coats. Below the shore the
    // gradient keeps its last colour, which the bay then paints over.
    painter.fillRect(canvas.Area(), Gradient({0, shore - 200}, {0, shore},
                                             {Faded(weather.horizon, 0), Faded(weather.horizon, 0.4 - layer * 0.15)}));
  }
  const QRectF bay(0, shore, canvas.width, canvas.height - shore);
  painter.fillRect(bay,
                   Gradient(bay.topLeft(), bay.bottomLeft(), {weather.middle.darker(140), weather.zenith.darker(190)}));
  for (int ripple = 0; ripple < canvas.width / 5; ++ripple) {
    const QPointF at = dice.Within(bay);
    painter.fillPath(Ellipse(at, dice.Between(6, 34), 1), Faded(light, 0.3));
  }
}

void PaintMap(const Canvas& canvas) {
  Dice dice(canvas.seed, 4);
  QPainter& painter = canvas.painter;
  painter.fillRect(canvas.Area(), Qt::white);
  painter.save();
  painter.translate(canvas.Area().center());
  painter.rotate(dice.Between(-25, 25));
  // Half the diagonal is at most 0.71 of the longer side, so the grid still reaches the corners at
  // any rotation.
  const double reach = std::max(canvas.width, canvas.height);
  for (double x = -reach; x < reach; x += 110) {
    for (double y = -reach; y < reach; y += 80) {
      // Cells are 110 by 80, which leaves streets 12 and 11 wide. A block 112 wide closes the gap
      // to its neighbour.
      painter.fillRect(QRectF(x, y, dice.Chance(0.25) ? 112 : 98, 69), QColor(dice.Chance(0.13) ? 0xbfe3b4 : 0xe6e4de));
    }
  }
  QPainterPath river({-reach, 260});
  river.cubicTo({-100, dice.Between(-100, 100)}, {100, 420}, {reach, 60});
  painter.strokePath(river, QPen(QColor(0xa5d2f3), 54));
  // Comes after the river, so the road crosses over it.
  painter.fillRect(QRectF(-130, -reach, 24, 2 * reach), QColor(0xffdf8e));
  // Undoes the rotation, so the pin stands upright, and gives Paint back the plain coordinates it
  // needs for a caption.
  painter.restore();
  const QPointF tip = canvas.Area().center();
  const QPainterPath pin = Polygon({0, 0, -32, -58, 32, -58}) + Ellipse({0, -78}, 38, 38);
  // Cutting out the inner circle lets the map show through. The pin's point is its origin and
  // lands exactly on the centre of the canvas.
  painter.fillPath((pin - Ellipse({0, -78}, 15, 15)).translated(tip), QColor(0xe8453c));
}

}  // namespace korvel::standin::art
