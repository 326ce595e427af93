/*
 * Loads fixture files and turns their JSON into records and back into comparable values. Both
 * directions walk the table from SaveDataFields(), where a field's kind selects which member
 * pointer is valid, so a new kind needs a case in the setting switch and in the reading one.
 * Building a record starts from the new-record values and overwrites what the input names.
 * Comparing renders one field at a time as JSON and stops at the first difference, with an empty
 * text meaning equal.
 */
#include "FixtureFiles.h"

#include <fstream>
#include <sstream>

#include "storage/record/SaveDataFields.h"

namespace storage::test {

std::filesystem::path FixtureDir() {
    const std::filesystem::path dir(PELORA_NRBF_FIXTURES);
    // The empty path is the signal PELORA_REQUIRE_FIXTURES tests for, so a missing folder skips a
    // test instead of failing it.
    return std::filesystem::is_directory(dir) ? dir : std::filesystem::path();
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // Base64 texts are compared whole with what the encoder returns, so a line break added by an
    // editor must go; spaces stay.
    std::string text = s.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(ReadText(path));
}

namespace {

NullableString StringEntry(const nlohmann::json& j) {
    if (j.is_null()) return std::nullopt;
    return j.get<std::string>();
}

// Writes by index without growing the target, so out must already hold at least j.size() entries.
template <class Array>
void SetStrings(Array& out, const nlohmann::json& j) {
    for (size_t i = 0; i < j.size(); ++i) out[i] = StringEntry(j[i]);
}

void SetField(SaveData& r, const FieldInfo& f, const nlohmann::json& j) {
    switch (f.kind) {
        case FieldKind::Int32:
            r.*f.int32 = j.get<int32_t>();
            break;
        case FieldKind::Bool:
            r.*f.boolean = j.get<bool>();
            break;
        case FieldKind::FigureStrings:
            SetStrings(r.*f.figureStrings, j);
            break;
        case FieldKind::FigureInts:
            // A figure array has one entry per figure, so exactly two are read; a shorter JSON
            // array breaks the precondition of j[i].
            for (size_t i = 0; i < 2; ++i) (r.*f.figureInts)[i] = j[i].get<int32_t>();
            break;
        case FieldKind::FigureBools:
            for (size_t i = 0; i < 2; ++i) (r.*f.figureBools)[i] = j[i].get<bool>();
            break;
        // Resized first because SetStrings does not grow its target. The array takes the input's
        // length: 200 created entries and an input of 3 leave 3.
        case FieldKind::ItemStrings:
            (r.*f.itemStrings).resize(j.size());
            SetStrings(r.*f.itemStrings, j);
            break;
        case FieldKind::ItemInts:
            r.*f.itemInts = j.get<std::vector<int32_t>>();
            break;
        case FieldKind::ItemBools:
            r.*f.itemBools = j.get<std::vector<bool>>();
            break;
    }
}

template <class Array>
nlohmann::json StringsJson(const Array& a) {
    nlohmann::json j = nlohmann::json::array();
    // A null entry and an empty string stay different here, as null and "".
    for (const NullableString& s : a) j.push_back(s ? nlohmann::json(*s) : nlohmann::json(nullptr));
    return j;
}

// The record's member as decoded.json writes it (null for an array that was never created).
nlohmann::json FieldJson(const SaveData& r, const FieldInfo& f) {
    switch (f.kind) {
        case FieldKind::Int32:
            return r.*f.int32;
        case FieldKind::Bool:
            return r.*f.boolean;
        case FieldKind::FigureStrings:
            return StringsJson(r.*f.figureStrings);
        case FieldKind::FigureInts:
            return r.*f.figureInts;
        case FieldKind::FigureBools:
            return r.*f.figureBools;
        case FieldKind::ItemStrings:
            // An empty vector stands for an array that was never created, so an array created with
            // length 0 is also rendered as null.
            return (r.*f.itemStrings).empty() ? nlohmann::json(nullptr) : StringsJson(r.*f.itemStrings);
        case FieldKind::ItemInts:
            return (r.*f.itemInts).empty() ? nlohmann::json(nullptr) : nlohmann::json(r.*f.itemInts);
        case FieldKind::ItemBools:
            return (r.*f.itemBools).empty() ? nlohmann::json(nullptr) : nlohmann::json(r.*f.itemBools);
    }
    return nullptr;
}

}  // namespace

SaveData RecordFromInput(const nlohmann::json& input) {
    SaveData r;
    // Must run before the fields are set, or it could replace the arrays the input has just
    // filled.
    if (input.contains("CreateMultiItemArrays"))
        r.CreateMultiItemArrays(input["CreateMultiItemArrays"].get<int>());
    for (const FieldInfo& f : SaveDataFields()) {
        // Fields the input does not name keep their new-record or freshly created values.
        if (input.contains(f.name)) SetField(r, f, input[std::string(f.name)]);
    }
    return r;
}

std::string CompareWithDecoded(const SaveData& record, const nlohmann::json& decoded) {
    for (const FieldInfo& f : SaveDataFields()) {
        const std::string name(f.name);
        if (!decoded.contains(name)) return name + " missing from the decoded record";
        const nlohmann::json ours = FieldJson(record, f);
        // nlohmann::json compares integers by value, so a signed 3 from the record equals the
        // unsigned 3 the parser produces.
        if (ours != decoded[name]) return name + ": ours " + ours.dump() + ", .NET's " + decoded[name].dump();
    }
    // Each field of the table was found above, so a different size means the decoded record has
    // members the table lacks.
    if (decoded.size() != kSaveDataFieldCount)
        return "decoded record has " + std::to_string(decoded.size()) + " members";
    return "";
}

}  // namespace storage::test
