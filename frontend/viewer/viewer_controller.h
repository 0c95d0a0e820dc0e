#pragma once
// Turns one input (inscription id or number, output, satpoint) into what is
// shown: resolves it, draws the resolving, idle and error states, hands the
// result to the UTXO view or the composition view, and reports an InfoRecord.

#include <memory>
#include <optional>
#include <string>

#include "core/js_value.h"
#include "model/info_record.h"
#include "model/resolve_result.h"
#include "ui/component.h"
#include "viewer/logical_placements.h"
#include "viewer/query_parameters.h"
#include "viewer/wallet_bridge.h"

namespace velkor::viewer {

struct ViewerControllerProps {
  double size = 800;
  std::optional<std::string> initialId;
  bool embedded = false;
  bool isPreview = false;
  bool viewerOnly = false;
  bool runtimeEnabled = false;
  model::InfoCallback onInfoChange;
};

class ViewerController : public ui::View<ViewerControllerProps> {
 public:
  void created() override;
  void mounted() override;
  void updated() override;
  ui::Element render() override;

  void resolveInput(const std::string& input, bool updateAddress);

 protected:
  void props_changed(const ViewerControllerProps& old) override;

 private:
  std::string start_input() const;
  void start();
  void finish_resolve(model::ResolveResult result, bool update_address);
  void fail_resolve(std::string message);
  void update_address(const model::ResolveResult& result);
  ui::Element render_search_bar();
  ui::Element render_result();
  ui::Element render_logical_layout();

  QueryParameters first_query_;
  std::string logical_spec_id_;
  std::vector<LogicalPlacement> logical_items_;
  std::unique_ptr<WalletBridge> wallet_bridge_;

  std::string input_text_;
  std::optional<model::ResolveResult> result_;
  bool busy_ = false;
  std::optional<std::string> error_message_;
  ui::LoadSequence resolves_;
  bool report_due_ = false;
};

}  // namespace velkor::viewer
