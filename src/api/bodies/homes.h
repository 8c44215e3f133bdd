#pragma once

#include "api/form_data.h"

// Bodies of the "/homes/" calls.
namespace korvel::api {

// `ClickArea` is where the tap came from, and must be given.
struct HomesGetArticleDetailsFormData {
  int ArticleId = 0;
  bool IsRecommend = false;
  QString ClickArea;
  int IsForce = 0;
  FormSections GetFormData() const {
    return Form(
        {{"article_id", ArticleId}, {"is_recommend", IsRecommend}, {"click_area", ClickArea}, {"is_force", IsForce}});
  }
};

struct HomesSwitchLikeFormData {
  int ArticleId = 0;
  FormSections GetFormData() const { return Form({{"article_id", ArticleId}}); }
};
using HomesSwitchFavoriteFormData = HomesSwitchLikeFormData;

struct HomesDisableFavoritesFormData {
  std::vector<int> ArticleIds;
  FormSections GetFormData() const { return Form({{"article_ids", ArticleIds}}); }
};

// The answers go out as "a1", "a2" and so on; a blank one keeps its place.
struct HomesSubmitAnswersFormData {
  int ArticleId = 0;
  std::vector<QString> Answers;
  FormSections GetFormData() const {
    FormSections sections = Form({{"article_id", ArticleId}});
    for (const QString& answer : Answers) sections.emplace_back(Format("a{0}", sections.size()), answer);
    return sections;
  }
};

struct HomesAnswerFormData {
  int QuestionaryId = 0;
  std::vector<QString> Ids;
  QString FreeText;
  FormSections GetFormData() const {
    return Form({{"questionary_id", QuestionaryId}, {"ids", Ids}, {"free_text", UnlessEmpty(FreeText)}});
  }
};

struct HomesSkipAnswerFormData {
  int QuestionaryId = 0;
  FormSections GetFormData() const { return Form({{"questionary_id", QuestionaryId}}); }
};

// For the feed's further pages; the first is asked for without a body.
struct HomesGetArticleByDateFormData {
  QString Start;
  QString Since;
  QString Until;
  FormSections GetFormData() const { return Form({{"start", Start}, {"since", Since}, {"until", Until}}); }
};

struct HomesArticleSearchFormData {
  QString Word;
  QString Start;
  QString Date;
  FormSections GetFormData() const {
    return Form({{"word", Word}, {"start", UnlessEmpty(Start)}, {"date", UnlessEmpty(Date)}});
  }
};

struct RankingArticlesFormData {
  int CategoryId = 0;
  int Page = 0;
  int Count = 0;
  FormSections GetFormData() const { return Form({{"category_id", CategoryId}, {"page", Page}, {"count", Count}}); }
};

struct HomesGetInfoFormData {
  int InfoId = 0;
  FormSections GetFormData() const { return Form({{"info_id", InfoId}}); }
};

struct HomesGetTypeInfosFormData {
  int Type = 0;
  int Page = 0;
  FormSections GetFormData() const { return Form({{"type", Type}, {"page", Page}}); }
};

struct HomesGetMailFormData {
  int MailId = 0;
  FormSections GetFormData() const { return Form({{"mail_id", MailId}}); }
};

using HomesGetMailsFormData = PageFormData;
using HomesGetThreadsFormData = PageFormData;

struct HomesGetThreadFormData {
  int ThreadId = 0;
  int Page = 0;
  FormSections GetFormData() const { return Form({{"thread_id", ThreadId}, {"page", Page}}); }
};

struct HomesSendMailFormData {
  int ThreadId = 0;
  QString Comment;
  FormSections GetFormData() const { return Form({{"thread_id", ThreadId}, {"comment", Comment}}); }
};

struct HomesMissionFormData {
  int Category = 0;
  FormSections GetFormData() const { return Form({{"category", Category}}); }
};

struct HomesGetMissionRewardFormData {
  int Category = 0;
  int MissionId = 0;
  FormSections GetFormData() const { return Form({{"category", Category}, {"mission_id", MissionId}}); }
};

struct HomesGetAllGroupMissionRewardsFormData {
  QString GroupId;
  FormSections GetFormData() const { return Form({{"group_id", GroupId}}); }
};

using BeginnerDetailFormData = IdFormData;

}  // namespace korvel::api
