#include "api/bodies/accounts.h"

#include <QRegularExpression>

namespace korvel::api {

std::optional<QString> CodeOfReturnLink(const QString& link) {
  static const QRegularExpression kFirstValue(R"(^[^?#]*\?[^=&#]*=([^&#]*))");
  return UnlessEmpty(kFirstValue.match(link).captured(1));
}

}  // namespace korvel::api
