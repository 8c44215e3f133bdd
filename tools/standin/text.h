#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace korvel::standin {

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);

// Fill("第{}話 {}", 3, title). Nothing is escaped.
template <class... Values>
std::string Fill(const std::string& pattern, const Values&... values) {
  [[maybe_unused]] const auto text = [](const auto& value) -> std::string {
    if constexpr (requires { value.is_string(); }) {
      return value.is_string() ? value.template get<std::string>() : value.dump();
    } else {
      return (std::ostringstream() << value).str();
    }
  };
  return FillIn(pattern, {text(values)...});
}

// For text inside HTML, and inside an address.
std::string Escape(const std::string& text);
std::string UrlEncode(const std::string& text);

// A whole document in the look of all our pages. Besides plain elements its style knows the classes "card", "button"
// (with "quiet" or "danger"), "list", "chip", "note" and "hero".
std::string Layout(const std::string& title, const std::string& body);
// The layout's style element, for answers that carry a body and its style apart.
std::string LayoutStyle();

}  // namespace korvel::standin
