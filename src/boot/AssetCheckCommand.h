#pragma once

#include <string>

namespace boot {

// `pelora-story --check-assets [--assets DIR]`: prints one line per missing resource and a summary; returns
// the exit status (1 when anything is missing or a table does not parse, else 0).
int RunAssetCheck(const std::string& assetDir);

}  // namespace boot
