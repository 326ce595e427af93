/*
 * Sends one custom event through the shared TjManager, its value chosen by `id`.
 */
#include "storage/browser/WorksEvent.h"

#include "publisher/Kv.h"

namespace pelora::publisher {

void SelfGameWorks(int id) {
    Kv::TjManager::Instance().TJCustomEvent("self_game", {{"works", id != 0 ? "load" : "save"}});
}

}  // namespace pelora::publisher
