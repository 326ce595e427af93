// Encoding and decoding one full outfit record: every free-item kind holding 200 items, speech bubbles with
// text. Goal: encode and decode together within 100 µs, so a save stays far below its 2 ms budget.
#include <benchmark/benchmark.h>

#include <string>

#include "storage/record/Base64.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"
#include "storage/record/RecordParts.h"
#include "storage/record/SaveDataCodec.h"

namespace {

using namespace storage;

// Fills the record through the pointer-to-member tables FigureParts() and FreeItemKinds(), so it
// covers whatever fields those tables list. Nothing in it is random: each call builds the same
// record, which lets the separate benchmarks measure the same data.
SaveData FullRecord() {
    SaveData r;
    // Must come before the loops below, which assign by index into the free-item arrays and never
    // grow them.
    r.CreateMultiItemArrays(kMaxItemCount);
    r.iGameMode = 4;
    r.bChanged = true;
    // The index f picks one of the two entries each part holds. A category index of 12 gives the
    // part's letter followed by "0020" for f = 0 and "0021" for f = 1, at x = 16 and y = -20 in
    // both.
    for (size_t f = 0; f < 2; ++f) {
        for (const FigurePart& part : FigureParts()) {
            const int c = items::Index(part.category);
            (r.*part.code)[f] = std::string(1, items::LetterOf(part.category)) + "00" +
                                std::to_string(c % 10) + (f ? "1" : "0");
            (r.*part.x)[f] = c * 3 - 20;
            (r.*part.y)[f] = 40 - c * 5;
        }
    }
    // These strings mix characters of one to four UTF-8 bytes, so byte length and character count
    // differ.
    const char* texts[] = {"안녕하세요", "こんにちは 😀", "Hello there", "ÄÖÜ ß € 中文"};
    for (const FreeItemKind& kind : FreeItemKinds()) {
        r.*kind.count = kMaxItemCount;
        // For i = 125, item is 5: the code is the letter plus "1021", x is 575, y is 125 and
        // mirror is false.
        for (int i = 0; i < kMaxItemCount; ++i) {
            // 120 distinct codes per kind, as in a scene that repeats some items.
            const int item = i % 120;
            (r.*kind.code)[i] = std::string(1, items::LetterOf(kind.category)) +
                                std::to_string(item / 2 + 100).substr(0, 3) + std::to_string(item % 2);
            (r.*kind.x)[i] = i * 7 - 300;
            (r.*kind.y)[i] = 500 - i * 3;
            (r.*kind.mirror)[i] = i % 3 == 0;
            // A kind without text has a null member pointer here, which must not be applied to the
            // record.
            if (kind.text) (r.*kind.text)[i] = std::string(texts[i % 4]) + " #" + std::to_string(i);
        }
    }
    return r;
}

void BM_Serialise(benchmark::State& state) {
    const SaveData r = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(WriteSaveDataStream(r));
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMicrosecond);

void BM_Deserialise(benchmark::State& state) {
    const std::vector<uint8_t> stream = WriteSaveDataStream(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(ReadSaveDataStream(stream));
}
BENCHMARK(BM_Deserialise)->Unit(benchmark::kMicrosecond);

void BM_Base64Encode(benchmark::State& state) {
    std::vector<uint8_t> buffer = WriteSaveDataStream(FullRecord());
    // Grows the stream to the size MemoryBufferCapacity gives, so Base64 is timed over that whole
    // buffer; the bytes resize adds are zero.
    buffer.resize(MemoryBufferCapacity(buffer.size()));
    for (auto _ : state) benchmark::DoNotOptimize(EncodeBase64(buffer));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMicrosecond);

void BM_Base64Decode(benchmark::State& state) {
    const std::string text = EncodeSaveData(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeBase64(text));
    // Counts Base64 characters, where BM_Base64Encode counts raw bytes; four characters carry
    // three bytes, so the two rates are in different units.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMicrosecond);

// Serialise and Base64: the text a save writes under the slot's key.
void BM_Encode(benchmark::State& state) {
    const SaveData r = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeSaveData(r));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

// Base64-decode and deserialise: what a load or a slot preview does.
void BM_Decode(benchmark::State& state) {
    const std::string text = EncodeSaveData(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveData(text));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

void BM_EncodeThenDecode(benchmark::State& state) {
    const SaveData r = FullRecord();
    for (auto _ : state) {
        Result<SaveData> back = DecodeSaveData(EncodeSaveData(r));
        // A failed decode could return early and look fast, so it marks the run as an error
        // instead of giving a time.
        if (!back) state.SkipWithError(back.Error().Describe().c_str());
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_EncodeThenDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
