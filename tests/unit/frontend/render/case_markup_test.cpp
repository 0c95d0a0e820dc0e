/*
 * Covers the reading of case pages: resolve_url turns written addresses into full ones, and
 * read_case_surface pulls the layer images, footer and serial out of HTML. Layer addresses go
 * through the same resolution, against the document's address or its base element. A page without
 * a usable layer gives no surface at all, whatever else it holds.
 */
#include "render/case_markup.h"

#include <gtest/gtest.h>

#include "render/url_resolution.h"

using namespace velkor::render;

namespace {

// Has a path prefix and a query on purpose, so the cases show which parts of the base survive.
constexpr const char* document_address = "https://api.example/prefix/api/inscription/abci0?raw=1&base=1";

}  // namespace

TEST(LayerAddress, ResolvedAgainstTheBaseDocumentsOwnAddress) {
  struct Case {
    const char* written;
    const char* resolved;
  };
  // A relative path replaces everything after the last slash of the base, and each ".." drops one
  // folder: two of them leave /prefix/. A lone query replaces the old one, while a lone fragment
  // keeps it. Outer whitespace is trimmed and backslashes count as slashes.
  for (const Case& c : {
           Case{"layer.png", "https://api.example/prefix/api/inscription/layer.png"},
           Case{"./art/layer.png", "https://api.example/prefix/api/inscription/art/layer.png"},
           Case{"../../content/abci1", "https://api.example/prefix/content/abci1"},
           Case{"/content/abci1", "https://api.example/content/abci1"},
           Case{"//cdn.example/a.png", "https://cdn.example/a.png"},
           Case{"?raw=2", "https://api.example/prefix/api/inscription/abci0?raw=2"},
           Case{"#part", "https://api.example/prefix/api/inscription/abci0?raw=1&base=1#part"},
           Case{"  layer.png\n", "https://api.example/prefix/api/inscription/layer.png"},
           Case{"a\\b.png", "https://api.example/prefix/api/inscription/a/b.png"},
           Case{"/a/./b/../../c/", "https://api.example/c/"},
           // Addresses with their own scheme stay exactly as written.
           Case{"https://cdn.example/x.png", "https://cdn.example/x.png"},
           Case{"HTTP://CDN.example/x.png", "HTTP://CDN.example/x.png"},
           Case{"data:image/png;base64,AAAA", "data:image/png;base64,AAAA"},
           Case{"blob:https://app/1234", "blob:https://app/1234"},
       }) {
    EXPECT_EQ(resolve_url(document_address, c.written), c.resolved) << c.written;
  }
}

TEST(LayerAddress, OddBases) {
  // A base without a path gets a slash before the name, and ".." cannot climb above the root.
  EXPECT_EQ(resolve_url("http://host", "a.png"), "http://host/a.png");
  EXPECT_EQ(resolve_url("http://host/", ".."), "http://host/");
  // A base with no scheme stays relative, to be resolved wherever it is.
  EXPECT_EQ(resolve_url("api.example/api/inscription/x?raw=1", "a.png"), "api.example/api/inscription/a.png");
}

TEST(CaseMarkup, LayersFooterAndSerial) {
  // The class must contain the whole word "layer", so "art layer" counts and "layers" does not.
  // Images with an empty or missing src are skipped, and the rest keep document order, which the
  // expected list relies on.
  auto surface = read_case_surface(R"(<!doctype html><html><body>
      <img class="layer" src="bottom.png">
      <img class="art layer" src="/content/middle">
      <img class="layer" src="">
      <img class="layer">
      <img class="layers" src="not-a-layer.png">
      <img class="layer" src="https://cdn.example/top.png">
      <div class="case-footer">  VELKOR <b>CASE</b> &amp; CO  </div>
      <div class="case-footer">second footer</div>
      <span id="case-serial">
        No. 0042
      </span>
    </body></html>)",
                                   document_address);
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->layers,
            (std::vector<std::string>{"https://api.example/prefix/api/inscription/bottom.png",
                                      "https://api.example/content/middle", "https://cdn.example/top.png"}));
  // Only the first footer is used, with inner tags dropped, entities decoded and outer spaces
  // trimmed.
  EXPECT_EQ(surface->footer, "VELKOR CASE & CO");
  EXPECT_EQ(surface->serial, "No. 0042");
}

TEST(CaseMarkup, BaseElementMovesRelativeLayers) {
  // The base is itself relative, so it is first resolved against the document address and then
  // used for the layer.
  auto surface = read_case_surface(R"(<head><base href="/assets/cases/"></head><img class="layer" src="a.png">)",
                                   document_address);
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->layers.front(), "https://api.example/assets/cases/a.png");

  auto scripted = read_case_surface(R"html(<base href="javascript:alert(1)//"><img class="layer" src="a.png">)html",
                                    document_address);
  ASSERT_TRUE(scripted);
  // A javascript base is ignored, so layers resolve against the document address as if it were
  // absent.
  EXPECT_EQ(scripted->layers.front(), "https://api.example/prefix/api/inscription/a.png");
}

TEST(CaseMarkup, MissingPartsAndNoLayers) {
  auto bare = read_case_surface(R"(<img class="layer" src="a.png"><div class="case-footer"> 
 </div>)",
                                document_address);
  ASSERT_TRUE(bare);
  // A footer holding only whitespace counts as missing, not as empty text.
  EXPECT_FALSE(bare->footer);
  EXPECT_FALSE(bare->serial);

  // None of these yields a layer element with an address. Images inside a comment or a script are
  // text to an HTML parser, and a tag cut off before its end is never completed.
  for (const char* markup : {
           R"(<div class="case-footer">Footer</div><div id="case-serial">7</div>)",
           R"(<img class="layer" src=""><img class="layer">)",
           "",
           R"({"layers": ["a.png"]})",
           "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
           "<img class=\"layer\" src=\"a.png",  // cut off inside the tag
           "<!-- <img class=\"layer\" src=\"a.png\"> -->",
           "<script>document.write('<img class=\"layer\" src=\"a.png\">')</script>",
       }) {
    EXPECT_FALSE(read_case_surface(markup, document_address)) << markup;
  }
}

TEST(CaseMarkup, HostileMarkupGivesOnlyAddresses) {
  // Only src is taken from an image; the onerror, onload and onclick values never reach the
  // result.
  auto surface = read_case_surface(R"html(<script>alert(1)</script>
      <img class="layer" src="x.png" onerror="alert(2)" onload="alert(3)">
      <img class="layer" src="javascript:alert(4)">
      <div class="case-footer" onclick="alert(5)"><script>alert(6)</script>Footer</div>)html",
                                   document_address);
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->layers,
            (std::vector<std::string>{"https://api.example/prefix/api/inscription/x.png", "javascript:alert(4)"}));
  EXPECT_EQ(surface->footer, "alert(6)Footer");  // text content, as the browser reports it
}

TEST(CaseMarkup, LargeDocumentsAreReadWhole) {
  std::string markup = "<html><body><img class=\"layer\" src=\"first.png\">";
  const std::string filler = "<div class=\"noise\"><p>Lorem ipsum dolor sit amet &amp; more</p></div>\n";
  while (markup.size() < 5 * 1024 * 1024) markup += filler;
  // The 20000 opening brackets start no tag and have to be read as text. The layer and serial
  // after them prove that reading goes on to the end, past more than 5 MiB of filler.
  markup +=
      std::string(20000, '<') + "<div>" + "<img class=\"layer\" src=\"last.png\"><span id=\"case-serial\">S-1</span>";
  auto surface = read_case_surface(markup, document_address);
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->layers.size(), 2u);
  EXPECT_EQ(surface->serial, "S-1");
}
