#pragma once

#include "checkin/logs/logs_model.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/picture.h"
#include "platform/ui/virtual_list.h"

namespace korvel::checkin {

class SouvenirCheckInLogDateHeader : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, weekImage)
  // The weekday pictures, from Sunday on.
  TEMPLATE_VALUE(QStringList, weekTextureTable, {})
  VIEW_STATE(QString, dateText, {})

 public:
  using Node::Node;

  void Show(DateTime date);
};

class SouvenirCheckInLogItem : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, badge)
  TEMPLATE_FIELD(Button, button)
  TEMPLATE_VALUE(QColor, normalVisitorNumTextColor, Qt::white)
  TEMPLATE_VALUE(QColor, specialVisitorNumTextColor, QColor(0xFFEB04))
  TEMPLATE_VALUE(QColor, userNameTextColor, Qt::blue)
  VIEW_STATE(QString, timeText, {})
  VIEW_STATE(QString, spotName, {})
  VIEW_STATE(bool, isCheckIn, false)
  VIEW_STATE(bool, isReceived, false)
  VIEW_STATE(bool, isSent, false)
  VIEW_STATE(QString, messageText, {})
  // Markup.
  VIEW_STATE(QString, infoText, {})

 public:
  using Node::Node;

  void Show(const LogRow& log);

  // Gets the spot's id. Assigned, not subscribed to, since the row is used again.
  std::function<void(int)> OnClickedButtonEvent;

 protected:
  void OnCreated() override;

 private:
  // The message and the information.
  std::pair<QString, QString> Texts(const LogRow& log) const;

  int checkInId_ = 0;
};

// A cell of the list, which shows one of its two halves.
class SouvenirCheckInLogItemSet : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(SouvenirCheckInLogDateHeader, header)
  TEMPLATE_FIELD(SouvenirCheckInLogItem, item)

 public:
  using Node::Node;

  void Show(const LogRow& row);
};

class SouvenirCheckInLogScrollRect : public VirtualList {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(SouvenirCheckInLogItemSet, itemBase)
  TEMPLATE_VALUE(qreal, headerHeight, 88)
  TEMPLATE_VALUE(qreal, logHeight, 180)
  TEMPLATE_VALUE(qreal, scrollThresholdValue, 0.1)

 public:
  // Its cells show that model's rows, from the top. Call `Extend` when rows were added.
  void SetModel(const std::shared_ptr<const SouvenirCheckInLogsModel>& model);

  Event<int> OnClickedLogItemEvent;
  // In every frame in which the list is near its end.
  Event<> OnReachedThresholdEvent;

 protected:
  void OnCreated() override;
};

class SouvenirCheckInLogsDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(SouvenirCheckInLogScrollRect, list)
  TEMPLATE_FIELD(QQuickItem, listIsEmpty)
  VIEW_STATE(QString, checkInCount, "0")
  VIEW_STATE(QString, presentCount, "0")
  VIEW_STATE(QString, receivedCount, "0")

 public:
  // After every change of the list's model.
  void SetUpView(const SouvenirCheckInLogsModel& model);
};

}  // namespace korvel::checkin
