#pragma once

#include "app/screen_name.h"
#include "platform/ui/label_button.h"

// The rows of tabs that stand above the footer's own on the archive's and the books' pages.
namespace korvel::footer {

enum class ArchiveViewType { None, Top, Character, Mecha, Other = 5, Sd };
enum class BookViewType { None, Top, History, Favorite, All };

class FooterArchiveButtonView : public LabelButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialized(ArchiveViewType tabType);
  void OnActive(ArchiveViewType shown) { selected = shown == type; }

  ArchiveViewType type = ArchiveViewType::None;
};

class FooterArchiveView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::footer::FooterArchiveButtonView, topButton)
  TEMPLATE_FIELD(korvel::footer::FooterArchiveButtonView, charaButton)
  TEMPLATE_FIELD(korvel::footer::FooterArchiveButtonView, mechaButton)
  TEMPLATE_FIELD(korvel::footer::FooterArchiveButtonView, otherButton)
  TEMPLATE_FIELD(korvel::footer::FooterArchiveButtonView, sdButton)

 public:
  // `None` for a screen without a tab, even one of the archive's.
  static ArchiveViewType GetArchiveViewType(ScreenName screen);

  void Initialized();
  void ChangeActive(ArchiveViewType type);
  std::map<ScreenName, Ref<FooterArchiveButtonView>> TabsByPage() const;

  ArchiveViewType DisplayViewType = ArchiveViewType::None;
};

class FooterBookButtonView : public LabelButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialized(BookViewType tabType);
  void OnActive(BookViewType shown) { selected = shown == type; }

  BookViewType type = BookViewType::None;
};

// The book service is off, so this bar stays hidden and never selects a tab.
class FooterBookView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::footer::FooterBookButtonView, topButton)
  TEMPLATE_FIELD(korvel::footer::FooterBookButtonView, historyButton)
  TEMPLATE_FIELD(korvel::footer::FooterBookButtonView, favoriteButton)
  TEMPLATE_FIELD(korvel::footer::FooterBookButtonView, allButton)

 public:
  static BookViewType GetBookViewType(ScreenName screen);

  void Initialized() { setVisible(false); }
  std::map<ScreenName, Ref<FooterBookButtonView>> TabsByPage() const;

  BookViewType DisplayViewType = BookViewType::None;
};

}  // namespace korvel::footer
