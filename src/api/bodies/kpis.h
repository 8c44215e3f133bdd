#pragma once

#include "api/form_data.h"

// Bodies of the usage-log calls.
namespace korvel::api {

// One entry per click in each list. Each list is sent whole before the next.
struct KPIsSetClickLogsFormData {
  std::vector<QString> CurrentPages;
  std::vector<QString> NextPages;
  std::vector<QString> Times;
  std::vector<QString> CurrentPageUrls;
  std::vector<QString> CurrentPageContentsIds;
  std::vector<QString> CurrentPageContentsCategories;
  std::vector<QString> clickPageUrls;
  std::vector<QString> clickPageContentsIds;
  std::vector<QString> clickPageContentsCategories;
  FormSections GetFormData() const {
    return Form({{"current_pages", CurrentPages},
                 {"click_pages", NextPages},
                 {"times", Times},
                 {"current_page_urls", CurrentPageUrls},
                 {"current_page_contentsIds", CurrentPageContentsIds},
                 {"current_page_contents_categories", CurrentPageContentsCategories},
                 {"click_page_urls", clickPageUrls},
                 {"click_page_contentsIds", clickPageContentsIds},
                 {"click_page_contents_categories", clickPageContentsCategories}});
  }
};

// One entry per impression in each list. They are sent impression by impression.
struct KPIsSetImpressionLogsFormData {
  std::vector<QString> ArticlesNums;
  std::vector<QString> Times;
  std::vector<QString> ArticleIds;
  std::vector<QString> Types;
  FormSections GetFormData() const {
    FormSections sections;
    for (size_t index = 0; index < ArticlesNums.size(); ++index) {
      sections.push_back(TextSection(IndexedName("articles_nums", index), ArticlesNums[index]));
      sections.push_back(TextSection(IndexedName("times", index), Times.at(index)));
      sections.push_back(TextSection(IndexedName("article_ids", index), ArticleIds.at(index)));
      sections.push_back(TextSection(IndexedName("types", index), Types.at(index)));
    }
    return sections;
  }
};

struct KPIsPageTransitionFormData {
  int Type = 0;
  QString PageID;
  QString Link;
  FormSections GetFormData() const {
    return Form({{"type", Type}, {"page_id", UnlessEmpty(PageID)}, {"link", UnlessEmpty(Link)}});
  }
};

struct KPIsClickServiceFormData {
  int SiteId = 0;
  FormSections GetFormData() const { return Form({{"site_id", SiteId}}); }
};

struct KPIsFinishedReadingArticleFormData {
  int ArticleId = 0;
  FormSections GetFormData() const { return Form({{"article_id", ArticleId}}); }
};

struct KPIsGeoAreaInFormData {
  QString GeoAreaTagName;
  QString GeoAreaName;
  double Latitude = 0;
  double Longitude = 0;
  FormSections GetFormData() const {
    return Form({{"geo_area_tag_name", GeoAreaTagName},
                 {"geo_area_name", GeoAreaName},
                 {"latitude", Latitude},
                 {"longitude", Longitude}});
  }
};

struct KPIsCheckInsSendLogFormData {
  int CheckinId = 0;
  double Latitude = 0;
  double Longitude = 0;
  FormSections GetFormData() const {
    return Form({{"checkin_id", CheckinId}, {"latitude", Latitude}, {"longitude", Longitude}});
  }
};

struct KPIsMovieFullscreenFormData {
  int MovieID = 0;
  FormSections GetFormData() const { return Form({{"movie_id", MovieID}}); }
};
using KPIsYoutubeTransitionFormData = KPIsMovieFullscreenFormData;

struct KPIsMovieTransitionFormData {
  FormSections GetFormData() const { return {}; }
};

struct KPIsOpenPushNoticeFormData {
  QString PushId;
  FormSections GetFormData() const { return Form({{"push_id", PushId}}); }
};

struct KPIsSetSearchWordHistoriesFormData {
  std::vector<QString> Words;
  FormSections GetFormData() const { return Form({{"words", Words}}); }
};

struct KPIsSkipQuestionaryFormData {
  int QuestionaryID = 0;
  FormSections GetFormData() const { return Form({{"questionary_id", QuestionaryID}}); }
};

}  // namespace korvel::api
