#pragma once
// Stand-ins of the platform's services the document reaches through the bridge: they record what they were asked
// and complete only when the test says so, as the real ones complete later on the main loop.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "portable/http_client.h"
#include "portable/stage_pictures.h"
#include "portable/token_store.h"
#include "portable/window_operations.h"

namespace velkor {

class RecordingWindow final : public WindowOperations {
 public:
  void minimize() override { calls.push_back("minimize"); }
  bool is_maximized() const override { return maximized; }
  void maximize() override {
    calls.push_back("maximize");
    maximized = true;
  }
  void unmaximize() override {
    calls.push_back("unmaximize");
    maximized = false;
  }

  std::vector<std::string> calls;
  bool maximized = false;
};

// Completes calls only when the test says so, as the Secret Service does later on the main loop.
class ScriptedTokenStore final : public TokenStore {
 public:
  void read(const TokenQuery& query, ReadDone done) override {
    queries.push_back(query.origin + (query.saved ? " saved" : ""));
    pending_reads.push_back(std::move(done));
  }
  void store(std::optional<BoundToken> token, StoreDone done) override {
    stored.push_back(std::move(token));
    pending_stores.push_back(std::move(done));
  }

  std::vector<std::string> queries;
  std::vector<ReadDone> pending_reads;
  std::vector<StoreDone> pending_stores;
  std::vector<std::optional<BoundToken>> stored;
};

// Records what it was asked for and completes when the test says so, as the dialog and snapshot do later.
class ScriptedPictures final : public StagePictures {
 public:
  void save(StageRect area, std::string file_name, SaveDone done) override {
    saves.push_back({area, std::move(file_name)});
    pending_saves.push_back(std::move(done));
  }
  void copy(StageRect area, CopyDone done) override {
    copies.push_back(area);
    pending_copies.push_back(std::move(done));
  }

  std::vector<std::pair<StageRect, std::string>> saves;
  std::vector<StageRect> copies;
  std::vector<SaveDone> pending_saves;
  std::vector<CopyDone> pending_copies;
};

// Records the requests sent and completes them when the test says so, as the HTTP stack does later.
class ScriptedHttpClient final : public HttpClient {
 public:
  void get(OutgoingRequest request, Done done) override {
    sent.push_back(std::move(request));
    pending.push_back(std::move(done));
  }

  std::vector<OutgoingRequest> sent;
  std::vector<Done> pending;
};

}  // namespace velkor
