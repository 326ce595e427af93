// The statistics event of a slot's save or load button.
#pragma once

namespace pelora::publisher {

// "self_game" with "works" = "load" when `id` is non-zero, else "save".
void SelfGameWorks(int id);

}  // namespace pelora::publisher
