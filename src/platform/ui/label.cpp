#include "platform/ui/label.h"

#include <QFont>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <numeric>

#include "platform/scene/scene.h"
#include "platform/text/text_table.h"
#include "platform/ui/design/theme.h"
#include "platform/ui/stock_item.h"

namespace korvel::platform {
namespace {

// The values of Text's enumerations.
enum TextFormat { kPlainText = 0, kRichText = 1, kStyledText = 4 };
enum WrapMode { kNoWrap = 0, kWrap = 4 };
enum FontSizeMode { kFixedSize = 0, kHorizontalFit = 1 };

constexpr qreal kFontLineHeight = 1.448;

// Hands a Text its inline pictures, which it can only load by address.
class SpriteProvider : public QQuickImageProvider {
 public:
  SpriteProvider() : QQuickImageProvider(Image) {}

  static QString Publish(const QImage& sprite) {
    QQmlEngine& engine = Scene::Instance().Engine();
    if (!engine.imageProvider("sprite")) engine.addImageProvider("sprite", new SpriteProvider);
    const QString id = QString::number(sprite.cacheKey());
    static_cast<SpriteProvider*>(engine.imageProvider("sprite"))->sprites_.insert(id, sprite);
    return "image://sprite/" + id;
  }

  QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override {
    // A Text shifts a line whose picture is not as high as the line itself.
    const QImage bare = sprites_.value(id);
    const int margin = qRound(bare.height() * (kFontLineHeight - 1) / 2);
    const QImage sprite =
        bare.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(bare.rect().adjusted(0, -margin, 0, margin));
    *size = sprite.size();
    return wanted.isEmpty() ? sprite : sprite.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

 private:
  QHash<QString, QImage> sprites_;
};

QString SpriteHtml(const QImage& sprite, int height) {
  if (sprite.isNull()) return {};
  return QString(R"(<img src="%1" width="%2" height="%3" align="middle">)")
      .arg(SpriteProvider::Publish(sprite))
      .arg(sprite.width() * height / sprite.height())
      .arg(qCeil(height * kFontLineHeight));
}

}  // namespace

Label::Label(QQuickItem* parent)
    : Node(parent),
      fontFamily_(Theme::fontFamily),
      color_(Theme::text),
      fontSize_(Theme::fontBody),
      glyphs_(MakeStockItem("Text", this)) {
  // A Text would keep presses from the button around it.
  glyphs_->setAcceptedMouseButtons(Qt::NoButton);
  glyphs_->setProperty("color", color_);
  connect(this, &Label::styleChanged, this, &Label::ApplyStyle);
}

void Label::SetText(const QString& text) {
  textKey_.clear();
  tableChanges_.Cancel();
  Show(text);
}

void Label::SetTextKey(const QString& key) {
  if (key == textKey_) return;
  textKey_ = key;
  tableChanges_.Cancel();
  if (key.isEmpty()) return Show({});
  tableChanges_ = TextTable::Get().changed.Subscribe(this, [this] { Show(GetText(textKey_)); });
  Show(GetText(key));
}

QString Label::PlainText() const { return markup_ ? TranslateMarkup(text_, fontSize_).plain : text_; }

void Label::SetColor(const QColor& color) {
  if (std::exchange(color_, color) == color) return;
  glyphs_->setProperty("color", color);
  if (markup_) glyphs_->setProperty("linkColor", color);
  Q_EMIT colorChanged();
}

void Label::SetSprites(SpriteSource sprites) {
  sprites_ = std::move(sprites);
  ApplyText();
}

QString Label::LinkAt(QPointF position) const {
  QString link;
  QMetaObject::invokeMethod(glyphs_, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, position.x() - glyphs_->x()),
                            Q_ARG(qreal, position.y() - glyphs_->y()));
  return QUrl::fromPercentEncoding(link.toUtf8());
}

int Label::LineCount() const { return text_.isEmpty() ? 0 : glyphs_->property("lineCount").toInt(); }

bool Label::IsTruncated() const { return isCut_ || glyphs_->property("truncated").toBool(); }

qreal Label::WholeLinesWithin(qreal limit) const {
  const int lines = LineCount();
  if (limit >= height() || lines == 0) return std::min(limit, height());
  const qreal top = glyphs_->y();
  const qreal step = glyphs_->implicitHeight() / lines;
  // Rounding must not lose a line that ends right at the limit.
  const int shown = std::clamp(int(std::floor((limit - top) / step + 0.01)), 0, lines);
  return shown == 0 ? 0 : top + shown * step;
}

void Label::componentComplete() {
  Node::componentComplete();
  ApplyStyle();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  if (isComponentComplete() && now.size() != before.size()) {
    elidesByHand_&& now.width() != before.width() ? ApplyText() : Fit();
  }
  Node::geometryChange(now, before);
}

void Label::Show(const QString& text) {
  if (std::exchange(text_, text) == text) return;
  styled_ ? ApplyText() : ApplyStyle();
  Q_EMIT textChanged();
}

// While a template is being built nothing is laid out, so that a label costs one layout and not one per property.
void Label::ApplyStyle() {
  if (!isComponentComplete()) return;
  styled_ = true;
  QFont font(fontFamily_);
  font.setPixelSize(std::max(fontSize_, 1));
  font.setBold(bold_);
  font.setUnderline(underline_);
  // Hinted advances would not survive the scene's scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  glyphs_->setProperty("font", font);
  glyphs_->setProperty("fontSizeMode", shrinkToFit_ ? kHorizontalFit : kFixedSize);
  glyphs_->setProperty("minimumPixelSize", fontSize_ * 6 / 10);
  glyphs_->setProperty("lineHeight", lineHeight_);
  glyphs_->setProperty("horizontalAlignment", horizontalAlignment_);
  if (markup_) glyphs_->setProperty("linkColor", color_);
  ApplyText();
}

void Label::ApplyText() {
  if (!isComponentComplete()) return;
  const TranslatedMarkup translated = markup_ ? Translate() : TranslatedMarkup{.html = text_};
  elidesByHand_ = translated.hasSprites && maxLines_ > 0;
  isCut_ = false;
  ApplyLineLimit();
  SyncWidth();
  glyphs_->setProperty("textFormat", !markup_ ? kPlainText : translated.needsRichText ? kRichText : kStyledText);
  glyphs_->setProperty("text", WithoutStrayDirectionControls(translated.html));
  if (elidesByHand_) ElideByHand();
  Fit();
}

TranslatedMarkup Label::Translate(qsizetype maxLength) const {
  const auto sprite = [this](int index) { return sprites_ ? SpriteHtml(sprites_(index), fontSize_) : QString(); };
  return TranslateMarkup(text_, fontSize_, sprite, maxLength);
}

void Label::ApplyLineLimit() {
  const bool wraps = elidesByHand_ || (wrap_ && !shrinkToFit_ && maxLines_ != 1);
  const bool isLimited = maxLines_ > 0 && !elidesByHand_;
  glyphs_->setProperty("wrapMode", wraps ? kWrap : kNoWrap);
  glyphs_->setProperty("elide", elide_ && !elidesByHand_ ? Qt::ElideRight : Qt::ElideNone);
  glyphs_->setProperty("maximumLineCount", isLimited ? maxLines_ : std::numeric_limits<int>::max());
}

// A Text that elides misplaces its inline pictures, so such a text is cut to the longest start that fits.
void Label::ElideByHand() {
  isCut_ = LineCount() > maxLines_;
  if (!isCut_) return;
  const auto fits = [this](qsizetype length) {
    glyphs_->setProperty("text", WithoutStrayDirectionControls(Translate(length).html));
    return LineCount() <= maxLines_;
  };
  qsizetype longest = 0;
  for (qsizetype tooLong = PlainText().size(); tooLong - longest > 1;) {
    const qsizetype middle = std::midpoint(longest, tooLong);
    (fits(middle) ? longest : tooLong) = middle;
  }
  fits(longest);
}

// Without any room a Text measures nothing, and a width that is bound to the preferred one would stay 0.
void Label::SyncWidth() { widthValid() && width() > 0 ? glyphs_->setWidth(width()) : glyphs_->resetWidth(); }

void Label::Fit() {
  SyncWidth();
  setImplicitWidth(std::ceil(glyphs_->implicitWidth()));
  setImplicitHeight(std::ceil(glyphs_->implicitHeight()));
  // A shrunk text keeps the height of its full size, and stands in the middle of it.
  const qreal shrunk = shrinkToFit_ ? implicitHeight() - glyphs_->property("contentHeight").toReal() : 0;
  const qreal share = verticalAlignment_ == Qt::AlignVCenter ? 0.5 : verticalAlignment_ == Qt::AlignBottom ? 1 : 0;
  glyphs_->setY((height() - implicitHeight()) * share + shrunk / 2);
  Q_EMIT laidOut();
}

}  // namespace korvel::platform
