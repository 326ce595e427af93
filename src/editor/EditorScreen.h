#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace pelora {

class GameController;
class SoundsController;

struct EditorScreen {
    GameController* controller = nullptr;
    engine::GameObject* world = nullptr;   // the game camera's root: background, figures, placed items
    engine::GameObject* canvas = nullptr;  // the overlay root: menus, buttons, windows
};

// Builds the editor's screen in a phone-portrait layout on the 720 x 1280 canvas: the background and both
// figures (every slot object in drawing order) in the upper part, the side menu on the left, the tool row,
// the scrollable row of category tabs and the item panel of each category below, the menu panel, the trash
// area, the guide lines and the full-screen controls. Every object a controller field refers to is named
// like the field (array entries with their index), buttons no field names after their handler.
EditorScreen BuildEditorScreen(engine::Scene& scene, SoundsController* sounds);

}  // namespace pelora
