/*
 * Parses what a step points at and finds the matching items in the scene. The constructor checks
 * the form and the first class name; `Find` then starts from the whole window and lets the matches
 * of each part be the scopes for the next. For each part the matches are reduced to the shown
 * ones, to the frontmost depth and to exact texts, then sorted, and only then does a number pick
 * one, so the order of these passes settles what `[n]` means. The scene is searched anew on each
 * call, so one target can be asked again while it changes.
 */
#include "drive/target.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "drive/harness/script.h"
#include "framework/dialogs/dialog_base_view.h"
#include "platform/scene/scene.h"

namespace korvel::drive {
namespace {

// A C++ class, a base of it, or a QML file's type.
bool HasClass(const Item& item, const QByteArray& name) {
  for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
    const QByteArrayView own(type->className());
    // The rest must end in `::`, so `Button` fits `korvel::platform::Button` but not a class
    // called `ToggleButton`.
    if (own.endsWith(name) && own.chopped(name.size()).endsWith("::")) return true;
    // The engine names a QML file's type after the file with a suffix such as `_QMLTYPE_12`.
    if (own.startsWith(name) && own.sliced(name.size()).startsWith("_QML")) return true;
  }
  return false;
}

// A misspelt class would otherwise be `gone` for ever.
// A module registers its classes only when it is first imported.
void ImportAllModules() {
  QString imports = "import QtQml\n";
  for (const QString& module : QDir(":/qml/Korvel").entryList()) imports += "import Korvel." + module + '\n';
  QQmlEngine engine;
  engine.addImportPath("qrc:/qml");
  // The component is dropped at once; what counts is that loading its imports registers the types
  // for the whole process.
  QQmlComponent(&engine).setData((imports + "QtObject {}").toUtf8(), {});
}

bool IsKnownClass(const QString& name) {
  // A function's static is set up once, on the first call, so the costly import precedes the first
  // lookup and is not repeated.
  [[maybe_unused]] static const bool imported = (ImportAllModules(), true);
  static const QStringList kFolders = {
      "platform", "framework", "app",     "media",  "start",   "home",   "articles", "archive",
      "books",    "mypage",    "checkin", "events", "notices", "footer", "legacy",   "books::viewerservice"};
  // A name is known if it is a registered pointer type of a folder's namespace or a QML file in
  // the folder's module. Folder `home` gives `korvel::home::Name*` and the module `Home`; `app`
  // alone has a module of another name.
  return std::ranges::any_of(kFolders, [&](const QString& folder) {
    const QString module = ":/qml/Korvel/" + (folder == "app" ? "Shell" : folder.left(1).toUpper() + folder.mid(1));
    return QMetaType::fromName(("korvel::" + folder + "::" + name + '*').toUtf8()).isValid() ||
           QFile::exists(module + '/' + name + ".qml");
  });
}

// 0 for the screen, then the dialogs from the back, then the overlay.
int Depth(const Ref<Item>& item) {
  if (Scene::Instance().Overlay()->isAncestorOf(item.Get())) return std::numeric_limits<int>::max();
  int depth = 0;
  for (Item* above = item.Get(); above; above = above->parentItem()) {
    // There is no break, so with nested dialogs the outermost one decides. The added 1 sets a
    // dialog with sibling index 0 apart from the screen's own 0.
    if (qobject_cast<DialogBaseView*>(above)) depth = 1 + SiblingIndex(above);
  }
  return depth;
}

// Depth is judged among the matches only: depths 0, 2 and 2 leave the last two, but matches that
// all lie behind an open dialog are kept.
Items Frontmost(Items items) {
  int front = 0;
  for (const Ref<Item>& item : items) front = std::max(front, Depth(item));
  std::erase_if(items, [front](const Ref<Item>& item) { return Depth(item) < front; });
  return items;
}

// Rows of a neighbouring page lie level with those on show, and must not count before them.
void SortForReading(Items& items) {
  std::ranges::stable_sort(items, {}, [](const Ref<Item>& item) {
    const QRectF place = Place(*item);
    // `false` sorts before `true`, so items beyond the sides come last. Rounding makes tops of
    // 99.8 and 100.2 one row, in which the left edge then decides.
    return std::tuple(place.right() < 1 || place.left() > Scene::kWidth - 1, qRound(place.top()), place.left());
  });
}

// A text that is shown whole wins over those that only contain it.
void PreferExact(Items& items, const QString& text) {
  const auto differs = [&](const Ref<Item>& item) { return OwnText(*item) != text; };
  if (!std::ranges::all_of(items, differs)) std::erase_if(items, differs);
}

// Of five items, 2 gives the second and -1 the fifth; a number out of range gives none. `number`
// must not be 0, which would index past the end; `Find` handles 0 as "no number".
Items Nth(const Items& items, int number) {
  const int count = static_cast<int>(items.size());
  if (std::abs(number) > count) return {};
  return {items[number > 0 ? number - 1 : count + number]};
}

}  // namespace

Target::Target(const QString& written) : written_(written) {
  // `\G` ties each match to the end of the one before, so nothing between parts is skipped. A dot
  // needs something after it, and an index cannot be 0.
  static const QRegularExpression kPart(R"(\G("(?:\\.|[^"\\])+"|[A-Za-z_]\w*)(?:\[(-?[1-9]\d{0,5})\])?(?:\.(?=.)|$))");
  qsizetype end = 0;
  for (const QRegularExpressionMatch& match : kPart.globalMatch(written)) {
    // Without an index the capture is empty and `toInt` gives 0, the mark for "all matches".
    const Part part{Words::Unquote(match.captured(1)), match.captured(1).startsWith('"'), match.captured(2).toInt()};
    if (!part.isText && parts_.empty() && !IsKnownClass(part.name))
      throw BadStep("there is no view class " + part.name);
    parts_.push_back(part);
    end = match.capturedEnd();
  }
  // Matching stops silently at the first thing that does not fit, so a written text is valid only
  // if the last match reached its end.
  if (parts_.empty() || end != written.size()) {
    throw BadStep(written + " is not a target like ViewClass, ViewClass.field, \"text\" or ViewClass[1]");
  }
}

Items Target::Within(Item& scope, const Part& part) {
  // A field wins over a class of the same name. One that exists but holds nothing gives an empty
  // list, not an error, so a step can wait for it to be filled.
  if (auto field = part.isText ? std::nullopt : FieldItems(scope, part.name)) return *field;
  if (!part.isText && !IsKnownClass(part.name))
    throw BadStep(ClassName(*scope.metaObject()) + " has no field " + part.name);
  const QByteArray name = part.name.toUtf8();
  Items found = ShownUnder(scope);
  std::erase_if(found, [&](const Ref<Item>& item) {
    return part.isText ? !OwnText(*item).value_or("").contains(part.name) : !HasClass(*item, name);
  });
  return found;
}

Items Target::Find() const {
  Items scopes{&WholeWindow()};
  for (const Part& part : parts_) {
    Items found;
    for (const Ref<Item>& scope : scopes) {
      // `FieldItems` does not look at visibility, so a hidden field has to be dropped here.
      std::ranges::copy_if(Within(*scope, part), std::back_inserter(found),
                           [](const auto& item) { return IsShown(*item); });
    }
    found = Frontmost(found);
    if (part.isText) PreferExact(found, part.name);
    SortForReading(found);
    scopes = part.number == 0 ? found : Nth(found, part.number);
  }
  return scopes;
}

Items Target::FindOnScreen() const {
  Items items = Find();
  std::erase_if(items, [](const Ref<Item>& item) { return !IsOnScreen(*item); });
  return items;
}

}  // namespace korvel::drive
