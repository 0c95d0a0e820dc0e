#pragma once
// What a browser makes of page markup, for tests of adoption: the nodes below
// one in-memory document's `from`, copied under another's `to` with their tags,
// attributes and texts only (no handlers, properties or inline styles).

#include "platform/memory_dom.h"

namespace copied_markup {

inline void copy(const velkor::platform::MemoryDom& source, velkor::ui::NodeId from,
                 velkor::platform::MemoryDom& target, velkor::ui::NodeId to) {
  for (velkor::ui::NodeId child : source.children(from)) {
    velkor::ui::ExistingNode content = source.existing(child);
    velkor::ui::NodeId copy_node = 0;
    if (content.tag == "#text") {
      copy_node = target.create_text(content.text);
    } else {
      copy_node = target.create_element(content.tag, velkor::ui::Namespace::Html);
      for (const auto& [name, value] : content.attributes) target.set_attribute(copy_node, name, value);
      copy(source, child, target, copy_node);
    }
    target.insert_before(to, copy_node, 0);
  }
}

}  // namespace copied_markup
