#pragma once

#include <QColor>
#include <QImage>

#include "platform/scene/node.h"
#include "platform/ui/label_markup.h"

namespace korvel::platform {

// A text. It is plain unless `markup` is set, wraps at its width, and is as large as its text unless given a size.
// Templates use the styles built on it (`BodyText`, `TitleText`, `Icon`, ...).
class Label : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QString textKey READ TextKey WRITE SetTextKey NOTIFY textChanged)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize NOTIFY styleChanged)
  Q_PROPERTY(bool bold READ Bold WRITE SetBold NOTIFY styleChanged)
  Q_PROPERTY(bool markup READ Markup WRITE SetMarkup NOTIFY styleChanged)
  // 0 allows any number. A text that needs more ends in "…".
  Q_PROPERTY(int maxLines READ MaxLines WRITE SetMaxLines NOTIFY styleChanged)
  Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY styleChanged)
  Q_PROPERTY(bool elide MEMBER elide_ NOTIFY styleChanged)
  // Keeps the text unwrapped and makes it smaller, down to 60 %, before eliding it.
  Q_PROPERTY(bool shrinkToFit MEMBER shrinkToFit_ NOTIFY styleChanged)
  Q_PROPERTY(bool underline MEMBER underline_ NOTIFY styleChanged)
  Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY styleChanged)
  // A factor on the font's own line height, which is 1.45 times its size.
  Q_PROPERTY(qreal lineHeight MEMBER lineHeight_ NOTIFY styleChanged)
  // `Text.AlignHCenter`, `Text.AlignVCenter` and so on.
  Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment_ NOTIFY styleChanged)
  Q_PROPERTY(int verticalAlignment MEMBER verticalAlignment_ NOTIFY styleChanged)
  Q_PROPERTY(int lineCount READ LineCount NOTIFY laidOut)
  Q_PROPERTY(bool truncated READ IsTruncated NOTIFY laidOut)

 public:
  using SpriteSource = std::function<QImage(int)>;

  explicit Label(QQuickItem* parent = nullptr);

  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  // Shows the text table's entry, and follows the table until `SetText` is called.
  const QString& TextKey() const { return textKey_; }
  void SetTextKey(const QString& key);
  // What the user reads: the text without its markup.
  QString PlainText() const;

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { Restyle(fontSize_, size); }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { Restyle(bold_, bold); }
  int MaxLines() const { return maxLines_; }
  void SetMaxLines(int lines) { Restyle(maxLines_, lines); }

  // Markup is `<color=#RRGGBB[AA]>` or `<#RRGGBB>`, `<size=N>` or `<size=N%>`, `<b>`, `<u>`, `<br>`, `<link="id">` and
  // `<sprite=N>`; anything else shows as it stands. A text that holds `<size>` has no line count or limit.
  bool Markup() const { return markup_; }
  void SetMarkup(bool markup) { Restyle(markup_, markup); }
  // Gives the picture of each `<sprite=N>`, which is drawn as high as the letters. A null picture is left out.
  void SetSprites(SpriteSource sprites);
  // The id of the link at a point of this label, or an empty text.
  QString LinkAt(QPointF position) const;

  // These hold right after any change, shown or not. The width is that of the unwrapped text; the others are for the
  // label's present width.
  qreal PreferredWidth() const { return implicitWidth(); }
  qreal PreferredHeight() const { return implicitHeight(); }
  int LineCount() const;
  bool IsTruncated() const;
  // How far down from its top the label shows only whole lines within `limit`; 0 when not even its first line fits.
  qreal WholeLinesWithin(qreal limit) const;

 Q_SIGNALS:
  void textChanged();
  void colorChanged();
  void styleChanged();
  void laidOut();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  template <class T>
  void Restyle(T& member, T value) {
    if (std::exchange(member, value) != value) Q_EMIT styleChanged();
  }
  void Show(const QString& text);
  void ApplyStyle();
  void ApplyText();
  TranslatedMarkup Translate(qsizetype maxLength = -1) const;
  void ApplyLineLimit();
  void ElideByHand();
  void SyncWidth();
  void Fit();

  QString text_;
  QString textKey_;
  QString fontFamily_;
  QColor color_;
  int fontSize_;
  int maxLines_ = 0;
  int horizontalAlignment_ = Qt::AlignLeft;
  int verticalAlignment_ = Qt::AlignTop;
  qreal lineHeight_ = 1;
  bool bold_ = false;
  bool underline_ = false;
  bool markup_ = false;
  bool wrap_ = true;
  bool elide_ = true;
  bool shrinkToFit_ = false;
  bool styled_ = false;
  bool elidesByHand_ = false;
  bool isCut_ = false;
  SpriteSource sprites_;
  Subscription tableChanges_;
  Item* glyphs_;
};

}  // namespace korvel::platform
