/*
 * Takes a presenter from loading its view, through wiring it, to destroying it. `SetView` makes
 * the view keep its presenter alive, `InitializedScreen` starts everything attached to the view,
 * and `OnDestroy` ends those parts before the view itself.
 */
#include "framework/screens/presenter.h"

#include "app/main_scene_presenter.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/screens/base_scene_presenter.h"
#include "framework/screens/view_loader.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework {

// Uses the class of the actual object, even when called through a base: a `MovieListPresenter`
// gives "MovieList". Renaming a presenter class therefore changes its screen name.
QString Presenter::Name() const { return TypeName(typeid(*this)).remove("Presenter"); }

QString Presenter::ClickArea() const { return Main().GetScreenName(TypeName(typeid(*this))); }

Task<> Presenter::Initialized() { return Completed(); }

void Presenter::OnDestroy() { Destroy(baseView_); }

void Presenter::ObserveScrollViews() const {
  for (const Ref<ScrollView>& scroll : Descendants<ScrollView>(baseView_)) Main().ObserveScroll(scroll);
}

void Presenter::SetView(const Ref<BaseSceneView>& view) {
  baseView_ = view;
  // `shared_from_this` needs a `std::shared_ptr` that already owns the presenter, so this cannot
  // run from a constructor.
  view->Keep(shared_from_this());
}

Task<> BasePresenter::CreateScreen(Ref<Item> parent) { SetView(co_await LoadView(ViewAddress(), parent)); }

Task<> BasePresenter::InitializeRequest() { return Completed(); }

Task<> BasePresenter::InitializedScreen() {
  const Ref<BaseSceneView> view = BaseView();
  // Runs before the elements start, so those that the view adds here are started below with the
  // children's, all on the same `shareGate`.
  view->Initialized();
  for (const auto& child : ChildPresenterList) {
    std::ranges::copy(child->GetElements(), std::back_inserter(view->ActionElements));
  }
  for (const auto& element : view->ActionElements) element->Initialized(shareGate);
  if (view->backKeyButton) SetBackKey(view->backKeyButton);
  const bool isPastTitle = Main().IsSceneArrivedHome() || Main().IsSceneArrivedTutorial();
  if (isPastTitle && NeedChangeSceneAnimation()) Main().SetChangeSceneAnimation(view);
  // Not awaited: the screen counts as initialized while the header's template may still be
  // loading.
  view->SetHeaderOperation();
  co_return;
}

Task<> BasePresenter::ResetScreen() {
  throw Error(Name() + " cannot be refreshed in place");
  // Never reached, but it makes this a coroutine, so the error travels in the task instead of
  // being thrown at the call.
  co_return;
}

void BasePresenter::SetActive(bool isActive) {
  if (BaseView()) BaseView()->setVisible(isActive);
}

void BasePresenter::SetBackKey(const Ref<Button>& button) { BaseView()->PushBackKey(button); }

bool BasePresenter::NeedChangeSceneAnimation() const {
  return BaseView() && BaseView()->SceneIntroductionAnimationType() != ChangeSceneAnimationTypes::None;
}

void BasePresenter::OnDestroy() {
  if (BaseView()) {
    // The list is emptied before the loop, so a repeated or nested call does not destroy an
    // element twice.
    for (const auto& element : std::exchange(BaseView()->ActionElements, {})) element->Destroy();
  }
  for (const auto& child : ChildPresenterList) child->OnDestroy();
  Presenter::OnDestroy();
}

}  // namespace korvel::framework
