#pragma once

#include "framework/base.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"

namespace korvel::framework {

// Makes the links of a label blue and tappable; a tap asks before it opens the browser. Lay it over the label:
//   BodyText { TextHyperLink { anchors.fill: parent } }
class TextHyperLink : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  // Converts the HTML anchors of every text that the label gets.
  TEMPLATE_VALUE(bool, parseHTMLLinks, true)
  // Left unset, it is the parent.
  TEMPLATE_OPTIONAL(Label, label)

 public:
  using PointerArea::PointerArea;

  // Replaces each anchor that has a target and a text by a label's link.
  static QString ParseHTMLLinks(const QString& input);
  // Turns the bare addresses in the label's text into links.
  void ParseURLLinks();
  // Whether the first `url` in `container` is the target of a link.
  static bool IsURLInsideTags(const QString& url, const QString& container);
  // A link to `link` that shows only the two ends of a long address.
  static QString ShortLink(const QString& link);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreated() override;

 private:
  void ConvertChangedText();

  QString cachedText_;
};

}  // namespace korvel::framework
