// How the document handles the answers of a UTXO load, natively on the in-memory document: a content-spec
// answer in the middle of the load of 24 plain inscriptions, and the last one, after which the shell shows
// the grid and the offset list. Each load is set up afresh and only the answers are timed, so the iterations
// are few and fixed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/js_value.h"
#include "shell/viewer_shell.h"
#include "testing/test_app.h"

namespace {

using namespace velkor;
using Clock = std::chrono::steady_clock;

constexpr int inscriptions = 24;
const std::string txid = "c55cd8080fd7342f492299f0fa648d6ffee7a3da58eb1f28917ae578f820b2e3";
const std::string not_found = R"({"ok":false,"error":"Not found."})";

std::string contents_json() {
  js::Json entries = js::Json::array();
  for (int i = 0; i < inscriptions; ++i) {
    entries.push_back({{"id", txid + "i" + std::to_string(i)}, {"offset", i * 10000}});
  }
  return entries.dump();
}

// A shell that has submitted the output and had every answer before the content specs.
std::unique_ptr<testkit::TestApp> load_up_to_the_specs() {
  auto app = std::make_unique<testkit::TestApp>();
  app->render(ui::view<shell::ViewerShell>({}));
  app->flush();
  const ui::NodeId search = app->dom.first_by_class("viewer-search");
  testkit::type_into(app->dom, app->dom.first_by_tag("input", search), txid + ":0");
  testkit::submit(app->dom, search);
  app->flush();
  const std::string contents = contents_json();
  app->transport.respond("/viewer/resolve", 200,
                         R"({"ok":true,"kind":"utxo","utxo":")" + txid + R"(:0","contents":)" + contents + "}");
  app->flush();
  app->transport.respond("/ord/output/", 200, "{}");
  app->flush();
  app->transport.respond("/content-offsets/", 200, R"({"entries":)" + contents + "}");
  app->flush();
  return app;
}

// The time of one answer: handed to the document, and its redraw done.
double answer(testkit::TestApp& app) {
  const auto start = Clock::now();
  app.transport.respond("/content-spec/", 404, not_found);
  app.flush();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void ContentSpecAnswer(benchmark::State& state) {
  for (auto _ : state) {
    auto app = load_up_to_the_specs();
    double total = 0;
    for (int i = 0; i + 1 < inscriptions; ++i) total += answer(*app);
    state.SetIterationTime(total / (inscriptions - 1));
  }
}

void LastAnswer(benchmark::State& state) {
  for (auto _ : state) {
    auto app = load_up_to_the_specs();
    for (int i = 0; i + 1 < inscriptions; ++i) answer(*app);
    state.SetIterationTime(answer(*app));
    if (!app->dom.first_by_tag("iframe")) state.SkipWithError("the grid was not drawn");
  }
}

}  // namespace

BENCHMARK(ContentSpecAnswer)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(LastAnswer)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
