/*
 * Hands the class registry one entry per engine component type, from physics bodies and colliders
 * to sprites, UI, audio and the ad and share panels. The list is written out by hand: including a
 * component's header does nothing until its add line is here too.
 */
#include "engine/register_engine.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/axis_touch_button.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/services/ad_video_overlay.hpp"
#include "engine/services/share_panel.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace eng {

// Only the type is passed, so whatever the registry keeps for a class has to come from the type
// itself.
void register_engine_classes(ClassRegistry& r) {
  r.add<Rigidbody2D>();
  r.add<BoxCollider2D>();
  r.add<CircleCollider2D>();
  r.add<CapsuleCollider2D>();
  r.add<EdgeCollider2D>();
  r.add<SpriteRenderer>();
  r.add<Camera>();
  r.add<Animator>();
  r.add<Canvas>();
  r.add<RectTransform>();
  r.add<Image>();
  r.add<Text>();
  r.add<Button>();
  r.add<Slider>();
  r.add<AxisTouchButton>();
  r.add<AudioSource>();
  r.add<AdVideoOverlay>();
  r.add<SharePanel>();
}

}  // namespace eng
