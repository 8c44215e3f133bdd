/*
 * Declares a dialog with two lists of anime in a snapping scroll view, the popups shown over them
 * and the presenter that drives it all. Clicks on a row's link or poster leave as events, and a
 * page has events of the same types. What ties the lists to the selection popup is the text of a
 * group: Groups gives such texts, an option hands one back, and ScrollToSeparator takes one.
 */
#pragma once

#include "archive/anime/anime_list_model.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/shared/latest.h"
#include "platform/text/ordered_map.h"
#include "platform/ui/label.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

namespace korvel::archive {

struct AnimeListDialogAddendum : IAddendum {
  AnimeListModel animeListModel;
};

// The values double as page numbers of the snap scroll view, which CurrentPage compares with
// STORY_ORDER, so 0 and 1 have to match the order in which the two lists lie there.
enum TAB_PAGE { PUBLICATION_ORDER, STORY_ORDER };

class AnimeInfoPartView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, posterImage)
  TEMPLATE_FIELD(DefaultButton, posterButton)
  TEMPLATE_FIELD(Label, titleLabel)
  TEMPLATE_FIELD(QQuickItem, publishFormatFrame)
  TEMPLATE_FIELD(Label, publishFormatLabel)
  TEMPLATE_FIELD(Label, publishDateLabel)
  TEMPLATE_FIELD(DefaultButton, linkButton)

 public:
  using Node::Node;

  void Initialize(const AnimeData& data);
  void UpdatePosterImage() const;

  Event<QString> onClickLink;
  // Not before the poster has arrived.
  Event<QImage> onClickPoster;

 private:
  QString imageURL_;
};

class DateSeparatorPartView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, dateLabel)

 public:
  using Node::Node;
};

// One of the two lists: works under separators that can be jumped to.
class AnimeListPage : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ChildScrollRect, list)
  TEMPLATE_FIELD(QQuickItem, container)
  TEMPLATE_FIELD(QQuickItem, emptyState)
  TEMPLATE_ROW(DateSeparatorPartView, separatorTemplate)
  TEMPLATE_ROW(AnimeInfoPartView, rowTemplate)

 public:
  using Node::Node;

  // Adds a row per frame, and a separator before the first work of each group.
  Task<> Fill(std::vector<AnimeData> works, std::function<QString(const AnimeData&)> groupOf);
  QStringList Groups() const;
  // Fill adds its rows over several frames, so until it is done the separator of a later group
  // does not exist yet.
  void ScrollToSeparator(const QString& group);

  Event<QString> onClickLink;
  Event<QImage> onClickPoster;

 private:
  // Keyed by the group's text, so two groups cannot share one. The works of a group have to be
  // adjacent for a single separator to head them all.
  OrderedMap<QString, Ref<Item>> separators_;
  Latest jump_;
};

class DecadeSelectionButton : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)

 public:
  using Node::Node;
};

// Both lists of options share one callback, which gets only the text; the page it belongs to has
// to be known from elsewhere, such as CurrentPage.
struct AgeSelectionOptionData {
  QStringList publishOrderOptions;
  QStringList storyOrderOptions;
  std::function<void(QString)> onClickOption;
};

// Offers the separators of a page.
class AgeSelectionPopupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, publishOrderOptionsParent)
  TEMPLATE_FIELD(QQuickItem, storyOrderOptionsParent)
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_ROW(DecadeSelectionButton, optionTemplate)

 public:
  using Node::Node;

  void Initialize(const AgeSelectionOptionData& options) const;
  void OpenPopupWithOrder(TAB_PAGE page);
  // Hides the item without destroying it or its option buttons.
  void Close() { setVisible(false); }

 protected:
  void OnCreated() override;
};

class PosterExpandPopupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, posterImage)
  TEMPLATE_FIELD(Button, closeButton)

 public:
  using Node::Node;

  void OpenWithPoster(const QImage& poster);
  void Close() { setVisible(false); }

 protected:
  void OnCreated() override;
};

class AnimeListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(LabelButton, publishOrderTabButton)
  TEMPLATE_FIELD(LabelButton, storyOrderTabButton)
  TEMPLATE_FIELD(AnimeListPage, publishOrderList)
  TEMPLATE_FIELD(AnimeListPage, storyOrderList)
  TEMPLATE_FIELD(QQuickItem, openAgePopupButtonContainer)
  TEMPLATE_FIELD(DefaultButton, openAgePopupButton)
  TEMPLATE_FIELD(AgeSelectionPopupView, ageSelectionPopupView)
  TEMPLATE_FIELD(PosterExpandPopupView, posterExpandPopupView)

 public:
  void Initialized() override;
  // Any page number but 1 counts as the publication order.
  TAB_PAGE CurrentPage() const { return snapScrollView->page == STORY_ORDER ? STORY_ORDER : PUBLICATION_ORDER; }
  // Asks the scroll view anew at each call, so code that waits between two steps may get the other
  // list the second time.
  Ref<AnimeListPage> CurrentList() const { return CurrentPage() == STORY_ORDER ? storyOrderList : publishOrderList; }

 private:
  void OnTabChanged() const;
};

// Every anime of the franchise, by release and by the story's own calendar.
class AnimeListDialogPresenter : public DialogBasePresenter<AnimeListDialogView, AnimeListDialogAddendum> {
 public:
  // Static, so the data can be fetched before a presenter exists and then be handed to it as its
  // addendum.
  static Task<AnimeListDialogAddendum> FetchAnimeListData();
  // Shows the page in the app's own browser, which the rows' links do not.
  static Task<> OpenLinkInWebView(const QString& url);

  Task<> Initialized() override;

 private:
  Task<> InstantiateAnimeLists();
  // The task is passed by value and so lives in the coroutine's own frame for as long as that
  // runs.
  Task<> OpenPopUpAfterLoading(Task<> building);
  void ScrollToSeparator(const QString& text) const;
};

}  // namespace korvel::archive
