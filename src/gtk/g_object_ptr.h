#pragma once
// GLib-owned objects held by RAII: a reference is released exactly once, by the holder.

#include <glib-object.h>

#include <memory>

namespace velkor::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

template <typename T>
using g_object_ptr = std::unique_ptr<T, GObjectUnref>;

// Takes over a reference the caller already owns, such as the result of a *_new function.
template <typename T>
g_object_ptr<T> adopt(T* object) {
  return g_object_ptr<T>(object);
}

// Takes a new reference; a floating one (a fresh widget) is sunk, so the holder owns it.
template <typename T>
g_object_ptr<T> retain(T* object) {
  return g_object_ptr<T>(static_cast<T*>(g_object_ref_sink(object)));
}

// Other GLib values with their own release function.
template <auto release>
struct ReleaseWith {
  template <typename T>
  void operator()(T* value) const {
    release(value);
  }
};

using error_ptr = std::unique_ptr<GError, ReleaseWith<g_error_free>>;
using text_ptr = std::unique_ptr<gchar, ReleaseWith<g_free>>;
using bytes_ptr = std::unique_ptr<GBytes, ReleaseWith<g_bytes_unref>>;

}  // namespace velkor::gtk
