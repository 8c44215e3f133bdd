/*
 * Declares one page per kind of entry, all built by the same code. `ArchiveTypePresenter` binds a
 * view class to its `ArchiveAssetType`, and its `Initialized` hands the ids picked for that kind
 * to `ArchiveTypeView::Build`. The views add nothing of their own, but each is a separate QML
 * element and so can have its own layout.
 */
#pragma once

#include "archive/pages/archive_page.h"

// The four pages that each show one kind of entry.
namespace korvel::archive {

// A random pickup, the entries updated last, and those that the server recommends.
class ArchiveTypeSections : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ArchivePickupView, pickupView)
  TEMPLATE_FIELD(ArchiveTileRow, updateList)
  TEMPLATE_FIELD(ArchiveTileRow, recommendList)

 public:
  using Node::Node;

  Task<> SetPickupData(PickupData pickup, OpenEntry openDetail);
};

class ArchiveTypeView : public ArchivePageView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(ArchiveTypeSections, sections)

 public:
  Task<> Build(ArchiveAssetType type, Ids recommended, OpenEntry openDetail);
};

class ArchiveCharacterView : public ArchiveTypeView {
  Q_OBJECT
  QML_ELEMENT
};

class ArchiveMechaView : public ArchiveTypeView {
  Q_OBJECT
  QML_ELEMENT
};

class ArchiveOtherView : public ArchiveTypeView {
  Q_OBJECT
  QML_ELEMENT
};

class ArchiveSdView : public ArchiveTypeView {
  Q_OBJECT
  QML_ELEMENT
};

// `this->` is required below because the base class depends on `View`; without it the compiler
// would not look there for `view` and `addendum`.
template <class View, ArchiveAssetType type>
class ArchiveTypePresenter : public BaseScenePresenter<View, ArchiveAddendum> {
 public:
  Task<> Initialized() override {
    return this->view->Build(type, PickedIds(*this->addendum, type), DetailOpener(*this));
  }
};

// The kind given here must match the view, as nothing else ties the two together.
class ArchiveCharacterPresenter : public ArchiveTypePresenter<ArchiveCharacterView, ArchiveAssetType::Character> {};
class ArchiveMechaPresenter : public ArchiveTypePresenter<ArchiveMechaView, ArchiveAssetType::Mecha> {};
class ArchiveOtherPresenter : public ArchiveTypePresenter<ArchiveOtherView, ArchiveAssetType::Other> {};
class ArchiveSdPresenter : public ArchiveTypePresenter<ArchiveSdView, ArchiveAssetType::Sd> {};

}  // namespace korvel::archive
