#pragma once

#include "framework/shared/pager.h"

namespace korvel::events {

// The rows that a list has loaded so far, a page at a time, and its pages as the server last counted them. Rows are
// only appended while the list is open.
template <class Row>
struct PagedRows {
  void Add(std::vector<Row> page) {
    rows.insert(rows.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
  }
  // After a page has arrived.
  void SetupPageDate(int currentPage, int maxPage) { pages.Reset(currentPage, maxPage); }

  std::vector<Row> rows;
  Pager pages;
};

}  // namespace korvel::events
