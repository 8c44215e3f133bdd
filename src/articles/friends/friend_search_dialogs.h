#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/picture.h"

namespace korvel::articles {

class FriendSearchDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, userId)
  TEMPLATE_FIELD(DefaultButton, copyUserIdButton)
  TEMPLATE_FIELD(InputField, inputField)
  TEMPLATE_FIELD(DefaultButton, executeButton)

 public:
  void Initialized() override;
  void SetData(const QString& ownId) const;

 private:
  void CheckInputWords(const QString& words) const { executeButton->interactable = !words.isEmpty(); }
};

// Shows the user's own public id, and opens the activity page of the user whose id is entered.
class FriendSearchDialogPresenter : public DialogBasePresenter<FriendSearchDialogView> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OnClickedSearchExecute();
};

class FriendWalkThroughPopupView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  // While it has no image, the template's own illustration shows.
  TEMPLATE_FIELD(Picture, image)

 public:
  // A path on the content server.
  void SetImage(const QString& path) const;
};

// Explains friends, once: it counts as seen as soon as it opens.
class FriendWalkThroughPopupPresenter : public DialogBasePresenter<FriendWalkThroughPopupView> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::articles
