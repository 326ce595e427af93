#include "storage/record/SaveDataCodec.h"

#include "storage/record/Base64.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"

namespace storage {

std::string EncodeSaveData(const SaveData& record) {
    std::vector<uint8_t> bytes = WriteSaveDataStream(record);
    bytes.resize(MemoryBufferCapacity(bytes.size()), 0);
    return EncodeBase64(bytes);
}

Result<SaveData> DecodeSaveData(std::string_view text) {
    Result<std::vector<uint8_t>> bytes = DecodeBase64(text);
    if (!bytes) return bytes.Error();
    return ReadSaveDataStream(bytes.Value());
}

}  // namespace storage
