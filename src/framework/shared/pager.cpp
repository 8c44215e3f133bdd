/*
 * Tracks a paged list's position between requests: an arrival moves it, while a failure blocks
 * scroll-triggered loads until the user scrolls.
 */
#include "framework/shared/pager.h"

namespace korvel::framework {

Pager::Pager(int firstPage) {
  state_->firstPage = firstPage;
  Reset();
}

void Pager::Reset(int loadedPage, int lastPage) {
  Abandon();
  state_->page = loadedPage;
  state_->lastPage = lastPage;
  state_->AllowRetry();
}

void Pager::Abandon() {
  // Renewing ends the running request's turn, so its failure guard skips Fail and busy must be
  // cleared here.
  state_->busy = false;
  state_->request.Renew();
}

void Pager::State::Arrive(int arrived) {
  busy = false;
  page = arrived;
  if (arrived == firstPage) lastPage = kUnknown;
  AllowRetry();
}

void Pager::State::Fail(const Ref<ScrollView>& list) {
  busy = false;
  if (!list) return;
  awaitsScroll = true;
  list->BeginDragEvent.Subscribe(scrollWatch, [this](const PointerEvent&) { AllowRetry(); });
  list->WheelEvent.Subscribe(scrollWatch, [this](const PointerEvent&) { AllowRetry(); });
}

void Pager::State::AllowRetry() {
  awaitsScroll = false;
  scrollWatch.Renew();
}

}  // namespace korvel::framework
