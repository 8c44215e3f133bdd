/*
 * Checks the life of a view made from a template: its fields are filled or refused, it starts once
 * visible, and its destruction ends the flows that wait on it. A probe view raises a word at each
 * stage, and the fixture gathers these words so that the tests can compare their order.
 */
#include <QQmlEngine>

#include "support/fixtures.h"

namespace korvel {

class ProbeView : public Node {
  Q_OBJECT
  TEMPLATE_FIELD(Item, body)
  TEMPLATE_OPTIONAL(Node, extra)
  TEMPLATE_LIST(Node, dots)
  TEMPLATE_ROW(Node, rowTemplate)
  TEMPLATE_VALUE(qreal, gap, 20)
  VIEW_STATE(bool, selected, false)

 public:
  Task<> Wait() {
    // The guard speaks when the coroutine's frame unwinds, so a cancelled wait gives "unwound"
    // without "resumed".
    const ScopeGuard guard([this] { OnStep.Raise("unwound"); });
    co_await Delay(500);
    OnStep.Raise("resumed");
  }

  Event<QString> OnStep;

 protected:
  void OnStarted() override { OnStep.Raise("started"); }
  void OnDestroyed() override { OnStep.Raise("destroyed"); }
};

namespace {

using testing::ElementsAre;

struct ProbePresenter : Pinned {
  Task<> Load() {
    co_await Delay(100);
    // Runs after the wait, when the view may be gone; using it then ends the flow with Cancelled.
    view->setOpacity(0.5);
  }
  Ref<ProbeView> view;
};

class SceneLife : public SceneTest {
 protected:
  // The type must be registered before any template imports it.
  SceneLife() { qmlRegisterType<ProbeView>("Probe", 1, 0, "ProbeView"); }

  Ref<ProbeView> MakeProbe() {
    const auto view = Make<ProbeView>(R"(import Probe
      ProbeView {
        id: root; body: body; dots: [a, b]; gap: 5; opacity: selected ? 1 : 0.25
        rowTemplate: Node { width: 10; height: 10 + root.gap }
        Column { id: body }
        Node { id: a }
        Node { id: b }
      })");
    // Subscribed after the view is made, yet "started" is still heard, since starting waits for a
    // frame.
    view->OnStep.Subscribe(test, [this](const QString& step) { steps << step; });
    return view;
  }

  QStringList steps;
  Lifetime test;
};

TEST_F(SceneLife, TemplateFillsEveryKindOfField) {
  const auto view = MakeProbe();
  EXPECT_EQ(view->dots.size(), 2U);
  // An optional field may stay unset, and only its use throws.
  EXPECT_THROW(view->extra->hasFocus(), Error);
  view->selected = true;
  EXPECT_EQ(view->opacity(), 1);

  const auto first = view->rowTemplate.Instantiate(view->body);
  const auto second = view->rowTemplate.Instantiate(view->body);
  LayoutNow(view);
  // The gap of 5 replaces the default of 20, so each row is 10 + 5 = 15 high and two make 30.
  // Moving the second to the front then puts the first at y 15.
  EXPECT_EQ(view->body->height(), 30);
  SetSiblingIndex(second, 0);
  LayoutNow(view);
  EXPECT_EQ(first->y(), 15);
}

TEST_F(SceneLife, TemplateThatLeavesAFieldUnsetFailsNamingIt) {
  EXPECT_THAT([this] { Make("import Probe\nProbeView { rowTemplate: Node {} }"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("body")));
  // The failed template leaves nothing behind in the scene.
  EXPECT_TRUE(Children(scene.Root()).empty());
}

TEST_F(SceneLife, HiddenNodeNeitherStartsNorUpdates) {
  const auto view = MakeProbe();
  view->EachFrame([this] { steps << "frame"; });
  view->setVisible(false);
  StepFrames(3);
  view->setVisible(true);
  StepFrames();
  // The three hidden frames leave no trace: one start and one frame, both after it is shown.
  EXPECT_THAT(steps, ElementsAre("started", "frame"));
}

TEST_F(SceneLife, ViewDestroyedDuringAWaitEndsItsFlowsQuietly) {
  auto presenter = std::make_shared<ProbePresenter>();
  const std::weak_ptr<ProbePresenter> weak = presenter;
  const auto view = presenter->view = MakeProbe();
  const Task<> own = view->Wait();
  const Task<> load = presenter->Load();
  view->Keep(std::move(presenter));

  Destroy(view);
  // Destroying is deferred, so the view is still a child until the next frame.
  EXPECT_EQ(Children(scene.Root()).size(), 1U);
  StepFrames();
  EXPECT_THAT(steps, ElementsAre("started", "destroyed", "unwound"));
  EXPECT_THROW(own.Result(), Cancelled);
  // The view that kept the presenter is gone, but the unfinished Load keeps it alive until it
  // ends.
  EXPECT_FALSE(weak.expired());
  EXPECT_THROW(Await(load), Cancelled);
  EXPECT_TRUE(weak.expired());
}

TEST_F(SceneLife, HandlerMayDestroyItsOwnView) {
  const auto view = MakeProbe();
  view->OnStep.Subscribe(view, [view](const QString&) {
    Destroy(view);
    // The view can still be used here because it goes only after the handler has returned.
    view->setOpacity(0);
  });
  StepFrames();
  EXPECT_FALSE(view);
  EXPECT_THAT(steps, ElementsAre("started", "destroyed"));
}

}  // namespace
}  // namespace korvel

#include "scene_test.moc"
