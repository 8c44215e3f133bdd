/*
 * Finds the QML templates in the app's resources, compiles them on demand and makes items from
 * them. `FindTemplate` looks an address up in an index built on first use and caches the
 * component; `Instantiate` then creates one item from a component and hands it to its parent.
 */
#include "platform/scene/template.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace korvel::platform {
namespace {

const QMap<QString, QUrl>& TemplateFiles() {
  static const auto files = [] {
    const QString suffix = "Template.qml";
    QMap<QString, QUrl> found;
    for (QDirIterator file(":/qml", {"*" + suffix}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
      const QUrl url("qrc" + file.next());
      const QString address = file.fileName().chopped(suffix.size());
      if (found.contains(address)) qCritical("Two templates have the address %s", qUtf8Printable(address));
      found.insert(address, url);
    }
    return found;
  }();
  return files;
}

}  // namespace

bool HasTemplate(const QString& address) { return TemplateFiles().contains(address); }

QStringList TemplateAddresses() { return TemplateFiles().keys(); }

QQmlComponent* detail::FindTemplate(const QString& address) {
  static QHash<QString, QPointer<QQmlComponent>> compiled;
  if (!HasTemplate(address)) throw Error("no template has the address " + address);
  // A `QPointer` turns null once the engine has deleted the component, so the next call compiles
  // it again.
  QPointer<QQmlComponent>& component = compiled[address];
  if (!component) {
    QQmlEngine& engine = Scene::Instance().Engine();
    component = new QQmlComponent(&engine, TemplateFiles()[address], QQmlComponent::PreferSynchronous, &engine);
  }
  return component;
}

Item* detail::Instantiate(QQmlComponent* component, const Ref<Item>& parent, const QMetaObject& expected) {
  Item& owner = *parent;
  if (!component) throw Error("the template of a " + ClassName(expected) + " is not set");
  if (!component->isReady()) throw Error(component->errorString());

  QQmlContext* context = component->creationContext();
  // Owns the half-made object, so each `throw` below deletes it.
  std::unique_ptr<QObject> object(component->beginCreate(context ? context : Scene::Instance().Engine().rootContext()));
  if (!object) throw Error(component->errorString());
  // Comes before `completeCreate`, so that bindings and completion handlers already find the
  // parent.
  if (auto* item = qobject_cast<Item*>(object.get())) item->setParentItem(&owner);
  component->completeCreate();
  // Required properties left unset are reported only once creation is complete.
  if (component->isError()) throw Error(component->errorString());
  // The unchecked casts to `Item` below and to `T` in the header rely on this.
  if (!expected.cast(object.get())) throw Error(component->url().toString() + " is no " + ClassName(expected));

  object->setParent(&owner);
  QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
  auto* item = static_cast<Item*>(object.release());
  Node::AnnounceCreated();
  return item;
}

}  // namespace korvel::platform
