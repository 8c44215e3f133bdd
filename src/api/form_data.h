#pragma once

#include <QString>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "framework/base.h"
#include "platform/text/format.h"

namespace korvel::api {

// The wire name and the text of one part of a multipart form.
using FormSection = std::pair<QString, QString>;
using FormSections = std::vector<FormSection>;

// The body of a call: a copy of any struct that has `GetFormData`, or no body at all. Bodies are aggregates, so that
// one expression makes them: `HomesSwitchLikeFormData{.ArticleId = id}`.
class IFormData {
 public:
  IFormData() = default;
  IFormData(std::nullptr_t) {}
  template <class Body>
    requires(!std::same_as<Body, IFormData>) && requires(const Body& body) { body.GetFormData(); }
  IFormData(Body body) : sections_([body = std::move(body)] { return body.GetFormData(); }) {}

  // Throws `HandledError` when a value that must be sent is empty.
  FormSections GetFormData() const { return sections_ ? sections_() : FormSections(); }

 private:
  std::function<FormSections()> sections_;
};

// Throws `HandledError` when `text` is empty, which the server never accepts.
FormSection TextSection(const QString& name, const QString& text);
// `name[index]`.
QString IndexedName(const QString& name, size_t index);

// What one member of a body sends. A bool is "1" or "0" and an enumerator its number; a list is one section per
// element, named `name[0]`, `name[1]` and so on; an unset `optional` is nothing.
class FormField {
 public:
  template <class Value>
  FormField(const QString& name, const Value& value) {
    Add(name, value);
  }

  const FormSections& Sections() const { return sections_; }

 private:
  template <class Value>
  void Add(const QString& name, const Value& value) {
    if constexpr (std::same_as<Value, bool>) {
      sections_.push_back(TextSection(name, value ? "1" : "0"));
    } else if constexpr (std::convertible_to<const Value&, FormatArgument>) {
      sections_.push_back(TextSection(name, ToText(value)));
    } else if constexpr (std::ranges::range<Value>) {
      for (const auto& element : value) Add(IndexedName(name, sections_.size()), element);
    } else if (value) {
      Add(name, *value);
    }
  }

  FormSections sections_;
};

// The sections of `fields`, in order.
FormSections Form(std::initializer_list<FormField> fields);

// These leave a field out.
std::optional<QString> UnlessEmpty(const QString& text);
std::optional<int> UnlessEqual(int number, int omitted);
std::optional<int> IfPositive(int number);

// Bodies that calls of several groups share.
struct PageFormData {
  int Page = 0;
  FormSections GetFormData() const { return Form({{"page", Page}}); }
};

struct IdFormData {
  int Id = 0;
  FormSections GetFormData() const { return Form({{"id", Id}}); }
};

}  // namespace korvel::api
