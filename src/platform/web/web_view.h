#pragma once

#include <QMap>
#include <QVariant>

#include "platform/scene/node.h"

namespace korvel::platform {

class WebPage;

// An embedded browser that fills its parent:
//
//   webView_ = WebView::Create(body, {.reveal = WebView::Reveal::WhenStarted, .hookPattern = ".*"});
//   webView_->OnMessage.Subscribe(this, [this](QString text, QString pageUrl) { ... });
//   webView_->LoadHtml(html);
//
// Its events are raised at the start of a frame, in the order in which things happened, and concern the top document
// only. A link of the top document that asks for a new window opens in this view. It shows nothing but http, https and
// the app's HTML. It hears only top documents of the origin that the app loaded and those that `Options::alsoHears`
// names, and follows no page change or window that a frame of another site starts.
class WebView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by WebView::Create")

 public:
  // A page sends a text by `AppBridge.call(text)`, which exists before its own scripts run and cannot be replaced, or
  // by following the link "appbridge:" + text in its top document. No such link is ever loaded, and one that a foreign
  // frame makes the top document follow is not heard.
  static constexpr auto kBridgeCall = "AppBridge.call";
  static constexpr auto kMessagePrefix = "appbridge:";
  // The address of a page given to `LoadHtml`.
  static constexpr auto kHtmlAddress = "about:blank";

  enum class Reveal { AtOnce, WhenStarted, WhenLoaded };

  struct Options {
    // The view is hidden until its first page is this far. A failed load counts as loaded.
    Reveal reveal = Reveal::AtOnce;
    // Page changes that the page starts (not the app's loads, history steps or "#" jumps) and whose address matches
    // this regular expression are not followed but reported by `OnHooked`. Empty hooks nothing.
    QString hookPattern;
    // Empty gives a phone browser's.
    QString userAgent;
    // Sent with requests to the origin of the address given to `LoadUrl`.
    QMap<QString, QString> headers;
    // The top documents that are heard besides those of the origin that the app loaded itself (the address given to
    // `LoadUrl`, or the page given to `LoadHtml`), by their address. Unset hears no other.
    std::function<bool(QString url)> alsoHears;
  };

  static Ref<WebView> Create(const Ref<Item>& parent, const Options& options);
  static Ref<WebView> Create(const Ref<Item>& parent) { return Create(parent, {}); }
  // Readies the engine in the background, for a view that is about to be made.
  static void Prepare();
  // Starts the engine once this frame is over, for a view that a coming frame makes. That holds the main thread for a
  // while, which is best spent where a frame is awaited anyway, such as by a template's load.
  static void StartEngine();
  // Destroys every web view of the scene.
  static void DestroyAll();
  ~WebView() override;

  // Anything but a web address fails like a page that cannot be reached.
  void LoadUrl(const QString& url);
  // Of any size. It has no base address, so what it refers to needs absolute addresses.
  void LoadHtml(const QString& html);

  // Asked before every page change that is not hooked, the app's own loads and redirects included; false keeps the
  // present page, and nothing is reported. Use it in place of going back from a page that has just started.
  void SetNavigationFilter(std::function<bool(QString url)> allows);

  // Runs `script` among the page's own scripts. While a page is on its way, the script waits for that page.
  void EvaluateJS(const QString& script);
  // The same, giving the value of its last expression; invalid when it throws.
  Task<QVariant> Evaluate(const QString& script);
  // Lets the page act on the input that it has been given so far; real work, like a load. For the driver and tests.
  Task<> Settle();
  // Where a point of the page's viewport, in CSS pixels, lies in the window.
  QPointF PageToWindow(QPointF point) const;
  // The size that the page's viewport has, in CSS pixels, once the engine has caught up with the view's.
  QSizeF PageSize() const;

  bool CanGoBack() const;
  bool CanGoForward() const;
  void GoBack();
  void GoForward();
  QString Url() const;
  // From 0 to 100.
  int Progress() const;
  bool IsFullScreen() const;
  // In a full screen that the view's own top document entered, not a frame of another origin: only such a one may be
  // kept when the back key is pressed.
  bool IsOwnFullScreen() const;

  // The text, and the address of the document that sent it.
  Event<QString, QString> OnMessage;
  // With the address; again for each redirect.
  Event<QString> OnPageStarted;
  // With the final address; also after `OnError`.
  Event<QString> OnPageLoaded;
  Event<QString> OnHooked;
  // The address and the reason: no connection, or an HTTP error status.
  Event<QString, QString> OnError;
  // The page covers the whole window, until it leaves full screen itself or the back key is pressed.
  Event<bool> OnFullScreen;
  // What a page asked of the engine and did not get: the channel, as `PageChannels` names it, and the origin or address
  // that asked, where the engine tells.
  Event<QString, QString> OnRefused;

 private:
  explicit WebView(Item* parent);

  Ref<WebPage> page_;
};

}  // namespace korvel::platform
