// The slot last saved or loaded, through the global state when it exists (tests of one component may run
// without it), flushed at once.
#pragma once

namespace storage {

int GetCurrentSlot();
void SetCurrentSlot(int slot);

}  // namespace storage
