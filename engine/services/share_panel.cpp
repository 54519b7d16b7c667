#include "engine/services/share_panel.hpp"

#include <SDL.h>
#include <SDL_image.h>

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
      .field("PathText", &SharePanel::PathText)
      .field("Status", &SharePanel::Status)
      .op("CopyPath", &SharePanel::CopyPath)
      .op("OpenFolder", &SharePanel::OpenFolder)
      .op("Close", &SharePanel::Close);
}

SharePanel::SharePanel() = default;
SharePanel::~SharePanel() { drop_picture(); }

void SharePanel::say(const std::string& s) {
  if (Status) Status->set_text(s);
}

void SharePanel::show(const std::filesystem::path& file, const std::string& subject, const std::string& text) {
  file_ = file;
  if (PathText) PathText->set_text(file.string());
  say(subject + (text.empty() ? "" : ": " + text));
  drop_picture();
  SDL_Renderer* r = atlas_for(engine()).renderer();
  if (!r || !Picture) return;  // no window: nothing to draw it with
  SDL_Texture* t = IMG_LoadTexture(r, file.string().c_str());
  if (!t) {
    say(std::string("cannot show the picture: ") + IMG_GetError());
    return;
  }
  picture_ = std::make_unique<Sprite>();
  picture_->name = "shared picture";
  SDL_QueryTexture(t, nullptr, nullptr, &picture_->width, &picture_->height);
  picture_->texture = t;
  Picture->set_sprite(picture_.get());
  Picture->preserve_aspect = true;
}

void SharePanel::drop_picture() {
  if (!picture_) return;
  if (Picture) Picture->set_sprite(static_cast<const Sprite*>(nullptr));
  if (picture_->texture) SDL_DestroyTexture(picture_->texture);
  picture_.reset();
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

void SharePanel::on_destroy() { drop_picture(); }

}  // namespace eng
