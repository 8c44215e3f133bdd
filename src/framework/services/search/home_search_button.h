#pragma once

#include "framework/screens/addendum.h"
#include "platform/ui/button.h"

namespace korvel::framework {

// Opens the article search. Place a `SearchIconButton`.
class HomeSearchButton : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, button)

 public:
  using Node::Node;

  // `addSearchWordEvent` is awaited after the user has added a search word as a tab.
  void Initialized(AsyncAction addSearchWordEvent = {});

 private:
  void OnButton() const;

  AsyncAction addSearchWordEvent_;
};

}  // namespace korvel::framework
