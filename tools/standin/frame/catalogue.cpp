#include "standin/frame/frame.h"

namespace korvel::standin {
namespace {

struct Entry {
  std::function<std::string()> make;
  std::vector<std::string> labels;
  std::optional<std::string> bytes;

  const std::string& Bytes() { return bytes ? *bytes : bytes.emplace(make()); }
};

std::map<std::string, Entry> entries;

Reply Catalogue(Call&) {
  Json list = Json::array();
  for (auto& [address, entry] : entries) {
    list.push_back({{"address", address},
                    {"path", "files/" + address},
                    {"size", entry.Bytes().size()},
                    {"sha256", Digest("SHA256", entry.Bytes())},
                    {"labels", entry.labels}});
  }
  // The version counts the changes that this server has seen.
  Json& seen = Saved("catalogue", {{"digest", ""}, {"version", 0}});
  if (const std::string digest = Digest("MD5", list.dump()); seen["digest"] != digest) {
    seen = {{"digest", digest}, {"version", seen["version"].get<int>() + 1}};
    SaveState();
  }
  return JsonReply({{"version", seen["version"]}, {"entries", list}});
}

// The rows of content/text/*.csv. The app would keep the first text of a key, so a second, different one is a fault.
std::string JoinTextTables() {
  if (Setting("text_table") == "empty") return "";
  std::error_code noFolder;
  std::set<std::filesystem::path> files;
  for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/text", noFolder)) {
    if (file.path().extension() == ".csv") files.insert(file);
  }
  std::string table;
  std::map<std::string, std::pair<std::string, std::string>> firstByKey;
  for (const std::filesystem::path& file : files) {
    std::istringstream rows(ReadFile(file).value_or(""));
    for (std::string row; std::getline(rows, row);) {
      if (!row.starts_with(',')) continue;
      // A text that is the address of one of our pages begins with "{server}".
      const std::string root = "{server}";
      if (const size_t at = row.find(root); at != std::string::npos) row.replace(at, root.size(), Url(""));
      const std::string key = row.substr(1, row.find(',', 1) - 1);
      const auto [first, isNew] = firstByKey.try_emplace(key, row, file.filename());
      if (isNew) table += row + '\n';
      if (const auto& [firstRow, firstFile] = first->second; firstRow != row) {
        ReportProblem(Fill("the text key {} differs between {} and {}", key, firstFile, file.filename().string()));
      }
    }
  }
  return table;
}

const Feature kCatalogue([] {
  Route("/content/catalog.json", Catalogue);
  // "empty" serves a table without a row.
  Switch("text_table", "whole");
  Content("LocalizationMaster", JoinTextTables);
});

}  // namespace

void Content(const std::string& address, std::function<std::string()> bytes, std::vector<std::string> labels) {
  // A second entry for an address replaces the first.
  if (!entries.contains(address)) File("/content/files/" + address, [address] { return entries.at(address).Bytes(); });
  entries[address] = {std::move(bytes), std::move(labels)};
}

void ForgetContent() {
  for (auto& [address, entry] : entries) entry.bytes.reset();
}

}  // namespace korvel::standin
