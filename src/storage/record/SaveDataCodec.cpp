/*
 * Chains the stream and Base64 steps in both directions, handing on the first decoding error.
 */
#include "storage/record/SaveDataCodec.h"

#include "storage/record/Base64.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"

namespace storage {

std::string EncodeSaveData(const SaveData& record) {
    std::vector<uint8_t> bytes = WriteSaveDataStream(record);
    // Appends only zeros: by the capacity rule, a stream of 300 bytes grows to 512.
    bytes.resize(MemoryBufferCapacity(bytes.size()), 0);
    return EncodeBase64(bytes);
}

Result<SaveData> DecodeSaveData(std::string_view text) {
    Result<std::vector<uint8_t>> bytes = DecodeBase64(text);
    if (!bytes) return bytes.Error();
    Result<SaveData> record = ReadSaveDataStream(bytes.Value());
    // The record is tested first, because Value() on a failed result throws.
    if (record && (record.Value().iGameMode < 0 || record.Value().iGameMode >= kGameModeCount)) {
        return DecodeError{"the record's game mode " + std::to_string(record.Value().iGameMode) +
                               " is none of the five modes (0 to 4)",
                           0};
    }
    return record;
}

}  // namespace storage
