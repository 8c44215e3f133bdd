#pragma once

#include <optional>
#include <vector>

#include "platform/scene/items.h"

// What a user could see and touch. Positions are in units of the scene's root.
namespace korvel::drive {

using Items = std::vector<Ref<Item>>;

Item& WholeWindow();
// Neither hidden, transparent nor about to go, wherever it lies.
bool IsShown(Item& item);
// The shown items below `root`, parents first.
Items ShownUnder(Item& root);

QRectF Place(const Item& item);
// Some of it lies within the window and its clipping parents. It may be covered.
bool IsOnScreen(const Item& item);
// A point at which a finger gets to it, its middle if possible.
std::optional<QPointF> TouchPoint(const Ref<Item>& item);
QPointF MiddleOnScreen(const Item& item);
// Centres it in the scroll views around it, without turning a pager's page.
void ScrollIntoView(const Ref<Item>& item);

// The text of a label or an input field; nothing for other items.
std::optional<QString> OwnText(const Item& item);
// All the texts that it shows, joined by blanks.
QString ShownText(Item& item);
// The texts of the labels of `item` and within it as a reader meets their letters on the screen, each line from left to
// right and without blanks; lines are joined by "\n".
QString ReadingOrder(Item& item);

// The items in a template field: one, or a list's. Nothing when the item has no such field.
std::optional<Items> FieldItems(Item& owner, const QString& name);
// The views, their fields and the texts that are shown, as an indented list.
QString DescribeTree();

}  // namespace korvel::drive
