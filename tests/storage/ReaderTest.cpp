// The reader on streams that .NET may write besides the usual layout, and on faults it must name.
#include <gtest/gtest.h>

#include <functional>

#include "StreamBuilder.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"

namespace storage::test {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

Result<SaveData> Read(const StreamBuilder& b) {
    return ReadSaveDataStream(b.Bytes());
}

// Header, library 2 and a SaveData class (id 1) with its two leading members set to 3 and true.
StreamBuilder MinimalHead() {
    StreamBuilder b;
    b.Header().Library(2).ClassWithTypes(1, "SaveData",
                                         {{"iGameMode", BinaryType::Primitive, PrimitiveType::Int32},
                                          {"bChanged", BinaryType::Primitive, PrimitiveType::Boolean}});
    // Values follow in member order without record headers, since the class has declared their
    // types: four bytes, then one. No end record is written, so a fault case can append its own
    // records right after a complete object.
    b.I32(3).U8(1);
    return b;
}

// Covers the forms a reader could miss if it relied on the usual layout: the order of members,
// types given with each value, an extra member to be skipped, and arrays referred to before they
// are defined.
TEST(ReaderLayouts, MembersWithoutTypesInAnyOrderWithUnknownOnesAndGeneralArrays) {
    StreamBuilder b;
    b.Header().Library(2).ClassWithoutTypes(
        1, "SaveData", {"bChanged", "sExtra", "iGameMode", "sShirt", "iShirtX", "bMShirt", "sEtcFront"});
    // The class carries no member types, so each primitive value comes with its own type.
    b.TypedBool(true);
    // An unknown member holding an object of another class, nested inline.
    b.ClassWithTypes(20, "System.Version", {{"_Major", BinaryType::Primitive, PrimitiveType::Int32}}, 0, true)
        .I32(1);
    // The value of iGameMode, then forward references for sShirt, iShirtX, bMShirt and sEtcFront.
    // Arrays 10 to 13 follow only after the class is complete, so the reader must resolve them
    // later.
    b.TypedInt(4).Reference(10).Reference(11).Reference(12).Reference(13);
    // string[2] as a general array; its first entry refers to a string written later.
    b.Record(RecordType::BinaryArray)
        .I32(10)
        .U8(0)
        .I32(1)
        .I32(2)
        .U8(static_cast<uint8_t>(BinaryType::String));
    // Entry 0 points to string 30, which is written last. A library record stands between the two
    // entries and must not count as one, so the result is "none", "G0031".
    b.Reference(30).Library(5, "Another.Library").StringObject(31, "G0031");
    b.Record(RecordType::BinaryArray)
        .I32(11)
        .U8(0)
        .I32(1)
        .I32(2)
        .U8(0)
        .U8(static_cast<uint8_t>(PrimitiveType::Int32));
    // Elements of a primitive array are bare values with no record header each.
    b.I32(-5).I32(7);
    b.Record(RecordType::BinaryArray)
        .I32(12)
        .U8(0)
        .I32(1)
        .I32(2)
        .U8(0)
        .U8(static_cast<uint8_t>(PrimitiveType::Boolean));
    b.U8(0).U8(1);
    // object[300]: one string, then a null run longer than 255.
    b.Record(RecordType::ArraySingleObject).I32(13).I32(300).StringObject(32, "R0010");
    // 1 string and 299 nulls fill the 300 entries. The short null-run record counts in one byte
    // and ends at 255, so this length needs the 32-bit form.
    b.Record(RecordType::ObjectNullMultiple).I32(299);
    b.StringObject(30, "none").End();

    Result<SaveData> r = Read(b);
    ASSERT_TRUE(r) << r.Error().Describe();
    const SaveData& s = r.Value();
    EXPECT_TRUE(s.bChanged);
    EXPECT_EQ(s.iGameMode, 4);
    EXPECT_EQ(s.sShirt, (FigureStrings{"none", "G0031"}));
    EXPECT_EQ(s.iShirtX, (FigureInts{-5, 7}));
    EXPECT_EQ(s.bMShirt, (FigureBools{false, true}));
    // An ASSERT, because the lines below index up to entry 299.
    ASSERT_EQ(s.sEtcFront.size(), 300u);
    EXPECT_EQ(s.sEtcFront[0], "R0010");
    EXPECT_FALSE(s.sEtcFront[1].has_value());
    EXPECT_FALSE(s.sEtcFront[299].has_value());
    // Members the stream lacks keep the new-record values.
    EXPECT_EQ(s.iLayerShirt, (FigureInts{1, 1}));
    // The array of names has 300 entries, yet its sibling is absent from the stream and stays
    // empty: arrays are not sized after one another.
    EXPECT_TRUE(s.iEtcFrontX.empty());
}

// The header names object 7 as root, while the first object in the stream has id 1. Reading
// iGameMode as 2 shows that the root is chosen by id, not by position.
TEST(ReaderLayouts, RootWrittenAsClassWithIdReusesEarlierMetadata) {
    StreamBuilder b;
    b.Header(7).Library(2).ClassWithTypes(
        1, "SaveData",
        {{"iGameMode", BinaryType::Primitive, PrimitiveType::Int32}, {"sEye", BinaryType::StringArray}});
    b.I32(1).Reference(3);
    // Object 7 gives only its own id and the id of the object whose metadata it shares; its
    // values, 2 and a reference to array 8, follow in the order that class 1 declared.
    b.Record(RecordType::ClassWithId).I32(7).I32(1).I32(2).Reference(8);
    b.Record(RecordType::ArraySingleString).I32(3).I32(2).StringObject(4, "B0010").Reference(4);
    // Entry 0 refers to string 4, which was defined inside the other array, so object ids apply to
    // the whole stream.
    b.Record(RecordType::ArraySingleString).I32(8).I32(2).Reference(4).StringObject(9, "B0021");
    b.End().U8(0xEE).U8(0x42);  // whatever follows the end record is ignored

    Result<SaveData> r = Read(b);
    ASSERT_TRUE(r) << r.Error().Describe();
    EXPECT_EQ(r.Value().iGameMode, 2);
    EXPECT_EQ(r.Value().sEye, (FigureStrings{"B0010", "B0021"}));
}

// A damaged or foreign stream and the fault the reader must name.
struct FaultCase {
    const char* name;
    std::function<size_t(StreamBuilder&)> build;  // returns the offset the error must carry
    // Searched for as a part of the reader's message, so it may leave out surrounding words.
    const char* message;
};

// Each build function receives an empty builder and fills it. Those that assign MinimalHead()
// start after a valid root object, where the reader expects a new record; the others write the
// class themselves because the fault lies in it or in its members. The offset is noted with Size()
// just before the faulty bytes are added.
std::vector<FaultCase> FaultCases() {
    return {
        {"UnknownRecordType",
         [](StreamBuilder& b) {
             b = MinimalHead();
             const size_t at = b.Size();
             b.U8(99).End();
             return at;
         },
         "unknown record type 99"},
        {"MissingMessageEnd",
         [](StreamBuilder& b) {
             b = MinimalHead();
             // Nothing is left to read, so the error carries the length of the stream.
             return b.Size();
         },
         "stream ends without a MessageEnd record"},
        {"MissingHeader",
         [](StreamBuilder& b) {
             b.Library(2).End();
             return size_t{0};
         },
         "does not start with a SerializedStreamHeader"},
        {"UnresolvedReference",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(1, "SaveData", {{"sEye", BinaryType::StringArray}});
             // That id 77 is missing can be known only once the whole stream is read, but the
             // error must still point at the reference.
             const size_t at = b.Size();
             b.Reference(77).End();
             return at;
         },
         "object id 77 does not resolve"},
        {"IntegerMemberWrittenAsBoolean",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(
                 1, "SaveData", {{"iGameMode", BinaryType::Primitive, PrimitiveType::Boolean}});
             const size_t at = b.Size();
             b.U8(1).End();
             return at;
         },
         "member iGameMode holds a Boolean value, not an Int32 value"},
        {"StringMemberReferringToIntegers",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(1, "SaveData", {{"sHairBack", BinaryType::StringArray}});
             // The offset is that of the reference in the member, not of the array it leads to;
             // FigureArrayOfThree below expects the array's own offset instead.
             const size_t at = b.Size();
             b.Reference(3).IntArray(3, {1, 2}).End();
             return at;
         },
         "member sHairBack holds an array of Int32, not a string array"},
        {"EntryThatIsNotAString",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(1, "SaveData", {{"sEye", BinaryType::StringArray}});
             // The null at entry 0 is allowed, so the fault is at entry 1, counting from zero.
             b.Reference(3).Record(RecordType::ArraySingleObject).I32(3).I32(2).Null();
             const size_t at = b.Size();
             b.TypedInt(5).End();
             return at;
         },
         "entry 1 of member sEye holds a Int32 value, not a string"},
        {"FigureArrayOfThree",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(
                 1, "SaveData", {{"iEyeX", BinaryType::PrimitiveArray, PrimitiveType::Int32}});
             b.Reference(3);
             // Taken after the reference: a wrong length is reported where the array itself is
             // written.
             const size_t at = b.Size();
             b.IntArray(3, {1, 2, 3}).End();
             return at;
         },
         "member iEyeX has 3 entries, not one per figure (2)"},
        {"RootOfAnotherClass",
         [](StreamBuilder& b) {
             b.Header().Library(2);
             const size_t at = b.Size();
             b.ClassWithTypes(1, "Settings", {}).End();
             return at;
         },
         "root object is not a SaveData record"},
        {"IdDefinedTwice",
         [](StreamBuilder& b) {
             b = MinimalHead();
             b.StringObject(5, "a");
             const size_t at = b.Size();
             b.StringObject(5, "b").End();
             return at;
         },
         "object id 5 defined twice"},
        {"HugePrimitiveArray",
         [](StreamBuilder& b) {
             b = MinimalHead();
             const size_t at = b.Size();
             // Only the end record, one byte, follows the claimed length. The length must be
             // checked against the bytes left before memory is reserved for it.
             b.Record(RecordType::ArraySinglePrimitive).I32(3).I32(0x7FFFFFFF).U8(8).End();
             return at;
         },
         "array of 2147483647 Int32 values exceeds the 1 bytes left"},
        {"HugeStringLength",
         [](StreamBuilder& b) {
             b = MinimalHead();
             b.Record(RecordType::BinaryObjectString).I32(3);
             const size_t at = b.Size();
             // The length is stored seven bits per byte, low bits first: four times 0xFF gives 28
             // one bits and 0x07 adds three more, together 2^31 - 1. The offset points at this
             // prefix, behind the record type and the id.
             b.U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End();
             return at;
         },
         "length 2147483647 of a string value exceeds the 1 bytes left"},
        {"HugeMemberCount",
         [](StreamBuilder& b) {
             b.Header().Library(2).Record(RecordType::ClassWithMembersAndTypes).I32(1).String("SaveData");
             const size_t at = b.Size();
             b.I32(0x7FFFFFFF).End();
             return at;
         },
         "member count 2147483647 exceeds the 1 bytes left"},
        {"HugeFreeItemArrayOfNulls",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(1, "SaveData", {{"sPet", BinaryType::StringArray}});
             b.Reference(3);
             const size_t at = b.Size();
             b.Record(RecordType::ArraySingleString).I32(3).I32(0x7FFFFFFF);
             // A null run describes two billion entries in five bytes, so comparing with the bytes
             // left cannot catch it. A fixed limit on the entries of a free-item array does.
             b.Record(RecordType::ObjectNullMultiple).I32(0x7FFFFFFF).End();
             return at;
         },
         "member sPet has 2147483647 entries, more than 65536"},
        {"NullRunPastTheArray",
         [](StreamBuilder& b) {
             b = MinimalHead();
             b.Record(RecordType::ArraySingleString).I32(3).I32(2);
             const size_t at = b.Size();
             // The run is longer than the array of 2 it stands in, and it must not spill over into
             // whatever follows.
             b.Record(RecordType::ObjectNullMultiple256).U8(3).End();
             return at;
         },
         "null run of 3 where 2 values are left"},
        {"ElementCountOverflow",
         [](StreamBuilder& b) {
             b = MinimalHead();
             // A rectangular array of rank 2. 0x10000 times 0x10000 is 2^32, which would wrap to 0
             // in 32 bits, so the product needs a wider type. The first length is acceptable
             // alone, hence the offset of the second.
             b.Record(RecordType::BinaryArray).I32(3).U8(2).I32(2).I32(0x10000);
             const size_t at = b.Size();
             b.I32(0x10000).U8(1).End();
             return at;
         },
         "array holds more than 2^31 elements"},
        {"NestedTooDeep",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(1, "SaveData", {{"sExtra", BinaryType::Object}});
             size_t at = 0;
             for (int depth = 1; depth <= kMaxNesting + 1; ++depth) {
                 // Overwritten on each round, so it ends at the innermost Node, number kMaxNesting
                 // + 1, the first one beyond the limit.
                 at = b.Size();
                 b.ClassWithTypes(100 + depth, "Node", {{"next", BinaryType::Object}});
             }
             b.Null().End();
             return at;
         },
         "objects nested deeper than 32 levels"},
        {"InvalidUtf8",
         [](StreamBuilder& b) {
             b = MinimalHead();
             b.Record(RecordType::BinaryObjectString).I32(3);
             // One byte further than the current size: the length prefix of this two-byte string
             // takes a single byte, and the error points at the text behind it. 0xC3 opens a
             // two-byte sequence, but 0x28 cannot continue one.
             const size_t at = b.Size() + 1;
             b.String("\xC3\x28").End();
             return at;
         },
         "a string value is not valid UTF-8"},
        {"MethodCall",
         [](StreamBuilder& b) {
             b = MinimalHead();
             const size_t at = b.Size();
             // 21 is a record type the format defines but this reader does not handle, so it is
             // named, unlike the unknown 99 above.
             b.U8(21).End();
             return at;
         },
         "unsupported record MethodCall"},
        {"NullInPlaceOfAnObject",
         [](StreamBuilder& b) {
             b = MinimalHead();
             const size_t at = b.Size();
             // A null is valid as a member value or an array entry, but here both members are
             // already filled and no value is awaited.
             b.Null().End();
             return at;
         },
         "unexpected ObjectNull record between objects"},
        {"ClassWithUnknownMetadata",
         [](StreamBuilder& b) {
             b = MinimalHead();
             const size_t at = b.Size();
             b.Record(RecordType::ClassWithId).I32(4).I32(9).End();
             // Skips the record type (1 byte) and the object id (4 bytes) to reach the metadata
             // id.
             return at + 5;
         },
         "class metadata id 9 does not resolve"},
        {"ClassOfUnknownLibrary",
         [](StreamBuilder& b) {
             b.Header().Library(2).ClassWithTypes(1, "SaveData", {}, 9).End();
             // With no members, the class record ends in its four-byte library id, followed by the
             // one-byte end record; five bytes back from the end is where that id starts.
             return b.Size() - 5;
         },
         "library id 9 does not resolve"},
        {"UnsupportedVersion",
         [](StreamBuilder& b) {
             b.Record(RecordType::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0).End();
             // One byte of record type and two four-byte ids come before the major version, which
             // puts it at offset 9.
             return size_t{9};
         },
         "unsupported format version 2.0"},
    };
}

class ReaderFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReaderFaults, NamesTheFaultAndItsOffset) {
    StreamBuilder b;
    const size_t offset = GetParam().build(b);
    Result<SaveData> r = Read(b);
    ASSERT_FALSE(r) << "the stream was accepted";
    // The message is checked by substring but the offset exactly, so a reader that finds the right
    // fault at the wrong place still fails.
    EXPECT_NE(r.Error().message.find(GetParam().message), std::string::npos) << r.Error().message;
    EXPECT_EQ(r.Error().offset, offset) << r.Error().message;
}

INSTANTIATE_TEST_SUITE_P(Streams, ReaderFaults, ::testing::ValuesIn(FaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The writer stores such a count as it is, so writing and reading back is enough to reach the
// reader's check.
TEST(ReaderCounts, CountBeyondItsArraysIsRefused) {
    SaveData record;
    record.CreateMultiItemArrays(3);
    record.iCountPet = 5;
    Result<SaveData> r = ReadSaveDataStream(WriteSaveDataStream(record));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.Error().message, "iCountPet is 5 but the Pet arrays hold 3 entries");

    // A negative count must be refused as well: a check for values above 3 alone would let it
    // through.
    record.iCountPet = -1;
    r = ReadSaveDataStream(WriteSaveDataStream(record));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.Error().message, "iCountPet is -1 but the Pet arrays hold 3 entries");
}

}  // namespace
}  // namespace storage::test
