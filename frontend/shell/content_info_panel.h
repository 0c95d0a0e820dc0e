#pragma once
// The side panel describing one inscription: content info, on-chain data and spec.

#include <functional>
#include <optional>
#include <string>

#include "model/content_info.h"
#include "ui/component.h"

namespace velkor::shell {

struct ContentInfoPanelProps {
  std::optional<std::string> id;
  std::optional<std::string> specId;
  // The inscription number of the described inscription, whenever what is described changes.
  std::function<void(std::optional<double>)> number_shown;
};

class ContentInfoPanel : public ui::View<ContentInfoPanelProps> {
 public:
  ui::Element render() override;
  void mounted() override;

 protected:
  void props_changed(const ContentInfoPanelProps& old) override;

 private:
  struct Keys {
    std::string inscription;
    std::string spec;
  };
  Keys keys();
  const std::string& address_id();
  void load_info(const std::string& key);
  void show_number(std::optional<double> number);
  void load_root_spec(const Keys& keys);
  const model::SpecWrapper* shown_spec(const Keys& keys) const;

  std::optional<model::ContentInfo> info_;
  std::optional<model::SpecWrapper> root_spec_;  // held only when its body is true-ish
  bool loading_ = false;
  std::optional<std::string> error_;
  ui::LoadSequence info_loads_;
  ui::LoadSequence spec_loads_;
  std::optional<std::string> address_id_;  // read once, when first needed
};

}  // namespace velkor::shell
