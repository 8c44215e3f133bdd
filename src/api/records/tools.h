#pragma once

#include "api/records/common.h"

// Answers of the "/tools/", "/relatedServices/", "/productCalendars/" and "/helps/" calls.
namespace korvel::api {

struct HelpsGetImagesRequestData : IRequestDataBase {
  struct HelpsGetImagesResultData {
    std::vector<QString> images;
    JSON_FIELDS(HelpsGetImagesResultData, images)
  };

  HelpsGetImagesResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, HelpsGetImagesRequestData, result)
};

struct ProductCalendarRequestData : IRequestDataBase {
  struct Products {
    int article_id = 0;
    QString name;
    QString thumbnail_url;
    QString price;
    JSON_FIELDS(Products, article_id, name, thumbnail_url, price)
  };

  struct Calender {
    QString day;
    std::vector<Products> products;
    JSON_FIELDS(Calender, day, products)
  };

  struct Monthlist {
    QString year;
    QString month;
    bool is_active = false;
    JSON_FIELDS(Monthlist, year, month, is_active)
  };

  struct ProductCalendarResultData {
    std::vector<Calender> calender;
    std::vector<Monthlist> month_list;
    JSON_FIELDS(ProductCalendarResultData, calender, month_list)
  };

  ProductCalendarResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, ProductCalendarRequestData, result)
};

struct RelatedServicesCategory {
  int id = 0;
  QString name;
  JSON_FIELDS(RelatedServicesCategory, id, name)
};

struct RelatedServicesCategoriesResultData {
  std::vector<RelatedServicesCategory> categories;
  JSON_FIELDS(RelatedServicesCategoriesResultData, categories)
};
using RelatedServicesCategoriesRequestData = ApiAnswer<RelatedServicesCategoriesResultData>;

struct RelatedService {
  int id = 0;
  QString name;
  QString url;
  QString thumbnail_url;
  QString ios_store_link;
  QString android_store_link;
  QString sns_tag;
  std::vector<int> tag_ids;
  JSON_FIELDS(RelatedService, id, name, url, thumbnail_url, ios_store_link, android_store_link, sns_tag, tag_ids)
};

struct RelatedServiceGroup {
  int id = 0;
  QString name;
  std::vector<RelatedService> services;
  JSON_FIELDS(RelatedServiceGroup, id, name, services)
};

struct RelatedServiceTag {
  int id = 0;
  QString name;
  JSON_FIELDS(RelatedServiceTag, id, name)
};

struct RelatedServicesResultData {
  std::vector<RelatedServiceGroup> groups;
  std::vector<RelatedServiceTag> tags;
  JSON_FIELDS(RelatedServicesResultData, groups, tags)
};
using RelatedServicesRequestData = ApiAnswer<RelatedServicesResultData>;

struct ToolCampaignCheckIn {
  int check_in_id = 0;
  QString geo_area_name;
  int loop_type = 0;
  int condition_num = 0;
  int receive_num = 0;
  int master_item_id = 0;
  int item_num = 0;
  int condition = 0;
  int receive = 0;
  QString receive_date;
  JSON_FIELDS(ToolCampaignCheckIn, check_in_id, geo_area_name, loop_type, condition_num, receive_num, master_item_id,
              item_num, condition, receive, receive_date)
};

struct ToolCampaignPosition {
  QString name;
  int category = 0;
  JSON_FIELDS(ToolCampaignPosition, name, category)
};

struct ToolCampaign {
  int campaign_id = 0;
  QString start_date;
  QString end_date;
  QString close_date;
  QString name;
  QString reward_detail;
  QString campaign_detail;
  QString url;
  QString img_path;
  std::vector<ToolCampaignCheckIn> check_ins;
  std::vector<ToolCampaignPosition> positions;
  JSON_FIELDS(ToolCampaign, campaign_id, start_date, end_date, close_date, name, reward_detail, campaign_detail, url,
              img_path, check_ins, positions)
};

struct ToolCheckInReward {
  int checkin_id = 0;
  int item_id = 0;
  int item_num = 0;
  JSON_FIELDS(ToolCheckInReward, checkin_id, item_id, item_num)
};

struct ToolCheckInResultData {
  ToolCampaign campaign;
  std::vector<ToolCheckInReward> rewards;
  JSON_FIELDS(ToolCheckInResultData, campaign, rewards)
};
using ToolCheckInRequestData = ApiAnswer<ToolCheckInResultData>;

struct ToolCheckInInfoResultData {
  static ToolCheckInInfoResultData Sample();

  ToolCampaign campaign;
  JSON_FIELDS(ToolCheckInInfoResultData, campaign)
};
using ToolCheckInInfoRequestData = ApiAnswer<ToolCheckInInfoResultData>;

struct ToolCampaignsResultData {
  static ToolCampaignsResultData Sample();

  std::vector<ToolCampaign> campaigns;
  JSON_FIELDS(ToolCampaignsResultData, campaigns)
};
using ToolCampaignsRequestData = ApiAnswer<ToolCampaignsResultData>;

}  // namespace korvel::api
