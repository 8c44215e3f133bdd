#pragma once

#include <QMetaEnum>
#include <QString>
#include <vector>

#include "framework/base.h"

namespace korvel::footer {

namespace features {
Q_NAMESPACE

// The numbers are stored on the device.
enum class FooterButtonFeatureType {
  None,
  Home,
  Book,
  Archive,
  Tool,
  MyPage,
  CheckIn,
  Request,
  RelatedServices,
  Setting,
  Passbook,
  GamePoint,
  Purchase,
  Comment,
  Help,
  Coupon,
  Exchange,
  Questionnaire,
  Customize,
  Achievement,
  MyActivity,
  Friend,
  ProfileSetting,
  Reminder,
  AnimeList,
  Kari = 999,
};
Q_ENUM_NS(FooterButtonFeatureType)

// How a feature opens. `Kari` is provisional.
enum class FooterButtonActionType { None, Scene, Dialog, Kari = 999 };
Q_ENUM_NS(FooterButtonActionType)
}  // namespace features

using features::FooterButtonActionType;
using features::FooterButtonFeatureType;

// Empty for a value that is no member.
template <class Enum>
QString MemberName(Enum value) {
  return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

struct FooterFeatureButtonModel {
  FooterButtonFeatureType feature;
  // The text key of its label.
  const char* displayName;
  FooterButtonActionType featureAction = FooterButtonActionType::Dialog;
};

struct FooterFeatureButtonManager {
  // Null for a feature that the menu does not offer.
  static const FooterFeatureButtonModel* GetData(FooterButtonFeatureType key);
};

// The arrangement of the menu's buttons. It is stored as the features' numbers, separated by commas: first the places
// of the shortcut row, where 0 is an empty one, then the grid.
struct MenuOrder {
  static MenuOrder Default(int shortCutPlaces);
  // Skips whatever it cannot use, and appends the default features that the text leaves out.
  static MenuOrder Parse(const QString& text, int shortCutPlaces);
  static QString ToText(const std::vector<FooterButtonFeatureType>& places);

  std::vector<FooterFeatureButtonModel> shortCuts;
  std::vector<FooterFeatureButtonModel> grid;
};

}  // namespace korvel::footer
