#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <random>
#include <span>

#include "standin/pictures.h"

namespace korvel::standin::art {

// Numbers that depend on the seed alone. `topic` keeps the choices of unrelated things apart.
class Dice {
 public:
  Dice(int seed, int topic) : engine_(static_cast<unsigned>(seed) * 7919U + topic) {}
  double Between(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }
  int Below(int count) { return static_cast<int>(engine_() % count); }
  bool Chance(double share) { return Between(0, 1) < share; }
  QPointF Within(const QRectF& area) {
    const double x = Between(area.left(), area.right());
    return {x, Between(area.top(), area.bottom())};
  }

 private:
  std::mt19937 engine_;
};

// What is being drawn on. Its shorter side is 600 units long.
struct Canvas {
  QPainter& painter;
  double width;
  double height;
  int seed;
  QString caption;

  QRectF Area() const { return {0, 0, width, height}; }
};

struct Kind {
  Art art;
  std::string name;
  void (*paint)(const Canvas&);
  bool transparent = false;
  bool setsCaption = false;
};

std::span<const Kind> Kinds();
const Kind& KindOf(Art art);
QImage Paint(const Picture& picture);

template <class T, size_t N>
const T& Nth(const T (&table)[N], int number) {
  return table[static_cast<unsigned>(number) % N];
}

QColor Mix(const QColor& from, const QColor& to, double share);
QColor Faded(QColor colour, double alpha);
// Evenly spaced colours from one point to another.
QBrush Gradient(QPointF from, QPointF to, std::initializer_list<QColor> colours);
void Glow(QPainter& painter, QPointF centre, double radius, const QColor& colour);
// From x, y, x, y, ...
QPainterPath Polygon(std::initializer_list<double> coordinates);
QPainterPath Ellipse(QPointF centre, double radiusX, double radiusY);

// Backdrops, which fill the canvas.
void PaintLandscape(const Canvas& canvas);
void PaintSpace(const Canvas& canvas);
void PaintCity(const Canvas& canvas);
void PaintMap(const Canvas& canvas);

// A whole page. The seed's last digit is the page of the story, and its thousands pick the cast.
void PaintComic(const Canvas& canvas);

// Figures, hanging from `top`, which is on their axis. `height` is that of the whole figure.
void PaintRobot(const Canvas& canvas, QPointF top, double height, double leanDegrees = 0);
void PaintPilot(const Canvas& canvas, QPointF top, double height);

}  // namespace korvel::standin::art
