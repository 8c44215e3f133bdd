#pragma once

#include "framework/screens/presenter.h"

namespace korvel::framework {

class BaseChildPresenter;

// A screen's presenter. `MainScenePresenter::ChangeScreen` awaits `CreateScreen`, `Initialized`, `InitializeRequest`
// and `InitializedScreen` in turn; an error skips the rest.
class BasePresenter : public Presenter {
 public:
  // Makes the view from the template that is named like its class.
  virtual Task<> CreateScreen(Ref<Item> parent);
  virtual Task<> InitializeRequest();
  // Calls the view's `Initialized`, starts its elements, back key, entrance and header. An override awaits this one.
  virtual Task<> InitializedScreen();
  // Refreshes the screen in place. Fails unless it is overridden.
  virtual Task<> ResetScreen();

  virtual void SetActive(bool isActive);
  virtual void SetBackKey(const Ref<Button>& button);
  virtual bool NeedChangeSceneAnimation() const;
  // For code that discards a screen itself; a screen change just destroys the view.
  void OnDestroy() override;

  // Keeps the view's scroll views out of the tap lock.
  bool isUnrequireObserveScroll = false;
  Observed<bool> shareGate{true};
  std::vector<std::shared_ptr<BaseChildPresenter>> ChildPresenterList;
};

// The base of every screen. The class is named after its `ScreenName`:
//   class MovieListPresenter : public BaseScenePresenter<MovieListView, MovieListAddendum> {
//     Task<> Initialized() override;  // reads `addendum`, fills `view`
//   };
template <class TView, class TAddendum = IAddendum>
class BaseScenePresenter : public TypedPresenter<BasePresenter, TView, TAddendum> {};

}  // namespace korvel::framework
