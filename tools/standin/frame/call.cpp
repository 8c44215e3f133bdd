#include <charconv>

#include "standin/frame/frame.h"

namespace korvel::standin {
namespace {

const std::string* Find(const Fields& fields, const std::string& name) {
  const auto field = std::ranges::find(fields, name, &Fields::value_type::first);
  return field == fields.end() ? nullptr : &field->second;
}

}  // namespace

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool Call::Has(const std::string& name) const { return Find(fields, name) != nullptr; }

std::string Call::Text(const std::string& name) const {
  if (!Has(name)) throw BadRequest("the field " + name + " is missing");
  return *Find(fields, name);
}

int Call::Int(const std::string& name) const {
  const auto value = ParseInt(Text(name));
  if (!value) throw BadRequest("the field " + name + " is not a number");
  return *value;
}

std::string Call::Text(const std::string& name, const std::string& fallback) const {
  return Has(name) ? Text(name) : fallback;
}

int Call::Int(const std::string& name, int fallback) const { return Has(name) ? Int(name) : fallback; }

std::vector<std::string> Call::Texts(const std::string& name) const {
  std::vector<std::string> values;
  while (const std::string* value = Find(fields, Fill("{}[{}]", name, values.size()))) values.push_back(*value);
  return values;
}

std::vector<int> Call::Ints(const std::string& name) const {
  std::vector<int> values(Texts(name).size());
  for (size_t index = 0; index < values.size(); ++index) values[index] = Int(Fill("{}[{}]", name, index));
  return values;
}

std::string Call::Header(const std::string& name) const {
  const std::string* value = Find(headers, name);
  return value ? *value : "";
}

Json& Call::Account() const {
  if (!account) throw Failure{101, "認証に失敗しました。"};
  return *account;
}

Json& Call::User() const { return Account()["user"]; }

Json& Call::Mine(const std::string& key, const Json& initial) const { return *Account().emplace(key, initial).first; }

Reply Html(std::string document) { return {MediaType("page.html"), std::move(document)}; }

Reply JsonReply(const Json& body) {
  return {MediaType("body.json"), body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Redirect(std::string address) { return {.status = 302, .location = std::move(address)}; }

bool Contains(const Json& array, const Json& value) {
  return std::find(array.begin(), array.end(), value) != array.end();
}

void Remove(Json& array, const Json& value) { std::erase(array.get_ref<Json::array_t&>(), Json(value)); }

bool Toggle(Json& array, const Json& value) {
  const bool wasIn = Contains(array, value);
  wasIn ? Remove(array, value) : array.push_back(value);
  return !wasIn;
}

const Json* FindBy(const Json& records, const std::string& key, const Json& value) {
  for (const Json& record : records) {
    if (record.contains(key) && record[key] == value) return &record;
  }
  return nullptr;
}

Json* FindBy(Json& records, const std::string& key, const Json& value) {
  return const_cast<Json*>(FindBy(std::as_const(records), key, value));
}

Json PageOf(const Json& array, int page, int pageSize) {
  Json part = Json::array();
  const size_t first = static_cast<size_t>(std::max(page, 1) - 1) * pageSize;
  for (size_t index = first; index < std::min(array.size(), first + pageSize); ++index) part.push_back(array[index]);
  return part;
}

int PageCount(const Json& array, int pageSize) {
  return std::max(1, (static_cast<int>(array.size()) + pageSize - 1) / pageSize);
}

Json Generate(int count, const std::function<Json(int)>& make) {
  Json array = Json::array();
  for (int number = 1; number <= count; ++number) array.push_back(make(number));
  return array;
}

Json Blank(const Json& sample) {
  if (sample.is_object()) {
    Json blank = Json::object();
    for (const auto& [key, value] : sample.items()) blank[key] = Blank(value);
    return blank;
  }
  if (sample.is_array()) return Json::array();
  if (sample.is_string()) return "";
  if (sample.is_boolean()) return false;
  if (sample.is_number()) return 0;
  return sample;
}

}  // namespace korvel::standin
