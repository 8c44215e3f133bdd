#pragma once

#include <QJsonValue>
#include <QStringList>

#include "api/api_path.h"

namespace korvel::api {

// What a checked reading of an answer would report.
using Mismatches = QStringList (*)(const QJsonValue& json, const QString& source);

// For an endpoint whose caller reads only the fields that every answer carries: the check of its answer as the record
// that the endpoint answers with, so that a payload of the wrong shape is still seen. An endpoint that is not listed
// is reported, since its answer could not be checked.
Mismatches BareAnswerCheck(ApiPaths path);

}  // namespace korvel::api
