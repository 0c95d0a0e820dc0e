/*
 * Member spec, group and relation are all read from the same object, the wrapped `spec` or else
 * the body, while the layout spec reads the body even when a wrapped one exists.
 */
#include "model/content_spec.h"

#include "model/structural_group_reader.h"
#include "model/structural_relation_reader.h"

namespace velkor::model {

ContentSpec read_content_spec(const js::Json& body) {
  const js::Json* wrapped = js::member(body, "spec");
  const js::Json& member_spec = js::present(wrapped) ? *wrapped : body;
  return {.sourceSpecId = js::text_of(js::at_path(body, "source.specId")),
          .memberSpec = read_spec_record(member_spec),
          .group = read_group_declaration(&member_spec),
          .relation = read_relation(&member_spec),
          .layoutSpec = read_spec_record(body)};
}

}  // namespace velkor::model
