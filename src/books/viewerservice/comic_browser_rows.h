#pragma once

#include "books/viewerservice/book_api_client.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/toggle.h"

namespace korvel::books::viewerservice {

namespace Utils {
// Shows the picture at `url`, or plain grey when it cannot be loaded. No cache, no retry.
Task<> DownloadImage(QString url, Ref<Picture> image);
}  // namespace Utils

// A title's row or card, which opens its detail page.
class QZ_TitleView : public DefaultButton {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_OPTIONAL(Label, titleName)
  TEMPLATE_OPTIONAL(Label, author)
  TEMPLATE_OPTIONAL(Label, description)
  // A cell placed for a title that none has been given, such as a recommended one past those recommended.
  VIEW_STATE(bool, holdsTitle, false)

 public:
  void SetTitle(const Title& title);

  int Id = 0;

 protected:
  void OnCreated() override;
};

// A chapter's row, which opens its read dialog.
class QZ_ChapterView : public DefaultButton {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(Label, titleName)
  TEMPLATE_FIELD(Label, chapterName)
  // Shows the number of comments.
  TEMPLATE_FIELD(Label, likeCount)
  TEMPLATE_FIELD(Label, date)
  TEMPLATE_FIELD(QQuickItem, sakiyomiLabel)
  TEMPLATE_FIELD(QQuickItem, updateLabel)

 public:
  void SetChapter(const Chapter& chapter);
};

// Sizes the cells of the grid inside it for its own width: a picture of `ratio`, and `offset` for the text below.
class QZ_GridCellSize : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(qreal, ratio, 1.6)
  TEMPLATE_VALUE(qreal, offset, 60)
  TEMPLATE_VALUE(int, columnCount, 2)
  TEMPLATE_VALUE(qreal, spacing, 0)
  TEMPLATE_VALUE(qreal, padding, 0)
  VIEW_STATE(QSizeF, cellSize, {})

 protected:
  void OnCreated() override;

 private:
  void SizeCells();
};

// A toggle whose changes go to the service. It rests until the answer, and goes back when the request fails.
class ServiceToggle : public Toggle {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  void OnCreated() override { OnValueChanged.Subscribe(this, &ServiceToggle::Change); }
  // Shows the toggle in that state, and sends nothing.
  void Reveal(bool isOn);
  virtual Task<> Send(bool isOn) const = 0;

 private:
  Task<> Change(bool isOn);
};

class QZ_FavoriteButton : public ServiceToggle {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetIsFavorite(bool isOn) { Reveal(isOn); }

  int TitleId = 0;

 private:
  Task<> Send(bool isOn) const override;
};

class QZ_LikeButton : public ServiceToggle {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetIsLiked(bool isOn) { Reveal(isOn); }
  void SetChapterId(int id) { chapterId_ = id; }

 private:
  Task<> Send(bool isOn) const override;

  int chapterId_ = 0;
};

}  // namespace korvel::books::viewerservice
