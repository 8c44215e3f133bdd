#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/widgets/layout_components.h"
#include "home/rows/new_movie_blocks.h"

namespace korvel::home {

class DateNewMovieListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(CustomVerticalLayoutGroup, customVerticalLayout)
  TEMPLATE_ROW(DateNewMovieBlockView, blockTemplate)
  TEMPLATE_FIELD(QQuickItem, emptyState)
};

// All the videos of one day, as the opener hands them over.
class DateNewMovieListDialogPresenter
    : public DialogBasePresenter<DateNewMovieListDialogView, DateNewMovieListDialogAddendum> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::home
