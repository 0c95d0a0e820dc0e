#pragma once
// The shell's first view (no input yet), drawn natively at build time with the build-time seams onto an
// in-memory document. index.html carries its markup in #root: the page paints it before its module has loaded,
// and the module then adopts those nodes.

#include <memory>
#include <string>

#include "platform/memory_dom.h"
#include "platform/page_markup.h"

namespace velkor::app {

class FirstView {
 public:
  FirstView();
  ~FirstView();
  FirstView(const FirstView&) = delete;
  FirstView& operator=(const FirstView&) = delete;

  // The drawn view is below the body.
  const platform::MemoryDom& dom() const;

  // Refused when the view cannot be page markup, or when it sent a request: a first view must not wait for the
  // network.
  platform::PageMarkup markup() const;

 private:
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace velkor::app
