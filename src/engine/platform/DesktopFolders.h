// Where the game keeps its files on each platform kind.
#pragma once

#include <functional>
#include <optional>

#include "engine/platform/Platform.h"

namespace engine {

// Reads an environment variable; null when unset. Tests pass their own.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Desktop: persistent data path "$XDG_DATA_HOME/PeloraStory" (default "~/.local/share/PeloraStory"), shared
// root the home folder, pictures and movies under "<root>/PeloraStory/...". `dataDir` (--data-dir) replaces
// both the persistent data path and the shared root. Editor: the same persistent data path, and pictures and
// movies go straight into it (the desktop editor keeps them in the game's own data folder).
PlatformFolders ResolveDesktopFolders(PlatformKind kind, const std::optional<std::filesystem::path>& dataDir,
                                      const EnvironmentLookup& environment);

// Android: the shared root is the persistent data path cut before "/Android".
PlatformFolders ResolveAndroidFolders(const std::filesystem::path& persistentDataPath);

}  // namespace engine
