#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "01.Intro": the global state, the start-up hook, the intro animation whose end event shows the loading
// text and loads the main menu.
void BuildIntroScene(engine::Scene& scene);
// "02.Main": the main menu with its title per language, play, store links, review, settings, exit, the debug
// button and the publisher badge.
void BuildMainScene(engine::Scene& scene);
// "03.Loading": the progress bar while the editor is built in the background.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
