/*
 * Carries out the runtime's DOM operations on real browser nodes, which the runtime knows only by
 * number. Each number indexes a table of JS handles and is also written onto the node itself, so
 * that a node met through the browser can be traced back to its number. Events come in through one
 * exported function, are looked up by node and type, copied into a plain event and given to the
 * handler, whose decisions are then applied to the browser's event. Releasing a node clears its
 * handlers and mark before its number can be given out again.
 */
#include "platform/browser_dom.h"

#include <emscripten/bind.h>

namespace velkor::platform {

using emscripten::val;

namespace {

double number_field(const val& object, const char* name, double fallback = 0) {
  // A field the object lacks reads as undefined and yields the fallback, so one reader serves
  // events of different kinds.
  val field = object[name];
  return field.isNumber() ? field.as<double>() : fallback;
}

std::string text_field(const val& object, const char* name) {
  val field = object[name];
  return field.isString() ? field.as<std::string>() : std::string();
}

// Strings come in as JS values, converted here. This emscripten's bindings keep the marshalled arguments of
// a bound function in one shared place per function, so a string argument of a call made again from within
// itself (a handler that focuses or blurs dispatches at once) was freed twice and the outer one leaked.
void dispatch_event(int node, val type, val event) {
  BrowserDom::instance().dispatch(static_cast<ui::NodeId>(node), type.as<std::string>(), event);
}

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_dom) { emscripten::function("velkorDispatch", &dispatch_event); }

// Slot 0 is filled with null from the start, so real nodes are numbered from 1 and 0 can mean "no
// node".
BrowserDom::BrowserDom() : nodes_(1, val::null()), document_(val::global("document")) {}

BrowserDom& BrowserDom::instance() {
  static BrowserDom dom;
  return dom;
}

ui::NodeId BrowserDom::add(val node) {
  ui::NodeId id;
  // Released numbers are used again before the table grows.
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
    nodes_[id] = node;
  } else {
    id = static_cast<ui::NodeId>(nodes_.size());
    nodes_.push_back(node);
  }
  node.set("__velkorId", id);
  return id;
}

ui::NodeId BrowserDom::id_of(const val& node) const {
  // Checked first because reading a property of null or undefined throws in JS. A node that
  // carries no number also gives 0.
  if (node.isNull() || node.isUndefined()) return 0;
  val id = node["__velkorId"];
  return id.isNumber() ? id.as<ui::NodeId>() : 0;
}

ui::NodeId BrowserDom::adopt(val element) { return add(element); }

ui::NodeId BrowserDom::create_element(std::string_view tag, ui::Namespace ns) {
  if (ns == ui::Namespace::Svg) {
    return add(document_.call<val>("createElementNS", std::string("http://www.w3.org/2000/svg"), std::string(tag)));
  }
  return add(document_.call<val>("createElement", std::string(tag)));
}

ui::NodeId BrowserDom::create_text(std::string_view text) {
  return add(document_.call<val>("createTextNode", std::string(text)));
}

void BrowserDom::set_text(ui::NodeId node, std::string_view text) { at(node).set("data", std::string(text)); }

void BrowserDom::set_attribute(ui::NodeId node, std::string_view name, std::string_view value) {
  at(node).call<void>("setAttribute", std::string(name), std::string(value));
}

void BrowserDom::remove_attribute(ui::NodeId node, std::string_view name) {
  at(node).call<void>("removeAttribute", std::string(name));
}

void BrowserDom::set_property(ui::NodeId node, std::string_view name, const ui::PropValue& value) {
  val& element = at(node);
  std::string key(name);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Writing an unchanged value would move the caret of a focused input.
        val current = element[key];
        if constexpr (std::is_same_v<T, std::string>) {
          if (current.isString() && current.as<std::string>() == v) return;
        } else if constexpr (std::is_same_v<T, bool>) {
          // The second half matters for false: an undefined property is not true either, and would
          // pass for an unchanged false.
          if (current.isTrue() == v && (current.isTrue() || current.isFalse())) return;
        } else {
          if (current.isNumber() && current.as<double>() == v) return;
        }
        element.set(key, v);
      },
      value);
}

void BrowserDom::set_style(ui::NodeId node, std::string_view name, std::string_view value) {
  val style = at(node)["style"];
  // An empty value means the property is to be taken off the inline style.
  if (value.empty()) {
    style.call<val>("removeProperty", std::string(name));
  } else {
    style.call<void>("setProperty", std::string(name), std::string(value));
  }
}

void BrowserDom::set_handler(ui::NodeId node, std::string_view type, ui::Handler handler) {
  auto key = std::make_pair(node, std::string(type));
  auto it = handlers_.find(key);
  if (!handler) {
    if (it != handlers_.end()) {
      handlers_.erase(it);
      // The listener stays on the node and finds no handler; the node keeps
      // at most one listener per type.
    }
    return;
  }
  if (it != handlers_.end()) {
    // Swapping the function keeps the time of attachment, so a handler replaced during an event
    // can still receive that event.
    it->second.handler = std::move(handler);
    return;
  }
  // One listener function per type: adding it again to a node that still has it changes nothing.
  val listener = val::module_property("velkorListener")(key.second);
  val options = val::object();
  // Handlers may prevent the default action, which browsers ignore in a passive listener.
  options.set("passive", false);
  at(node).call<void>("addEventListener", key.second, listener, options);
  // Records the clock as it stands now, for the comparison made in dispatch.
  handlers_.emplace(std::move(key), Listening{std::move(handler), event_clock_});
}

void BrowserDom::dispatch(ui::NodeId node, const std::string& type, val event) {
  auto it = handlers_.find({node, type});
  if (it == handlers_.end()) return;
  val stamp = event["__velkorClock"];
  // The first handler lookup that succeeds stamps the event and advances the clock, and later
  // nodes on its path reuse the stamp. If the clock is 5, the event gets 5 and the clock becomes
  // 6; a handler attached meanwhile records 6 and is skipped for this event, as 6 > 5.
  double dispatched = stamp.isNumber() ? stamp.as<double>() : event_clock_++;
  if (!stamp.isNumber()) event.set("__velkorClock", dispatched);
  if (it->second.attached > dispatched) return;
  ui::Event e;
  e.type = type;
  val target = event["target"];
  // Gives 0 when the target is a node the runtime has not numbered.
  e.target = id_of(target);
  e.current_target = node;
  e.client_x = number_field(event, "clientX");
  e.client_y = number_field(event, "clientY");
  e.pointer_id = static_cast<int>(number_field(event, "pointerId"));
  e.button = static_cast<int>(number_field(event, "button"));
  // Wheel deltas may come in lines (mode 1) or pages (mode 2) and are scaled to approximate
  // pixels: 3 lines become 48.
  double unit = number_field(event, "deltaMode") == 1 ? 16 : number_field(event, "deltaMode") == 2 ? 800 : 1;
  e.delta_x = number_field(event, "deltaX") * unit;
  e.delta_y = number_field(event, "deltaY") * unit;
  e.key = text_field(event, "key");
  if (!target.isNull() && !target.isUndefined()) {
    e.value = text_field(target, "value");
    e.checked = target["checked"].isTrue();
  }
  // The copy also keeps the function alive if the handler erases its own entry. The iterator may
  // then be invalid, so it is not used after the call.
  ui::Handler handler = it->second.handler;  // the handler may replace itself
  handler(e);
  // The handler only sets flags on the plain event, and they reach the browser's event once it has
  // returned.
  if (e.default_prevented) event.call<void>("preventDefault");
  if (e.propagation_stopped) event.call<void>("stopPropagation");
}

void BrowserDom::insert_before(ui::NodeId parent, ui::NodeId child, ui::NodeId before) {
  // A `before` of 0 is passed as null, which makes the browser append the child at the end.
  at(parent).call<void>("insertBefore", at(child), before ? at(before) : val::null());
}

void BrowserDom::remove(ui::NodeId node) { at(node).call<void>("remove"); }

ui::NodeId BrowserDom::first_child(ui::NodeId node) const { return id_of(at(node)["firstChild"]); }

ui::NodeId BrowserDom::next_sibling(ui::NodeId node) const { return id_of(at(node)["nextSibling"]); }

void BrowserDom::release(ui::NodeId node) {
  // The map is ordered by node and then type, and the empty text sorts before every other, so this
  // starts at the node's first entry and stops at the next node. Entries left behind would pass to
  // whichever node gets the number next.
  for (auto it = handlers_.lower_bound({node, std::string()}); it != handlers_.end() && it->first.first == node;) {
    it = handlers_.erase(it);
  }
  // Must come before the handle is dropped. With the mark gone, an element still in the page reads
  // as 0 and not as the number's next owner.
  at(node).set("__velkorId", val::undefined());
  nodes_[node] = val::null();
  free_.push_back(node);
}

std::vector<ui::NodeId> BrowserDom::adopt_children(ui::NodeId parent) {
  std::vector<ui::NodeId> children;
  for (val child = at(parent)["firstChild"]; !child.isNull(); child = child["nextSibling"]) {
    ui::NodeId id = id_of(child);
    // A child that already has a number keeps it, since a second one would leave two slots for one
    // node. Every kind of node is taken, text and comments included.
    children.push_back(id ? id : add(child));
  }
  return children;
}

ui::ExistingNode BrowserDom::existing(ui::NodeId node) const {
  const val& found = at(node);
  ui::ExistingNode content;
  int type = found["nodeType"].as<int>();
  // Node type 3 is a text node and 1 an element. Others, such as comments, report only their node
  // name, "#comment" for example.
  if (type == 3) {
    content.tag = "#text";
    content.text = found["data"].as<std::string>();
    return content;
  }
  if (type != 1) {
    content.tag = found["nodeName"].as<std::string>();
    return content;
  }
  // The local name is lower-case for HTML elements made by the parser, where the node name would
  // be upper-case.
  content.tag = found["localName"].as<std::string>();
  val attributes = found["attributes"];
  int count = attributes["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val attribute = attributes[i];
    content.attributes.emplace_back(attribute["name"].as<std::string>(), attribute["value"].as<std::string>());
  }
  return content;
}

ui::Rect BrowserDom::rect(ui::NodeId node) const {
  val r = at(node).call<val>("getBoundingClientRect");
  return {number_field(r, "x"), number_field(r, "y"), number_field(r, "width"), number_field(r, "height")};
}

ui::ScrollState BrowserDom::scroll(ui::NodeId node) const {
  const val& e = at(node);
  return {number_field(e, "scrollLeft"),   number_field(e, "scrollTop"),   number_field(e, "clientWidth"),
          number_field(e, "clientHeight"), number_field(e, "scrollWidth"), number_field(e, "scrollHeight")};
}

void BrowserDom::scroll_by(ui::NodeId node, double dx, double dy, ui::ScrollBehavior behavior) {
  val options = val::object();
  options.set("left", dx);
  options.set("top", dy);
  // With "auto" the element's own CSS scroll-behavior decides, so that style can still make the
  // scroll smooth.
  options.set("behavior", std::string(behavior == ui::ScrollBehavior::Smooth ? "smooth" : "auto"));
  at(node).call<void>("scrollBy", options);
}

void BrowserDom::set_pointer_capture(ui::NodeId node, int pointer_id) {
  val element = at(node);
  // A pointer that has already gone cannot be captured; the browser throws then.
  if (element["setPointerCapture"].isUndefined()) return;
  val::module_property("velkorTry")(element, std::string("setPointerCapture"), pointer_id);
}

void BrowserDom::release_pointer_capture(ui::NodeId node, int pointer_id) {
  val element = at(node);
  // Looked up first because calling a method the node does not have would throw.
  if (element["releasePointerCapture"].isUndefined()) return;
  val::module_property("velkorTry")(element, std::string("releasePointerCapture"), pointer_id);
}

void BrowserDom::focus(ui::NodeId node, ui::FocusText text) {
  val& element = at(node);
  element.call<void>("focus");
  if (text == ui::FocusText::Select && !element["select"].isUndefined()) element.call<void>("select");
}

void BrowserDom::blur(ui::NodeId node) { at(node).call<void>("blur"); }

}  // namespace velkor::platform
