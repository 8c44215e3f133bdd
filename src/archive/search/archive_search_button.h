#pragma once

#include "api/assets_load_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace korvel::archive {

// Looks like a search field, and opens the search dialog.
class ArchiveSearchButton : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  // Stays hidden: the word is typed in the dialog.
  TEMPLATE_FIELD(InputField, inputSearchWord)

 public:
  using Node::Node;

  void Initialized(ArchiveAssetType firstDisplayType, bool fromDialog);
};

}  // namespace korvel::archive
