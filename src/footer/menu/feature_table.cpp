/*
 * Holds which features the menu offers and turns an order of features into the buttons of the
 * shortcut row and the grid. The default order and the parsed one both go through Arrange, which
 * drops what the table does not know, drops repeats and adds the missing defaults. ToText writes
 * the places in the form that Parse reads back.
 */
#include "footer/menu/feature_table.h"

#include "platform/text/format.h"

namespace korvel::footer {
namespace {

using enum FooterButtonFeatureType;

// A feature without a row here gets no button, even if a stored order names it.
constexpr FooterFeatureButtonModel kFeatures[] = {
    {CheckIn, "FooterMenuCheckIn"},
    {Request, "FooterMenuRequest"},
    {RelatedServices, "FooterMenuRelatedService"},
    {Setting, "FooterMenuSetting"},
    {Passbook, "FooterMenuPassbook"},
    {GamePoint, "FooterMenuMission"},
    {Purchase, "FooterMenuPurchase"},
    {Comment, "FooterMenuComment"},
    {Help, "FooterMenuHelp"},
    {Friend, "FooterMenuFriend"},
    {ProfileSetting, "FooterMenuProfile"},
    {Reminder, "FooterMenuReminder"},
    {AnimeList, "FooterMenuAnimeList"},
    {Archive, "FooterArchive"},
};

// Serves both as the default order and as the list of features that are added when an order lacks
// them. Purchase is not in it, so its button appears only where a stored order has it.
constexpr std::array InitButtonList{GamePoint, CheckIn,         ProfileSetting, Reminder, Friend,  Comment, Passbook,
                                    AnimeList, RelatedServices, Help,           Setting,  Request, Archive};

MenuOrder Arrange(const std::vector<FooterButtonFeatureType>& places, int shortCutPlaces) {
  MenuOrder order;
  std::set<FooterButtonFeatureType> placed;
  const auto place = [&placed](FooterButtonFeatureType feature, std::vector<FooterFeatureButtonModel>& group) {
    const FooterFeatureButtonModel* model = FooterFeatureButtonManager::GetData(feature);
    // The first mention of a feature wins, and later ones are skipped.
    if (model && placed.insert(feature).second) group.push_back(*model);
  };
  int position = 0;
  // A place counts even when nothing can fill it: with two shortcut places, "11,0,6" puts
  // GamePoint in the row, leaves the second place empty and puts CheckIn first in the grid.
  for (const auto feature : places) place(feature, position++ < shortCutPlaces ? order.shortCuts : order.grid);
  for (const auto feature : InitButtonList) place(feature, order.grid);
  return order;
}

}  // namespace

const FooterFeatureButtonModel* FooterFeatureButtonManager::GetData(FooterButtonFeatureType key) {
  const auto* found = std::ranges::find(kFeatures, key, &FooterFeatureButtonModel::feature);
  return found == std::end(kFeatures) ? nullptr : found;
}

MenuOrder MenuOrder::Default(int shortCutPlaces) {
  return Arrange({InitButtonList.begin(), InitButtonList.end()}, shortCutPlaces);
}

MenuOrder MenuOrder::Parse(const QString& text, int shortCutPlaces) {
  std::vector<FooterButtonFeatureType> places;
  for (const QString& piece : text.split(',')) {
    // A piece that is no number becomes -1, which is no member, and is dropped without using up a
    // place. 0 is `None`, a member, and does use one.
    const auto feature = static_cast<FooterButtonFeatureType>(ParseInt(piece).value_or(-1));
    if (!MemberName(feature).isEmpty()) places.push_back(feature);
  }
  return Arrange(places, shortCutPlaces);
}

QString MenuOrder::ToText(const std::vector<FooterButtonFeatureType>& places) {
  QStringList numbers;
  for (const auto feature : places) numbers << QString::number(static_cast<int>(feature));
  return numbers.join(',');
}

}  // namespace korvel::footer
