#include <QPainter>
#include <QQuickWindow>

#include "platform/ui/design/theme.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_view.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

QImage Dusk() {
  QImage image(640, 400, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, 400);
  sky.setStops({{0, QColor("#27367A")}, {0.6, QColor("#D9668C")}, {1, QColor("#FFC48A")}});
  painter.fillRect(image.rect(), sky);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor("#FFF1CF"));
  painter.drawEllipse(QPoint(400, 200), 56, 56);
  painter.setBrush(QColor("#2A2350"));
  painter.drawPolygon(QPolygon({{0, 400}, {0, 290}, {170, 190}, {340, 310}, {480, 250}, {640, 330}, {640, 400}}));
  return image;
}

using DesignTest = SceneTest;

// With KORVEL_GALLERY set to a folder, it leaves a picture of each page there.
TEST_F(DesignTest, TheGalleryIsDrawnWithoutWarnings) {
  QQmlComponent component(&scene.Engine(), QUrl("qrc:/tests/platform/Gallery.qml"));
  const Ref<Item> gallery = Template<>(&component).Instantiate(scene.Root());
  gallery->property("photo").value<Picture*>()->SetImage(Dusk());
  Find<Label>("markup")->SetSprites([sprite = Dusk()](int) { return sprite; });
  StepMs(300);

  for (int page = 0; page < gallery->childItems().size(); ++page) {
    gallery->setX(-page * Scene::kWidth);
    const auto select = Find<Dropdown>("select");
    page == 2 ? select->Show() : select->Hide();
    if (page == 2) Find<InputField>("focused")->Focus();
    const QImage shot = scene.Window().grabWindow();
    EXPECT_NE(shot.pixelColor(5, 400), scene.Window().color()) << "page " << page;
    const QString folder = qEnvironmentVariable("KORVEL_GALLERY");
    if (!folder.isEmpty()) shot.save(QString("%1/gallery-%2.png").arg(folder).arg(page + 1));
  }
}

// A dialog that scrolls shows its cue between its scrolled children and its buttons, over neither; one that fits keeps
// no room for it.
TEST_F(DesignTest, TheScrollCueStandsClearOfTextAndButtons) {
  struct Parts {
    QRectF shown, cue, ok;
    bool cueShows = false;
  };
  const auto partsOf = [this](int lines) {
    const Ref<Item> dialog = Make(QString(R"(DialogPanel {
      buttons: PrimaryButton { objectName: "ok"; text: "OK" }
      BodyText { text: "%1" }
    })")
                                      .arg(QStringList(lines, "line").join("\\n"))
                                      .toUtf8());
    StepMs(300);
    // The stepped frames draw nothing, and a scroll view takes its height only when the window is laid out for a
    // frame, which a busy machine may not have got to yet.
    scene.Window().grabWindow();
    const auto named = [&](const QString& name) {
      for (const Ref<Item>& item : Descendants<Item>(dialog)) {
        if (item->objectName() == name) return item;
      }
      return Ref<Item>();
    };
    const auto sceneRect = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const Parts parts{.shown = sceneRect(Descendants<ScrollView>(dialog).front().Get()),
                      .cue = sceneRect(named("scrollCue").Get()),
                      .ok = sceneRect(named("ok").Get()),
                      .cueShows = named("scrollCue")->isVisible()};
    dialog->setVisible(false);
    return parts;
  };

  const Parts tall = partsOf(80);
  EXPECT_TRUE(tall.cueShows);
  EXPECT_GE(tall.cue.top(), tall.shown.bottom());
  EXPECT_LE(tall.cue.bottom(), tall.ok.top());

  const Parts fitting = partsOf(2);
  EXPECT_FALSE(fitting.cueShows);
  EXPECT_NEAR(fitting.ok.top() - fitting.shown.bottom(), Theme::gap * scene.Root()->scale(), 0.01);
}

// The stand-in keeps clear of whatever would hide it, by itself: what the picture holds, or what its card lays over it.
// A tap area over the whole picture, a corner badge, a hidden label, a stamp that has faded out, something beneath the
// picture or a shade that lets it show through do not move it. Its mark goes to a corner clear of the card's texts, or
// is left out when none is; the icon of a small picture, which has no corner to go to, is left out.
TEST_F(DesignTest, TheStandInKeepsClearOfTheMiddle) {
  enum class Mark { AtTheMiddle, Aside, Out };
  const std::pair<const char*, Mark> cases[] = {
      {"Thumbnail { width: 400 }", Mark::AtTheMiddle},
      {"Thumbnail { width: 400; Icon { anchors.centerIn: parent; name: 'play_circle_filled' } }", Mark::Aside},
      {"Thumbnail { width: 400; HeadingText { anchors.centerIn: parent; text: 'まもなく終了します' } }", Mark::Aside},
      {"Thumbnail { width: 400; HeadingText { anchors.centerIn: parent; text: '終了'; visible: false } }",
       Mark::AtTheMiddle},
      {"Thumbnail { width: 400; Rectangle { anchors.centerIn: parent; width: 120; height: 48; opacity: 0.2 } }",
       Mark::AtTheMiddle},
      {"Thumbnail { width: 400; Badge { x: 8; y: 8; text: 'NEW' } }", Mark::AtTheMiddle},
      {"Thumbnail { width: 400; Item { anchors.fill: parent } }", Mark::AtTheMiddle},
      {"Thumbnail { id: picture; width: 400 } Label { anchors.centerIn: picture; text: '使用済み' }", Mark::Aside},
      {"Thumbnail { id: picture; width: 400 } Item { anchors.fill: picture; anchors.margins: -8 }", Mark::AtTheMiddle},
      {"Label { anchors.centerIn: picture; text: '下' } Thumbnail { id: picture; width: 400 }", Mark::AtTheMiddle},
      {"Thumbnail { id: picture; width: 400 } Label { x: 410; text: '横' }", Mark::AtTheMiddle},
      {"Thumbnail { width: 148; height: 148; icon: 'confirmation_number' }", Mark::AtTheMiddle},
      {"Thumbnail { id: picture; width: 148; height: 148; icon: 'confirmation_number' }"
       "Rectangle { anchors.centerIn: picture; width: 120; height: 48; rotation: -12 }",
       Mark::Aside},
      // A card's shade under its title, as the feed's cards and the start's tiles lay it, hides nothing.
      {"Thumbnail { id: picture; width: 400 } Shade { tone: Theme.alpha(Theme.ink, 0.96) }"
       "HeadingText { anchors { left: picture.left; right: picture.right; bottom: picture.bottom; margins: 12 }"
       " text: 'あらすじを公開！' }",
       Mark::AtTheMiddle},
      {"Thumbnail { width: 400; Shade {} HeadingText { anchors.centerIn: parent; text: '終了' } }", Mark::Aside},
      // The corner that the mark would take holds the card's date: it takes another, clear of it.
      {"Thumbnail { id: picture; width: 400 } Label { anchors.centerIn: picture; text: '使用済み' }"
       "SmallText { anchors { right: picture.right; bottom: picture.bottom; margins: 8 } text: '2025/06/02' }",
       Mark::Aside},
      // Texts in three corners leave it the fourth.
      {"Thumbnail { id: picture; width: 400 } Label { anchors.centerIn: picture; text: '使用済み' }"
       "SmallText { anchors { right: picture.right; bottom: picture.bottom; margins: 8 } text: '2025/06/02' }"
       "SmallText { anchors { left: picture.left; bottom: picture.bottom; margins: 8 } text: '#タグ' }"
       "SmallText { anchors { right: picture.right; top: picture.top; margins: 8 } text: '12件' }",
       Mark::Aside},
      // Texts along the top and the foot leave it no corner.
      {"Thumbnail { id: picture; width: 400 } Label { anchors.centerIn: picture; text: '使用済み' }"
       "HeadingText { anchors { left: picture.left; right: picture.right; top: picture.top } text: '見出し' }"
       "HeadingText { anchors { left: picture.left; right: picture.right; bottom: picture.bottom } text: '公開！' }",
       Mark::Out},
  };
  for (const auto& [card, where] : cases) {
    const Ref<Item> holder = Make(QByteArray("Item { width: 420; height: 240; ") + card + " }");
    StepMs(50);
    const auto items = Descendants<Item>(holder);
    const auto named = [&](const char* name) {
      return std::ranges::find_if(items, [&](const Ref<Item>& item) { return item->objectName() == name; });
    };
    const auto mark = named("standInMark");
    const auto icon = named("standInIcon");
    ASSERT_TRUE(mark != items.end() && icon != items.end()) << card;
    QQuickItem* picture = (*mark)->parentItem()->parentItem();
    EXPECT_EQ(picture->property("markAside").toBool(), where != Mark::AtTheMiddle) << card;
    if (!picture->property("showsMark").toBool()) {
      EXPECT_EQ((*icon)->isVisible(), where == Mark::AtTheMiddle) << card;
      holder->setVisible(false);
      continue;
    }
    EXPECT_EQ((*mark)->isVisible(), where != Mark::Out) << card;
    if (where == Mark::Out) {
      holder->setVisible(false);
      continue;
    }
    const QRectF place = (*mark)->mapRectToItem(holder.Get(), (*mark)->boundingRect());
    EXPECT_EQ(place.contains(picture->mapToItem(holder.Get(), picture->boundingRect().center())),
              where == Mark::AtTheMiddle)
        << card;
    // The texts laid over the picture: those that the card holds after it.
    const QList<QQuickItem*> laid = holder->childItems();
    const auto over = laid.mid(laid.indexOf(picture) + 1);
    const auto isOver = [&](QQuickItem* item) {
      while (item->parentItem() != holder.Get()) item = item->parentItem();
      return item == picture || over.contains(item);
    };
    for (const Ref<Item>& text : items) {
      if (!text->inherits("QQuickText") || !text->isVisible() || !isOver(text.Get())) continue;
      EXPECT_FALSE(place.intersects(text->mapRectToItem(holder.Get(), text->boundingRect())))
          << card << ": the mark lies over " << text->property("text").toString().toStdString();
    }
    holder->setVisible(false);
  }
}

// Small text stays readable: every colour that texts take, on every surface that texts stand on.
TEST(ThemeTest, EveryTextColourReadsOnEverySurface) {
  using platform::Theme;
  const std::pair<const char*, QColor> texts[] = {{"text", Theme::text},
                                                  {"textSecondary", Theme::textSecondary},
                                                  {"textMuted", Theme::textMuted},
                                                  {"accentText", Theme::accentText},
                                                  {"dangerText", Theme::dangerText},
                                                  {"warning", Theme::warning},
                                                  {"success", Theme::success}};
  const std::pair<const char*, QColor> surfaces[] = {
      {"ground", Theme::ground}, {"panel", Theme::panel}, {"selected", Theme::selected}, {"bar", Theme::bar}};
  for (const auto& [textName, textColour] : texts) {
    for (const auto& [surfaceName, surface] : surfaces) {
      EXPECT_GE(Theme::Contrast(textColour, surface), 4.5) << textName << " on " << surfaceName;
    }
  }
}

// A label on a filled button or badge is white or ink, and reads at 4.5:1 either way.
TEST(ThemeTest, TextOnAFillReads) {
  using platform::Theme;
  const Theme theme;
  for (const QColor& fill : {Theme::accent, Theme::danger, Theme::success, Theme::warning, Theme::bonus}) {
    EXPECT_GE(Theme::Contrast(theme.textOn(fill), fill), 4.5) << fill.name().toStdString();
  }
  EXPECT_EQ(theme.textOn(Theme::accent), Theme::text);
  EXPECT_EQ(theme.textOn(Theme::warning), Theme::ink);
  EXPECT_NEAR(Theme::Contrast(Qt::white, Qt::black), 21, 0.01);
}

}  // namespace
}  // namespace korvel
