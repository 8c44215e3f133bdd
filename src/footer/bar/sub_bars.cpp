/*
 * Ties the tabs of the archive and book bars to their pages, view types and text keys. Two
 * constant tables hold these links: `TypeOf` searches them by page and `TextKeyOf` by type.
 * `TabsByPage` adds the buttons, and the presenter uses the same map to register taps and to find
 * a page's button for the back key.
 */
#include "footer/bar/sub_bars.h"

#include "framework/screens/button_utility.h"

namespace korvel::footer {
namespace {

template <class Type>
struct Tab {
  ScreenName page;
  Type type;
  const char* textKey;
};

constexpr Tab<ArchiveViewType> kArchiveTabs[] = {
    {ScreenName::Archive, ArchiveViewType::Top, "ArchiveFooterTop"},
    {ScreenName::ArchiveCharacter, ArchiveViewType::Character, "ArchiveFooterChara"},
    {ScreenName::ArchiveMecha, ArchiveViewType::Mecha, "ArchiveFooterMecha"},
    {ScreenName::ArchiveOther, ArchiveViewType::Other, "ArchiveFooterOther"},
    {ScreenName::ArchiveSd, ArchiveViewType::Sd, "ArchiveFooterSd"},
};

// Book and BookTop share one type. A search by type stops at the first of them, so their text keys
// have to agree.
constexpr Tab<BookViewType> kBookTabs[] = {
    {ScreenName::Book, BookViewType::Top, "BookFooterTop"},
    {ScreenName::BookTop, BookViewType::Top, "BookFooterTop"},
    {ScreenName::BookHistory, BookViewType::History, "BookFooterHistory"},
    {ScreenName::BookFavorite, BookViewType::Favorite, "BookFooterFavorite"},
    {ScreenName::BookAll, BookViewType::All, "BookFooterAllProducts"},
};

template <class Type, size_t N>
Type TypeOf(const Tab<Type> (&tabs)[N], ScreenName page) {
  const auto* tab = std::ranges::find(tabs, page, &Tab<Type>::page);
  // A page outside the table gives `None`: BookFavorite leads to `Favorite`, but Home to `None`.
  return tab == std::end(tabs) ? Type::None : tab->type;
}

template <class Type, size_t N>
QString TextKeyOf(const Tab<Type> (&tabs)[N], Type type) {
  const auto* tab = std::ranges::find(tabs, type, &Tab<Type>::type);
  return tab == std::end(tabs) ? "None" : tab->textKey;
}

}  // namespace

void FooterArchiveButtonView::Initialized(ArchiveViewType tabType) {
  // Set first, as the next line looks up the text key by it.
  type = tabType;
  label->SetTextKey(TextKeyOf(kArchiveTabs, type));
}

ArchiveViewType FooterArchiveView::GetArchiveViewType(ScreenName screen) { return TypeOf(kArchiveTabs, screen); }

void FooterArchiveView::Initialized() {
  for (const auto& [page, tab] : TabsByPage()) {
    // Has to come before the registration below, which reads `tab->type` for the handler's
    // argument.
    tab->Initialized(GetArchiveViewType(page));
    RegisterClickListener(tab, this, &FooterArchiveView::ChangeActive, tab->type);
  }
  // Starts with no tab marked, so `IsArchivePage` is false until an archive page is shown.
  ChangeActive(ArchiveViewType::None);
}

void FooterArchiveView::ChangeActive(ArchiveViewType type) {
  for (const auto& [page, tab] : TabsByPage()) tab->OnActive(type);
  // The presenter reads this to tell an archive page and to work out the footer's height.
  DisplayViewType = type;
}

std::map<ScreenName, Ref<FooterArchiveButtonView>> FooterArchiveView::TabsByPage() const {
  using enum ScreenName;
  // Each key needs a row in `kArchiveTabs`, or its tab would be set up with type `None`.
  return {{Archive, topButton},
          {ArchiveCharacter, charaButton},
          {ArchiveMecha, mechaButton},
          {ArchiveOther, otherButton},
          {ArchiveSd, sdButton}};
}

void FooterBookButtonView::Initialized(BookViewType tabType) {
  type = tabType;
  label->SetTextKey(TextKeyOf(kBookTabs, type));
}

BookViewType FooterBookView::GetBookViewType(ScreenName screen) { return TypeOf(kBookTabs, screen); }

std::map<ScreenName, Ref<FooterBookButtonView>> FooterBookView::TabsByPage() const {
  using enum ScreenName;
  // Book has no entry, so the top tab leads to BookTop alone.
  return {{BookTop, topButton}, {BookHistory, historyButton}, {BookFavorite, favoriteButton}, {BookAll, allButton}};
}

}  // namespace korvel::footer
