#include "legacy/debug/debug_dialogs.h"

#include "api/api_request_manager.h"
#include "contracts/media.h"
#include "contracts/notices.h"
#include "framework/device/log_utility.h"
#include "framework/shared/refusal.h"
#include "platform/device/configuration.h"

namespace korvel::legacy {
namespace {

const AddressKey kNewsArticle("debug.news-article-url", "/web/news/article");
// The campaign pages are numbered from 1 under it.
const AddressKey kCampaigns("debug.hobby-campaigns-url", "/web/hobby/campaign/");
constexpr int kCampaignCount = 6;

QStringList TestUrlList() {
  QStringList urls{kNewsArticle.Get()};
  for (int number = 1; number <= kCampaignCount; ++number) urls << kCampaigns.Get() + ToText(number);
  return urls;
}

void OpenWebView(const QString& url) { media::OpenWebViewDialog({.url = url}); }

}  // namespace

void DebugDialogView::Initialized() {
  CloseOnClick(closeButton);
  PushBackKey(closeButton);
}

void DebugRecommendTagItemView::OnCreated() {
  toggle->OnValueChanged.Subscribe(this, [this](bool isOn) {
    LogUtility::Log(Format("{0}:{1}", toggleText->Text(), isOn));
    if (OnToggleChanged) OnToggleChanged(toggleText->Text(), isOn);
  });
}

void DebugRecommendTagDialogView::AddTag(const QString& tag, DebugRecommendTagItemView::TagAction action) {
  const auto row = rowTemplate.Instantiate(contentRoot);
  row->SetTag(tag);
  row->OnToggleChanged = std::move(action);
}

Task<> DebugRecommendTagDialogPresenter::Initialized() {
  const ScopeGuard end([this] { view->emptyState->setVisible(Children(view->contentRoot).empty()); });
  const auto answer =
      co_await Accepted(Api().Request<UsersGetRecommendTagsRequestData>(ApiPaths::UsersGetRecommendTags));
  for (const auto& entry : answer.result.tags) {
    view->AddTag(entry->gp_tag_id, [](const QString& tag, bool isOn) { notices::SetPushTag(tag, isOn); });
  }
}

void DebugWebViewDialogView::CreateButton(const std::function<void(QString)>& action, const QString& url) {
  const auto entry = buttonTemplate.Instantiate(buttonListParent);
  entry->label->SetText(url);
  RegisterClickListener(entry->button, action, url);
}

Task<> DebugWebViewPresenter::Initialized() {
  for (const QString& url : TestUrlList()) view->CreateButton(OpenWebView, url);
  co_return;
}

}  // namespace korvel::legacy
