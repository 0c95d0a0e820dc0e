#pragma once
// Where a suitcase child lies in storage: columns filled from the bottom row
// up, each row drawn over the one below it.

#include <optional>

#include "model/suitcase_parameters.h"

namespace velkor::render {

struct StorageSlot {
  double x = 0, y = 0, width = 0, height = 0;
  double z_index = 200;
};

// None when the number falls outside the columns.
std::optional<StorageSlot> storage_slot(const model::SuitcaseParameters& parameters, double number);

}  // namespace velkor::render
