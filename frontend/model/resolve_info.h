#pragma once
// The InfoRecord that a successful resolve result stands for.

#include "core/js_value.h"
#include "model/info_record.h"

namespace velkor::model {

InfoRecord info_from_resolve(const js::Json& result);

}  // namespace velkor::model
