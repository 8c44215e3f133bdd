#pragma once

#include <QHash>

#include "api/form_data.h"

// Bodies for the book server.
namespace korvel::api {

// The book server's bodies share these extra values; none is filled yet, and nothing sends them.
struct IBookFormData {
  QHash<QString, QString> addParameters;
  QHash<QString, QString> addformDatas;
};

struct CommentFormData : IBookFormData {
  int commentID = 0;
  FormSections GetFormData() const { return Form({{"comment_id", commentID}}); }
};

}  // namespace korvel::api
