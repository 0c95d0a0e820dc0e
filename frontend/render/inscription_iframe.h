#pragma once
// The frame that shows one inscription's own document, loaded by the web view
// from the API origin (so without the bearer token), filling its box. It
// enters the document at its turn (see FrameTurns) and draws nothing before.

#include <string>
#include <string_view>

#include "api/api_client.h"
#include "ui/component.h"

namespace velkor::render {

enum class SandboxPolicy { Full, ScriptsOnly };

std::string_view sandbox_value(SandboxPolicy policy);

struct InscriptionIframeProps {
  std::string id;
  std::string src;
  SandboxPolicy policy = SandboxPolicy::Full;
  std::string extra_class;

  bool operator==(const InscriptionIframeProps&) const = default;
};

class InscriptionIframe : public ui::View<InscriptionIframeProps> {
 public:
  void created() override;
  ui::Element render() override;

 protected:
  bool should_update(const InscriptionIframeProps& old) const override { return old != props(); }

 private:
  bool entered_ = false;
};

// `extra_class` joins the frame's own class on the iframe.
ui::Element inscription_iframe(const api::ApiClient& api, std::string_view id, SandboxPolicy policy,
                               std::string extra_class = {});

}  // namespace velkor::render
