/*
 * Checks what the form bodies send, how the account code is read from a link, and how endpoints
 * map to their paths. `Wire` flattens a body into one line of `name=value` parts in their sending
 * order, so a single comparison covers names, order and omissions. No request is made here: the
 * bodies and paths are examined directly.
 */
#include "api/api_path.h"
#include "api/bodies/accounts.h"
#include "api/bodies/archives.h"
#include "api/bodies/category_tabs.h"
#include "api/bodies/check_ins.h"
#include "api/bodies/comments.h"
#include "api/bodies/friends.h"
#include "api/bodies/homes.h"
#include "api/bodies/kpis.h"
#include "api/bodies/users.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

QString Wire(const IFormData& body) {
  QStringList parts;
  for (const auto& [name, text] : body.GetFormData()) parts.append(name + u'=' + text);
  return parts.join(u' ');
}

TEST(Bodies, SendTheirSectionsInOrderAndLeaveOutWhatIsOptional) {
  // Several rows hold rules that the field values alone do not suggest. With `IsTop`, a `CountMS`
  // of 10 is sent as 3. The archive types 1 and 5 go out as 2 and 0. A badge of -1 is left out but
  // 0 is sent, whereas an award of 0 is left out. Impression logs are grouped by record, click
  // logs by field.
  const std::pair<IFormData, QString> cases[] = {
      {nullptr, ""},
      {HomesGetArticleDetailsFormData{.ArticleId = -7, .IsRecommend = true, .ClickArea = "Home/新着"},
       "article_id=-7 is_recommend=1 click_area=Home/新着 is_force=0"},
      {UsersSetRemindTagFormData{.TagId = 3}, "tag_id=3 state=off"},
      {FriendsGetListFormData{}, "type=1"},
      {KPIsCheckInsSendLogFormData{1, 35.681236, 0.00001}, "checkin_id=1 latitude=35.681236 longitude=0.00001"},
      {SouvenirCheckInsExecuteFormData{5, {"a", "b"}, 9},
       "checkin_id=5 geo_area_tag_names[0]=a geo_area_tag_names[1]=b geo_area_id=9"},
      {TutorialsRecommendFormData{}, ""},
      {HomesSubmitAnswersFormData{4, {"x", "", "y"}}, "article_id=4 a1=x a2= a3=y"},
      {KPIsSetImpressionLogsFormData{{"0", "1"}, {"t", "u"}, {"7", "8"}, {"2", "3"}},
       "articles_nums[0]=0 times[0]=t article_ids[0]=7 types[0]=2 "
       "articles_nums[1]=1 times[1]=u article_ids[1]=8 types[1]=3"},
      {KPIsSetClickLogsFormData{{"a", "b"}, {"c", "d"}},
       "current_pages[0]=a current_pages[1]=b click_pages[0]=c click_pages[1]=d"},
      {HomesArticleSearchFormData{.Word = "w", .Start = "s", .Date = ""}, "word=w start=s"},
      {HomesGetCategorizedNewsFormData{.TabId = 2, .Since = "s"}, "tab_id=2 since=s"},
      {UsersSetAwardsFormData{12, 0, -1}, "master_award_id1=12"},
      {UsersSetBadgeFormData{-1}, ""},
      {UsersSetBadgeFormData{0}, "master_badge_id=0"},
      {CommentWriteFormData{1, CommentWriteFormData::NO_COMMENT_ID, "c"}, "article_id=1 comment=c"},
      {ArchivesTopFormData{.CountMS = 10, .IsTop = true}, "count_ms=3 count_chara=3 count_other=1 count_sd=1"},
      {ArchivesArthiclesFormData(1, 8, "A"), "type=2 archive_id=8 click_area=A"},
      {ArchivesArthiclesFormData(5, 8, "A"), "type=0 archive_id=8 click_area=A"},
  };
  for (const auto& [body, expected] : cases) EXPECT_EQ(Wire(body), expected);
}

TEST(Bodies, FailOnAnEmptyValueThatMustBeSent) {
  // An unset `Start` is simply left out in the test above, but one set to an empty text throws. In
  // a list, one empty entry is enough.
  const IFormData bodies[] = {FriendsFollowFormData{}, HomesGetCategorizedNewsFormData{.Start = ""},
                              FriendsCancelFormData{{"a", ""}}};
  for (const IFormData& body : bodies) EXPECT_THROW(body.GetFormData(), HandledError);
}

TEST(Bodies, TheAccountCodeIsTheFirstQueryValueOfTheReturnLink) {
  EXPECT_EQ(CodeOfReturnLink("https://app.example/back?code=abc&state=x"), "abc");
  // The value ends at the `#` but keeps its own equals sign.
  EXPECT_EQ(CodeOfReturnLink("korvel://back?code=YWI=#top"), "YWI=");
  // In the last link the question mark follows the `#`, so it belongs to the fragment and starts
  // no query.
  for (const char* link : {"korvel://back", "korvel://back?code=&state=x", "korvel://back?code", "korvel://b#?a=1"}) {
    EXPECT_FALSE(CodeOfReturnLink(link)) << link;
  }
}

TEST(ApiPath, MapsEveryEndpointToItsPathAndBack) {
  // `MAX` can be part of the loop because its name is null, and a null path maps back to `MAX`.
  for (int value = 0; value <= static_cast<int>(ApiPaths::MAX); ++value) {
    const auto endpoint = static_cast<ApiPaths>(value);
    EXPECT_EQ(ApiPath::GetEnum(ApiPath::GetName(endpoint)), endpoint);
  }
  EXPECT_TRUE(ApiPath::GetName(ApiPaths::MAX).isNull());
  for (const QString& path : {QString("/homes/GETARTICLE"), QString(""), QString()}) {
    EXPECT_EQ(ApiPath::GetEnum(path), ApiPaths::MAX) << path.toStdString();
  }
  EXPECT_EQ(ApiPath::GetID(ApiPaths::EventsDetail), 0);
  EXPECT_EQ(ApiPath::GetID(ApiPaths::MAX), 9999);
}

TEST(ApiPath, ChecksTheResourceVersionOnlyAtTheArchiveEndpoints) {
  EXPECT_TRUE(ResourceVersionCheckApiPath::IsCheckApi("http://host/api/archives/articles2"));
  // Near misses: the name without its 2, a trailing slash, and a path that lacks `/api`.
  for (const char* url : {"http://host/api/archives/articles", "http://host/api/archives/top/",
                          "http://host/archives/top/archives/top", ""}) {
    EXPECT_FALSE(ResourceVersionCheckApiPath::IsCheckApi(url)) << url;
  }
}

}  // namespace
}  // namespace korvel
