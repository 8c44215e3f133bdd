#pragma once

#include "api/records/books.h"
#include "framework/screens/button_utility.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/toggle.h"

namespace korvel::books {

using TitleListener = std::function<void(Title)>;
// Hears the new state and the title's id.
using FavoriteListener = std::function<void(bool, int)>;

// What the shelves' cards and rows share: a title that can be tapped.
class BookRowView : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(Button, bookButton)
  TEMPLATE_OPTIONAL(Label, titleName)
  TEMPLATE_OPTIONAL(Label, authorName)

 public:
  using Node::Node;

  virtual void SetTitle(const Title& title);
  void SetBookTitle(const Title& title) { bookTitle = title; }
  void RegisterListener(TitleListener openingDetails);

  Title bookTitle;
};

// A card of the top page, with the badges that the title's flags call for.
class BookSetUpView : public BookRowView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, newBadge)
  TEMPLATE_FIELD(QQuickItem, updateBadge)
  TEMPLATE_FIELD(QQuickItem, campaignBadge)
  TEMPLATE_FIELD(QQuickItem, freeChapterBadge)
  TEMPLATE_FIELD(Label, freeBookText)

 public:
  void SetTitle(const Title& title) override;
};

class BookFavoriteSetUpView : public BookRowView {
  Q_OBJECT
  QML_ELEMENT
};

class BookAllSetUpView : public BookRowView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Toggle, favoriteToggle)

 public:
  void SetTitle(const Title& title) override;
  void OnFavorite(FavoriteListener listener);
};

class BookHistorySetUpView : public BookAllSetUpView {
  Q_OBJECT
  QML_ELEMENT
};

// One dot under the carousel.
class BookTopPageSelectable : public DefaultButton {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(bool, isCurrent, false)

 public:
  void SetButton(std::function<void(int)> callback, int index) {
    RegisterClickListener(this, std::move(callback), index);
  }
};

}  // namespace korvel::books
