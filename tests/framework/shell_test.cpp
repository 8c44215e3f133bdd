/*
 * Runs the app's shell as a whole: the dialog stack, the gate that holds buttons back, the Android
 * back key, screen changes, deep links, the book server's transport and the scene model. Small
 * presenters defined at the top take a script as their addendum, so each test decides what a
 * dialog or screen does while it sets itself up. Dialogs and screen changes share the button gate
 * and the back key stack, which is why many tests check both after a failure or a clearing. Views
 * are held as Ref, which turns false once its object is destroyed, and several tests use this to
 * see what is gone. Await finishes a task, while Settle and the Step calls let animations run.
 */
#include <QQmlEngine>

#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "app/url_scheme_receiver.h"
#include "contracts/books.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/screens/android_back_key.h"
#include "framework/screens/base_scene_presenter.h"
#include "framework/screens/singleton.h"
#include "platform/device/device.h"
#include "platform/device/system_services.h"
#include "platform/ui/design/theme.h"
#include "platform/ui/scroll_view.h"
#include "support/shell_fixture.h"

namespace korvel {
namespace {

Ref<Item> Build(const QByteArray& qml, const Ref<Item>& parent) {
  // The engine is the component's parent and so its owner; the component outlives this call along
  // with the items made from it.
  auto* component = new QQmlComponent(&Scene::Instance().Engine(), &Scene::Instance().Engine());
  component->setData("import QtQuick\nimport Korvel.Platform\nimport Korvel.Shell\n" + qml, QUrl("qrc:/test.qml"));
  return Template<>(component).Instantiate(parent);
}

template <class T>
Ref<T> Top() {
  // The last one found is taken as the topmost, since dialogs opened later come later among the
  // descendants. Gives null when there is none.
  const auto found = Descendants<T>(Scene::Instance().Root());
  return found.empty() ? nullptr : found.back();
}

DialogManager& Dialogs() { return DialogManager::Instance(); }

void PressBack() {
  BackKey::OnPressed().Raise();
  // The half second lets a dialog that the key opens or closes finish before the test looks.
  StepMs(500);
}

struct Script : IAddendum {
  AsyncAction run;
};

// A dialog that runs its addendum as its set-up.
class ScriptedPresenter : public DialogBasePresenter<CommonDialogView, Script> {
  Task<> Initialized() override { return Invoke(addendum->run); }
};

// Likewise, on a view that has no button wired by then.
class BarePresenter : public DialogBasePresenter<DialogBaseView, Script> {
  Task<> CreateScreen(Ref<Item>) override {
    // Giving up a frame makes the creation truly asynchronous, so callers can't rely on the view
    // being there as soon as they have asked for it.
    co_await NextFrame();
    SetView(
        Build("DialogBaseView { footer: page.footerBar; DialogPage { id: page } }", &Dialogs()).As<BaseSceneView>());
    view->FillParent();
  }
  Task<> Initialized() override { return Invoke(addendum->run); }
};

// A dialog that opens anew once what it shows has come, as the check-in notice does for each spot after the first.
class ReopeningPresenter : public DialogBasePresenter<CommonDialogView, Script> {
  Task<> Initialized() override {
    co_await Invoke(addendum->run);
    view->WaitOpen();
  }
};

// What a dialog shows, which takes a second to come.
Task<> Load(std::shared_ptr<bool> done) {
  // The flag is held by shared pointer, so the task can still write to it after the test's loop
  // has moved on.
  co_await Delay(1000);
  *done = true;
}

Task<> Fail() {
  // Waits first, so the error arises while the opening is under way and not in the call that
  // starts it.
  co_await NextFrame();
  throw HandledError("no connection");
}

class FadingView : public BaseSceneView {
  // A fade changes the opacity, so an entrance that was broken off can be told by a view left
  // partly transparent.
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeIn;
  }
};

class Screen : public BaseScenePresenter<BaseSceneView, Script> {
  Task<> CreateScreen(Ref<Item> parent) override {
    co_await NextFrame();
    auto* made = new FadingView;
    SetParent(made, parent);
    made->FillParent();
    SetView(made);
  }
  Task<> Initialized() override { return Invoke(addendum->run); }
};
// These are empty because the class itself selects the screen: a change to MyPagePresenter is
// recorded as ScreenName::MyPage, while the bare Screen is refused with an error.
class StartPresenter : public Screen {};
class MyPagePresenter : public Screen {};
class ArchiveDetailPresenter : public Screen {};
class NewHomePresenter : public Screen {};

template <class TPresenter>
Ref<BaseSceneView> Show() {
  const auto presenter = std::make_shared<TPresenter>();
  // Returns after the change is complete. The view is given back as a Ref, so a test can tell
  // later whether another screen has removed it.
  Await(Main().ChangeScreen(presenter, nullptr));
  StepMs(100);
  return presenter->view;
}

using DialogStack = ShellTest;

TEST_F(DialogStack, AnOpeningHoldsTheGateAndAClosingRunsOnce) {
  int closed = 0;
  const auto opening = OpenMessageDialog({.title = "題", .content = "文", .Callback = [&] { ++closed; }});
  // Buttons are held from the call on, before the opening has been awaited, so a second tap can't
  // open the dialog twice.
  EXPECT_FALSE(Main().IsButtonEnable());
  Await(opening);
  Settle();
  const auto view = Top<CommonDialogView>();
  EXPECT_TRUE(Main().IsButtonEnable() && Dialogs().IsOpenDialog());
  EXPECT_EQ(Dialogs().DisplayDialogName(), "CommonDialog");

  view->closeButton->Click();
  // The second click comes before the closing has run its course, and must not call the Callback
  // again.
  view->closeButton->Click();
  Settle();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Dialogs().IsNoDialog() && !Dialogs().IsOpenDialog());
  EXPECT_EQ(Dialogs().DisplayDialogName(), "");
}

TEST_F(DialogStack, ADialogTakesOnlyItsOwnNameAlong) {
  Await(DialogManager::ChangeScreen<ScriptedPresenter>());
  ShowError("題", "文");
  Settle();
  Tap(Top<CommonErrorDialogView>()->closeButton);
  EXPECT_EQ(Dialogs().Count(), 1);
  // The error dialog lay on top and had a name of its own. Closing it brings back the name of the
  // one below, which is the presenter's class name without Presenter.
  EXPECT_EQ(Dialogs().DisplayDialogName(), "Scripted");
}

TEST_F(DialogStack, ClearingCancelsWaitersAndLeavesNothingBehind) {
  bool closed = false;
  OpenMessageDialog({.Callback = [&] { closed = true; }});
  const auto question = AskYesNo({.content = "?"});
  Settle();
  Dialogs().articleDetailHistory.emplace_front(Script{});

  DialogManager::ClearDialogs();
  // Clearing takes effect later, not within the call. The waiting question is cancelled, and after
  // that the stack, the history and the back key entries are gone.
  EXPECT_FALSE(Dialogs().IsNoDialog());
  EXPECT_THROW(Await(question), Cancelled);
  EXPECT_TRUE(Dialogs().IsNoDialog() && Dialogs().articleDetailHistory.empty());
  EXPECT_EQ(BackKeyStack().Count(), 0);
  // Being cleared is not the same as being closed by the user, so the Callback does not run.
  EXPECT_FALSE(closed);
}

TEST_F(DialogStack, AFailedDialogStaysOnlyIfItCanBeLeft) {
  // The set-up fails while no button of the view is wired, so the user would have no way out. The
  // dialog is removed and the gate opened again.
  Await(DialogManager::ChangeScreen<BarePresenter>({.run = Fail}));
  Settle();
  EXPECT_TRUE(Dialogs().IsNoDialog() && Main().IsButtonEnable());

  // The same failure on a view with a close button leaves the dialog up, and that button must
  // work.
  Await(DialogManager::ChangeScreen<ScriptedPresenter>({.run = Fail}));
  Settle();
  Tap(Top<CommonDialogView>()->closeButton);
  EXPECT_TRUE(Dialogs().IsNoDialog());
}

TEST_F(DialogStack, AFooterGoesBackOneDialogOrClosesAll) {
  Await(DialogManager::ChangeScreen<BarePresenter>());
  const auto lowest = Top<DialogFooter>();
  // A dialog that stands alone needs no button to close all of them. The button appears while
  // another dialog lies above and goes when that one is closed.
  EXPECT_FALSE(lowest->closeButton->isVisible());
  ShowMessage("", "文");
  Settle();
  EXPECT_TRUE(lowest->closeButton->isVisible());
  Tap(Top<CommonDialogView>()->closeButton);
  EXPECT_FALSE(lowest->closeButton->isVisible());

  // Two more make three: the back button of the top one leaves two, and the close button of the
  // next one leaves none.
  for (int more = 0; more < 2; ++more) Await(DialogManager::ChangeScreen<BarePresenter>());
  Settle();
  Tap(Top<DialogFooter>()->backButton);
  EXPECT_EQ(Dialogs().Count(), 2);
  Tap(Top<DialogFooter>()->closeButton);
  EXPECT_TRUE(Dialogs().IsNoDialog());
}

// What a dialog shows anew, the user sees only once it has opened: a tap while it opens, or in the first moment after,
// was aimed at what stood there before.
TEST_F(DialogStack, ADialogThatOpensAnewTakesATapOnlyOnceItHasBeenSeenOpen) {
  const struct {
    const char* name;
    bool afterTheOpening;
    double waitMs;
    bool clicks;
  } cases[] = {
      {"while it opens", false, Theme::normal / 2.0, false},
      {"in the first moment after its opening", true, Node::kSeeingMs - 100, false},
      {"once it has been seen", true, Node::kSeeingMs + FrameClock::kFrameMs, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const auto loaded = std::make_shared<bool>(false);
    DialogManager::ChangeScreen<ReopeningPresenter>({.run = [loaded] { return Load(loaded); }});
    // When the flag turns true the set-up is at its end, and the presenter goes on to open the
    // view anew. The waits are counted from there or from OnOpen.
    StepUntil([&] { return *loaded; });
    const auto view = Top<CommonDialogView>();
    int clicks = 0;
    bool opened = false;
    view->closeButton->OnClick.Subscribe(view, [&] { ++clicks; });
    view->OnOpen.Subscribe(view, [&] { opened = true; });
    if (each.afterTheOpening) StepUntil([&] { return opened; });
    StepMs(each.waitMs);
    finger.Tap(view->closeButton);
    EXPECT_EQ(clicks, each.clicks ? 1 : 0);
    // Each case needs a fresh dialog, since Top would otherwise be able to find the one of the
    // case before.
    DialogManager::ClearDialogs();
    Settle();
  }
}

TEST_F(DialogStack, AQuestionCanBeAnsweredWhileItsAskerHoldsTheGate) {
  // The flag stands for an asker that is itself still opening. If the question's buttons obeyed
  // that gate, the asker would wait for an answer that nobody could give.
  Main().isInOpeningDialog = true;
  const auto yes = AskYesNo({.content = "?"});
  Settle();
  Tap(Top<CommonSelectDialogView>()->buttonYes);
  EXPECT_TRUE(Await(yes));

  const auto beside = AskYesNo({.content = "?"});
  Settle();
  // The corner lies outside the question's box, and a tap there counts as a no, so the waiting
  // task still gets its answer.
  finger.Tap(QPointF(10, 10));
  EXPECT_FALSE(Await(beside));
}

using ButtonGate = ShellTest;

TEST_F(ButtonGate, EachFlagHoldsDefaultButtonsUntilAnErrorIsShown) {
  const auto button = Build("DefaultButton { width: 200; height: 200 }", Main().GetRootCanvasTransform()).As<Button>();
  int clicks = 0;
  // The gate is shut while a handler runs, and a handler that throws must not leave it shut: the
  // last check in the loop finds it open.
  RegisterClickListener(button, [&] {
    ++clicks;
    EXPECT_FALSE(Main().IsButtonEnable());
    throw HandledError("a failing handler");
  });

  // The flag is set here and never reset by the test. The first tap is swallowed, the error shown
  // then clears the flag, and the second tap gets through.
  for (bool* flag : {&Main().isSceneChange, &Main().isInOpeningDialog, &Main().isTransmissionAPI}) {
    const int before = clicks;
    *flag = true;
    Tap(button);
    ShowError("", "文");
    Settle();
    Tap(Top<CommonErrorDialogView>()->closeButton);
    EXPECT_EQ(clicks, before);
    Tap(button);
    EXPECT_EQ(clicks, before + 1);
    EXPECT_TRUE(Main().IsButtonEnable());
  }
}

TEST_F(ButtonGate, AListSwallowsTapsForAMomentAfterItMoved) {
  const auto list =
      Build("ScrollView { anchors.fill: parent; Button { width: 750; height: 9000 } }", Main().GetRootCanvasTransform())
          .As<ScrollView>();
  Main().ObserveScroll(list);
  int clicks = 0;
  Children<Button>(list->Content()).front()->OnClick.Subscribe(list, [&] { ++clicks; });

  // The limit is a movement of 5 in a frame. After 4.9 the tap counts and brings the clicks to 1;
  // after 5.0 it is swallowed, so the total stays at 1.
  for (const auto& [distance, expected] : {std::pair(4.9, 1), std::pair(5.0, 1)}) {
    // The factor lifts 5.0 to 5.005, so that rounding in the sum of offsets can't bring the
    // movement under the limit.
    list->SetOffset(list->Offset() + QPointF(0, distance * 1.001));
    StepFrames();
    finger.Tap(QPointF(300, 300));
    EXPECT_EQ(clicks, expected) << distance;
  }
  // Once the list has rested the same tap counts again, which shows that the hold is a matter of
  // time.
  Settle();
  finger.Tap(QPointF(300, 300));
  EXPECT_EQ(clicks, 2);
}

using BackKeyTest = ShellTest;

TEST_F(BackKeyTest, ClicksTheTopButtonUnlessLockedOrBusy) {
  QString clicked;
  const auto make = [&](const QString& name) {
    const auto button = Build("Button { visible: false }", Scene::Instance().Root()).As<Button>();
    RegisterClickListener(button, [&clicked, name] { clicked += name; });
    return button;
  };
  const auto kept = make("k"), first = make("a"), dead = make("x");
  // Added with true, this entry stays on the stack when it is clicked; the others are used up. The
  // buttons are invisible, which does not keep the back key from clicking them.
  BackKeyStack().AddList(kept, true);
  for (const auto& button : {first, first, dead}) BackKeyStack().AddList(button);
  // One of the two entries for this button goes and the other stays, so a button added twice has
  // to be removed twice.
  BackKeyStack().RemoveList(first);
  Destroy(dead);

  // Does nothing, as the back key is still locked at this point. The next press finds it unlocked
  // but a request running, and is ignored too.
  PressBack();
  AndroidBackKey::LockBackKey = false;
  Main().isTransmissionAPI = true;
  PressBack();
  // The count still includes the entry of the destroyed button.
  EXPECT_EQ(BackKeyStack().Count(), 3);

  Main().ForceButtonEnable();
  // The first press meets the destroyed button and clicks nothing, the second clicks a, and the
  // last two click k, which stays: akk.
  for (int press = 0; press < 4; ++press) PressBack();
  EXPECT_EQ(clicked, "akk");
}

TEST_F(BackKeyTest, WithAnEmptyStackItAsksToQuitOnTheTitleOnly) {
  AndroidBackKey::LockBackKey = false;
  Main().screenName = ScreenName::StartOpening;
  // During the title's opening the key must neither ask to quit nor change the screen.
  PressBack();
  EXPECT_TRUE(Dialogs().IsNoDialog());
  EXPECT_EQ(Main().screenName, ScreenName::StartOpening);

  Main().screenName = ScreenName::Start;
  PressBack();
  // The second press answers the question raised by the first with a no, so the dialog is gone and
  // the app has not quit.
  PressBack();
  EXPECT_TRUE(Dialogs().IsNoDialog() && !Device::Instance().Saw("quit"));
  PressBack();
  Tap(Top<CommonSelectDialogView>()->buttonYes);
  EXPECT_TRUE(Device::Instance().Saw("quit"));

  Main().screenName = ScreenName::Home;
  // From the home screen the key leads back to the title instead of asking.
  PressBack();
  EXPECT_EQ(Main().screenName, ScreenName::Start);
}

using ScreenSwitch = ShellTest;

TEST_F(ScreenSwitch, PagesOutliveOtherScreensButNotTheTitle) {
  const auto firstHome = Show<NewHomePresenter>();
  const auto pages = Main().SwipePagesController();
  const auto myPage = Show<MyPagePresenter>();
  const auto detail = Show<ArchiveDetailPresenter>();
  // All three views are alive at once, since the swipe pages are kept while a detail screen is
  // shown.
  EXPECT_TRUE(firstHome && myPage && detail);
  EXPECT_EQ(Main().previousScreenName, ScreenName::MyPage);

  const auto secondHome = Show<NewHomePresenter>();
  // Opening the home screen afresh replaces the old pages: all three earlier views are gone and
  // the home container holds just the new one.
  EXPECT_FALSE(firstHome || myPage || detail);
  EXPECT_EQ(Children(pages->GetScreenContainerFromScreenName(ScreenName::Home)), std::vector<Ref<Item>>{secondHome});

  Show<StartPresenter>();
  // The title takes the pages and their controller away. The change that follows must be able to
  // build a new one.
  EXPECT_FALSE(pages || Main().SwipePagesController());
  EXPECT_TRUE(Show<NewHomePresenter>());
}

TEST_F(ScreenSwitch, NoFailureLeavesTheAppDeaf) {
  // The change fails before any screen is made, and the buttons must come back all the same. The
  // next call fails later, in the set-up, with the same demand.
  EXPECT_THROW(Await(Main().ChangeScreen<Screen>()), Error);
  EXPECT_TRUE(Main().IsButtonEnable());
  Await(Main().ChangeScreen<MyPagePresenter>({.run = Fail}));
  EXPECT_TRUE(Main().IsButtonEnable());

  // The second change overtakes the first, whose view goes in the middle of its entrance.
  Show<NewHomePresenter>();
  const auto overtaken = Main().ChangeScreen<MyPagePresenter>();
  // Three frames in, the view exists and a blocker covers the screen during its entrance.
  StepFrames(3);
  EXPECT_TRUE(Pointer::HitTest({300, 300}).As<InputBlocker>());
  Destroy(Top<FadingView>());
  const auto view = Show<MyPagePresenter>();
  // The overtaken change ends as cancelled and must not hang. Its blocker has to go with it, or
  // the new screen would never take a tap, and the new view must come out fully opaque.
  EXPECT_THROW(overtaken.Result(), Cancelled);
  EXPECT_TRUE(Main().IsButtonEnable());
  EXPECT_FALSE(Pointer::HitTest({300, 300}).As<InputBlocker>());
  EXPECT_EQ(view->opacity(), 1);
}

// A screen's entrance begins once its set-up is done, which may take long; the user sees the screen only once it has
// come to rest, and a tap in the first moment after was aimed at what stood there before.
TEST_F(ScreenSwitch, AScreenTakesATapOnlyOnceItHasBeenSeenAtRest) {
  Show<NewHomePresenter>();
  const QPointF middle(375, 600);
  const auto isCovered = [&] { return bool(Pointer::HitTest(middle).As<InputBlocker>()); };
  for (const auto& [name, waitMs, clicks] :
       {std::tuple("as its entrance ends", 0.0, 0),
        std::tuple("once it has been seen", Node::kSeeingMs + FrameClock::kFrameMs, 1)}) {
    SCOPED_TRACE(name);
    const auto change = Main().ChangeScreen<MyPagePresenter>({.run = [] { return Delay(1000); }});
    // Screen makes its view after one frame, so two are enough for the button to be put on it,
    // well before the set-up of 1000 ms is done.
    StepFrames(2);
    const auto button = Build("Button { anchors.fill: parent }", Top<FadingView>()).As<Button>();
    int clicked = 0;
    button->OnClick.Subscribe(button, [&] { ++clicked; });
    StepUntil(isCovered);
    // First covered, then uncovered: this is the end of the entrance, from which the wait is
    // counted. Asking just for the uncovered state could succeed before the entrance has begun.
    StepUntil([&] { return !isCovered(); });
    StepMs(waitMs);
    finger.Tap(middle);
    EXPECT_EQ(clicked, clicks);
    Await(change);
  }
}

TEST_F(ScreenSwitch, ASceneChangeClearsTheDialogsWithTheirEntriesAndNames) {
  const auto footerButton = Build("Button {}", Scene::Instance().Root()).As<Button>();
  Await(DialogManager::ChangeScreen<ScriptedPresenter>());
  BackKeyStack().AddList(footerButton);
  Dialogs().SetupDisplayName("Categories_3", false);

  // The dialog's own back key entry goes along with it, but the button added by the test belongs
  // to no dialog, so one entry is left.
  Main().ChangeScene(ScreenName::Book);
  StepFrames();
  EXPECT_TRUE(Dialogs().IsNoDialog());
  EXPECT_EQ(Dialogs().DisplayDialogName(), "");
  EXPECT_EQ(BackKeyStack().Count(), 1);
}

using Shell = ShellTest;

TEST_F(Shell, ADeepLinkIsNewUntilItIsUsed) {
  QString heard;
  Main().OnActiveApp.Subscribe(&Main(), [&](const QString& text) { heard = text; });
  UrlSchemeReceiver& receiver = UrlSchemeReceiver::Instance();
  const auto resumeWith = [](const QString& link) {
    // The link is set while the app is paused, as it would arrive from outside, and is picked up
    // on resuming.
    AppLife::Pause();
    Device::Instance().Set("deep-link", link);
    AppLife::Resume();
  };

  resumeWith("korvel://articleId/1//pushId/x");
  // Listeners are given the last part of a link that holds two, separated by a double slash.
  EXPECT_EQ(heard, "pushId/x");
  EXPECT_TRUE(receiver.OpenFromUrlScheme);
  receiver.used();
  // Once the link has been used and reset, the flag stays down until another link arrives.
  receiver.reset();
  EXPECT_FALSE(receiver.OpenFromUrlScheme);
  resumeWith("korvel://other");
  EXPECT_TRUE(receiver.OpenFromUrlScheme);
}

TEST_F(Shell, TheBookServerAnswersNothingAndItsTransportChecksReplies) {
  using books::TransrateType;
  // The result is read without awaiting, so the request must be complete at once, and nothing
  // reaches the server.
  EXPECT_EQ(BookApi().Request<BookTopRequestData>(books::BookApiPaths::Top, TransrateType::Get).Result(), nullptr);
  EXPECT_TRUE(server.received.empty());
  // Keys are the code's own names, and go as they are written.
  for (const auto& [fields, merged] : std::initializer_list<std::pair<HttpFields, QString>>{
           {{}, "/a"},
           {{{"title_id", "12"}}, "/a?title_id=12"},
           {{{"word", "x&y z"}, {"id", "1"}}, "/a?word=x%26y%20z&id=1"},
           {{{"a b", "&"}}, "/a?a b=%26"}}) {
    // Values are percent-encoded, so x&y z becomes x%26y%20z, while keys go in unchanged, even
    // with a space. The fields keep the order in which they were given.
    EXPECT_EQ(BookApi().Merge("/a", fields), merged);
  }

  const auto response = Await(BookApi().AsyncRequest(server.Url("/missing"), {}, {}, TransrateType::Delete));
  EXPECT_EQ(server.received.at(0).method, "DELETE");
  // The check shows the error dialog and finishes after it has been closed, so it can't be awaited
  // before the tap below.
  const auto checked = BookApi().CheckReply(*response, TransrateType::Delete);
  Settle();
  EXPECT_TRUE(Top<CommonErrorDialogView>()->content->Text().endsWith("404"));
  Tap(Top<CommonErrorDialogView>()->closeButton);
  EXPECT_TRUE(Await(checked).failed);

  // Any other text of a success is logged as it came.
  server.answers["/detail"] = {R"({"title": {"id": 3}})"};
  const auto detail = Await(BookApi().AsyncRequest(server.Url("/detail"), {}, {}, TransrateType::Get));
  EXPECT_TRUE(Await(BookApi().CheckReply(*detail, TransrateType::Get)).json);
  EXPECT_THAT(Notes(), testing::Contains(R"({"title": {"id": 3}})"));
}

struct Lonely : SceneSingleton<Lonely> {};
struct LonelyService : Pinned, TaggedSceneSingleton<LonelyService> {};

// Asked for before it exists, a singleton names itself with its namespace, a tagged one without it, and either ends
// the flow that asked; asking whether it exists says nothing.
TEST(SceneSingletons, OneThatIsMissingIsLoggedAtEachAccess) {
  const LogCapture log;
  EXPECT_EQ(Lonely::Find(), nullptr);
  EXPECT_EQ(LonelyService::Find(), nullptr);
  EXPECT_THAT(log.messages, testing::IsEmpty());
  // Two rounds show that the message is repeated at each access and not just logged the first
  // time.
  for (int access = 0; access < 2; ++access) {
    EXPECT_THROW(Lonely::Instance(), HandledError);
    EXPECT_THROW(LonelyService::Instance(), HandledError);
  }
  const QString missing = "korvel::(anonymous namespace)::Lonelyがシーンに存在しません。";
  EXPECT_EQ(log.messages, QStringList({missing, "LonelyService is not found", missing, "LonelyService is not found"}));
}

TEST(MainSceneModel, KeepsTheFiveLatestDraftsOfEachKind) {
  MainSceneModel model;
  model.SaveReplyComment(1, "reply");
  for (int id = 1; id <= 5; ++id) model.SaveArticleComment(id, "draft");
  // Editing draft 1 replaces its text but does not make it the latest. When the sixth comes, 1 is
  // still the oldest and is dropped, while 2 remains.
  model.SaveArticleComment(1, "edited");
  EXPECT_EQ(model.GetArticleComment(1), "edited");

  model.SaveArticleComment(6, "draft");
  EXPECT_EQ(model.GetArticleComment(1), "");
  EXPECT_EQ(model.GetArticleComment(2), "draft");
  // Replies have a list of their own, so five article drafts don't push out a reply, even one with
  // the same id.
  EXPECT_EQ(model.GetReplyComment(1), "reply");
}

TEST(MainSceneModel, KnowsAGroupSiteByItsHostAlone) {
  MainSceneModel model;
  // When a host is listed twice the first name counts. The blank entry at the end must not match:
  // joined to a dot, its domain would fit any host that ends in one, such as evil.test. below.
  model.SetGroupSitesData({{.name = "工房", .domain = "toys.example"}, {.name = "別名", .domain = "toys.example"}, {}});
  // Only the listed host itself is called by its site's name; one under it is announced by its address.
  for (const auto& [url, name] : {std::pair<QString, QString>{"https://toys.example/a", "工房"},
                                  {"http://TOYS.example:8080/", "工房"},
                                  {"http://shop.toys.example:8080/", "http://shop.toys.example:8080/"},
                                  {"https://evil.test/toys.example", "https://evil.test/toys.example"},
                                  {"toys.example", "toys.example"}}) {
    EXPECT_EQ(model.GroupSiteName(url), name) << url.toStdString();
  }
  // A host under the listed one belongs to the group, whatever its case or port, although
  // GroupSiteName does not call it by the site's name.
  EXPECT_TRUE(model.IsGroupSite("http://shop.TOYS.example:8080/"));
  // The listed name has to be the host or follow a dot in it. Here it stands in the path, the
  // query or the user part, lacks a scheme, is followed by another domain, or is the tail of a
  // longer word, as in eviltoys.example.
  for (const QString url : {"https://evil.test/toys.example", "https://evil.test/?u=toys.example", "toys.example",
                            "https://toys.example.evil.test/", "https://eviltoys.example/", "https://evil.test./",
                            "https://toys.example@evil.test/"}) {
    EXPECT_FALSE(model.IsGroupSite(url)) << url.toStdString();
  }
}

TEST(MainSceneModel, ReadsTheBootColourAsHtml) {
  MainSceneModel model;
  for (const auto& [text, expected] :
       {std::pair("#102030", QColor(16, 32, 48)), std::pair("#10203080", QColor(16, 32, 48, 128)),
        std::pair("nonsense", QColor(0x36, 0x3F, 0x4D))}) {
    model.SetTitleImageSet({"visual", "logo", text});
    EXPECT_EQ(model.GetBackGroundColor(), expected) << text;
  }
}

}  // namespace
}  // namespace korvel
