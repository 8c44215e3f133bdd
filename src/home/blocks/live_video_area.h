#pragma once

#include "home/feed/home_child.h"
#include "platform/text/ordered_map.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// The streams that are live, then those that are scheduled.
namespace korvel::home {

struct LiveVideoAreaModel : HomeChildModel {
  // "3時間前". Throws a `HandledError` for a text that is no moment.
  static QString PublishDateAdjustment(const QString& date, DateTime now);
  static QString AddOpenSchedule(const QString& date);
  // A copy whose start and length are ready to be shown. Throws as `PublishDateAdjustment` does.
  static HomeMovies ForDisplay(HomeMovies movie);

  void Initialized(const HomesArticlesRequestData& page);
  // Replaces the videos and channels that it has, as they were sent, and takes no new ones.
  void Reflesh(const HomesArticlesRequestData& page);

  OrderedMap<int, HomeMovies> liveVideos;
  OrderedMap<int, QString> channelNames;
};

class LiveVideoItemAreaView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, rawImageThumbnail)
  TEMPLATE_FIELD(Label, textMovieLength)
  TEMPLATE_FIELD(Label, textMovieTitle)
  TEMPLATE_FIELD(Label, textChannelName)
  TEMPLATE_FIELD(Label, textDate)
  TEMPLATE_FIELD(Label, statusText)
  VIEW_STATE(bool, standby, false)

 public:
  using Node::Node;

  void SetupItem(const HomeMovies& movie, const QString& channelName);
};

class LiveVideoAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, liveGroup)
  TEMPLATE_ROW(LiveVideoItemAreaView, rowTemplate)

 public:
  using HomeChildView::HomeChildView;

  // Shows a row for each video, those on air before those to come, making each once; the rows of others are hidden.
  void Setup(const LiveVideoAreaModel& model, const std::function<void(int movieId)>& onClicked);
  // Fills the rows that the videos have again.
  void Refresh(const LiveVideoAreaModel& model);

 private:
  std::map<int, Ref<LiveVideoItemAreaView>> videos_;
};

class LiveVideoAreaPresenter : public HomeChildPresenter<LiveVideoAreaView, LiveVideoAreaModel> {
 public:
  // A view that comes back keeps its rows.
  void Initialized() override;
  void Modify(const HomesArticlesRequestData& page) override;
  qreal GetObjectSize() const override;

 private:
  static void OpenDialog(int movieId, bool isPartnerVideo);
};

}  // namespace korvel::home
