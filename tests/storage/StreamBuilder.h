// Builds MS-NRBF streams byte by byte for tests: the record kinds .NET may write besides the usual ones,
// and damaged streams.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "storage/record/NrbfFormat.h"

namespace storage::test {

// Appends bytes to one growing buffer: small writers put down single bytes, little-endian integers
// and length-prefixed strings, and the record writers chain these into whole records. Calls return
// the builder, so a test spells a stream in the order a reader meets it, usually header, library,
// class head, member values, end mark. Nothing checks that order, the ids or the member counts, so
// a damaged stream is made by leaving out, repeating or misplacing calls.
struct MemberDecl {
    std::string_view name;
    nrbf::BinaryType type;
    nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;  // for Primitive and PrimitiveArray
};

class StreamBuilder {
public:
    // Record, I32 and the string length prefix all pass their bytes through here or append them
    // directly, so the buffer holds exactly what was called, in call order.
    StreamBuilder& U8(uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    StreamBuilder& Record(nrbf::RecordType t) { return U8(static_cast<uint8_t>(t)); }
    // Low byte first whatever the host's byte order: 300 gives 2C 01 00 00. The cast to unsigned
    // makes the shift well defined in meaning for negative values, so -1 gives four FF bytes.
    StreamBuilder& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // The length counts bytes, not characters, and goes out in groups of seven bits, lowest first,
    // with the high bit set while more follow. A string of 200 bytes starts with C8 01; an empty
    // one is a single 0.
    StreamBuilder& String(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }

    // The four integers are the root object's id, the header id, and the major and minor version
    // 1.0. The root must match the id of the object a reader should return, hence the default 1
    // for a first object.
    StreamBuilder& Header(int32_t root = 1) {
        return Record(nrbf::RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0);
    }
    StreamBuilder& Library(int32_t id, std::string_view name = "Assembly-CSharp") {
        return Record(nrbf::RecordType::BinaryLibrary).I32(id).String(name);
    }
    // The class record's head; its member values follow.
    StreamBuilder& ClassWithTypes(int32_t id, std::string_view name,
                                  std::initializer_list<MemberDecl> members, int32_t library = 2,
                                  bool system = false) {
        // A system class ends without a library id, so the record kind chosen here has to agree
        // with the check at the end of this method; otherwise a reader would take the next four
        // bytes wrongly.
        Record(system ? nrbf::RecordType::SystemClassWithMembersAndTypes
                      : nrbf::RecordType::ClassWithMembersAndTypes);
        I32(id).String(name).I32(static_cast<int32_t>(members.size()));
        // The format groups this data by kind, not by member: all names, then all type bytes, then
        // the extra bytes. For an Int32 member "a" and a String member "b" that is both names, two
        // type bytes and one primitive byte. Hence three passes over the list.
        for (const MemberDecl& m : members) String(m.name);
        for (const MemberDecl& m : members) U8(static_cast<uint8_t>(m.type));
        for (const MemberDecl& m : members) {
            if (m.type == nrbf::BinaryType::Primitive || m.type == nrbf::BinaryType::PrimitiveArray) {
                U8(static_cast<uint8_t>(m.primitive));
            }
        }
        if (!system) I32(library);
        return *this;
    }
    // A class record without member types; every member value is a record of its own.
    StreamBuilder& ClassWithoutTypes(int32_t id, std::string_view name,
                                     std::initializer_list<std::string_view> members, int32_t library = 2) {
        Record(nrbf::RecordType::ClassWithMembers)
            .I32(id)
            .String(name)
            .I32(static_cast<int32_t>(members.size()));
        for (std::string_view m : members) String(m);
        return I32(library);
    }
    StreamBuilder& Reference(int32_t id) { return Record(nrbf::RecordType::MemberReference).I32(id); }
    StreamBuilder& Null() { return Record(nrbf::RecordType::ObjectNull); }
    StreamBuilder& StringObject(int32_t id, std::string_view s) {
        return Record(nrbf::RecordType::BinaryObjectString).I32(id).String(s);
    }
    // The value carries its own primitive type, so it can stand where the class record declared no
    // member types, as after ClassWithoutTypes.
    StreamBuilder& TypedInt(int32_t v) {
        return Record(nrbf::RecordType::MemberPrimitiveTyped)
            .U8(static_cast<uint8_t>(nrbf::PrimitiveType::Int32))
            .I32(v);
    }
    StreamBuilder& TypedBool(bool v) {
        return Record(nrbf::RecordType::MemberPrimitiveTyped)
            .U8(static_cast<uint8_t>(nrbf::PrimitiveType::Boolean))
            .U8(v);
    }
    // The element type is stated once, after the length, and the elements follow as bare integers
    // without record heads.
    StreamBuilder& IntArray(int32_t id, std::initializer_list<int32_t> values) {
        Record(nrbf::RecordType::ArraySinglePrimitive).I32(id).I32(static_cast<int32_t>(values.size()));
        U8(static_cast<uint8_t>(nrbf::PrimitiveType::Int32));
        for (int32_t v : values) I32(v);
        return *this;
    }
    StreamBuilder& End() { return Record(nrbf::RecordType::MessageEnd); }

    // Also the offset at which the next record will start, which lets a test note a position while
    // building.
    size_t Size() const { return bytes_.size(); }
    // Refers to the live buffer: later calls on the builder show through it and may move its
    // storage, so copy it before changing or cutting bytes.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace storage::test
