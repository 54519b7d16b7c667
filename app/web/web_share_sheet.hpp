#pragma once
// The browser's share sheet: the Web Share API with the picture where the browser has it (phones),
// else the picture offered as a download.
#include "engine/services/share_sheet.hpp"

namespace voskari {

class WebShareSheet final : public eng::ShareSheet {
 public:
  void share(const eng::ShareRequest& request) override;
};

}  // namespace voskari
