#include "engine/services/share_panel.hpp"

#include <SDL.h>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/atlas.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace eng {

ENG_DESCRIBE(SharePanel) {
  c.field("Picture", &SharePanel::Picture)
      .field("Message", &SharePanel::Message)
      .field("PathText", &SharePanel::PathText)
      .field("Status", &SharePanel::Status)
      .op("CopyPath", &SharePanel::CopyPath)
      .op("OpenFolder", &SharePanel::OpenFolder)
      .op("Close", &SharePanel::Close);
}

namespace {
constexpr std::string_view PictureSprite = "shared picture";
}

void SharePanel::say(const std::string& s) {
  if (Status) Status->set_text(s);
}

void SharePanel::show(const std::filesystem::path& file, const std::string& subject, const std::string& text) {
  file_ = file;
  if (PathText) PathText->set_text(file.string());
  if (Message) Message->set_text(text.empty() ? subject : text);
  say("");
  if (!Picture) return;
  // A file that is no picture (a run's replay) is shared by its path alone.
  Picture->set_enabled(file.extension() == ".png");
  if (file.extension() != ".png") return;
  // The atlas draws the picture like any sprite; sharing again reads the new file into it.
  if (const Sprite* picture = atlas_for(engine()).load_file(PictureSprite, file)) {
    Picture->set_sprite(picture);
    Picture->preserve_aspect = true;
  } else {
    say("cannot show the picture: " + atlas_for(engine()).last_error());
  }
}

void SharePanel::CopyPath() {
  if (file_.empty()) return;
  if (SDL_SetClipboardText(file_.string().c_str()) == 0)
    say("Path copied");
  else
    say(std::string("cannot copy the path: ") + SDL_GetError());
}

// SDL hands the URL to the desktop's own handler; no shell ever sees the path.
void SharePanel::OpenFolder() {
  if (file_.empty()) return;
  const std::string url = file_url(file_.parent_path());
  if (SDL_OpenURL(url.c_str()) == 0)
    say("Folder opened");
  else
    say(std::string("cannot open the folder: ") + SDL_GetError());
}

void SharePanel::Close() { scene().destroy(object()); }

}  // namespace eng
