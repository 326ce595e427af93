/*
 * Supplies the list of web addresses to ask for the time. Load reads the JSON setting and hands it
 * to Read, which accepts the list as a whole or not at all; on refusal Load logs the reason and
 * returns the built-in list.
 */
#include "publisher/tool/TimeEndpoints.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace KVTOOL {
namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

std::vector<std::string> TimeEndpoints::Defaults() {
    return {
        "https://www.google.com/generate_204",
        "https://www.cloudflare.com/cdn-cgi/trace",
        "https://detectportal.firefox.com/success.txt",
    };
}

bool TimeEndpoints::Read(const nlohmann::json& record, std::vector<std::string>& urls, std::string& problem) {
    auto list = record.is_object() ? record.find("dateUrls") : record.end();
    if (!record.is_object() || list == record.end() || !list->is_array()) {
        problem = "it has no \"dateUrls\" list";
        return false;
    }
    // Entries are gathered in a local list, so a refused record leaves the caller's urls unchanged
    // even when the bad entry comes last.
    std::vector<std::string> read;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_string() || !IsWebAddress(entry.get<std::string>())) {
            problem = "the entry " + entry.dump() + " is not an http or https address";
            return false;
        }
        read.push_back(entry.get<std::string>());
    }
    urls = std::move(read);
    return true;
}

std::vector<std::string> TimeEndpoints::Load() {
    // This reason stands only when LoadJson returns nothing; Read replaces it when it refuses a
    // record.
    std::string problem = "it is missing or is not JSON";
    std::vector<std::string> urls;
    if (auto record = engine::Resources::LoadJson(kSetting); record && Read(*record, urls, problem))
        return urls;
    engine::Log::Warning(std::string("the time endpoints of \"") + kSetting + "\" are not used (" + problem +
                         "); the built-in ones are asked");
    return Defaults();
}

}  // namespace KVTOOL
