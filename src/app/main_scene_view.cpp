/*
 * Plays the entrance of a new screen, sizes the footer strip and keeps a moving list from taking
 * taps. Entrances are counted, and the block over the screen layer shows while the count is above
 * zero. Lists registered through ObserveScroll are checked once a frame, and one shared timer
 * decides when their blockers are hidden again.
 */
#include "app/main_scene_view.h"

#include <QLineF>

#include "app/main_scene_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/design/theme.h"

namespace korvel::app {
namespace {

constexpr qreal kNavigationsScaleForPhone = 1;
constexpr qreal kNavigationsScaleForPad = 0.75;
constexpr qreal kScrollThreshold = 5;
constexpr qreal kTapLockTimeInScroll = 0.3;

// In the order of `ChangeSceneAnimationTypes`.
constexpr std::array kEntranceStates{"None", "FadeAndLeftSlideIn", "LeftSlideIn", "FadeIn"};

}  // namespace

qreal MainSceneView::NavigationsScale() {
  return SafeAreaUtility::IsPadOrTablet() ? kNavigationsScaleForPad : kNavigationsScaleForPhone;
}

void MainSceneView::OnCreated() {
  SetBootBackgroundColor(Theme::ground);
  CountEntrances(0);
  EveryFrame(this, [this] { UpdateScrollLocks(); });
}

void MainSceneView::SetScreenSize(bool isDisplayFooter) {
  // On a tablet both the scale and the strip shrink: a footer height of 100 reserves 75.
  if (isDisplayFooter) Main().SetFooterScale(NavigationsScale());
  SetFooterAnchoredHeight(isDisplayFooter ? Main().GetFooterHeight() * NavigationsScale() : 0);
}

void MainSceneView::SetFooterAnchoredHeight(qreal height) {
  footerHeight = height;
  isFooterFullScreen = false;
}

Task<> MainSceneView::SetChangeSceneAnimation(Ref<BaseSceneView> view) {
  const auto type = view->SceneIntroductionAnimationType();
  // A view that already holds an animator is left alone, so a second call cannot count the same
  // entrance twice.
  if (type == ChangeSceneAnimationTypes::None || !Children<Animator>(view).empty()) co_return;

  const Ref<Animator> animator = fadeInAnimator.Instantiate(view);
  CountEntrances(+1);
  // Set up before the wait, so the block is lifted even if playing throws. The view is tested
  // because it may be destroyed during the animation.
  const ScopeGuard finish([this, animator, view] {
    Destroy(animator);
    CountEntrances(-1);
    // It has come to rest only now.
    if (view) view->StandsInSight();
  });
  co_await animator->PlayToEnd(kEntranceStates.at(static_cast<size_t>(type)));
}

// With two entrances overlapping, the count goes 1, 2, 1, 0 and the block stays up until the
// second one ends.
void MainSceneView::CountEntrances(int change) {
  entrances_ += change;
  mainScreenBlock->setVisible(entrances_ > 0);
}

void MainSceneView::ObserveScroll(const Ref<ScrollView>& scroll) {
  // A carousel moves by itself, and must stay tappable meanwhile.
  if (!scroll || scroll.As<BaseSnapScrollView>()) return;
  if (std::ranges::find(scrollLocks_, scroll, &ScrollLock::scroll) != scrollLocks_.end()) return;
  scrollLocks_.emplace_back(scroll, TapBlocker::Over(scroll), scroll->Offset());
}

// The timer is lowered before movement is looked for, so a list that moves in this frame restores
// the full 0.3 seconds.
void MainSceneView::UpdateScrollLocks() {
  std::erase_if(scrollLocks_, [](const ScrollLock& lock) { return !lock.scroll || !lock.blocker; });
  waitTime_ = std::max(waitTime_ - FrameClock::Instance().DeltaSeconds(), 0.0);

  for (ScrollLock& lock : scrollLocks_) {
    const QPointF before = std::exchange(lock.offset, lock.scroll->Offset());
    // Measured against the previous frame and not summed: steps of 4 per frame never lock, however
    // long they go on.
    if (QLineF(before, lock.offset).length() < kScrollThreshold) continue;
    waitTime_ = kTapLockTimeInScroll;
    lockMotion_ = FrameClock::Instance().BeginMotion();
    lock.blocker->setVisible(true);
  }

  if (waitTime_ > 0) return;
  lockMotion_.Release();
  for (const ScrollLock& lock : scrollLocks_) lock.blocker->setVisible(false);
}

}  // namespace korvel::app
