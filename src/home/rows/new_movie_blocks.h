#pragma once

#include "api/records/homes.h"
#include "framework/screens/button_utility.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// The videos of one day: a row for each, and the group of the first few with its "more" button.
namespace korvel::home {

// What a tap on a video's row reports.
struct DateNewMovieBlockModel {
  int MovieId() const { return movie->movie_id; }

  std::shared_ptr<HomeMovies> movie;
  HomeMovieChannelMaster channel;
  Action onCloseMovieDetail;
  // Shows the row as watched.
  Action onBrowsedMovieDetail;
};
using MovieAction = std::function<void(DateNewMovieBlockModel)>;

// The first channel with the video's id; a nameless one when there is none.
HomeMovieChannelMaster ChannelOf(const HomeMovies& movie, const std::vector<HomeMovieChannelMaster>& channels);

class DateNewMovieBlockView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, thumbnailImage)
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, channelText)
  TEMPLATE_FIELD(Label, dateText)
  VIEW_STATE(bool, browsed, false)

 public:
  using Node::Node;

  void SetBrowse(bool isBrowsed) { browsed = isBrowsed; }
};

struct DateNewMovieBlockAddendum : IAddendum {
  MovieAction OnClickedEvent;
  Action OnCloseMovieDetail;
  std::shared_ptr<HomeMovies> Movie;
  HomeMovieChannelMaster Channel;
};

struct DateNewMovieBlockPresenter {
  // Fills a new row and wires its tap.
  static void Initialized(const Ref<DateNewMovieBlockView>& view, const DateNewMovieBlockAddendum& addendum);
};

class DateNewMovieGroupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(DateNewMovieBlockView, dateNewMovieBlockViewBase)
  TEMPLATE_FIELD(QQuickItem, blockGroupTransform)
  TEMPLATE_FIELD(DefaultButton, moreButton)

 public:
  using Node::Node;
};

struct DateNewMovieGroupAddendum : IAddendum {
  MovieAction OnClickedEvent;
  std::vector<std::shared_ptr<HomeMovies>> Movies;
  std::vector<HomeMovieChannelMaster> Channels;
};

// What a group was given, read-only; its buttons keep it.
class DateNewMovieGroupModel {
 public:
  explicit DateNewMovieGroupModel(DateNewMovieGroupAddendum addendum) : addendum_(std::move(addendum)) {}
  const MovieAction& OnClickedEvent() const { return addendum_.OnClickedEvent; }
  const std::vector<std::shared_ptr<HomeMovies>>& Movies() const { return addendum_.Movies; }
  const std::vector<HomeMovieChannelMaster>& Channels() const { return addendum_.Channels; }
  const DateNewMovieGroupAddendum& Addendum() const { return addendum_; }

 private:
  DateNewMovieGroupAddendum addendum_;
};

struct DateNewMovieGroupPresenter {
  static constexpr int HomeMovieViewNum = 3;

  // Replaces what the group showed before.
  static void Initialized(const Ref<DateNewMovieGroupView>& view, const DateNewMovieGroupAddendum& addendum);
};

// The dialog behind "more" shows all of a group's videos.
using DateNewMovieListDialogAddendum = DateNewMovieGroupAddendum;
Task<> OpenDateNewMovieListDialog(DateNewMovieListDialogAddendum addendum);

}  // namespace korvel::home
