#pragma once

#include "checkin/collection/souvenir_groups.h"
#include "framework/scroll/nested_scroll_rects.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"

namespace korvel::checkin {

// What every row of a spot shows; `SouvenirRowFace` lays it out. An empty text is left out.
class SouvenirRowView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, thumbnail)
  VIEW_STATE(QString, spotName, {})
  VIEW_STATE(QString, status, {})
  VIEW_STATE(QString, dates, {})
  // The user has the souvenir; and has it by checking in, not as a gift.
  VIEW_STATE(bool, isAcquired, false)
  VIEW_STATE(bool, isOwn, false)
  VIEW_STATE(bool, isNew, false)
  VIEW_STATE(bool, isLimited, false)
  VIEW_STATE(bool, isSuspended, false)

 public:
  using Node::Node;

  void SetThumbnail(const QString& path);

 protected:
  // The status for rows that judge by the counts of presents alone.
  void ShowReceipt(const SouvenirAreaDetail& spot);
};

class SouvenirBlockView : public SouvenirRowView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, button)

 public:
  void SetupView(const Spot& spot);
  // Also with the period of a limited-time spot.
  void SetupLimitedView(const Spot& spot);

  Event<Spot> OnOpenDetailDialogEvent;

 protected:
  void OnCreated() override;

 private:
  Spot spot_;
};

// The row of an exhibition, which has no name and only a first day.
class SouvenirExpoGroupBlock : public SouvenirRowView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetupBlock(const SouvenirAreaDetail& spot);
};

// A prefecture's heading over its rows.
class SouvenirGroupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QString, title, {})
  TEMPLATE_FIELD(Button, mapButton)
  TEMPLATE_FIELD(QQuickItem, content)
  TEMPLATE_ROW(SouvenirBlockView, blockTemplate)

 public:
  using Node::Node;

  void SetupView(const SouvenirGroup& group);

  Event<Spot> OnOpenDetailDialogEvent;
  Event<QString> OnOpenPrefectureMyMapEvent;

 protected:
  void OnCreated() override;

 private:
  QString prefectureMyMapURL_;
};

// A page of groups.
class SouvenirListView : public ChildScrollRect {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, groupList)
  TEMPLATE_ROW(SouvenirGroupView, groupTemplate)
  TEMPLATE_FIELD(QQuickItem, noSouvenirs)

 public:
  void Show(const SouvenirPrefecturalGroups& groups);
  // Blank, without the empty state, and back at its top.
  void Clear();

  Event<Spot> OnOpenDetailDialogEvent;
  Event<QString> OnOpenPrefectureMyMapEvent;
};

}  // namespace korvel::checkin
