/*
 * Runs a share as one routine: wait for the drawn frame, make the cache folder, write the picture,
 * then open the share sheet. A failed step reports on standard error and ends the routine, so the
 * sheet is reached only with a written file.
 */
#include "game/share/ShareManager.hpp"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/services/cache_folder.hpp"
#include "engine/services/screen_capture.hpp"
#include "engine/services/services.hpp"
#include "engine/services/share_sheet.hpp"

namespace game {

namespace {
constexpr const char* SharedFile = "shared img.png";
constexpr const char* Subject = "Voskari";
}  // namespace

ENG_DESCRIBE(ShareManager) {
  c.field("ShareText", &ShareManager::ShareText)
      .field("shares", &ShareManager::shares)
      .op("ClickShare", &ShareManager::ClickShare);
}

void ShareManager::ClickShare() { start_routine(TakeSSAndShare()); }

eng::Routine ShareManager::TakeSSAndShare() {
  co_await eng::end_of_frame();  // the frame has been drawn in full
  const std::filesystem::path folder = eng::cache_folder();
  if (folder.empty()) {
    std::cerr << "voskari: cannot share the screenshot: no cache folder (neither XDG_CACHE_HOME nor HOME is set)\n";
    co_return;
  }
  std::error_code ec;
  // With an error code the call reports failure through ec instead of throwing; a folder that
  // already exists is no error.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "voskari: cannot share the screenshot: cannot make " << folder << ": " << ec.message() << "\n";
    co_return;
  }
  // The name is fixed, so every share writes to the same path.
  const std::filesystem::path file = folder / SharedFile;
  std::string error;
  if (!eng::screen_capture(engine()).capture_png(file, error)) {
    std::cerr << "voskari: cannot share the screenshot: " << error << "\n";
    co_return;
  }
  ++shares;
  eng::share_sheet(engine()).share({file, Subject, ShareText});
}

}  // namespace game
