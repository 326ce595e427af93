/*
 * Asks the global state afresh at each call; nothing is cached.
 */
#include "app/Wordings.h"

#include "app/Singleton.h"

namespace pelora {

int CurrentLanguage() {
    return Singleton::instance ? Singleton::instance->GetLanguage() : 0;
}

}  // namespace pelora
