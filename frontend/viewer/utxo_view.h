#pragma once
// One UTXO on screen: while it loads a loading box, on failure its message,
// else the mode bar, the root object (or the default grid, or one item at a
// time) and the runtime badge. Reports the focused inscription upwards.

#include <optional>
#include <string>
#include <vector>

#include "model/info_record.h"
#include "services/arrow_keys.h"
#include "ui/component.h"
#include "viewer/utxo_derived_values.h"
#include "viewer/utxo_loader.h"

namespace velkor::viewer {

struct UtxoViewProps {
  std::string utxo;
  double size = 0;
  bool isPreview = false;
  bool viewerOnly = false;
  bool runtimeEnabled = false;
  model::InfoCallback onInfoChange;
};

class UtxoView : public ui::View<UtxoViewProps> {
 public:
  void created() override;
  void mounted() override;
  void updated() override;
  ui::Element render() override;

 protected:
  void props_changed(const UtxoViewProps& old) override;

 private:
  // What a report depends on; a new report goes out when it changes.
  struct ReportKey {
    std::optional<std::string> selected_id;
    std::optional<std::string> rootId;
    std::vector<std::string> ids;
    std::string utxo;
    bool has_receiver = false;

    bool operator==(const ReportKey&) const = default;
  };

  void load();
  enum class Report { Always, WhenChanged };
  void report(Report when);
  // Single mode steps with the arrow keys while the mode bar is shown.
  void claim_arrow_keys();
  ReportKey report_key(const UtxoDerivedValues& derived) const;

  ui::Element render_loaded();
  ui::Element render_content(const UtxoDerivedValues& derived);
  ui::Element render_root_view(const UtxoDerivedValues& derived);
  ui::Element render_slab(ui::Element front, ui::Element back);

  bool busy_ = true;
  UtxoLoadResult results_;
  std::optional<UtxoLoadProgress> progress_;  // while loading, once the load knows its size
  std::optional<std::size_t> selection_;
  ui::LoadSequence loads_;
  std::optional<ReportKey> reported_;
  std::optional<ArrowKeys::Claim> arrow_keys_;
};

}  // namespace velkor::viewer
