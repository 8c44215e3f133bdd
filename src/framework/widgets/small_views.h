#pragma once

#include "api/records/common.h"
#include "framework/screens/button_utility.h"
#include "platform/ui/animator.h"
#include "platform/ui/picture.h"
#include "platform/ui/toggle.h"

namespace korvel::framework {

// Keeps an animator's flag "Is On" equal to a toggle. Without both it does nothing.
class SwitchButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_OPTIONAL(Toggle, toggle)
  TEMPLATE_OPTIONAL(Animator, animator)

 public:
  using Node::Node;

 protected:
  void OnCreated() override;
};

// A tappable banner from the server.
class GenericBannerView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, imageBanner)
  // Shown while the banner loads, and when it has no picture.
  TEMPLATE_VALUE(QImage, defaultThumbnail, {})

 public:
  using Node::Node;

  void RegisterOnClickButton(Action callback) { RegisterClickListener(button, std::move(callback)); }
  void SetUpView(const HomesBanner& banner);
  // A path on the content server.
  void SetImageUrl(const QString& url);
  const HomesBanner& GetBanner() const { return banner_; }

 private:
  HomesBanner banner_;
};

// Base of a form's input rows.
class InputFieldBaseView : public Node {
  Q_OBJECT
  QML_ELEMENT
  // The placeholder.
  TEMPLATE_FIELD(Label, brankLabel)

 public:
  using Node::Node;

  void Initialized(const QString& labelTag) { brankLabel->SetTextKey(labelTag); }
};

// One entry of a list of choices. `ChoiceRow` is its usual look.
class ToggleWithTextLabel : public Node {
  Q_OBJECT
  QML_ELEMENT
  // `id` means something else in a template.
  Q_PROPERTY(int choiceId MEMBER id)
  TEMPLATE_FIELD(Toggle, toggle)
  TEMPLATE_FIELD(Label, label)

 public:
  using Node::Node;

  int id = 0;
};

// Reports a value that an animation drives, clamped to 0..1. `FoldAnimator` is the one for "show more".
class NormalizeAnimator : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(qreal, normalizedValue, 0)
  // Left unset, it is the first one inside.
  TEMPLATE_OPTIONAL(Animator, animator)

 public:
  using Node::Node;

  Event<qreal> OnValueChanged;

 protected:
  void OnCreated() override;

 private:
  qreal Clamped() const { return std::clamp(normalizedValue.Get(), 0.0, 1.0); }

  qreal reported_ = 0;
};

}  // namespace korvel::framework
