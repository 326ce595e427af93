#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace KVTOOL {

// The time endpoints the network time service asks for their "Date" response header: the game's setting
// "Config/NetTime" of the asset pack, {"dateUrls": ["https://...", ...]}, asked in that order. Any web server
// serves, since every one answers with a "Date" header.
class TimeEndpoints {
public:
    // The resource path of the setting.
    static constexpr const char* kSetting = "Config/NetTime";

    // Used when the setting is missing or unusable: small answers from widely run servers.
    static std::vector<std::string> Defaults();
    // The addresses of a setting record. A record without a "dateUrls" list, or with an entry that is not an
    // http or https address, is refused with the reason in `problem`. An empty list is allowed: no request
    // is sent.
    static bool Read(const nlohmann::json& record, std::vector<std::string>& urls, std::string& problem);
    // The setting of the asset pack, or the defaults (with a log line saying why).
    static std::vector<std::string> Load();
};

}  // namespace KVTOOL
