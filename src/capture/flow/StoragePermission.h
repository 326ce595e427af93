// capture/flow/: the pieces of the editor's picture and movie capture that need no editor. This one: the
// storage permission a capture needs, asked through the publisher library.
#pragma once

#include <string>

namespace capture {

enum class CaptureKind { Picture, Movie };

// The preference that remembers a refusal: 0 until the player refuses the permission, then 1 (flushed at
// once). From then on the game no longer asks and only points to the system settings.
inline constexpr const char* kRequestPermissionKey = "RequestPermission";

// True when the permission is granted and the capture may start. Otherwise shows the toast that points to
// the system settings (after a refusal) or asks the player; the answer shows a toast of its own and nothing
// is captured either way: the player presses the button again.
bool CheckStoragePermission(CaptureKind kind, const std::string& permission);

}  // namespace capture
