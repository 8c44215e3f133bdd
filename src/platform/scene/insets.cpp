/*
 * Writes one anchor margin of an item through its QML property name, picked by edge; a value that
 * is not exactly one of the four edges makes `at` throw.
 */
#include "platform/scene/insets.h"

#include <QQmlProperty>
#include <map>

namespace korvel::platform {

void SetInset(const Ref<Item>& item, Qt::Edge edge, qreal inset) {
  static const std::map<Qt::Edge, QString> margins{{Qt::LeftEdge, "anchors.leftMargin"},
                                                   {Qt::RightEdge, "anchors.rightMargin"},
                                                   {Qt::TopEdge, "anchors.topMargin"},
                                                   {Qt::BottomEdge, "anchors.bottomMargin"}};
  QQmlProperty::write(&*item, margins.at(edge), inset);
}

}  // namespace korvel::platform
