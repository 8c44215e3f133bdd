#pragma once

#include <ranges>

#include "framework/base.h"
#include "platform/scene/template.h"

// Rows made from a list. `bind` gets each new row and its element; give rows a container of their own.
//
//   FillRows(list, rowTemplate, tickets, [](const Ref<TicketRow>& row, const Ticket& ticket) { row->Show(ticket); },
//            emptyNote);

namespace korvel::framework {

// Destroys the children of `container`. They leave its layout at once, so sizes can be read in the same frame.
inline void ClearRows(const Ref<Item>& container) {
  for (const Ref<Item>& row : Children(container)) row->setVisible(false);
  DestroyChildren(container);
}

// Appends one row per element and lays the container out.
template <class Row, std::ranges::input_range Elements, class Bind>
std::vector<Ref<Row>> AddRows(const Ref<Item>& container, const Template<Row>& rowTemplate, Elements&& elements,
                              Bind bind) {
  std::vector<Ref<Row>> rows;
  for (auto&& element : elements) bind(rows.emplace_back(rowTemplate.Instantiate(container)), element);
  LayoutNow(container);
  return rows;
}

// Replaces the rows, and shows `emptyState` exactly when there are none.
template <class Row, std::ranges::input_range Elements, class Bind>
std::vector<Ref<Row>> FillRows(const Ref<Item>& container, const Template<Row>& rowTemplate, Elements&& elements,
                               Bind bind, const Ref<Item>& emptyState = nullptr) {
  ClearRows(container);
  auto rows = AddRows(container, rowTemplate, std::forward<Elements>(elements), std::move(bind));
  if (emptyState) emptyState->setVisible(rows.empty());
  return rows;
}

}  // namespace korvel::framework
