/*
 * Compiles a one-line QML document the first time a type is asked for and creates later items from
 * the kept component.
 */
#include "platform/ui/stock_item.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/scene/scene.h"

namespace korvel::platform {

Item* MakeStockItem(const QByteArray& type, Item* parent) {
  static QHash<QByteArray, QPointer<QQmlComponent>> compiled;
  QPointer<QQmlComponent>& component = compiled[type];
  if (!component) {
    QQmlEngine& engine = Scene::Instance().Engine();
    component = new QQmlComponent(&engine, &engine);
    component->setData("import QtQuick\n" + type + " {}", QUrl("qrc:/Stock" + type + ".qml"));
  }
  auto* item = qobject_cast<Item*>(component->create());
  if (!item) qFatal("Qt Quick has no %s: %s", type.constData(), qUtf8Printable(component->errorString()));
  // The first call ties the item's lifetime to `parent`, the second puts it into the scene below
  // it.
  item->setParent(parent);
  item->setParentItem(parent);
  return item;
}

}  // namespace korvel::platform
