#pragma once

#include "api/form_data.h"

// Bodies for the book server.
namespace korvel::api {

struct CommentFormData {
  int commentID = 0;
  FormSections GetFormData() const { return Form({{"comment_id", commentID}}); }
};

}  // namespace korvel::api
