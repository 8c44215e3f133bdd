#pragma once

#include <QColor>

#include "api/records/accounts.h"
#include "api/records/homes.h"
#include "app/shell.h"
#include "platform/async/lifetime.h"
#include "platform/text/ordered_map.h"

namespace korvel::app {

// The state that features share for the run, reached as `AppModel()`. None of it is stored.
class MainSceneModel : public Pinned {
 public:
  // The most unsent texts that are kept of each kind; the one first saved goes first.
  static constexpr int SaveCommentMAX = 5;

  // Null until the first home feed has arrived. Storing one also takes its note address.
  const std::shared_ptr<HomesArticlesRequestData>& HomesArticles() const { return homesArticles_; }
  void SetHomesArticles(std::shared_ptr<HomesArticlesRequestData> articles);
  bool EnableTessilsNote() const { return !TessilsNoteUrl.isEmpty(); }

  // A domain keeps its first name.
  void SetGroupSitesData(const std::vector<GroupSites>& sites);
  // Whether the address's host is a sister site's domain or lies under one.
  bool IsGroupSite(const QString& url) const;
  // The name of the sister site whose domain is the address's host, exactly: a host under that domain may belong to
  // someone else, so it is announced by its address. The address itself when it is no sister site's.
  QString GroupSiteName(const QString& url) const;
  static bool IsSnsSite(const QString& url);

  // The title screen's key visual, logo and colour.
  void SetTitleImageSet(QStringList set) { titleImageDateSet_ = std::move(set); }
  QString GetTitleImage() const { return titleImageDateSet_.value(0); }
  QString GetLogoImage() const { return titleImageDateSet_.value(1); }
  QColor GetBackGroundColor() const;

  // Unsent texts: of a book chapter's comment, an article's, a reply, and the operator chat. Unknown ids read as empty.
  void SetNewSaveComment(int id, const QString& text) { bookComments_.Save(id, text); }
  QString GetSavedComment(int id) const { return bookComments_.Get(id); }
  void SaveArticleComment(int id, const QString& text) { articleComments_.Save(id, text); }
  QString GetArticleComment(int id) const { return articleComments_.Get(id); }
  void SaveReplyComment(int id, const QString& text) { articleReplies_.Save(id, text); }
  QString GetReplyComment(int id) const { return articleReplies_.Get(id); }
  // The key is the thread's id and its reply count.
  void SaveManagementReply(std::pair<int, int> key, const QString& text) { managementReplies_.Save(key, text); }
  QString GetManagementReply(std::pair<int, int> key) const { return managementReplies_.Get(key); }

  // Both are null before login, and are edited in place. A return to the title lets go of them, also while a flow
  // that reads them is still opening: read them through the functions below.
  std::shared_ptr<UserModel> User;
  std::shared_ptr<AccountsLoginResultData> Account;
  // For a flow that needs the records: while nobody is logged in they throw a handled error, which ends it quietly.
  UserModel& LoggedInUser() const;
  AccountsLoginResultData& LoggedInAccount() const;
  // For a screen that only shows them: empty records while nobody is logged in.
  const UserModel& ShownUser() const;
  const AccountsLoginResultData& ShownAccount() const;
  // The server's maintenance message.
  QString MaintenanceTime;
  QString TessilsNoteUrl;
  // Shown in place of `TessilsNoteUrl` when the note page next opens.
  QString TessilsNoteForceUrl;
  // Since the last login.
  bool hasAskedForRankReset = false;
  bool canOpenPopup = true;
  QString AdvertisingId;
  bool TrackingEnabled = false;
  int loginCount = 0;
  // The sister sites' names by domain.
  OrderedMap<QString, QString> groupSites;

 private:
  template <class Key>
  class Drafts {
   public:
    void Save(Key key, const QString& text) {
      texts_[key] = text;
      if (std::ssize(texts_) > SaveCommentMAX) texts_.Remove(Key{texts_.begin()->first});
    }
    QString Get(Key key) const {
      const QString* text = texts_.Find(key);
      return text ? *text : QString();
    }

   private:
    OrderedMap<Key, QString> texts_;
  };

  const QString* FindGroupSite(const QString& url) const;

  std::shared_ptr<HomesArticlesRequestData> homesArticles_;
  QStringList titleImageDateSet_;
  Drafts<int> bookComments_;
  Drafts<int> articleComments_;
  Drafts<int> articleReplies_;
  Drafts<std::pair<int, int>> managementReplies_;
};

}  // namespace korvel::app
