// Damaged texts and streams: every one gives a record or an error value, never a crash or a read out of
// bounds (the sanitizer build checks the latter).
#include <gtest/gtest.h>

#include <filesystem>

#include "FixtureFiles.h"
#include "storage/record/Base64.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"
#include "storage/record/SaveDataCodec.h"

namespace storage::test {
namespace {

std::vector<uint8_t> FixtureStream(const char* name) {
    return DecodeBase64(ReadText(FixtureDir() / (std::string(name) + ".exact.b64"))).Value();
}

TEST(DamagedStreams, EveryTruncationIsAnError) {
    PELORA_REQUIRE_FIXTURES();
    for (const char* name : {"b-null", "b-empty"}) {
        const std::vector<uint8_t> stream = FixtureStream(name);
        for (size_t n = 0; n < stream.size(); ++n) {
            Result<SaveData> r = ReadSaveDataStream(std::span(stream.data(), n));
            ASSERT_FALSE(r) << name << " cut to " << n << " bytes was accepted";
            ASSERT_LE(r.Error().offset, n) << r.Error().message;
        }
    }
}

// A flipped byte may leave a readable stream (a changed value); whatever reads must write and read back the
// same.
TEST(DamagedStreams, FlippedBytesGiveARecordOrAnError) {
    PELORA_REQUIRE_FIXTURES();
    std::vector<uint8_t> stream = FixtureStream("b-null");
    size_t refused = 0;
    for (size_t i = 0; i < stream.size(); ++i) {
        for (uint8_t mask : {uint8_t{0xFF}, uint8_t{0x01}, uint8_t{0x80}}) {
            stream[i] ^= mask;
            Result<SaveData> r = ReadSaveDataStream(stream);
            if (r) {
                Result<SaveData> again = ReadSaveDataStream(WriteSaveDataStream(r.Value()));
                ASSERT_TRUE(again) << again.Error().Describe();
                ASSERT_TRUE(again.Value() == r.Value()) << "byte " << i;
            } else {
                ++refused;
                ASSERT_LE(r.Error().offset, stream.size());
            }
            stream[i] ^= mask;
        }
    }
    EXPECT_GT(refused, 0u);
}

struct Base64Case {
    const char* text;
    size_t offset;
    const char* message;
};

class BadBase64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(BadBase64, NamesTheCharacter) {
    Result<SaveData> r = DecodeSaveData(GetParam().text);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.Error().offset, GetParam().offset);
    EXPECT_NE(r.Error().message.find(GetParam().message), std::string::npos) << r.Error().message;
}

INSTANTIATE_TEST_SUITE_P(Texts, BadBase64,
                         ::testing::Values(Base64Case{"AAE", 3, "not a multiple of 4"},
                                           Base64Case{"AAEA!AAA", 4, "invalid Base64 character 33"},
                                           Base64Case{"AA=AAAAA", 2, "invalid Base64 character 61"},
                                           // Spaces and line breaks do not count, but offsets count them.
                                           Base64Case{"AA\r\nEA!AAA", 6, "invalid Base64 character 33"},
                                           Base64Case{"AAAA A==", 8, "not a multiple of 4"},
                                           Base64Case{"AAAA\n===", 8, "not a multiple of 4"},
                                           Base64Case{"AAAA\vAAA", 4, "invalid Base64 character 11"},
                                           Base64Case{"====", 0, "invalid Base64 character 61"},
                                           Base64Case{"empty", 5, "not a multiple of 4"}));

TEST(Base64, MatchesTheStandardAlphabetAndPadding) {
    struct Case {
        std::string bytes, text;
    };
    // RFC 4648's test vectors, plus bytes that need '+' and '/'.
    for (const Case& c :
         {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
          Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}, Case{"\xfb\xff\xbf", "+/+/"}}) {
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(EncodeBase64(bytes), c.text);
        Result<std::vector<uint8_t>> back = DecodeBase64(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back.Value(), bytes);
    }
}

// .NET's Convert.FromBase64String ignores spaces, tabs and line breaks anywhere in the text, so a record
// whose text was wrapped or indented on its way (a mail, a config file) reads as the same record.
TEST(Base64, SpacesTabsAndLineBreaksAreIgnoredAsDotNetIgnoresThem) {
    for (const char* text :
         {"Zm9v\nYmFy", "Zm9v YmFy", " Zm9vYmFy\r\n", "\tZm9v\tYmFy\t", "Z m 9 v Y m F y"}) {
        Result<std::vector<uint8_t>> bytes = DecodeBase64(text);
        ASSERT_TRUE(bytes) << text << ": " << bytes.Error().Describe();
        EXPECT_EQ(std::string(bytes.Value().begin(), bytes.Value().end()), "foobar") << text;
    }
    Result<std::vector<uint8_t>> padded = DecodeBase64("Zm9vYg=\n=\n");
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded.Value().size(), 4u);
}

// A stored record that a mail wrapped at 76 columns with CR LF reads as the same record.
TEST(Base64, AStoredRecordWrappedIntoLinesReadsAsTheSameRecord) {
    PELORA_REQUIRE_FIXTURES();
    const std::string stored = ReadText(FixtureDir() / "b-null.b64");
    std::string wrapped;
    for (size_t i = 0; i < stored.size(); i += 76) wrapped += stored.substr(i, 76) + "\r\n";
    Result<SaveData> plain = DecodeSaveData(stored), mailed = DecodeSaveData(wrapped);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(mailed) << mailed.Error().Describe();
    EXPECT_EQ(mailed.Value(), plain.Value());
}

TEST(DamagedTexts, ValidBase64OfGarbageIsAStreamError) {
    Result<SaveData> r = DecodeSaveData("AAAA");
    ASSERT_FALSE(r);
    EXPECT_NE(r.Error().message.find("stream ends inside the stream header"), std::string::npos);
    r = DecodeSaveData("");
    ASSERT_FALSE(r);
}

// Inputs that once broke the reader (found by the fuzzer) or probe its limits; each must give a value.
TEST(Regressions, StoredInputsGiveARecordOrAnError) {
    const std::filesystem::path dir(PELORA_RECORD_REGRESSIONS);
    size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".bin") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<uint8_t> bytes = ReadBytes(entry.path());
        Result<SaveData> r = ReadSaveDataStream(bytes);
        if (r) {
            Result<SaveData> again = ReadSaveDataStream(WriteSaveDataStream(r.Value()));
            ASSERT_TRUE(again && again.Value() == r.Value());
        }
        (void)DecodeBase64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "no regression inputs in " << dir;
}

}  // namespace
}  // namespace storage::test
