/*
 * Works out the persistent, shared, picture and movie folders as plain path arithmetic, creating
 * nothing on disk. The desktop version takes its roots from an explicit data folder or from the
 * environment, while the Android version derives the shared root from the persistent path. In
 * both, the shared root has to be set before the media folders are built on it.
 */
#include "engine/platform/DesktopFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kGameFolder = "PeloraStory";

// Tries HOME first, then the user database, then the current folder. An unset, empty or relative
// HOME is passed over.
std::filesystem::path HomeFolder(const EnvironmentLookup& environment) {
    const char* home = environment("HOME");
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so `found` is tested too. pw_dir
    // points into `buffer`; the returned path copies it before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    Log::Warning("no home folder known; keeping files under the current folder");
    return std::filesystem::current_path();
}

void AddMediaFolders(PlatformFolders& folders) {
    folders.picturesFolder = folders.sharedStorageRoot / kGameFolder / "Pictures";
    folders.moviesFolder = folders.sharedStorageRoot / kGameFolder / "Movies";
}

}  // namespace

const char* PlatformKindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Desktop:
            return "Desktop";
        case PlatformKind::Editor:
            return "Editor";
        case PlatformKind::Android:
            return "Android";
    }
    return "?";
}

PlatformFolders ResolveDesktopFolders(PlatformKind kind, const std::optional<std::filesystem::path>& dataDir,
                                      const EnvironmentLookup& environment) {
    PlatformFolders folders;
    if (dataDir) {
        // Made absolute so that a later change of the current folder does not move the files:
        // "../saves" seen from /home/a/b becomes /home/a/saves. Symbolic links are not resolved.
        std::filesystem::path dir = std::filesystem::absolute(*dataDir).lexically_normal();
        folders.persistentDataPath = dir;
        folders.sharedStorageRoot = dir;
    } else {
        std::filesystem::path home = HomeFolder(environment);
        // The XDG rules ignore a relative XDG_DATA_HOME.
        const char* xdgData = environment("XDG_DATA_HOME");
        std::filesystem::path dataHome =
            (xdgData && xdgData[0] == '/') ? std::filesystem::path(xdgData) : home / ".local" / "share";
        folders.persistentDataPath = dataHome / kGameFolder;
        folders.sharedStorageRoot = home;
    }
    // This applies with an explicit data folder as well: the editor then puts media directly in
    // it, other kinds in its PeloraStory subfolder.
    if (kind == PlatformKind::Editor) {
        folders.picturesFolder = folders.persistentDataPath;
        folders.moviesFolder = folders.persistentDataPath;
    } else {
        AddMediaFolders(folders);
    }
    return folders;
}

PlatformFolders ResolveAndroidFolders(const std::filesystem::path& persistentDataPath) {
    PlatformFolders folders;
    folders.persistentDataPath = persistentDataPath;
    std::string path = persistentDataPath.string();
    // The first match counts: "/storage/emulated/0/Android/data/app/files" gives the root
    // "/storage/emulated/0". Without a match the whole path serves as the root.
    size_t cut = path.find("/Android");
    folders.sharedStorageRoot =
        cut == std::string::npos ? persistentDataPath : std::filesystem::path(path.substr(0, cut));
    AddMediaFolders(folders);
    return folders;
}

}  // namespace engine
