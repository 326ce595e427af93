// Link stand-in for the drawing of images and texts, which the render module implements. The widget tests
// build images and texts (button targets, field texts, the drop-down's option list) but never draw, so on
// a branch without the renderer they only need these definitions to link. Compiles to nothing once the
// renderer is present; delete this file when merging the renderer if it still builds.
#if !__has_include("engine/render/DrawContext.h") && !__has_include("engine/render/Renderer.h")
#include "engine/render/Graphic.h"

namespace engine {
void Image::Draw(DrawContext&) {}
void Text::Draw(DrawContext&) {}
}  // namespace engine
#endif
