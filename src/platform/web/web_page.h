#pragma once

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <map>

#include "platform/web/page_history.h"
#include "platform/web/web_view.h"

namespace korvel::platform {

// The inside of a `WebView`: the engine's view at its own scale, and the state of its loads and scripts. What the
// engine reports between frames is handed to the `WebView` on the next one.
class WebPage : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of a WebView")

 public:
  WebPage(WebView& view, WebView::Options options);
  ~WebPage() override;

  // For the profile: the HTML that a view serves at `url`, and the headers for a request made by `document`.
  static std::optional<QByteArray> HtmlAt(const QUrl& url);
  static QMap<QString, QString> HeadersFor(const QUrl& url, const QUrl& document);
  // Starts the engine and readies the engine's view, unless that has been done.
  static void StartEngine();
  // Window pixels per CSS pixel: as much as the window is wider than the phone's, as the scene magnifies the app.
  static qreal Zoom();

  void LoadUrl(const QString& url);
  void LoadHtml(const QString& html);
  // Calls a method of the engine's view, and waits for the page to follow.
  void Command(const char* method);
  // Whether the view's history has a page back (-1) or forward (1) for the user, and steps to it.
  bool CanStep(int direction);
  void Step(int direction);
  Task<QVariant> Evaluate(const QString& script);
  Task<> Settle();

  QVariant EngineProperty(const char* name) const { return surface_->property(name); }
  QString Url() const;
  int Progress() const;
  bool IsFullScreen() const { return fullScreen_; }
  bool IsOwnFullScreen() const { return fullScreen_ && fullScreenIsOwn_; }

  std::function<bool(QString)> navigationFilter;

  // The rules of the table of channels, which hands each the engine's request.
  void decide(QObject* request);
  // `isUsers`: the engine tells that the user's act led to the window.
  void openHere(const QUrl& url, bool isUsers);
  void noteLoad(const QVariant& info);
  void noteCrash();
  void hear(const QString& line);
  void toggleFullScreen(const QVariant& request);
  void ask(QObject* request);
  // Any other channel of the engine, by its name in the table of channels.
  void reach(const QString& engine, const QVariant& request);
  // For the surface.
  Q_INVOKABLE void answer(int id, const QVariant& result);

 Q_SIGNALS:
  void loadRequested(QUrl url);
  void scriptRequested(int id, QString script);

 private:
  // A load is requested, then its document exists, then that is parsed, and at last everything has arrived.
  enum class Phase { Blank, Requested, Committed, Parsed, Done };

  struct Script {
    QString source;
    TaskSource<QVariant> result;
    bool sent = false;
  };

  void CreateSurface();
  // Follows the user's input on the engine's view, which makes the stops of its history.
  void HearInput();
  void Fit();
  void Load(const QUrl& url);
  // Readies the top document to be replaced by `next`, unless that is a jump within it.
  void Leave(const QUrl& next);
  bool Admit(const QUrl& url, bool startedByApp);
  // Whether the view hears the messages and links of `document`, a top document's address.
  bool Trusts(const QUrl& document) const;
  // Whether the top document has announced a change to `url`; the announcement is then used up.
  bool TakeAnnounced(const QUrl& url);
  // Whether a page change or window that the top document did not announce may go to `url` as the user's: the user
  // has just tapped or typed on the view, and it goes to a web address, not in the place of a page on its way. The
  // user's act is then used up: it leads to one page.
  bool TakeUsersAct(const QUrl& url);
  // Whether the view's history reaches `delta` steps away, as far as the engine tells, which is one step either way.
  bool ReachesStep(int delta) const;
  // Asks for the step to the entry `offset` away from the present one, and hears the engine ask for it.
  void AskStep(int offset);
  // Takes in the engine's history as it is now.
  void FollowHistory();
  PageHistory::List EngineHistory() const;
  bool Hook(const QUrl& url);
  void BeginLoad(const QUrl& url);
  void EndLoad(const QString& address, const QString& error);
  void Enter(Phase phase);
  void AwaitPaint();
  void SendScripts();
  void UpdateWork();
  // Runs `action` on the next frame, unless the view is going by then.
  void Report(std::function<void()> action);
  void SetFullScreen(bool on, bool isOwn = false);
  // Whether a dialog of `origin` may be shown over the top document.
  bool MayAsk(const QUrl& origin) const;
  Task<> Ask(QPointer<QObject> request, QString title, QString message, bool canRefuse);
  void TellRefused(const QString& engine, const QString& from);

  WebView& view_;
  const WebView::Options options_;
  const QRegularExpression hookPattern_;
  // Marks the console lines that carry messages; only the app's own scripts know it.
  const QString secret_;
  Item* surface_ = nullptr;

  Phase phase_ = Phase::Blank;
  QUrl target_;
  // Where the app's own load went: its origin is heard.
  QUrl home_;
  // The page changes and windows that the top document has started and the engine has not yet asked about.
  std::vector<QUrl> announced_;
  // When the user last pressed or typed on the view, on the frame clock, unless a frame's page has taken that act.
  std::optional<double> actedAtMs_;
  // The entry that the app or the top document has asked to step to, where the engine has not yet asked about the
  // step. Any other step is a foreign frame's.
  std::optional<QUrl> askedStep_;
  PageHistory history_;
  QString headerOrigin_;
  bool targetIsApps_ = false;
  std::map<QString, QByteArray> htmlByHost_;
  // What the view has been told so far.
  Phase reportedPhase_ = Phase::Blank;
  bool hasDocument_ = false;
  bool painting_ = false;
  bool revealed_ = false;
  bool fullScreen_ = false;
  // Whether the view's own top document entered it, and not a frame of another origin.
  bool fullScreenIsOwn_ = false;
  // The page's dialogs that the view may still show; none once the user has dismissed one.
  int dialogsLeft_;
  // Whether one of them is up.
  bool asking_ = false;
  Lifetime fullScreenSpan_;

  std::map<int, Script> scripts_;
  int nextScriptId_ = 0;
  std::optional<ScopeGuard> work_;
  QTimer patience_;
};

}  // namespace korvel::platform
