#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvel {

// A file of the checkout, by its path from the top folder.
QString SourceFile(const QString& path);
// The app's text tables as they ship, joined into one.
QString ShippedTexts();

// Steps the frame clock, letting real work finish before each frame.
void StepFrames(int frames = 1);
void StepMs(double ms);
// Lets the user see what has just come, as a person does before tapping it: a tap that comes sooner does nothing.
inline void SeeFirst() { StepMs(Node::kSeeingMs + FrameClock::kFrameMs); }
// Steps until `condition` holds; false when it still does not after ten seconds of frames.
bool StepUntil(const std::function<bool()>& condition);

// Steps until `task` is done, and gives its result or throws its error.
template <class T>
T Await(const Task<T>& task) {
  StepUntil([&] { return task.Done(); });
  return task.Result();
}

// The user copies `text` from a field of the app, by the keys.
void CopyFromField(const QString& text);

// The warnings and errors logged while it lives, and apart from them the rest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  QStringList messages;
  QStringList notes;

 private:
  LogCapture* outer_;
  QtMessageHandler previous_;
};

// A test with a fresh phone and its scene, which fails on any warning that it does not capture itself.
class SceneTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log_.messages.join('\n'), QString()); }
  // What was logged besides warnings and errors.
  const QStringList& Notes() const { return log_.notes; }

  // Makes `qml` under the root; QtQuick and Korvel.Platform are imported.
  template <class T = Item>
  Ref<T> Make(const QByteArray& qml) {
    return Template<T>(Compile(qml)).Instantiate(scene.Root());
  }

  // The item with the given `objectName`.
  template <class T = Item>
  Ref<T> Find(const QString& name) const {
    for (const Ref<T>& item : Descendants<T>(scene.Root())) {
      if (item->objectName() == name) return item;
    }
    return nullptr;
  }

 private:
  QQmlComponent* Compile(const QByteArray& qml) const;
  LogCapture log_;

 protected:
  Device device;
  Scene scene;
};

}  // namespace korvel
