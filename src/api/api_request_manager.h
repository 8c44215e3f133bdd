#pragma once

#include <optional>
#include <typeinfo>

#include "api/api_path.h"
#include "api/records/accounts.h"
#include "api/request_resolver.h"
#include "app/shell.h"

namespace korvel::api {

struct RequestOptions {
  // Leaves out the connecting overlay.
  bool noLoading = false;
  // Unset means the standard `RequestResolver`.
  std::shared_ptr<IRequestResolver> resolver;
};

// For a further page of a list: no overlay, and no dialog for an HTTP error.
RequestOptions PagingLoad();

// A guest's login neither sends nor replaces the stored guid.
enum class LoginAs { StoredAccount, Guest };

// The one road to the API server; `Api()` gives the app's instance.
class ApiRequestManager : public Pinned {
 public:
  // Posts `postData` and gives the answer, with the button gate closed and the connecting overlay up meanwhile:
  //
  //   const auto answer = co_await Api().Request<FooRequestData>(ApiPaths::Foo, FooFormData{.Id = id});
  //   Api().Request(ApiPaths::Bar, {}, {.noLoading = true});  // No body, no payload, and nobody waits.
  //
  // A failure throws a `HandledError` at the await, after the resolver has dealt with it. A refusal is no failure: the
  // answer comes back with its `result_status`, which the caller tests or leaves to `Accepted`.
  template <std::derived_from<IRequestDataBase> T = IRequestDataBase>
  Task<T> Request(ApiPaths apiPath, IFormData postData = {}, RequestOptions options = {}) {
    return Typed<T>(Transmit(apiPath, std::move(postData), std::move(options), RecordTypeOf<T>()));
  }

  // Chooses the server and fetches the update notice and the title pictures, once. A failure is only logged.
  Task<> VersionCheck();
  void ClearVersionCheckFlag() { checkedUrl_ = false; }
  // Goes back to the main server.
  void ResetUrl() { activeSubUrl_ = false; }
  // On success keeps the access token and the account. Gives the answer whatever its `result_status`, or none when
  // the call failed.
  Task<std::optional<AccountsLoginRequestData>> Login(LoginAs who = LoginAs::StoredAccount);

  // From the last successful version check.
  bool UpdateShowAndroid() const { return versionResult_.show_android; }
  QString UpdateAndroidInfo() const { return versionResult_.android_info; }
  bool UpdateShowIOS() const { return versionResult_.show_ios; }
  QString UpdateIOSInfo() const { return versionResult_.ios_info; }
  const std::vector<TitleImageResultData>& TitleImages() const { return versionResult_.title_images; }

  // Whether the second server is in use, as it is for an app that is newer than the main server knows.
  bool ActiveSubUrl() const { return activeSubUrl_; }
  // The API's base address, without a final slash, and the web root of the same server, with one.
  QString Url() const;
  QString Domain() const;
  // The address of the content catalogue.
  static QString AssetsPath();
  static QString AppVersion();
  // Empty until a login succeeds. Never log it.
  static QString Token();

  // `action` hears whether a mission reward waits: at once, and at every change.
  void SetMissionRewardActivateAction(std::function<void(bool)> action, const Owner& owner) {
    isMissionReward_.Subscribe(owner, std::move(action));
  }

  // Raised around each `Request`, however it ends.
  Event<> startTransmission;
  Event<> endTransmission;

 private:
  // All that depends on the record's type stands here, so that the pipeline is compiled once.
  using Record = std::shared_ptr<IRequestDataBase>;
  struct RecordType {
    const std::type_info* id;
    Record (*read)(const QJsonValue& json, const QString& source);
    QStringList (*mismatches)(const QJsonValue& json, const QString& source);
  };

  template <class T>
  static RecordType RecordTypeOf() {
    return {&typeid(T),
            [](const QJsonValue& json, const QString& source) -> Record {
              return std::make_shared<T>(FromJson<T>(json, source));
            },
            &MismatchesOf<T>};
  }
  template <class T>
  static Task<T> Typed(Task<Record> record) {
    co_return std::move(static_cast<T&>(*co_await record));
  }

  struct Answer {
    HttpResponse response;
    Record record;
  };

  Task<Record> Transmit(ApiPaths apiPath, IFormData postData, RequestOptions options, RecordType type);
  HttpRequest CreatePostWebRequest(ApiPaths apiPath, const FormSections& sections) const;
  Task<Answer> AsyncRequest(HttpRequest request, RecordType type, std::shared_ptr<IRequestResolver> resolver = {});
  Task<> RequireSuccess(HttpResponse response, std::shared_ptr<IRequestResolver> resolver);
  bool CheckUpdateResourceVersion(const HttpResponse& response);
  void RunResponseHooks(const Answer& answer);
  Task<> AskVersion();
  Task<AccountsLoginRequestData> AskLogin(LoginAs who);

  bool checkedUrl_ = false;
  bool activeSubUrl_ = false;
  bool serviceEnded_ = false;
  QString resourceVersion_;
  AccountsGetAppVersionResultData versionResult_;
  Observed<bool> isMissionReward_;
};

}  // namespace korvel::api
