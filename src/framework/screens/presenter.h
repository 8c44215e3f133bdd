#pragma once

#include "app/shell.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/messages.h"
#include "framework/screens/base_scene_view.h"

namespace korvel::framework {

// What the presenters of screens and of dialogs share. A presenter is kept alive by its view, by its running
// coroutines, and by callbacks that hold `Shared(this)`. It reaches the server through `Api()`.
class Presenter : public Pinned {
 public:
  // The class's name without "Presenter": a screen's `ScreenName`, and a dialog's name in the usage log.
  QString Name() const;
  // The current screen's name, "/" and this class's name.
  QString ClickArea() const;

  virtual void SetAddendum(const AnyAddendum& addendum) = 0;
  Ref<BaseSceneView> BaseView() const { return baseView_; }

  // Sets the screen or dialog up from its addendum. An override need not call this one: the back key and the scroll
  // tap lock are set up when it has finished.
  virtual Task<> Initialized();
  // Destroys the view.
  virtual void OnDestroy();
  // Hands every scroll view under the view to the tap lock, each once.
  void ObserveScrollViews() const;

 protected:
  virtual QString ViewAddress() const = 0;
  // Takes `view` as this presenter's, which from then on keeps the presenter alive.
  virtual void SetView(const Ref<BaseSceneView>& view);

 private:
  Ref<BaseSceneView> baseView_;
};

// Gives a presenter its typed `view` and `addendum`.
template <class Base, class TView, class TAddendum>
class TypedPresenter : public Base {
 public:
  using Addendum = TAddendum;

  void SetAddendum(const AnyAddendum& given) final {
    const auto typed = given.As<TAddendum>();
    hasAddendum_ = typed != nullptr;
    if (typed) addendum = typed;
  }

  Ref<TView> view;

 protected:
  // False when the opener passed none; `addendum` then holds its defaults.
  bool HasAddendum() const { return hasAddendum_; }

  QString ViewAddress() const override { return ClassName(TView::staticMetaObject); }
  void SetView(const Ref<BaseSceneView>& made) final {
    view = made.As<TView>();
    Base::SetView(made);
    if (!view) throw Error("the template " + ViewAddress() + " holds another view");
  }

  // Never null.
  std::shared_ptr<TAddendum> addendum = std::make_shared<TAddendum>();

 private:
  bool hasAddendum_ = false;
};

}  // namespace korvel::framework
