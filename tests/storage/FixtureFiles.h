// Access to the records that a real .NET binary formatter wrote (the shared fixture folder).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/record/SaveData.h"

namespace storage::test {

// The fixture folder, or empty when it is not beside the repository.
std::filesystem::path FixtureDir();

// The text of a fixture file without its trailing line break.
std::string ReadText(const std::filesystem::path& path);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
nlohmann::json ReadJson(const std::filesystem::path& path);

// A record built from one of the NAME.json inputs the fixtures were made from.
SaveData RecordFromInput(const nlohmann::json& input);

// Field-for-field comparison with a NAME.decoded.json; the text names the first differing member.
std::string CompareWithDecoded(const SaveData& record, const nlohmann::json& decoded);

}  // namespace storage::test

// Skips the current test when the fixture folder is missing (a checkout without shared/ beside it).
#define PELORA_REQUIRE_FIXTURES()                                             \
    do {                                                                      \
        if (::storage::test::FixtureDir().empty())                            \
            GTEST_SKIP() << "fixture folder " PELORA_NRBF_FIXTURES            \
                            " not found; copy shared/ beside the "            \
                            "repository to run the .NET compatibility tests"; \
    } while (0)
