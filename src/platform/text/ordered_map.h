#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "platform/base.h"

namespace korvel::platform {

// A map that is walked in the order of insertion: `for (auto& [key, value] : map)`. As in a vector, adding or
// removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  // The first value of a key stays; false when there was one.
  bool Add(const Key& key, Value value) {
    if (!positions_.try_emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  Value& operator[](const Key& key) {
    if (!Contains(key)) Add(key, Value{});
    return *Find(key);
  }

  // Null when the key is absent.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto position = positions_.find(key);
    return position == positions_.end() ? nullptr : &entries_[position->second].second;
  }

  bool Contains(const Key& key) const { return positions_.contains(key); }

  bool Remove(const Key& key) {
    const auto removed = positions_.extract(key);
    if (!removed) return false;
    entries_.erase(entries_.begin() + removed.mapped());
    for (auto& [other, position] : positions_) {
      if (position > removed.mapped()) --position;
    }
    return true;
  }

  void Clear() { *this = {}; }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<value_type> entries_;
  std::map<Key, size_t> positions_;
};

}  // namespace korvel::platform
