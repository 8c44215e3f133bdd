#pragma once

#include "archive/pieces/archive_tiles.h"
#include "archive/search/archive_search_button.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label_button.h"
#include "platform/ui/virtual_list.h"

namespace korvel::archive {

struct ArchiveSearchWordAddendum : IAddendum {
  // Searched at once.
  QString searchWord;
  // The tab shown first.
  ArchiveAssetType type = ArchiveAssetType::Character;
  bool fromDialog = false;
  // Runs when the dialog has taken the word.
  Action closeFormCallback;
};

// A tab that carries its number of hits.
class ArchiveSeriesSearchFilterTextView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)
  TEMPLATE_VALUE(QString, textLocalizationKey, {})

 public:
  using Node::Node;

  void SetSearchItemCount(int count) const;
  void SetIsSelected(bool isSelected) const { button->selected = isSelected; }

 protected:
  void OnCreated() override { SetSearchItemCount(0); }
};

// The hits of one kind. Only the lines in sight have tiles, so a keystroke costs the same however many there are.
class ArchiveSearchResults : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(VirtualList, list)
  TEMPLATE_ROW(QQuickItem, lineTemplate)
  TEMPLATE_ROW(ArchiveThumbnailView, tileTemplate)
  // Closes a grid of at least `researchCount` hits.
  TEMPLATE_ROW(QQuickItem, researchText)
  TEMPLATE_VALUE(int, researchCount, 100)
  TEMPLATE_VALUE(qreal, researchTextHeight, 130)
  TEMPLATE_VALUE(qreal, margin, 40)
  TEMPLATE_VALUE(qreal, spacing, 20)

 public:
  using Node::Node;

  // The tiles follow when the grid is next shown.
  void SetHits(Thumbnails hits);
  void SetShown(bool isShown);
  int Count() const { return static_cast<int>(hits_.size()); }

  Event<ArchiveAssetType, int> onButton;

 protected:
  void OnCreated() override;

 private:
  QSizeF CellSize() const;
  int Columns() const;
  int LineCount() const { return (Count() + Columns() - 1) / Columns(); }
  Ref<Item> MakeLine(int index);

  Thumbnails hits_;
  bool isStale_ = false;
};

using HitCounts = std::map<ArchiveAssetType, int>;

class ArchiveSearchView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, inputTextSearch)
  TEMPLATE_FIELD(Button, buttonSearch)
  TEMPLATE_FIELD(Button, buttonClear)
  TEMPLATE_FIELD(Button, sceneMask)
  TEMPLATE_FIELD(QQuickItem, content)
  TEMPLATE_FIELD(QQuickItem, notFoundText)
  // The room that is left at the bottom for a bar.
  TEMPLATE_FIELD(QQuickItem, footerRect)
  // Both in the order of `kTypes`.
  TEMPLATE_LIST(ArchiveSeriesSearchFilterTextView, filters)
  TEMPLATE_LIST(ArchiveSearchResults, results)

 public:
  static constexpr std::array kTypes{ArchiveAssetType::Character, ArchiveAssetType::Mecha, ArchiveAssetType::Other,
                                     ArchiveAssetType::Sd};
  // `current` while it has hits, else the kind with the most.
  static ArchiveAssetType GetAutoDisplayType(ArchiveAssetType current, const HitCounts& counts);

  void Initialized() override;
  // Unless `fromDialog`, the search has no bar of its own: it stands over the app's, a touch on which closes it.
  void SetFirstView(ArchiveAssetType firstDisplayType, const QString& searchWord, bool fromDialog);
  void SetSearchResult(const std::function<Thumbnails(ArchiveAssetType)>& hitsOf);

  // At every change, at the end of editing and at the search button.
  Event<QString> onChangeSearchKey;
  Event<ArchiveAssetType, int> onClickThumbnail;

 private:
  void SwitchDisplayType(ArchiveAssetType type);
  void OnClickSearch();
  void CloseOnFooterTouch(const PointerEvent& press);

  ArchiveAssetType nowDisplayType_ = ArchiveAssetType::Character;
};

// Searches the tables in memory as the user types.
class ArchiveSearchPresenter : public DialogBasePresenter<ArchiveSearchView, ArchiveSearchWordAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void Search(const QString& word);

  QString lastSearchWord_;
};

}  // namespace korvel::archive
