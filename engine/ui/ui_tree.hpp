#pragma once
// The scene's screen-space UI in draw order, shared by the pointer routing and the painter.
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

class GameObject;
class Scene;

struct UiElement {
  GameObject* object = nullptr;
  RectTransform* rect_transform = nullptr;  // null for the canvas object itself
  const Canvas* canvas = nullptr;
  CanvasFrame frame;
  UiNode node;
  UiRect rect() const { return node.rect(); }  // canvas units
};

// Fills `out` with the shown UI elements, back to front: canvases by sort_order (ties in scene
// order), each canvas first, then its hierarchy depth-first, a parent before its children and
// earlier siblings before later ones. An object without a RectTransform passes its parent's rect
// on to its children. A canvas below another canvas is a root of its own. Inactive objects and
// their children are left out, and so are objects waiting for removal. Reuses the vectors' storage: no allocation once
// warm.
void collect_ui(Scene& scene, int screen_w, int screen_h, std::vector<Canvas*>& canvases, std::vector<UiElement>& out);

}  // namespace eng
