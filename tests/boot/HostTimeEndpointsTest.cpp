// Which time endpoints a booted game asks. A program that boots the game itself (a benchmark, a test) asks
// none unless it names addresses; only an unset list (the game binary without --time-endpoints) takes the
// pack's setting, whose defaults are servers on the internet.
#include <gtest/gtest.h>

#include <optional>

#include "boot/GameHost.h"
#include "publisher/tool/TimeEndpoints.h"
#include "publisher/tool/WTToolTimeManager.h"
#include "support/TempDir.h"

namespace {

using Urls = std::vector<std::string>;

struct EndpointCase {
    const char* name;
    bool setList;               // the config names a list (false: leaves the default)
    std::optional<Urls> given;  // the list it names
    bool packSetting;           // the pack's setting is asked
    Urls asked;                 // otherwise these
    friend void PrintTo(const EndpointCase& c, std::ostream* out) { *out << c.name; }
};

class HostTimeEndpointsTest : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(HostTimeEndpointsTest, AskOnlyWhatTheHostWasGiven) {
    const EndpointCase& c = GetParam();
    testing_support::TempDir data("pelora-endpoints");
    boot::HostConfig config;
    config.assetDir = PELORA_ASSET_DIR;
    config.dataDir = data.Path();
    config.startScene = "02.Main";
    // Without the tool layer no time service is made, so nothing is sent whatever the list holds.
    config.toolLayerOnDirectStart = false;
    if (c.setList) config.dateUrls = c.given;
    boot::GameHost host(config);
    std::string error;
    ASSERT_TRUE(host.Boot(error)) << error;
    EXPECT_EQ(KVTOOL::WTToolTimeManager::dateUrls(), c.packSetting ? KVTOOL::TimeEndpoints::Load() : c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, HostTimeEndpointsTest,
    ::testing::Values(EndpointCase{"nothingNamed", false, std::nullopt, false, {}},
                      EndpointCase{"none", true, Urls{}, false, {}},
                      EndpointCase{
                          "local", true, Urls{"http://127.0.0.1:9/"}, false, {"http://127.0.0.1:9/"}},
                      EndpointCase{"unset", true, std::nullopt, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
