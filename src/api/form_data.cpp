/*
 * Turns values into the named text parts of a multipart body, refusing empty texts and joining the
 * parts of the fields in order.
 */
#include "api/form_data.h"

namespace korvel::api {

FormSection TextSection(const QString& name, const QString& text) {
  if (text.isEmpty()) throw HandledError(Format("The form field \"{0}\" is empty", name));
  return {name, text};
}

QString IndexedName(const QString& name, size_t index) { return Format("{0}[{1}]", name, index); }

FormSections Form(std::initializer_list<FormField> fields) {
  FormSections sections;
  for (const FormField& field : fields) {
    // `Sections()` returns a reference, so both calls walk the same vector; copies would give
    // iterators of two different ones.
    sections.insert(sections.end(), field.Sections().begin(), field.Sections().end());
  }
  return sections;
}

std::optional<QString> UnlessEmpty(const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); }

std::optional<int> UnlessEqual(int number, int omitted) {
  return number == omitted ? std::nullopt : std::optional(number);
}

std::optional<int> IfPositive(int number) { return number > 0 ? std::optional(number) : std::nullopt; }

}  // namespace korvel::api
