/*
 * Answers from the live scene what is shown, where it lies and what it says, so that steps can
 * find and touch items. An item is shown if it and its ancestors are visible and not fully
 * transparent; it is on screen if enough of its rectangle survives the cuts by the window and by
 * clipping ancestors. Rectangles are in the coordinates of the scene's root, so results from
 * different functions can be compared and handed to the pointer. Nothing is kept between calls, so
 * an answer holds only until the scene next changes.
 */
#include "drive/sight.h"

#include <QQmlListReference>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "platform/web/web_view.h"

namespace korvel::drive {
namespace {

// Once two rectangles do not meet, the intersection is a null rectangle and stays null through
// later cuts. An item that is wholly cut away therefore has its middle at (0, 0), so callers check
// `IsOnScreen` before they trust the middle.
QRectF VisiblePart(const Item& item) {
  // An item without a size of its own still has a place.
  QRectF part = Place(item);
  // Without this an empty rectangle would stay empty and the item could never pass the 0.5
  // threshold of `IsOnScreen`.
  part.setSize(part.size().expandedTo({1, 1}));
  part &= Scene::Instance().Root()->boundingRect();
  for (const Item* above = item.parentItem(); above; above = above->parentItem()) {
    // Only clipping parents cut: a child that overhangs a plain parent is still drawn there.
    if (above->clip()) part &= Place(*above);
  }
  return part;
}

bool ShowsItself(Item& item) { return item.isVisible() && item.opacity() > 0; }

// Walks parents first and drops the whole subtree of a hidden item. Neither `parent` itself nor
// what lies above it is tested; `IsShown` does that by walking upwards.
void CollectShown(Item& parent, Items& found) {
  for (const QList<Item*> children = parent.childItems(); Item * child : children) {
    if (!ShowsItself(*child)) continue;
    found.emplace_back(child);
    CollectShown(*child, found);
  }
}

// Recognises a pager's page: something between the item and the scrolled content that is as wide
// as the view, to within one unit, and does not start at 0 in its parent. In a view 400 wide, a
// page at x = 800 counts, while the first one, at x = 0, does not.
bool LiesOnPage(const Item& item, const ScrollView& view) {
  for (const Item* above = &item; above && above != view.Content().Get(); above = above->parentItem()) {
    if (std::abs(above->width() - view.width()) < 1 && above->x() != 0) return true;
  }
  return false;
}

// An icon is a label whose text names a glyph.
bool IsIcon(const Item& item) { return item.property("fontFamily").toString().startsWith("Material"); }

// The nearest class in the `korvel` namespace decides. Types generated from QML files have names
// without that prefix, so the walk goes on to their C++ base; an item with no such base is not a
// view.
bool IsView(const Item& item) {
  for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
    const QByteArrayView name(type->className());
    if (name.startsWith("korvel::")) return !name.startsWith("korvel::platform::");
  }
  return false;
}

// Writes a line for each shown item that has something to tell. Both fields grow during the walk,
// so an instance serves for one `Write` only.
class TreeWriter {
 public:
  QString Write() {
    for (Item* layer : WholeWindow().childItems()) WriteChildren(*layer, 0);
    return text_;
  }

 private:
  void NameFields(Item& view) {
    const QMetaObject& type = *view.metaObject();
    // Starting behind the properties of `Item` itself leaves just those that derived types add.
    for (int index = Item::staticMetaObject.propertyCount(); index < type.propertyCount(); ++index) {
      const QString name = type.property(index).name();
      // `emplace` keeps an existing entry, so an item that several views refer to bears the name
      // from the view that the walk met first.
      for (const Ref<Item>& item : FieldItems(view, name).value_or(Items())) names_.emplace(item.Get(), '.' + name);
    }
  }

  QStringList Traits(Item& item) {
    QStringList traits;
    if (names_.contains(&item)) traits << names_[&item];
    if (IsView(item) || qobject_cast<WebView*>(&item)) traits << ClassName(*item.metaObject());
    // An empty text is worth showing only on an item that already has a field name or a class;
    // otherwise it would add a line of bare quotes.
    if (auto text = OwnText(item); text && !(text->isEmpty() && traits.isEmpty())) {
      traits << '"' + text->left(80).replace('\n', "\\n") + '"';
    }
    // What follows only qualifies an item that has a line anyway, so "(off screen)" alone never
    // makes one.
    if (traits.isEmpty()) return traits;
    if (const auto* web = qobject_cast<WebView*>(&item)) traits << web->Url().section('?', 0, 0);
    if (const auto* toggle = qobject_cast<Toggle*>(&item)) traits << (toggle->IsOn() ? "(on)" : "(off)");
    if (const auto* button = qobject_cast<Button*>(&item); button && !button->IsInteractable()) traits << "(disabled)";
    if (!IsOnScreen(item)) traits << "(off screen)";
    return traits;
  }

  void WriteChildren(Item& parent, int depth) {
    for (Item* child : parent.childItems()) {
      if (!ShowsItself(*child)) continue;
      const QStringList traits = Traits(*child);
      if (!traits.isEmpty()) text_ += QString(2 * depth, ' ') + traits.join(' ') + '\n';
      // The names must be known before the descent, because `Traits` looks them up for the items
      // below.
      if (IsView(*child)) NameFields(*child);
      // Items without a line add no indentation, so depth counts written ancestors and not layers
      // of layout.
      WriteChildren(*child, depth + (traits.isEmpty() ? 0 : 1));
    }
  }

  std::map<const Item*, QString> names_;
  QString text_;
};

}  // namespace

Item& WholeWindow() { return *Scene::Instance().Window().contentItem(); }

bool IsShown(Item& item) {
  for (Item* above = &item; above; above = above->parentItem()) {
    if (!ShowsItself(*above)) return false;
  }
  return !IsDying(&item);
}

Items ShownUnder(Item& root) {
  Items found;
  CollectShown(root, found);
  return found;
}

QRectF Place(const Item& item) { return item.mapRectToItem(Scene::Instance().Root().Get(), item.boundingRect()); }

bool IsOnScreen(const Item& item) {
  const QRectF part = VisiblePart(item);
  return part.width() > 0.5 && part.height() > 0.5;
}

QPointF MiddleOnScreen(const Item& item) { return VisiblePart(item).center(); }

// Tries nine points of the visible part, the middle first, so that a partly covered item can still
// be touched. For a part of 100 by 40 at the origin they begin (50, 20), (50, 4), (50, 36), (10,
// 20).
std::optional<QPointF> TouchPoint(const Ref<Item>& item) {
  if (!IsOnScreen(*item)) return std::nullopt;
  const QRectF part = VisiblePart(*item);
  for (const double x : {0.5, 0.1, 0.9}) {
    for (const double y : {0.5, 0.1, 0.9}) {
      const QPointF point = part.topLeft() + QPointF(x * part.width(), y * part.height());
      if (Pointer::Reaches(item, point)) return point;
    }
  }
  return std::nullopt;
}

void ScrollIntoView(const Ref<Item>& item) {
  // Goes from the innermost view outwards, since each shift changes where the item lies in the
  // views further out.
  for (auto view = Ancestor<ScrollView>(item); view; view = Ancestor<ScrollView>(view)) {
    if (!view->scrollEnabled) continue;
    // How far the item's centre is from the view's. In a view 600 high at offset 100, a centre at
    // 900 is 600 away, so the wanted offset is 700, before it is bounded by the end of the
    // content.
    const QPointF away = item->mapToItem(view.Get(), item->boundingRect().center()) - view->boundingRect().center();
    const QPointF wanted = view->Offset() + away;
    QPointF offset = view->Offset();
    if (view->vertical) offset.ry() = qBound(0.0, wanted.y(), std::max(0.0, view->MaxOffset().y()));
    // Sideways it moves only for a centre more than 40% of the width away: in a view 400 wide, one
    // that is 150 off stays put and one that is 170 off is brought in.
    if (view->horizontal && !LiesOnPage(*item, *view) && std::abs(away.x()) > view->width() * 0.4) {
      offset.rx() = qBound(0.0, wanted.x(), std::max(0.0, view->MaxOffset().x()));
    }
    view->SetOffset(offset);
    // A virtual list may have given the item to another row.
    if (!item) return;
  }
}

// No value means that the item is of a kind without text, which differs from a label or field
// whose text is empty.
std::optional<QString> OwnText(const Item& item) {
  if (const auto* label = qobject_cast<const Label*>(&item); label && !IsIcon(item)) return label->PlainText();
  if (const auto* field = qobject_cast<const InputField*>(&item)) return field->Text();
  return std::nullopt;
}

namespace {

// One line as a reader meets its letters, from left to right; marks that draw nothing are left out.
QString LeftToRight(const QString& line, const QFont& font) {
  QTextLayout layout(line, font);
  layout.beginLayout();
  QTextLine laid = layout.createLine();
  // A width that no text reaches keeps everything in the single line that was created; a wrapped
  // rest would have no glyphs here.
  laid.setLineWidth(std::numeric_limits<int>::max() / 4);
  layout.endLayout();
  std::vector<std::pair<qreal, QString>> letters;
  for (int at = 0; at < line.size(); ++at) {
    // A character beyond the basic plane takes two units and must be looked up and copied as a
    // pair.
    const int units = line[at].isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
    const auto runs = laid.glyphRuns(at, units);
    // Direction marks and their like have the category `Other_Format`; they steer the layout but
    // are not read.
    const bool draws = !line[at].isSpace() && line[at].category() != QChar::Other_Format;
    if (draws && !runs.isEmpty() && !runs.front().positions().isEmpty()) {
      letters.emplace_back(runs.front().positions().front().x(), line.mid(at, units));
    }
    at += units - 1;
  }
  // Sorting by drawn position turns stored order into seen order: in a right-to-left word the
  // first stored letter has the greatest x and so comes last. Stability keeps the stored order
  // where positions are equal.
  std::ranges::stable_sort(letters, {}, &std::pair<qreal, QString>::first);
  QString read;
  for (const auto& [x, letter] : letters) read += letter;
  return read;
}

}  // namespace

QString ReadingOrder(Item& item) {
  QStringList lines;
  Items labels = ShownUnder(item);
  // `ShownUnder` leaves out its root, and the item may itself be the label.
  labels.insert(labels.begin(), Ref<Item>(&item));
  for (const Ref<Item>& shown : labels) {
    const auto* label = qobject_cast<const Label*>(&*shown);
    if (!label || IsIcon(*shown)) continue;
    for (QQuickItem* glyphs : label->childItems()) {
      if (!glyphs->inherits("QQuickText")) continue;
      QTextDocument document;
      const QString text = glyphs->property("text").toString();
      // 0 is plain text, where `<` is just a letter; other formats go through the HTML parser,
      // which leaves the text without its tags.
      glyphs->property("textFormat").toInt() == 0 ? document.setPlainText(text) : document.setHtml(text);
      const QFont font = glyphs->property("font").value<QFont>();
      for (const QString& line : SplitLines(document.toPlainText().replace(QChar::LineSeparator, u'\n'))) {
        lines << LeftToRight(line, font);
      }
    }
  }
  return lines.join('\n');
}

QString ShownText(Item& item) {
  QStringList texts(OwnText(item).value_or(""));
  for (const Ref<Item>& child : ShownUnder(item)) texts << OwnText(*child).value_or("");
  texts.removeAll("");
  return texts.join(' ');
}

std::optional<Items> FieldItems(Item& owner, const QString& name) {
  const QByteArray key = name.toUtf8();
  const int index = owner.metaObject()->indexOfProperty(key);
  // Covers two cases at once: -1 for an unknown name, and the lower indexes for properties that
  // each `Item` has, such as its parent, which are not template fields.
  if (index < Item::staticMetaObject.propertyCount()) return std::nullopt;
  const QMetaType type = owner.metaObject()->property(index).metaType();
  Items items;
  if (type.flags() & QMetaType::PointerToQObject) {
    items.emplace_back(qobject_cast<Item*>(owner.property(key).value<QObject*>()));
  } else if (type.flags() & QMetaType::IsQmlList && name != "contentData") {
    const QQmlListReference list(&owner, key);
    for (qsizetype at = 0; list.canCount() && at < list.count(); ++at)
      items.emplace_back(qobject_cast<Item*>(list.at(at)));
  } else {
    return std::nullopt;
  }
  // Unset fields and objects that are no items became null above. Dropping them gives an empty
  // list, which tells callers that the field exists but holds nothing.
  std::erase_if(items, [](const Ref<Item>& item) { return !item; });
  return items;
}

QString DescribeTree() { return TreeWriter().Write(); }

}  // namespace korvel::drive
