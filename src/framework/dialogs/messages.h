#pragma once

#include "framework/screens/addendum.h"

// The common dialogs in one line. They take texts, not keys; an empty title is left out. Each task ends when the user
// has closed the dialog, is cancelled when the dialogs are cleared, and need not be awaited.
namespace korvel::framework {

Task<> ShowMessage(QString title, QString content);
// Also reopens the button gate.
Task<> ShowError(QString title, QString content);

struct Question {
  QString title;
  QString content;
  // Empty labels stay the usual ones.
  QString yes;
  QString no;
  // Colours the two answers more strongly.
  bool highlight = false;
  // Stacks them, for long labels.
  bool vertical = false;
  // Yes destroys something or cannot be undone, and is marked as such.
  bool destroys = false;
};

// `if (co_await AskYesNo({.content = text})) ...`. The back key and a tap beside the dialog answer no.
Task<bool> AskYesNo(Question question);

struct CommonDialogAddendum : IAddendum {
  QString title;
  QString content;
  // Shown only by the mission information dialog.
  int points = 0;
  // Runs when the dialog closes.
  Action Callback;
};
using GenericDialogAddendum = CommonDialogAddendum;

// Opens `CommonDialogPresenter`: a message that the usage log counts as a page. Ends when it is shown.
Task<> OpenMessageDialog(CommonDialogAddendum addendum);

}  // namespace korvel::framework
