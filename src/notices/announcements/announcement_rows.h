#pragma once

#include "framework/shared/pager.h"
#include "notices/announcements/announcement_utility.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace korvel::notices {

using AnnouncementAction = std::function<void(const AnnouncementData&)>;

// One announcement, thread or notification in a list.
class AnnouncementLinkView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, announcementBtn)
  TEMPLATE_FIELD(Label, titleLabel)
  TEMPLATE_FIELD(Label, dateLabel)
  TEMPLATE_FIELD(QQuickItem, newIcon)
  // Shows the icon of a link that leaves the app in place of the arrow.
  VIEW_STATE(bool, opensBrowser, false)

 public:
  void SetUpAnnouncementLink(const AnnouncementData& data, AnnouncementAction onClickBtn);
  void UpdateIsNewBadge(bool isNew) { newIcon->setVisible(isNew); }
};

// A category's newest rows. The notifications load further pages in place; the others lead to their full list.
class AnnouncementCategoryView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, categoryTitle)
  TEMPLATE_FIELD(QQuickItem, announcementContainer)
  TEMPLATE_ROW(AnnouncementLinkView, rowTemplate)
  TEMPLATE_FIELD(DefaultButton, openListButton)
  TEMPLATE_FIELD(DefaultButton, seeMoreButton)
  TEMPLATE_FIELD(QQuickItem, emptyLabelContainer)
  TEMPLATE_FIELD(Label, emptyListLabel)

 public:
  void SetUpCategory(AnnouncementCategories category);
  // `announcements` is the first page of `maxAnnouncements` rows in all.
  void SetUpAnnouncements(const Announcements& announcements, int maxAnnouncements, AnnouncementAction onClick);
  // Rows that `announcements` does not name keep their mark.
  void UpdateNewBadges(const Announcements& announcements);

  Event<AnnouncementCategories> OnClickList;

 private:
  bool Expands() const { return category_ == AnnouncementCategories::PersonalNotifications; }
  void AddAnnouncements(const Announcements& announcements);
  Task<> AddMoreResults();

  AnnouncementCategories category_{};
  AnnouncementAction onClickAnnouncement_;
  // By id, which is unique only within a category.
  std::multimap<int, Ref<AnnouncementLinkView>> linkViewsDictionary_;
  int totalAmount_ = 0;
  Pager pager_;
};

}  // namespace korvel::notices
