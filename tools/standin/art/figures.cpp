/*
 * Draws a robot and a pilot from coordinate lists in a space 400 units tall, whose x runs both
 * ways from 0 at the figure's middle. Place maps that space onto the canvas and lets the figure
 * paint itself from back to front, later parts covering the ends of earlier ones. The seed picks
 * the colours from tables and one run of dice decides the shapes, so moving a part within Paint
 * can change both what covers what and which draws it gets.
 */
#include "standin/art/art.h"

// Both figures are drawn as a right half and its mirror image, lit from the left.
namespace korvel::standin::art {
namespace {

const QColor kInk = 0x141827;

QPainterPath Mirrored(const QPainterPath& path) { return QTransform::fromScale(-1, 1).map(path); }

// The width is in figure units and so grows with the figure: 0.9 becomes 1.8 on one that is 800
// tall.
QPen InkPen(const QColor& colour, double width) { return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

// Robot and pilot look theirs up in the same table by seed, so a pilot wears the colours of the
// robot that shares the seed.
struct Livery {
  QColor armour, panel, trim, light;
};

const Livery kLiveries[] = {{0xe6ecf5, 0x2a8fa8, 0xff9a3c, 0x5ff4ff}, {0x4b5f9e, 0x252d4d, 0xd5dcec, 0xff6fae},
                            {0xc9523e, 0x40313c, 0xf0d9b0, 0x7dffcf}, {0x454a5e, 0x6d48b8, 0xe3bd5a, 0xffd15c},
                            {0x8a9a6a, 0x444f43, 0xe58f3a, 0x8fe3ff}, {0xf0e6d2, 0x2f3a52, 0x3fb8a0, 0x70ffb8},
                            {0xe9b23f, 0x383c4a, 0xf5f1e6, 0x66c8ff}, {0x86bde6, 0xf0f4fa, 0x30508f, 0xffe66b},
                            {0xe8d5e6, 0xb04a86, 0x4a3a66, 0x8af0ff}};

// 400 units tall.
class Robot {
 public:
  explicit Robot(const Canvas& canvas)
      : painter_(canvas.painter), dice_(canvas.seed, 5), livery_(Nth(kLiveries, canvas.seed)) {}

  void Paint() {
    Back();
    Legs();
    Arms();
    Torso();
    Shoulders();
    Head();
  }

 private:
  // `outline` is the right half as pairs of x and y. That half is painted first and darkened, then
  // its mirror image gets the plain colour, which makes the light come from the left. Points at x
  // = 0 let the two halves meet without a gap.
  void Plate(const QColor& colour, std::initializer_list<double> outline) {
    const QPainterPath right = Polygon(outline);
    const QRectF box = right.boundingRect();
    const auto paint = [&](const QPainterPath& side, const QColor& base) {
      painter_.fillPath(side, Gradient(box.topLeft(), box.bottomLeft(),
                                       {Mix(base, Qt::white, 0.22), base, Mix(base, 0x1c2348, 0.3)}));
      painter_.strokePath(side, InkPen(kInk, 0.9));
    };
    paint(right, Mix(colour, 0x1c2348, 0.24));
    paint(Mirrored(right), colour);
  }

  // The glow goes first, so that the bright shape stays crisp on top of it. Unlike a plate, a lamp
  // gets no ink line.
  void Lamp(std::initializer_list<double> outline, double glow) {
    for (const QPainterPath& side : {Polygon(outline), Mirrored(Polygon(outline))}) {
      Glow(painter_, side.boundingRect().center(), glow, Faded(livery_.light, 0.65));
      painter_.fillPath(side, Mix(livery_.light, Qt::white, 0.45));
    }
  }

  void Back() {
    const int style = dice_.Below(3);
    if (style == 0) {
      Plate(livery_.panel, {30, 100, 96, 112, 150, 226, 104, 180});
      Plate(livery_.armour, {28, 92, 110, 74, 178, 150, 100, 118});
      Plate(livery_.panel, {22, 84, 70, 30, 164, -2, 100, 62, 44, 104});
      Lamp({84, 36, 140, 12, 92, 42}, 24);
    } else if (style == 1) {
      Plate(kJoint, {33, 80, 43, 0, 53, 1, 50, 82});
      Plate(livery_.panel, {27, 84, 33, 34, 58, 36, 58, 88});
      Plate(livery_.trim, {40, 12, 41, -2, 56, 0, 55, 14});
    } else {
      Plate(livery_.panel, {24, 80, 44, 34, 72, 8, 62, 52, 50, 90});
      Plate(livery_.panel, {30, 140, 66, 150, 92, 300, 56, 250});
    }
  }

  void Legs() {
    // Pushes out just two corners of one plate on the lower leg: a flare of 12 would move them
    // from 68 and 76 to 80 and 88.
    const double flare = dice_.Between(0, 12);
    Plate(kJoint, {10, 190, 34, 186, 52, 280, 62, 376, 42, 376, 26, 280});
    Plate(livery_.armour, {9, 202, 39, 194, 51, 252, 45, 266, 24, 268, 17, 254});
    Plate(livery_.panel, {48, 280, 68 + flare, 300, 76 + flare, 346, 58, 336});
    Plate(livery_.armour, {24, 280, 53, 274, 65, 312, 66, 344, 75, 372, 33, 374, 35, 346, 23, 314});
    Plate(livery_.panel, {24, 266, 36, 246, 50, 262, 51, 290, 41, 306, 28, 292});
    Lamp({36, 274, 41, 273, 43, 290, 39, 291}, 10);
    Plate(livery_.trim, {40, 352, 63, 350, 65, 360, 39, 362});
    Plate(livery_.panel, {40, 370, 66, 368, 86, 392, 85, 399, 32, 399, 32, 388});
  }

  void Arms() {
    if (dice_.Chance(0.6)) {
      // Not mirrored: the negative x puts the blade in the hand on the picture's left alone. It is
      // painted before that hand, which reaches from y = 210 to 240 and so covers the blade's
      // upper end at 232.
      const QPainterPath blade = Polygon({-94, 232, -84, 236, -128, 372, -146, 394, -143, 364});
      painter_.strokePath(blade, InkPen(Faded(livery_.light, 0.3), 8));
      painter_.fillPath(blade, Mix(livery_.light, Qt::white, 0.6));
    }
    Plate(kJoint, {52, 100, 72, 96, 90, 170, 72, 176});
    Plate(livery_.armour, {56, 112, 78, 106, 86, 146, 65, 152});
    Plate(kJoint, {77, 212, 96, 210, 100, 228, 93, 240, 79, 238, 74, 226});
    Plate(livery_.armour, {65, 164, 90, 156, 102, 178, 99, 214, 75, 217, 66, 190});
    Plate(livery_.panel, {86, 160, 99, 140, 109, 184, 101, 222, 90, 198});
    Plate(livery_.trim, {74, 206, 91, 204, 94, 214, 75, 217});
  }

  void Torso() {
    Plate(kJoint, {0, 54, 10, 54, 14, 76, 26, 130, 20, 176, 0, 180});
    Plate(livery_.panel, {0, 132, 27, 126, 24, 146, 0, 152});
    Plate(livery_.armour, {0, 153, 21, 148, 22, 164, 0, 168});
    Plate(livery_.panel, {26, 166, 42, 164, 62, 212, 44, 208});
    Plate(livery_.armour, {8, 172, 29, 166, 42, 204, 22, 220, 11, 204});
    Plate(livery_.trim, {0, 168, 10, 168, 9, 198, 0, 214});
    Plate(livery_.armour, {0, 80, 16, 74, 22, 62, 31, 64, 34, 74, 52, 80, 52, 108, 32, 132, 0, 138});
    Plate(livery_.panel, {12, 88, 46, 80, 50, 98, 34, 116, 16, 112});
    for (const double y : {92.0, 99.0}) Plate(livery_.trim, {23, y, 42, y - 5, 41, y - 1.5, 24, y + 3.5});
    Plate(kJoint, {0, 86, 13, 96, 12, 118, 0, 132});
    Lamp({0, 95, 7, 106, 0, 121}, 22);
  }

  void Shoulders() {
    const int style = dice_.Below(3);
    if (style == 0) {
      Plate(livery_.panel, {58, 100, 100, 92, 106, 122, 72, 124});
      Plate(livery_.armour, {46, 76, 66, 62, 126, 44, 104, 96, 60, 112, 48, 100});
      Plate(livery_.trim, {72, 68, 116, 53, 112, 62, 74, 76});
    } else if (style == 1) {
      Plate(livery_.panel, {48, 70, 90, 62, 104, 76, 106, 120, 62, 122, 50, 104});
      Plate(livery_.armour, {46, 68, 90, 58, 106, 74, 104, 92, 52, 98});
      Plate(livery_.trim, {84, 64, 91, 63, 98, 92, 90, 93});
    } else {
      Plate(livery_.armour, {66, 104, 104, 96, 116, 136, 84, 128});
      Plate(livery_.trim, {72, 66, 92, 34, 88, 74});
      Plate(livery_.panel, {46, 80, 56, 66, 76, 61, 96, 70, 108, 92, 106, 108, 62, 114, 48, 102});
    }
    Lamp({62, 86, 78, 83, 78, 87, 62, 90}, 11);
  }

  void Head() {
    // Crest 2 adds no plate of its own but lifts the tip of the trim on the forehead from 16 to
    // -4.
    const int crest = dice_.Below(3);
    if (crest == 0) Plate(livery_.trim, {15, 42, 22, 22, 30, 0, 28, 30, 21, 52});
    if (crest == 1) Plate(livery_.panel, {14, 36, 42, 26, 26, 44, 36, 48, 16, 56});
    Plate(livery_.panel, {14, 38, 22, 40, 22, 56, 14, 62});
    Plate(livery_.armour, {0, 20, 10, 22, 17, 31, 18, 52, 12, 66, 0, 71});
    Plate(kInk, {0, 42, 15, 36, 15, 48, 8, 55, 0, 55});
    Plate(livery_.panel, {0, 51, 9, 54, 7, 64, 0, 70});
    Plate(livery_.trim, {0, crest == 2 ? -4.0 : 16.0, 4.5, 26, 3.5, 37, 0, 42});
    // The first outline and its mirror image make a visor 27 wide, the second a single lamp 7
    // wide.
    dice_.Chance(0.5) ? Lamp({0, 45, 13.5, 40, 13, 44, 0, 49}, 17) : Lamp({0, 43, 3.5, 46, 0, 50}, 20);
  }

  static inline const QColor kJoint = 0x394055;
  QPainter& painter_;
  Dice dice_;
  const Livery& livery_;
};

// A bust, 400 units tall.
class Pilot {
 public:
  // The colours depend on the seed alone and take nothing from dice_, so a change to the draws
  // below alters a pilot's shapes but not the colours.
  explicit Pilot(const Canvas& canvas) : painter_(canvas.painter), dice_(canvas.seed, 6) {
    static const QColor kHair[] = {0x35406b, 0xd98a4a, 0xcfd6e6, 0x8e3b4c, 0x3b3038, 0xeccb78,
                                   0x4f9aa0, 0x7a5340, 0xd98fb0, 0x6b56a8, 0x4b6b4a};
    static const QColor kSkin[] = {0xffe3d0, 0xf7d2b4, 0xffe9dc, 0xd9a67f, 0xf2c9a6};
    static const QColor kEyes[] = {0x2f8fe0, 0x35a876, 0xd98a24, 0x9a55d6, 0xd04a55, 0x2fb3c4};
    hair_ = Nth(kHair, canvas.seed);
    skin_ = Nth(kSkin, canvas.seed);
    eyes_ = Nth(kEyes, canvas.seed);
    livery_ = Nth(kLiveries, canvas.seed);
  }

  void Paint() {
    BackHair();
    Uniform();
    Face();
    // Drawn once, before the loop, so that both eyes match.
    const double openness = dice_.Between(0.68, 1.05);
    const double frown = dice_.Between(-3, 7);
    for (const int side : {1, -1}) Eye(side, openness, frown);
    Fringe();
  }

 private:
  void Shape(const QPainterPath& path, const QBrush& brush, const QColor& line = kInk) {
    painter_.fillPath(path, brush);
    painter_.strokePath(path, InkPen(line, 1.6));
  }

  void Pair(const QPainterPath& right, const QColor& colour) {
    Shape(right, Mix(colour, 0x1c2348, 0.18));
    Shape(Mirrored(right), colour);
  }

  // The curve only leans towards the middle point: halfway along, it is at a quarter of each end
  // plus half of that point. A mouth with heights of 221, 230 and 220 thus dips to 225.25.
  static QPainterPath Curve(QPointF from, QPointF towards, QPointF to) {
    QPainterPath curve(from);
    curve.quadTo(towards, to);
    return curve;
  }

  void BackHair() {
    const double length = Nth({215.0, 262.0, 370.0, 200.0}, dice_.Below(4));
    const double width = length > 250 ? 112 : 88;
    QPainterPath hair({0, 22});
    hair.cubicTo({120, 20}, {108, 130}, {width, length - 12});
    // Eight points run from right to left along the lower edge: the first at three quarters of the
    // width, the fourth at 0, the last at the negative width. Odd ones sit 30 higher than the full
    // length. The last sits 12 higher, level with the point where the right side ended, so that
    // both sides match.
    for (int tip = 1; tip <= 8; ++tip)
      hair.lineTo(width * (1 - tip / 4.0), length - (tip % 2 ? 30 : tip == 8 ? 12 : 0));
    hair.cubicTo({-108, 130}, {-120, 20}, {0, 22});
    Shape(hair, Gradient({0, 40}, {0, length}, {hair_, hair_.darker(175)}), hair_.darker(300));
  }

  void Uniform() {
    Shape(Polygon({-24, 220, 24, 220, 28, 300, -28, 300}), Mix(skin_, 0xb5655a, 0.3), skin_.darker(220));
    QPainterPath jacket({0, 296});
    jacket.lineTo(36, 282);
    jacket.lineTo(112, 312);
    jacket.quadTo({146, 326}, {152, 402});
    jacket.lineTo(0, 402);
    Pair(jacket, livery_.armour);
    Pair(Polygon({62, 293, 116, 310, 136, 334, 72, 316}), livery_.panel);
    Pair(Polygon({0, 300, 9, 300, 9, 402, 0, 402}), livery_.panel);
    Pair(Polygon({2, 286, 34, 262, 46, 292, 12, 326, 2, 312}), livery_.panel);
    Pair(Polygon({16, 292, 31, 280, 34, 288, 19, 301}), livery_.trim);
    Shape(Polygon({-70, 346, -52, 358, -70, 380, -88, 358}), livery_.trim);
  }

  void Face() {
    const QColor line = skin_.darker(220);
    // The ears go first, so that the face covers their inner halves.
    for (const double x : {-72.0, 72.0}) Shape(Ellipse({x, 172}, 11, 20), Mix(skin_, 0xb5655a, 0.15), line);
    QPainterPath face({-72, 90});
    face.cubicTo({-76, 170}, {-68, 200}, {-52, 219});
    face.quadTo({-16, 252}, {0, 253});
    face.quadTo({16, 252}, {52, 219});
    face.cubicTo({68, 200}, {76, 170}, {72, 90});
    Shape(face, Gradient({0, 110}, {0, 230}, {Mix(skin_, 0xb5655a, 0.45), skin_, skin_, skin_}), line);
    for (const double x : {-44.0, 44.0}) Glow(painter_, {x, 200}, 24, QColor(255, 120, 120, 80));
    painter_.strokePath(Curve({2, 194}, {5, 201}, {0, 204}), InkPen(skin_.darker(150), 1.6));
    QPainterPath mouth = Curve({-12, 221}, {0, 221 + dice_.Between(0, 9)}, {12, 220});
    if (dice_.Chance(0.35)) mouth.quadTo({1, 243}, {-12, 221});
    // QPainterPath stores a quadTo as three elements of a cubic curve. The closed mouth therefore
    // has 1 + 3 = 4 elements and stays a line, while the open one has 7 and is filled.
    Shape(mouth, mouth.elementCount() > 4 ? QBrush(QColor(0xc4585c)) : QBrush(), line);
  }

  void Eye(int side, double openness, double frown) {
    painter_.save();
    painter_.translate(side * 35, 172);
    // Mirrors the eye for side -1, so the coordinates below describe one eye, with positive x
    // pointing away from the nose.
    painter_.scale(side, 1);
    // `frown` moves the brow's inner end: 7 lowers it from -30 to -23. The brow comes before the
    // next scaling, so `openness` squeezes the eye but not the brow.
    painter_.strokePath(Curve({-17, -30 + frown}, {2, -38}, {22, -31}), InkPen(hair_.darker(190), 2.6));
    painter_.scale(1, openness);
    const QPainterPath lid = Curve({-18, -3}, {-2, -27}, {22, -8});
    QPainterPath white = lid;
    white.cubicTo({20, 22}, {-14, 22}, {-18, -3});
    painter_.fillPath(white, Qt::white);
    painter_.fillPath(Ellipse({0, -1}, 12, 17) & white,
                      Gradient({0, -16}, {0, 16}, {eyes_.darker(330), eyes_, eyes_.lighter(160)}));
    painter_.fillPath(Ellipse({0, -2}, 5, 8), eyes_.darker(420));
    painter_.strokePath(lid, InkPen(kInk, 4.2));
    painter_.strokePath(Curve({-7, 16}, {3, 18}, {12, 13}), InkPen(skin_.darker(200), 1.3));
    // Multiplying by `side` undoes the mirroring, so the large highlight sits to the left in both
    // eyes and the small one to the right, in keeping with light from the left.
    painter_.fillPath(Ellipse({side * -5.0, -7}, 4, 4.4), Qt::white);
    painter_.fillPath(Ellipse({side * 5.0, 7}, 1.8, 1.8), Qt::white);
    painter_.restore();
  }

  void Fringe() {
    const double sweep = dice_.Between(-14, 14);
    const double sideLength = dice_.Between(185, 250);
    QPainterPath hair({-76, sideLength});
    hair.cubicTo({-112, 130}, {-104, 20}, {0, 18});
    hair.cubicTo({104, 20}, {112, 130}, {76, sideLength});
    hair.quadTo({74, 160}, {64, 118});
    const int locks = 4 + dice_.Below(3);
    // The locks share the 128 units from x = 64 to -64. Four of them are 32 wide each, start at
    // 64, 32, 0 and -32, and the last ends at -64.
    const double step = 128.0 / locks;
    for (int lock = 0; lock < locks; ++lock) {
      const double x = 64 - lock * step;
      const QPointF tip(x - step / 2 + sweep, dice_.Between(134, 160));
      hair.quadTo({x, 134}, tip);
      // Between two locks the edge rises to somewhere from 84 to 112 and bares the forehead. The
      // last lock ends at 118, the height at which the first began, so that both temples match.
      hair.quadTo({x - step * 0.8, 132}, {x - step, lock == locks - 1 ? 118 : dice_.Between(84, 112)});
    }
    hair.quadTo({-74, 160}, {-76, sideLength});
    Shape(hair, Gradient({-30, 20}, {20, 220}, {hair_.lighter(122), hair_, hair_.darker(135)}), hair_.darker(300));
    // Fourteen strokes of shine along an arc: y is about 62 near the middle and 82 at the sides.
    for (double x = -62; x <= 62; x += 9.5) {
      painter_.fillPath(Ellipse({x, 62 + x * x / 190}, 3, dice_.Between(4, 12)), Faded(Qt::white, 0.3));
    }
    if (dice_.Chance(0.35)) {
      Pair(Polygon({76, 146, 90, 140, 100, 104, 101, 170, 92, 192, 78, 190}), livery_.trim);
    }
  }

  QPainter& painter_;
  Dice dice_;
  QColor hair_, skin_, eyes_;
  Livery livery_;
};

// The order of the steps matters. `top` is in the canvas's units and is also the point about which
// the figure turns, and the scale comes last so that it touches the figure's coordinates alone. At
// a height of 600 the scale is 1.5, and without a lean the figure's point (0, 200) lands 300 below
// `top`.
template <class Figure>
void Place(const Canvas& canvas, QPointF top, double height, double degrees) {
  canvas.painter.save();
  canvas.painter.translate(top);
  canvas.painter.rotate(degrees);
  canvas.painter.scale(height / 400, height / 400);
  Figure(canvas).Paint();
  canvas.painter.restore();
}

}  // namespace

void PaintRobot(const Canvas& canvas, QPointF top, double height, double leanDegrees) {
  Place<Robot>(canvas, top, height, leanDegrees);
}

void PaintPilot(const Canvas& canvas, QPointF top, double height) { Place<Pilot>(canvas, top, height, 0); }

}  // namespace korvel::standin::art
