/*
 * Shows help pictures as pages with a dot for each, and falls back to the FAQ page when the answer
 * lists none. The presenter fetches the paths and hands them to the view, which builds the rows
 * and sets up the scroll view. From then on page changes come back through OnPageChanged, and the
 * dots and the arrows' state follow.
 */
#include "framework/services/help/common_help.h"

#include "api/api_request_manager.h"
#include "api/bodies/tools.h"
#include "api/records/tools.h"
#include "framework/services/help/help_button.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"

namespace korvel::framework {

void CommonHelpView::Initialized() {
  snapScrollView->OnPageChanged.Subscribe(this, &CommonHelpView::OnIndicatorUpdate);
  RegisterClickListener(leftArrowButton, this, &CommonHelpView::PrevPage);
  RegisterClickListener(rightArrowButton, this, &CommonHelpView::NextPage);
  CloseOnClick(closeButton);
}

void CommonHelpView::SetHelpImage(const std::vector<QString>& paths) {
  FillRows(pictures, helpRawImageBase, paths,
           [](const Ref<Picture>& picture, const QString& path) { ShowServerPicture(picture, path); });
  indicatorsPointDataList_ = FillRows(indicators, indicatorsPointImageBase, paths, [](const auto&, const auto&) {});
  pageCount = static_cast<int>(paths.size());
  // Pages count from 0, so three pictures give a last page of 2. The presenter never passes an
  // empty list, which would give -1.
  snapScrollView->maxPage = pageCount - 1;
  snapScrollView->page = 0;
  snapScrollView->RefreshPage(false);
}

void CommonHelpView::OnIndicatorUpdate() {
  page = snapScrollView->page;
  for (int index = 0; index < std::ssize(indicatorsPointDataList_); ++index) {
    const Ref<HelpPageDot>& dot = indicatorsPointDataList_[index];
    dot->size = index == page ? IndicatorsPointActiveSize : IndicatorsPointInactiveSize;
    // On page 1 of three, dot 0 is small and faded, dot 1 large and opaque, dot 2 small and
    // opaque.
    dot->alpha = index < page ? IndicatorsPointFinishedAlpha : 1;
  }
}

Task<> CommonHelpPresenter::Initialized() {
  // A refusal lists no pictures either, and so leads to the FAQ page as well.
  const auto answer = co_await Api().Request<HelpsGetImagesRequestData>(
      ApiPaths::HelpsGetImages, HelpsGetImagesFormData{.PageId = addendum->HelpImageId});
  // Must come before both ways out, since OpenFaqWebviewDialog reads the topic from the model.
  model.emplace(addendum->HelpType);
  if (answer.result.images.empty()) {
    view->Close();
    OpenFaqWebviewDialog();
    co_return;
  }
  view->SetActive(true);
  view->SetHelpImage(answer.result.images);
  RegisterClickListener(view->faqButton, this, &CommonHelpPresenter::OpenFaqWebviewDialog);
}

void CommonHelpPresenter::OpenFaqWebviewDialog() const { HelpButton::OpenFaqWebviewDialog(model->HelpType()); }

}  // namespace korvel::framework
