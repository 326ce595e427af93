#pragma once

namespace scenes {

// Registers the template "UI/CXUIManager": the panel manager with its exit panel, debug panel and
// frame-rate readout, drawn above every scene.
void RegisterToolPanels();

}  // namespace scenes
