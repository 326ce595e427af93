#pragma once

namespace scenes {

// Registers the publisher layer's templates: "UI/CXUIManager", the panel manager with its exit panel, debug
// panel and frame-rate readout, drawn above every scene; "UI/CXHTYSPanel", the native-advert panel with the
// rectangles the publisher draws native adverts into.
void RegisterToolPanels();

}  // namespace scenes
