#pragma once

#include <functional>

namespace tt {

// Power taken beyond a removal quota comes back as soldiers: passes over levels 5 down to 1
// use a level only while the surplus is strictly above its power, then level 0 while the
// surplus is at least its power, until nothing is left. A surplus smaller than any soldier is
// lost. `create` gets the level of each soldier to make, strongest first.
void ReturnSurplus(int surplus, const std::function<void(int level)>& create);

}  // namespace tt
