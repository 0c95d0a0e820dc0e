#include "model/content_info.h"

namespace velkor::model {

js::Json shown_value(const js::Json& body, std::initializer_list<std::string_view> paths) {
  const js::Json* value = js::first_present(body, paths);
  return value ? *value : js::Json();
}

ContentInfo read_content_info(const js::Json& body) {
  return {.caseBack = {
              .number = shown_value(body, {"head.number", "meta.number"}),
              .contentType = shown_value(body, {"head.contentType", "summary.content_type"}),
              .postage = shown_value(body, {"summary.postage"}),
              .height = shown_value(body, {"head.height", "summary.height"}),
              .timestamp = shown_value(body, {"head.timestamp", "summary.timestamp"}),
              .satpoint = shown_value(body, {"head.satpoint"}),
              .collection = shown_value(body, {"meta.collection_name", "meta.collection"}),
              .item = shown_value(body, {"meta.name"}),
          }};
}

}  // namespace velkor::model
