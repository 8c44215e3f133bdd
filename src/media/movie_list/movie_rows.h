#pragma once

#include "api/records/movies.h"
#include "framework/screens/button_utility.h"
#include "framework/widgets/layout_components.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::media {

// Gets the tapped movie, and a callback that sets its row's viewed style.
using MovieClickListener = std::function<void(const MovieInList&, std::function<void(bool)>)>;

// The first channel with that id, or null.
const ChannelMaster* FindChannel(const std::vector<ChannelMaster>& channels, int id);

// What every row of a movie has.
class MovieRowView : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, button)
  TEMPLATE_FIELD(Picture, thumbnail)
  TEMPLATE_FIELD(Label, title)
  // Empty hides its badge.
  VIEW_STATE(QString, length, {})
  VIEW_STATE(QString, channelName, {})
  VIEW_STATE(QString, date, {})
  VIEW_STATE(bool, browsed, false)

 public:
  using Node::Node;

 protected:
  // All but the channel's name and the date.
  void ShowMovie(const MovieInList& movie);
};

// A row of the movie list.
class MovieTopItemView : public MovieRowView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, avatar)
  TEMPLATE_FIELD(Button, avatarButton)
  VIEW_STATE(bool, isPickup, false)

 public:
  void SetUpView(const MovieInList& movie, const ChannelMaster* channel);
  void SetAvatar(const QString& url) const;
  void SetBrowsed(bool isBrowsed) { browsed = isBrowsed; }
  // The row turns browsed at the tap, whatever comes of it.
  void RegisterGeneralClickListener(MovieClickListener listener);
  void RegisterAvatarClickListener(Action listener) const { RegisterClickListener(avatarButton, std::move(listener)); }

 private:
  MovieInList cachedMovieDetail_;
};

// A row of a category's block.
class MovieCategoryListItemView : public MovieRowView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetUpView(const MovieInList& movie, const ChannelMaster* channel, MovieClickListener listener);
  void SetViewedStyle(bool viewed) { browsed = viewed; }

  // Set by a tap, ahead of the style.
  bool IsBrowsed = false;
};

// A category's block of movies. The movie list shows none.
class MovieCategoryView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(CustomVerticalLayoutGroup, content)
  TEMPLATE_ROW(MovieCategoryListItemView, rowTemplate)

 public:
  // Without movies it stays as it is.
  void SetUpView(const std::vector<std::shared_ptr<MovieInList>>& movies, const MovieClickListener& listener,
                 const std::vector<ChannelMaster>& channelInfo);
  Event<>& OnRectChanged() const { return content->OnRectChanged; }

  std::vector<Ref<MovieCategoryListItemView>> items;
};

}  // namespace korvel::media
