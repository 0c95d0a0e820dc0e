#pragma once
// The back of a case: the back inscription's surface over a panel that lists,
// as coloured JSON, the on-chain facts and collection metadata of the content.

#include <optional>
#include <string>

#include "render/case_record.h"
#include "ui/component.h"

namespace velkor::render {

struct CaseBackProps {
  std::string backId;
  std::optional<std::string> contentId;
  double size = 0;
};

class CaseBack : public ui::View<CaseBackProps> {
 public:
  ui::Element render() override;
  void created() override;

 protected:
  void props_changed(const CaseBackProps& old) override;

 private:
  void load();

  std::optional<CaseRecord> record_;
  ui::LoadSequence loads_;
};

}  // namespace velkor::render
