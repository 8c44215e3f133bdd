/*
 * Drives the controls in a live scene: labels, buttons, pictures, animators, toggles, sliders,
 * text fields and dropdowns. A test makes a control from a piece of QML, acts on it with stepped
 * frames, a simulated finger or input method events, and reads the result from properties, from
 * grabbed pixels or from `heard`, where handlers note events in order. Stepped frames move the
 * clock but draw nothing, so a test of released pixels must also call `DrawFrame`.
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickWindow>
#include <QTimer>

#include "platform/text/text_table.h"
#include "platform/ui/animator.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/finger.h"
#include "platform/ui/input_field.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// Twice as wide as high by default, so that fitting and cropping differ in a square picture.
QImage Filled(QColor color, QSize size = {40, 20}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

class Controls : public SceneTest {
 protected:
  void SetUp() override { StepFrames(); }

  // Takes a position in scene units and scales it to the pixels of the window, which is drawn
  // afresh for each call.
  QColor ColorAt(QPointF position) {
    return scene.Window().grabWindow().pixelColor((position * scene.Scale()).toPoint());
  }

  // Draws a frame and runs what waits for it, as pictures that let go of their pixels do.
  void DrawFrame() {
    QEventLoop drawn;
    // The signal can come from the render thread, so the queued connection brings the quit to this
    // one. The timer ends the wait after five seconds if no frame comes.
    QObject::connect(&scene.Window(), &QQuickWindow::frameSwapped, &drawn, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(5000, &drawn, &QEventLoop::quit);
    scene.Window().update();
    drawn.exec();
    QCoreApplication::processEvents();
  }

  // `preedit` is text still being composed, `commit` is text that enters the field. A field must
  // have the focus first.
  void Compose(const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    ASSERT_NE(scene.Window().activeFocusItem(), nullptr);
    QCoreApplication::sendEvent(scene.Window().activeFocusItem(), &event);
  }

  Finger finger;
  QStringList heard;
};

TEST(Markup, OnlyOurOwnTagsReachQt) {
  // Qt wants the alpha first, so #11223380 becomes #80112233. Tags that cross are closed and
  // opened again, open ones are closed at the end, and unknown ones show as text. 150% of the size
  // 20 given below is 30px.
  const std::pair<QString, QString> cases[] = {
      {"<color=#11223380>a</color>", R"(<font color="#80112233">a</font>)"},
      {"<#007bff><u>a</color>b", R"(<font color="#ff007bff"><u>a</u></font><u>b</u>)"},
      {"<link=\"a&b\">c</link>", R"(<a href="a%26b">c</a>)"},
      {"<size=150%>a", R"(<span style="font-size:30px">a</span>)"},
      {"<img src=x><color=nope></b>", "&lt;img src=x&gt;&lt;color=nope&gt;"},
      {EscapeMarkup("<b>"), "&lt;\u200Bb\u200B&gt;"},
      {"a  b\n c", "a &nbsp;b<br>&nbsp;c"},
  };
  for (const auto& [markup, html] : cases) EXPECT_EQ(TranslateMarkup(markup, 20).html, html);
}

TEST_F(Controls, ALabelIsMeasuredAsSoonAsItsTextIsSet) {
  // The label is hidden and no frame passes before it is measured, so the measuring must not wait
  // for drawing.
  const auto label = Make<Label>("Label { width: 290; visible: false }");
  label->SetText("<b>あ</b>");
  const qreal line = label->PreferredHeight();
  EXPECT_GT(label->PreferredWidth(), 100) << "tags are plain text";

  label->SetText(QString(25, u'あ'));
  // Characters are 28 wide, so a width of 290 holds ten and 25 need three lines. At 400 a line
  // holds fourteen, and two are enough.
  EXPECT_EQ(label->LineCount(), 3);
  EXPECT_NEAR(label->height(), 3 * line, 3);
  EXPECT_NEAR(label->PreferredWidth(), 25 * 28, 2);
  label->setWidth(400);
  EXPECT_EQ(label->LineCount(), 2);
  label->SetMaxLines(1);
  EXPECT_TRUE(label->IsTruncated());
  EXPECT_NEAR(label->height(), line, 1);

  label->SetMarkup(true);
  label->SetSprites([sprite = Filled(Qt::red)](int) { return sprite; });
  label->SetText("<sprite=1>" + QString(25, u'あ'));
  EXPECT_EQ(label->LineCount(), 1);
  EXPECT_TRUE(label->IsTruncated());
  label->setWidth(900);
  EXPECT_FALSE(label->IsTruncated());
}

TEST_F(Controls, AButtonGrowsWithTheTextOfItsKeyUntilAnotherIsSet) {
  // The text table is shared by the whole process, so it is emptied for the tests that follow.
  const ScopeGuard reset([] { TextTable::Get().Load({}); });
  const auto button = Make<LabelButton>("PrimaryButton { textKey: 'K' }");
  TextTable::Get().Load({{"K", "あいうえおかきくけこ"}});
  // Ten characters of 28 make 280; the other 64 are the button's room around its text.
  EXPECT_NEAR(button->width(), 280 + 64, 2);
  EXPECT_FALSE(button->label->IsTruncated());
  // A text set by hand frees the label from its key, so the next load must leave it alone.
  button->label->SetText("あ");
  TextTable::Get().Load({{"K", "い"}});
  EXPECT_EQ(button->label->Text(), "あ");
}

TEST_F(Controls, APictureIsFittedRoundedTintedAndFaded) {
  const auto picture = Make<Picture>("Picture { width: 400; height: 400; radius: 100; crossFadeMs: 200 }");
  picture->SetImage(Filled(Qt::white));
  // Fitted into 400 by 400, the picture covers only heights 100 to 300, so the ground shows here.
  // Cropping fills the square.
  EXPECT_EQ(ColorAt({200, 50}), Qt::black);
  picture->SetFillMode(Picture::Crop);
  picture->SetColor(Qt::magenta);
  EXPECT_EQ(ColorAt({200, 50}), Qt::magenta);
  // The point lies about 127 from the centre of the corner's arc, beyond the radius of 100.
  EXPECT_EQ(ColorAt({10, 10}), Qt::black);

  picture->SetImage(Filled(Qt::blue));
  StepMs(100);
  // Halfway through the fade of 200 ms, red is halfway from magenta's 255 to blue's 0.
  EXPECT_NEAR(ColorAt({200, 200}).red(), 128, 8);
  StepMs(150);
  EXPECT_EQ(ColorAt({200, 200}), Qt::blue);
  EXPECT_TRUE(picture->childItems().empty());

  // Destroyed in the middle of a fade, the picture must not leave the clock with motion that never
  // ends.
  picture->SetImage(Filled(Qt::red));
  Destroy(picture);
  StepFrames(2);
  EXPECT_FALSE(FrameClock::Instance().HasMotion());
}

// The title screen holds two key visuals and shows one; the hidden one must cost neither its decoding nor its memory.
TEST_F(Controls, ArtIsDecodedOnceShownAndLetGoWhenNothingShowsIt) {
  const auto holder = Make(R"(Item {
    visible: false
    Picture { objectName: "logo"; source: "start/logo.png"; width: 300; height: width / aspect }
  })");
  const auto logo = Find<Picture>("logo");
  const QSize native = ArtSize("start/logo.png");
  ASSERT_FALSE(native.isEmpty());
  EXPECT_FALSE(logo->HasImage());
  EXPECT_EQ(KeptArtCount(), 0);
  // `aspect` is known before anything is decoded, so the layout does not jump when the picture
  // appears.
  EXPECT_NEAR(logo->height(), 300.0 * native.height() / native.width(), 0.01) << "the size comes before the pixels";

  holder->setVisible(true);
  ASSERT_TRUE(logo->HasImage());
  EXPECT_EQ(logo->Image().size(), native);
  EXPECT_EQ(logo->Source(), "start/logo.png");
  EXPECT_EQ(KeptArtCount(), 1);
  const auto twin = Make<Picture>(R"(Picture { source: "start/logo.png" })");
  EXPECT_EQ(twin->Image().cacheKey(), logo->Image().cacheKey()) << "art on show is decoded once";

  scene.Window().grabWindow();
  Destroy(holder);
  Destroy(twin);
  StepFrames();
  DrawFrame();
  EXPECT_EQ(KeptArtCount(), 0);
}

// Downloaded pictures stay for the run; their pixels may go only while nothing draws them, and must come back whole.
TEST_F(Controls, AStoredImageKeepsItsPixelsOnlyWhileAPictureDrawsThem) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  Filled(Qt::green, {100, 50}).save(&buffer, "PNG");
  // This image keeps its encoded bytes, so its pixels can be dropped and decoded again. `plain`
  // has only pixels, and dropping them would lose the picture.
  const StoredImage stored(DecodeImage(bytes), bytes);
  const StoredImage plain(Filled(Qt::red));
  const auto shown = Make<Picture>("Picture { width: 200; height: 100; fillMode: Picture.Stretch }");
  // The rounded corners need a baked copy, while `shown` draws the decoded pixels directly. That
  // difference decides below when the pixels may go.
  const auto rounded =
      Make<Picture>("Picture { x: 200; width: 200; height: 100; radius: 10; fillMode: Picture.Stretch }");
  for (const auto& picture : {shown, rounded}) picture->SetImage(stored);
  EXPECT_EQ(ColorAt({100, 50}), Qt::green);
  DrawFrame();
  EXPECT_TRUE(stored.IsDecoded()) << "a picture without a baked look draws the pixels themselves";

  Destroy(shown);
  StepFrames();
  DrawFrame();
  EXPECT_FALSE(stored.IsDecoded()) << "a baked copy is all that is drawn";
  EXPECT_EQ(ColorAt({300, 50}), Qt::green);
  EXPECT_EQ(rounded->Aspect(), 2);

  // A new width makes the baked copy useless, so the dropped pixels are needed once more.
  rounded->setWidth(300);
  EXPECT_EQ(ColorAt({450, 50}), Qt::green) << "baked again from pixels decoded again";
  // `Image` gives the whole picture in its own size, not the baked copy with its rounded corners.
  EXPECT_EQ(rounded->Image().size(), QSize(100, 50));
  EXPECT_EQ(rounded->Image().pixelColor(0, 0), Qt::green);
  rounded->SetImage(plain);
  DrawFrame();
  EXPECT_TRUE(plain.IsDecoded()) << "pixels without their bytes are kept";
}

// Baked copies are kept between pictures, so one image shown at two sizes or in two looks must be baked for each.
TEST_F(Controls, PicturesOfOneImageAreBakedForTheirOwnSizeAndLook) {
  const QImage image = Filled(Qt::white);
  const auto large = Make<Picture>("Picture { width: 400; height: 400; radius: 100; fillMode: Picture.Stretch }");
  const auto small =
      Make<Picture>("Picture { x: 400; width: 200; height: 200; radius: 100; fillMode: Picture.Stretch }");
  const auto tinted =
      Make<Picture>("Picture { y: 400; width: 200; height: 200; radius: 100; fillMode: Picture.Stretch }");
  // `tinted` has the size and radius of `small`, so copies told apart by size alone would show it
  // white.
  tinted->SetColor(Qt::magenta);
  for (const auto& picture : {large, small, tinted}) picture->SetImage(image);
  EXPECT_EQ(ColorAt({20, 20}), Qt::black);
  EXPECT_EQ(ColorAt({200, 200}), Qt::white);
  // Were the copy of `large` shrunk to half for `small`, its radius would be 50 and this point
  // would be white. With a radius of 100 it lies outside the arc.
  EXPECT_EQ(ColorAt({420, 20}), Qt::black);
  EXPECT_EQ(ColorAt({500, 100}), Qt::white);
  EXPECT_EQ(ColorAt({100, 500}), Qt::magenta);
}

constexpr auto kAnimator = R"(Animator {
  AnimatorState { name: "In"; duration: 200; ease: Ease.InQuad; events: ({ "Half": 0.5 }); next: "Idle" }
  AnimatorState { name: "Idle"; duration: 100; loop: true }
  AnimatorState { name: "On"; when: "Is On"; fromCurrent: true; to: 10 }
  AnimatorState { name: "Off"; unless: "Is On"; fromCurrent: true; to: 0 }
})";

TEST_F(Controls, AnAnimatorTimesItsStatesOnTheFrameClock) {
  const auto animator = Make<Animator>(kAnimator);
  animator->OnEvent.Subscribe(animator, [&](const QString& name) { heard << name; });
  animator->Play("In", 0, [&] { heard << "end"; });
  StepMs(100);
  // InQuad squares the progress: 100 of 200 ms is 0.5, which gives 0.25.
  EXPECT_NEAR(animator->value, 0.25, 0.001);
  EXPECT_TRUE(FrameClock::Instance().HasMotion());
  StepMs(100);
  EXPECT_THAT(heard, ElementsAre("Half", "end"));
  EXPECT_EQ(animator->current.Get(), "Idle");
  EXPECT_FALSE(FrameClock::Instance().HasMotion()) << "a loop must not hold the driver";

  animator->SetBool("Is On", true);
  EXPECT_EQ(animator->value, 10);
  animator->SetBool("Is On", false);
  // The way back starts from the current 10 and takes frames, whereas the first switch reached its
  // value at once.
  EXPECT_EQ(animator->value, 10);
  StepMs(200);
  EXPECT_EQ(animator->value, 0);
}

TEST_F(Controls, AHiddenAnimatorEndsOnTheNextFrameAndADestroyedOneCancels) {
  const auto animator = Make<Animator>(kAnimator);
  animator->setVisible(false);
  const Task<> hidden = animator->PlayToEnd("In");
  // Even a hidden animator does not end within the call; it skips the 200 ms but still takes a
  // frame.
  EXPECT_FALSE(hidden.Done());
  StepFrames();
  EXPECT_TRUE(hidden.Done());

  animator->setVisible(true);
  const Task<> destroyed = animator->PlayToEnd("In");
  Destroy(animator);
  // Whoever awaits a destroyed animator gets `Cancelled` instead of waiting for ever.
  EXPECT_THROW(Await(destroyed), Cancelled);
  StepFrames(2);
  EXPECT_FALSE(FrameClock::Instance().HasMotion());
}

TEST_F(Controls, ATweenEndsOnItsTargetOrWithItsOwner) {
  // OutQuart gives 1 - 0.5^4 = 0.9375, and InOutCirc gives (1 - sqrt(0.75)) / 2, about 0.067.
  EXPECT_DOUBLE_EQ(Eased(Ease::OutQuart, 0.5), 0.9375);
  EXPECT_NEAR(Eased(Ease::InOutCirc, 0.25), 0.067, 0.001);
  Lifetime owner;
  qreal value = 0;
  Await(Tween(owner, 10.0, 20.0, 100, Ease::OutExpo, [&](qreal now) { value = now; }));
  // The bare exponential curve stops just short of its end, so an exact 20 shows that the last
  // step lands on the target.
  EXPECT_EQ(value, 20);

  const Task<> tween = Tween(owner, 100, Ease::Linear, [&](qreal now) { value = now; });
  StepMs(50);
  owner.Renew();
  EXPECT_THROW(Await(tween), Cancelled);
  // Without a start and a target the tween runs from 0 to 1. Cancelling leaves the value where it
  // was, here at 50 of 100 ms.
  EXPECT_NEAR(value, 0.5, 0.001);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
  Make(R"(Stack {
    ToggleGroup { id: choices }
    RadioButton { objectName: "a"; group: choices }
    RadioButton { objectName: "b"; group: choices }
  })");
  for (const QString name : {"a", "b"}) {
    Find<Toggle>(name)->OnValueChanged.Subscribe(Find<Toggle>(name),
                                                 [&, name](bool on) { heard << name + (on ? "+" : "-"); });
  }
  // The second tap on "a" changes nothing, as the group would have none on. The tap on "b" reports
  // "a" going off before "b" comes on.
  for (const char* name : {"a", "a", "b"}) finger.Tap(Find(name));
  // Turning "a" on silently must also turn "b" off silently, so `heard` gains nothing.
  Find<Toggle>("a")->SetIsOnWithoutNotify(true);
  EXPECT_THAT(heard, ElementsAre("a+", "a-", "b+"));
  EXPECT_FALSE(Find<Toggle>("b")->IsOn());
}

TEST_F(Controls, ASliderFollowsTheFingerInWholeSteps) {
  const auto slider = Make<Slider>("SliderBar { value: 4; maxValue: 10; wholeNumbers: true; reversed: true }");
  EXPECT_EQ(slider->Value(), 4);
  // The slider is reversed, so a drag to the left raises the value.
  finger.Drag({375, 30}, {-290, 0});
  EXPECT_EQ(slider->Value(), 9);
  slider->SetValue(4.5);
  EXPECT_EQ(slider->Value(), 4);
  slider->SetRange(0, 0);
  // An empty range must give 0, not the result of dividing by zero.
  EXPECT_EQ(slider->NormalizedValue(), 0);
}

class Typing : public Controls, public testing::WithParamInterface<QByteArray> {};
INSTANTIATE_TEST_SUITE_P(Fields, Typing, testing::Values("TextField", "TextArea"),
                         [](const auto& test) { return test.param.toStdString(); });

TEST_P(Typing, StopsAtTheLimitAndEndsOnceBeforeAnOutsideClick) {
  Make("Stack { " + GetParam() + " { objectName: 'field'; characterLimit: 4 } PrimaryButton { objectName: 'send' } }");
  const auto field = Find<InputField>("field");
  field->OnValueChanged.Subscribe(field, [&](const QString& text) { heard << text; });
  field->OnEndEdit.Subscribe(field, [&](const QString&) { heard << "end"; });
  Find<Button>("send")->OnClick.Subscribe(field, [&] { heard << "click"; });

  finger.Tap(field);
  // Text that is still being composed is not reported as a change.
  Compose("にほん", "");
  Compose("", "日本");
  // Three characters are in and one place is left, but the emoji takes two UTF-16 units. It is
  // left out whole, not cut in half.
  Compose("", "語🎉");
  field->editor->setProperty("cursorPosition", 0);
  // One place is free, so only the first of the three characters goes in, at the cursor and not at
  // the end.
  Compose("", "美しい");
  finger.Tap(Find("send"));
  finger.Tap(Find("send"));
  // The limit binds typing only: these seven characters set by code stay whole and are reported.
  field->SetText("長すぎる文字列");
  EXPECT_THAT(heard, ElementsAre("日本", "日本語", "美日本語", "end", "click", "click", "長すぎる文字列"));

  field->Focus();
  // Destroying the field while it has the focus must not report a second end.
  Destroy(field);
  StepFrames();
  EXPECT_EQ(heard.count("end"), 1);
}

TEST_F(Controls, ADropdownListStaysOnTheScreenAndGoesWithItsControl) {
  // So low on the screen, a list of thirty rows has little room below, and it must not run off the
  // top instead.
  const auto dropdown = Make<Dropdown>("SelectBox { y: 1100 }");
  QStringList options;
  for (int number = 0; number < 30; ++number) options << QString::number(number);
  dropdown->SetOptions(options);
  dropdown->SetValue(20);
  dropdown->OnValueChanged.Subscribe(dropdown, [&](int) { heard << dropdown->label->Text(); });

  finger.Tap(dropdown);
  EXPECT_GE(dropdown->List()->panel->y(), 0);
  finger.Tap(Children(dropdown->List()->rows)[21]);
  finger.Tap(dropdown);
  // A tap beside the list closes it without choosing, so only the one choice is heard.
  finger.Tap({375, 1300});
  EXPECT_FALSE(dropdown->expanded);
  EXPECT_THAT(heard, ElementsAre("21"));

  finger.Tap(dropdown);
  Destroy(dropdown);
  StepFrames();
  // The open list lives in the scene's overlay and not inside the dropdown, so it does not vanish
  // merely because its parent does.
  EXPECT_TRUE(scene.Overlay()->childItems().empty());
}

}  // namespace
}  // namespace korvel
