#pragma once

#include "framework/services/help/help_type.h"
#include "platform/ui/button.h"

namespace korvel::framework {

// The address of a help page for the signed-in user, at the section of `type` if it has one.
QString HelpPageAddress(const QString& page, HelpType type);

// The "?" of a screen. Place a `HelpIconButton { helpImageId: 3 }`, and call `Initialized` while the screen sets up.
class HelpButton : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, button)
  // The server's id of the screen's help pictures.
  TEMPLATE_VALUE(int, helpImageId, 1)

 public:
  // What a tap opens. Until `Initialized` it is the FAQ page.
  enum class Opens { Pictures, Faq };

  using Node::Node;

  void Initialized(HelpType helpType, Opens opens = Opens::Pictures);
  void SetHelpImageId(int id) { helpImageId = id; }

  Task<> OpenCommonHelp() const;
  // Opens the FAQ page for the signed-in user, at the section of `type` if it has one.
  static Task<> OpenFaqWebviewDialog(HelpType type);

 protected:
  void OnCreated() override;

 private:
  HelpType helpType_ = HelpType::None;
  Opens opens_ = Opens::Faq;
};

}  // namespace korvel::framework
