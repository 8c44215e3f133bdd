#pragma once

#include <QStringView>
#include <QVariant>
#include <functional>
#include <span>
#include <utility>

namespace korvel::platform {

class WebPage;

// Every way in which a page can reach the user or the app through the engine, with the one decision for it, the same
// in every web view. The only ways from a page to the app are the messages and links that the view hears (from its
// own top document alone); a page never gets the app's attention, a sheet, a permission or a file, and whatever it
// shows, the user can leave its view: back leaves full screen, its dialogs are few, and none can keep a page up.
enum class Decision {
  // Decided by the rule of the web page that the row names.
  Ruled,
  // Refused at once, with nothing shown: the request's own refusal is called.
  Refused,
  // Taken from the engine, which would show something of its own, and answered with nothing.
  Dismissed,
  // Tells the view's own state or answers the app's own call, which the app reads when it needs it; nothing of it is
  // shown, and nothing follows from it.
  Unheard,
  // An engine setting that stays as the row says, so that no page can ask at all.
  Fixed,
};

struct PageChannel {
  // The engine's signal of its view, of its profile ("profile." first), or its setting ("settings." first).
  const char* engine;
  // What a page would reach by it.
  const char* reach;
  Decision decision;
  // For a refused or dismissed request, its method that says no, if it has one; for a setting, its value.
  const char* answer = nullptr;
  // For a ruled signal, what hands its arguments to the page's rule.
  void (*rule)(WebPage& page, const QVariantList& arguments) = nullptr;
};

std::span<const PageChannel> PageChannels();
// The engine's other settings, which open no way to the user or the app and stay as the engine has them, each with
// the reason.
std::span<const std::pair<const char*, const char*>> InertSettings();
// The row of `engine`; throws for a channel that the table does not list.
const PageChannel& PageChannelOf(QStringView engine);

// Calls the method of the engine's request, which is an object or a value.
void Call(const QVariant& request, const char* method);
// Answers a refused or dismissed request as its row says. `request` is the signal's request, or the list of its
// arguments when the engine's view itself answers it.
void Refuse(const PageChannel& row, const QVariant& request, QObject& view);
// Gives the engine's view every setting of the table.
void FixSettings(QObject& view);
// Hands every signal of the table, of the engine's view or of its profile, to `take` with the signal's arguments, for
// as long as the view lasts. Throws for a row that names no signal of the engine.
void ConnectChannels(QObject& view, std::function<void(const PageChannel& row, const QVariantList& arguments)> take);

}  // namespace korvel::platform
