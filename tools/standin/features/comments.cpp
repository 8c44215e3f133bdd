/*
 * Serves the comments on articles: reading them by page, writing, voting, deleting, reporting and
 * blocking authors. Sample comments are computed from the article's id, and written ones are saved
 * in a list shared by all users. Requests for comments go through CommentsOn, which joins both
 * kinds, adds what depends on the user and drops what that user may not see. Deleting and voting
 * never touch a kept comment: they note its id in a separate list, and Record works the result in
 * when it is read.
 */
#include "standin/comments.h"

#include <QList>
#include <QString>
#include <algorithm>

namespace korvel::standin {
namespace {

constexpr int kRepliesPerPage = 5;
constexpr int kEmbeddedReplies = 3;
constexpr int kShortestComment = 3;
constexpr auto kBannedWord = "ばか";
// A sample's id is its article's times this, plus its number.
constexpr int kIdsPerArticle = 1000;
// Lies above the samples' ids as long as article ids stay below 1000; article 1000 would begin its
// samples at this very id.
constexpr int kFirstWrittenId = 1'000'001;
// The author of the samples that each user sees as their own.
constexpr auto kReader = "";

constexpr const char* kRemarks[] = {
    "ずっと待っていました！ 続報が今から楽しみです。",
    "第7話の出撃シーンが大好きなので、これは見逃せません。",
    "写真で見るだけでも迫力がありますね。実物を見に行きたいです。",
    "子どもの頃に見ていた作品を、今は息子と一緒に追いかけています。世代を越えて楽しめるのがうれしいです。",
    "肩の可動翼のデザイン、何度見ても美しい……",
    "地方でも開催してほしいです🙏",
    "制作の裏話をもっと読みたいです。\n次の特集も期待しています！",
    "この記事をきっかけに1話から見直しました。やっぱり名作。",
    "予約しました。届くまでに棚を片付けておきます。",
    "音楽が流れた瞬間に泣いてしまう自信があります。",
    "設定がここまで作り込まれていたとは知りませんでした。"};
constexpr const char* kReplies[] = {"わかります！ 私も同じ気持ちです。",
                                    "あの場面は何度見ても鳥肌が立ちますよね。",
                                    "情報ありがとうございます。さっそく見てみます。",
                                    "週末に行く予定です。楽しみ！",
                                    "原作を読むと、さらに深く味わえますよ。",
                                    "同志がいてうれしいです😊",
                                    "最終話を見たあとだと、印象が変わりますよね。"};

// The showcase's comments that are special, by their number.
constexpr int kShowcaseParents = 20;
// Numbers count from 1 in the order of creation, so they fit only while ShowcaseSamples creates
// the parents first. ParentsOf turns the order round, which brings the highest numbers to the top
// of the first page.
constexpr int kWithLongThread = 20;
constexpr int kWithTwoReplies = 19;
constexpr int kDisliked = 18;
constexpr int kWithThreeReplies = 17;
constexpr int kDeleted = 16;
constexpr int kReported = 15;
constexpr int kWithMarkup = 14;
constexpr int ShowcaseId(int number) { return kShowcaseArticle * kIdsPerArticle + number; }

// A kept comment holds "id", "article_id", "comment_id", "display_id", "comment", "like" and "dislike", and once it was
// really written "created".
Json& AddSample(Json& samples, int articleId, int parentId) {
  const int id = articleId * kIdsPerArticle + static_cast<int>(samples.size()) + 1;
  samples.push_back({{"id", id},
                     {"article_id", articleId},
                     {"comment_id", parentId},
                     {"display_id", OtherUsers()[id * 5 % OtherUsers().size()]["display_id"]},
                     {"comment", parentId ? Pick(kReplies, id) : Pick(kRemarks, id)},
                     {"like", id * 7 % (parentId ? 9 : 41)},
                     {"dislike", id % 3}});
  return samples.back();
}

Json ShowcaseSamples() {
  Json samples = Json::array();
  for (int count = 0; count < kShowcaseParents; ++count) AddSample(samples, kShowcaseArticle, 0);
  samples[kWithMarkup - 1]["comment"] = "<b>最高</b>でした！ <color=#FF0000>赤い機体</color>の活躍も見たいです。";
  // The replies continue the numbering after the 20 parents: 21 to 32 belong to the long thread,
  // 33 to 35 to number 17, and 36 to the deleted comment, which stays visible as an empty one
  // because of it. The two added below are 37 and 38, the latter the reader's own.
  for (const auto& [parent, replies] : {std::pair{kWithLongThread, 12}, {kWithThreeReplies, 3}, {kDeleted, 1}}) {
    for (int count = 0; count < replies; ++count) AddSample(samples, kShowcaseArticle, ShowcaseId(parent));
  }
  AddSample(samples, kShowcaseArticle, ShowcaseId(kWithTwoReplies));
  AddSample(samples, kShowcaseArticle, ShowcaseId(kWithTwoReplies))["display_id"] = kReader;
  return samples;
}

Json Samples(int articleId) {
  if (articleId == kShowcaseArticle) return ShowcaseSamples();
  Json samples = Json::array();
  if (articleId == kUncommentedArticle || articleId == kClosedArticle) return samples;
  // Between 1 and 29 samples; article 10 gets 23. Each fourth one answers the sample before it,
  // which is always a parent, so no sample replies to a reply.
  for (int number = 1; number <= 1 + articleId * 37 % 29; ++number) {
    AddSample(samples, articleId, number % 4 == 0 ? samples.back()["id"].get<int>() : 0);
  }
  // On these articles the user already has a comment of their own, so Write refuses them another
  // until it is deleted.
  if (articleId % 4 == kCommentedArticle % 4) AddSample(samples, articleId, 0)["display_id"] = kReader;
  return samples;
}

Json& Written() { return Saved("comments"); }
// Shared like the written comments, so a deletion holds for everyone. The votes and reports below
// belong to the single user.
Json& Deleted() { return Saved("deleted_comments", Json::array({ShowcaseId(kDeleted)})); }
Json& Liked(const Call& call) { return call.Mine("liked_comments"); }
Json& Disliked(const Call& call) { return call.Mine("disliked_comments", Json::array({ShowcaseId(kDisliked)})); }
Json& Reported(const Call& call) { return call.Mine("reported_comments", Json::array({ShowcaseId(kReported)})); }

// Samples are built once per article and then reused; written comments follow them, so a parent
// comes before its replies. The pointers lead into the stored lists: do not hold on to them while
// a comment is being written.
std::vector<const Json*> Kept(int articleId) {
  static std::map<int, Json> samples;
  if (!samples.contains(articleId)) samples[articleId] = Samples(articleId);
  std::vector<const Json*> kept;
  for (const Json* list : {&samples[articleId], &Written()}) {
    for (const Json& comment : *list) {
      if (comment["article_id"] == articleId) kept.push_back(&comment);
    }
  }
  return kept;
}

// Looks the author up afresh at each reading, so a written comment shows the account's present
// name and badge. An id that nobody has falls back to the last of the other users, so Record gets
// an author in any case.
Json AuthorOf(const Call& call, const Json& displayId) {
  if (displayId == kReader) return call.User();
  if (const Json* other = FindBy(OtherUsers(), "display_id", displayId)) return *other;
  for (const Json& account : Accounts()) {
    if (account["user"]["display_id"] == displayId) return account["user"];
  }
  return OtherUsers().back();
}

Json Record(const Call& call, const Json& kept, Time published) {
  const int id = kept["id"];
  const Json author = AuthorOf(call, kept["display_id"]);
  const bool isDeleted = Contains(Deleted(), id);
  const bool isLiked = Contains(Liked(call), id);
  const bool isDisliked = Contains(Disliked(call), id);
  // Sample 3 dates from 07:21 on the day of publication, and later numbers follow at steps of 7
  // minutes. The minimum keeps the samples of a new article out of the future. Written comments
  // bring their own time.
  const Time sampleTime = std::min(Now(), published + 7 * kHour + id % kIdsPerArticle * 7 * kMinute);
  // The kept numbers of votes leave out the user's own, which is added here as 0 or 1. Taking a
  // vote back thus needs no change to the comment.
  return {{"id", id},
          {"comment_id", kept["comment_id"]},
          {"display_id", author["display_id"]},
          {"name", author["name"] == "" ? author["pseudonym"] : author["name"]},
          {"badge_id", author["master_badge_id"]},
          {"badge_name", author["master_badge_name"]},
          {"badge_url", author["master_badge_url"]},
          {"award_name1", author["master_award_name1"]},
          {"conjunction_text", author["master_conjunction_text"]},
          {"award_name2", author["master_award_name2"]},
          {"rank_id", author["rank_id"]},
          {"rank_url", author["rank_url"]},
          {"delete_status", isDeleted ? 1 : 0},
          {"comment", isDeleted ? Json("") : kept["comment"]},
          {"like", kept["like"].get<int>() + isLiked},
          {"is_like", isLiked},
          {"dislike", kept["dislike"].get<int>() + isDisliked},
          {"is_dislike", isDisliked},
          {"is_create", author["display_id"] == call.User()["display_id"]},
          {"is_report", Contains(Reported(call), id)},
          {"created", DateText(kept.value("created", sampleTime), "yyyy/MM/dd HH:mm")}};
}

// The request's "comment_id" among `comments`.
const Json& Named(const Call& call, const Json& comments) {
  // Searches what the user can see, so a comment by a blocked author counts as not found. The
  // result refers into `comments`, which must outlive it.
  const Json* comment = FindBy(comments, "id", call.Int("comment_id"));
  if (!comment) throw Refusal{100, {{"message", "コメントが見つかりません。"}}};
  return *comment;
}

// Returns a copy, because the list it searches is gone when the call ends.
Json Named(const Call& call) { return Named(call, CommentsOn(call, ArticleId(call))); }

Json Paged(const Json& comments, int page, int pageSize) {
  return {{"comments", PageOf(comments, page, pageSize)}, {"page", page}, {"max", PageCount(comments, pageSize)}};
}

Json ParentsPage(Call& call) {
  const Json comments = CommentsOn(call, ArticleId(call));
  Json result = Paged(ParentsOf(comments), call.Int("page"), kParentsPerPage);
  Json replies = Json::array();
  for (const Json& parent : result["comments"]) {
    // Up to three replies for each parent on this page, all in one flat list; their "comment_id"
    // tells which parent they belong to.
    for (const Json& reply : PageOf(RepliesTo(comments, parent["id"]), 1, kEmbeddedReplies)) replies.push_back(reply);
  }
  result["res_comments"] = replies;
  return result;
}

// Of a reply, that of its parent. `server set detail_reply_page N` answers with the N-th page of the replies, as a
// server may that remembers how far the user had read.
Json Detail(Call& call) {
  const Json comments = CommentsOn(call, ArticleId(call));
  const Json& named = Named(call, comments);
  const int parentId = named["comment_id"] == 0 ? named["id"] : named["comment_id"];
  Json result = Paged(RepliesTo(comments, parentId), Setting("detail_reply_page").get<int>(), kRepliesPerPage);
  // The parent is certain to be found: CommentsOn drops a reply whose parent is not shown and
  // keeps a parent that has replies.
  result["comment"] = *FindBy(comments, "id", parentId);
  return result;
}

// False when the user has taken the vote back.
bool Vote(Call& call, Json& votes, const Json& opposite) {
  const Json id = Named(call)["id"];
  // The opposite vote has to be taken back first, so no comment is both liked and disliked by one
  // user.
  if (Contains(opposite, id)) throw Refusal{109};
  return Toggle(votes, id);
}

// The order decides which refusal the user sees. A single emoji is reported as emoji only, not as
// too short.
void RequireAcceptable(const QString& text) {
  const auto isEmoji = [](char32_t character) { return character >= 0x1F000 || QChar::isSymbol(character); };
  // Counted in whole code points, since an emoji would take two units in a QString. Spaces at the
  // ends do not count.
  const QList<uint> characters = text.trimmed().toUcs4();
  if (Setting("comments_blocked")) throw Refusal{119, "コメント機能は停止されています。"};
  if (text.contains(kBannedWord)) throw Refusal{115, "使用できない言葉が含まれています。"};
  // Without the test for empty, a blank text would end up here, because all_of is true for no
  // characters.
  if (!characters.empty() && std::ranges::all_of(characters, isEmoji)) throw Refusal{121, "絵文字だけの投稿です。"};
  if (characters.size() < kShortestComment) throw Refusal{120, "コメントが短すぎます。"};
}

Json Write(Call& call) {
  const int articleId = ArticleId(call);
  const Json comments = CommentsOn(call, articleId);
  const bool isReply = call.Has("comment_id");
  // One standing parent per user and article; replies are not limited.
  if (articleId == kClosedArticle || (!isReply && HasOwnParent(comments))) throw Refusal{107, "投稿できません。"};
  RequireAcceptable(QString::fromStdString(call.Text("comment")));
  // The first id is kFirstWrittenId itself. Counting on by size keeps ids unique because deleting
  // never shortens the list. A reply to a comment that cannot be found throws while the entry is
  // being built, before anything is stored.
  Written().push_back({{"id", kFirstWrittenId + Written().size()},
                       {"article_id", articleId},
                       {"comment_id", isReply ? Named(call, comments)["id"] : Json(0)},
                       {"display_id", call.User()["display_id"]},
                       {"comment", call.Text("comment")},
                       {"like", 0},
                       {"dislike", 0},
                       {"created", Now()}});
  call.Report("comment");
  return "投稿しました。";
}

Json ReportTerms(Call&) {
  static const char* const kReasons[] = {"誹謗中傷・いやがらせ", "宣伝・迷惑行為", "個人情報の掲載", "その他"};
  return {{"term", "利用規約に反するコメントを運営にお知らせください。通報は相手には伝わりません。"},
          {"types",
           Generate(std::size(kReasons), [](int id) -> Json { return {{"id", id}, {"name", kReasons[id - 1]}}; })}};
}

const Feature kComments([] {
  Switch("comments_blocked", false);
  Switch("detail_reply_page", 1);
  ProvideCommentCounts([](int articleId, int) {
    // Counts replies too, and the same for every user: comments by authors they have blocked are
    // included.
    const auto stands = [](const Json* comment) { return !Contains(Deleted(), (*comment)["id"]); };
    return static_cast<int>(std::ranges::count_if(Kept(articleId), stands));
  });

  Api("/comments/getComments", ParentsPage);
  Api("/comments/getResponses", [](Call& call) {
    const Json replies = RepliesTo(CommentsOn(call, ArticleId(call)), call.Int("comment_id"));
    // Replies have no replies of their own to embed.
    Json result = Paged(replies, call.Int("page"), kRepliesPerPage);
    result["res_comments"] = Json::array();
    return result;
  });
  Api("/comments/getDetail", Detail);
  Api("/comments/switchLike", [](Call& call) -> Json {
    const bool isLiked = Vote(call, Liked(call), Disliked(call));
    // Reported when a like is given, not when it is taken back.
    if (isLiked) call.Report("like_comment");
    return {{"is_like", isLiked}};
  });
  Api("/comments/switchDislike",
      [](Call& call) -> Json { return {{"is_dislike", Vote(call, Disliked(call), Liked(call))}}; });
  Api("/comments/write", Write);
  Api("/comments/delete", [](Call& call) -> Json {
    if (!Named(call)["is_create"]) throw Refusal{100};
    Deleted().push_back(call.Int("comment_id"));
    return {{"message", "削除しました。"}};
  });
  Api("/comments/reportConfirm", ReportTerms);
  Api("/comments/report", [](Call& call) -> Json {
    // The types offered by ReportTerms start at 1.
    if (call.Int("type") < 1) throw Refusal{100};
    if (Named(call)["is_report"]) throw Refusal{112};
    Reported(call).push_back(call.Int("comment_id"));
    return {{"message", "通報を受け付けました。"}};
  });
  Api("/users/switchBlock",
      [](Call& call) -> Json { return {{"is_block", Toggle(BlockedUsers(call), call.Text("display_id"))}}; });
});

}  // namespace

// Works in two passes, as whether a deleted parent stays depends on how many of its replies are
// left after the first.
Json CommentsOn(const Call& call, int articleId) {
  const Time published = ParseDate(Article(call, articleId)["published_date"].get<std::string>() + " 00:00:00");
  Json shown = Json::array();
  for (const Json* kept : Kept(articleId)) {
    Json comment = Record(call, *kept, published);
    const bool isReply = comment["comment_id"] != 0;
    // Looks for the parent among those already accepted, which relies on Kept giving parents
    // first. The replies to a blocked author's comment disappear with it.
    if (isReply && (comment["delete_status"] != 0 || !FindBy(shown, "id", comment["comment_id"]))) continue;
    if (!Contains(BlockedUsers(call), comment["display_id"])) shown.push_back(std::move(comment));
  }
  Json comments = Json::array();
  // Takes a copy, since `shown` is still searched for replies after earlier comments have been
  // moved out.
  for (Json comment : shown) {
    comment["res_count"] = RepliesTo(shown, comment["id"]).size();
    // A deleted parent remains, without its text, while it has a visible reply.
    if (comment["delete_status"] == 0 || comment["res_count"] != 0) comments.push_back(std::move(comment));
  }
  return comments;
}

// Parents carry 0 as their "comment_id", so they are the "replies" to 0. Reversed, they run from
// newest to oldest, while replies stay oldest first.
Json ParentsOf(const Json& comments) {
  Json parents = RepliesTo(comments, 0);
  std::reverse(parents.begin(), parents.end());
  return parents;
}

Json RepliesTo(const Json& comments, int parentId) {
  Json replies = Json::array();
  for (const Json& comment : comments) {
    if (comment["comment_id"].get<int>() == parentId) replies.push_back(comment);
  }
  return replies;
}

// Deleted ones do not count, so a user who deletes their comment may write a new one.
bool HasOwnParent(const Json& comments) {
  return std::any_of(comments.begin(), comments.end(), [](const Json& comment) {
    return comment["is_create"] == true && comment["comment_id"] == 0 && comment["delete_status"] == 0;
  });
}

Json& BlockedUsers(const Call& call) { return call.Mine("blocked_users"); }

}  // namespace korvel::standin
