// The record against streams written by a real .NET binary formatter: reading them field for field, and
// writing the very same bytes for the same record.
#include <gtest/gtest.h>

#include "FixtureFiles.h"
#include "storage/record/Base64.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"
#include "storage/record/SaveDataCodec.h"

namespace storage::test {
namespace {

// Runs each test once per fixture name. A name stands for a group of files that differ in suffix:
// the input, the decoded values and two base64 forms of the stream.
class DotNetFixture : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The skip returns from SetUp, and GoogleTest then does not run the test body, so no test
        // sees an empty dir_.
        PELORA_REQUIRE_FIXTURES();
        dir_ = FixtureDir();
        name_ = GetParam();
    }
    std::filesystem::path File(const std::string& suffix) const { return dir_ / (name_ + suffix); }

    std::filesystem::path dir_;
    std::string name_;
};

TEST_P(DotNetFixture, ReadsEveryFieldAsDotNetDoes) {
    const nlohmann::json decoded = ReadJson(File(".decoded.json"));
    // The first form holds the whole memory buffer with its zero tail, the second only the stream
    // itself. Both must give the same record, so the reader has to stop at the end record.
    for (const char* suffix : {".b64", ".exact.b64"}) {
        SCOPED_TRACE(name_ + suffix);
        Result<SaveData> record = DecodeSaveData(ReadText(File(suffix)));
        ASSERT_TRUE(record) << record.Error().Describe();
        EXPECT_EQ(CompareWithDecoded(record.Value(), decoded), "");
    }
}

TEST_P(DotNetFixture, WritesTheBytesDotNetWrote) {
    const SaveData record = RecordFromInput(ReadJson(File(".json")));
    const Result<std::vector<uint8_t>> exact = DecodeBase64(ReadText(File(".exact.b64")));
    ASSERT_TRUE(exact);
    const std::vector<uint8_t> written = WriteSaveDataStream(record);
    // Sizes must match before std::mismatch, which takes no end for the second range and would
    // read past a shorter one.
    ASSERT_EQ(written.size(), exact.Value().size());
    const auto diff = std::mismatch(written.begin(), written.end(), exact.Value().begin());
    EXPECT_EQ(diff.first, written.end()) << "first difference at byte " << (diff.first - written.begin());

    // The stored text is the whole memory buffer, zero tail included.
    EXPECT_EQ(EncodeSaveData(record), ReadText(File(".b64")));
}

// Needs no input file: the record read from the text is the only source for the new text, so a
// value lost in reading shows up as a difference in the bytes.
TEST_P(DotNetFixture, ReadingAndWritingAgainKeepsTheBytes) {
    const std::string text = ReadText(File(".b64"));
    Result<SaveData> record = DecodeSaveData(text);
    ASSERT_TRUE(record) << record.Error().Describe();
    EXPECT_EQ(EncodeSaveData(record.Value()), text);
}

INSTANTIATE_TEST_SUITE_P(Records, DotNetFixture, ::testing::Values("a", "b-null", "b-empty", "c"),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "b-null" becomes "b_null".
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

TEST(DotNetOtherLibrary, ReadsWhateverLibraryTheClassNames) {
    PELORA_REQUIRE_FIXTURES();
    const std::string text = ReadText(FixtureDir() / "x-otherlib.exact.b64");
    Result<SaveData> record = DecodeSaveData(text);
    ASSERT_TRUE(record) << record.Error().Describe();
    // This stream holds the same values as the b-empty fixture, so that fixture's decoded file
    // serves here too.
    EXPECT_EQ(CompareWithDecoded(record.Value(), ReadJson(FixtureDir() / "b-empty.decoded.json")), "");

    // Written under that library name, the record gives .NET's bytes again.
    const auto exact = DecodeBase64(text).Value();
    // The library name is passed explicitly; without the second argument the writer uses its
    // default name and the bytes would differ.
    EXPECT_EQ(
        WriteSaveDataStream(record.Value(),
                            "Some.Other.Library, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"),
        exact);
}

}  // namespace
}  // namespace storage::test
