#pragma once

#include <deque>

#include "framework/screens/addendum.h"
#include "framework/screens/singleton.h"
#include "platform/scene/node.h"

namespace korvel::framework {

class BaseChildPresenter;
class DialogBaseView;

// The dialog layer: its children are the open dialogs, the last one on top.
class DialogManager : public Node, public SceneSingleton<DialogManager> {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, dialogBackgroundCover)

 public:
  using Node::Node;

  // Opens a dialog, with the button gate closed meanwhile: `DialogManager::ChangeScreen<FooPresenter>({.id = 3})`.
  // The task ends when the dialog is set up, not when it closes, and it never fails.
  template <class TPresenter>
  static Task<> ChangeScreen(typename TPresenter::Addendum addendum) {
    return ChangeScreen(std::make_shared<TPresenter>(), std::move(addendum));
  }
  template <class TPresenter>
  static Task<> ChangeScreen(std::shared_ptr<typename TPresenter::Addendum> addendum = nullptr) {
    return ChangeScreen(std::make_shared<TPresenter>(), std::move(addendum));
  }
  static Task<> ChangeScreen(std::shared_ptr<BaseChildPresenter> presenter, AnyAddendum addendum);

  // Opens a view that has no presenter, on the dialog layer unless a parent is given. The caller sets it up.
  template <class TView>
  static Task<Ref<TView>> Load(Ref<Item> parent = nullptr) {
    co_return AsView<TView>(co_await Load(ClassName(TView::staticMetaObject), parent));
  }
  static Task<Ref<DialogBaseView>> Load(QString address, Ref<Item> parent);

  // Ends when the error is shown. `ShowError` ends when it is closed.
  static Task<> OpenCommonErrorDialog(QString title, QString message, Action closeAction = {});

  // Destroys every dialog but `except` at the end of the frame, without closing it: no `OnClose` runs.
  static void ClearDialogs(const Ref<Item>& except = nullptr);
  // For a scene change: no dialog, none of their back-key entries, and no history.
  void Reset();

  // Shows or hides every dialog but those of the given view.
  template <class TIgnoredView>
  void SetActiveAllDialogs(bool flag) {
    SetActiveAllDialogs(flag, TIgnoredView::staticMetaObject);
  }
  void SetActiveAllDialogs(bool flag, const QMetaObject& ignoreType);
  // A black cover between the screen and the dialogs.
  void SetActiveDialogCover(bool active) { dialogBackgroundCover->setVisible(active); }

  // Hidden dialogs count, and so do those that go at the end of this frame.
  int Count() const { return static_cast<int>(childItems().size()); }
  bool IsNoDialog() const { return Count() == 0; }
  // A dialog with a presenter was opened, and the back-key stack has not run empty since.
  bool IsOpenDialog() const { return isOpenDialog_; }

  // The names of dialogs and pseudo-pages, from which the usage log takes its referer.
  QString DisplayDialogName() const;
  void SetupDisplayName(const QString& displayName, bool isUpdate);
  void DestoryDialogHistory();

  // Takes the front entry of `articleDetailHistory`; none when that is empty.
  AnyAddendum BackWebViewData();

  // The article and movie pages to go back to, the latest first.
  std::deque<AnyAddendum> articleDetailHistory;

  Event<> startOpen;
  Event<> endOpen;
  // Both tell whether more than one dialog is open afterwards.
  Event<bool> createDialog;
  Event<bool> destroyDialog;

 protected:
  void OnCreated() override;

 private:
  struct HistoryEntry {
    QString name;
    // The dialog that pushed the name and takes it along; unset for a pseudo-page.
    Ref<Item> dialog;
  };

  template <class TView, class TLoaded>
  static Ref<TView> AsView(const Ref<TLoaded>& loaded) {
    if (const auto view = loaded.template As<TView>()) return view;
    throw Error("the template " + ClassName(TView::staticMetaObject) + " holds another view");
  }

  static Task<> StartPresenterStream(std::shared_ptr<BaseChildPresenter> presenter, AnyAddendum addendum);
  void OnDestroyDialog(const Ref<Item>& dialog);

  std::vector<HistoryEntry> displayDialogNameHistory_;
  bool isOpenDialog_ = false;
};

}  // namespace korvel::framework
