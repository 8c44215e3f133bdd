/*
 * Keeps a web view as large as its parent and forwards its calls to the `WebPage` that it owns.
 * `Create` is what makes that page, and the forwarding methods use it unchecked, so a view must be
 * made there.
 */
#include "platform/web/web_view.h"

#include <QQuickWindow>
#include <QTimer>

#include "platform/scene/scene.h"
#include "platform/web/engine_library.h"
#include "platform/web/web_page.h"

namespace korvel::platform {

WebView::WebView(Item* parent) : Node(parent) {
  const auto fill = [this, parent] { setSize(parent->size()); };
  connect(parent, &Item::widthChanged, this, fill);
  connect(parent, &Item::heightChanged, this, fill);
  // The signals tell only of later changes, so the present size is taken once here.
  fill();
}

// The page holds a reference to this view, so it goes in the destructor's body, while the view's
// members still exist.
WebView::~WebView() { delete page_.Get(); }

Ref<WebView> WebView::Create(const Ref<Item>& parent, const Options& options) {
  auto* view = new WebView(&*parent);
  // With `WhenStarted` or `WhenLoaded` the view starts out hidden.
  view->setVisible(options.reveal == Reveal::AtOnce);
  view->page_ = new WebPage(*view, options);
  return view;
}

void WebView::Prepare() { WebEngineLibrary::LoadAhead(); }

void WebView::StartEngine() {
  // A zero timer fires once control is back in the event loop, so the caller is not held up. The
  // scene's engine is its context: if that is destroyed first, the call is dropped.
  QTimer::singleShot(0, &Scene::Instance().Engine(), [] {
    try {
      WebPage::StartEngine();
    } catch (const Error&) {
      // The view that needs the engine reports it.
    }
  });
}

void WebView::DestroyAll() {
  for (const Ref<WebView>& view : Descendants<WebView>(Scene::Instance().Window().contentItem())) Destroy(view);
}

void WebView::LoadUrl(const QString& url) { page_->LoadUrl(url); }

void WebView::LoadHtml(const QString& html) { page_->LoadHtml(html); }

void WebView::SetNavigationFilter(std::function<bool(QString)> allows) { page_->navigationFilter = std::move(allows); }

void WebView::EvaluateJS(const QString& script) { page_->Evaluate(script); }

Task<QVariant> WebView::Evaluate(const QString& script) { return page_->Evaluate(script); }

Task<> WebView::Settle() { return page_->Settle(); }

// At a zoom of 2, the CSS point (10, 20) is (20, 40) in the page item, which is then mapped to the
// scene.
QPointF WebView::PageToWindow(QPointF point) const { return page_->mapToScene(point * WebPage::Zoom()); }

// The inverse scale: an item 800 wide at a zoom of 2 has a viewport of 400 CSS pixels.
QSizeF WebView::PageSize() const { return page_->size() / WebPage::Zoom(); }

bool WebView::CanGoBack() const { return page_->CanStep(-1); }

bool WebView::CanGoForward() const { return page_->CanStep(1); }

void WebView::GoBack() { page_->Step(-1); }

void WebView::GoForward() { page_->Step(1); }

QString WebView::Url() const { return page_->Url(); }

int WebView::Progress() const { return page_->Progress(); }

bool WebView::IsFullScreen() const { return page_->IsFullScreen(); }

bool WebView::IsOwnFullScreen() const { return page_->IsOwnFullScreen(); }

}  // namespace korvel::platform
