// The general MS-NRBF writer: member kinds beyond the level record survive a read back, and
// values that do not fit their declared types are refused.
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "support/NrbfTestBytes.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::nrbftest;

namespace {
using S = NrbfValue::Scalar;
using A = NrbfValue::PrimitiveArray;
using B = NrbfBinaryType;
using P = NrbfPrimitive;

NrbfObject everyKind() {
    NrbfObject o{"Lib", "Ns.Thing", {}};
    o.members = {
        {"b", B::Primitive, P::Boolean, S(true)},
        {"u8", B::Primitive, P::Byte, S(uint8_t{200})},
        {"c", B::Primitive, P::Char, S(U'Ø')},
        {"d", B::Primitive, P::Double, S(-2.5)},
        {"i16", B::Primitive, P::Int16, S(int16_t{-300})},
        {"i32", B::Primitive, P::Int32, S(int32_t{-2})},
        {"i64", B::Primitive, P::Int64, S(int64_t{-5000000000})},
        {"s8", B::Primitive, P::SByte, S(int8_t{-7})},
        {"f", B::Primitive, P::Single, S(1.25f)},
        {"u16", B::Primitive, P::UInt16, S(uint16_t{65535})},
        {"u32", B::Primitive, P::UInt32, S(uint32_t{4000000000u})},
        {"u64", B::Primitive, P::UInt64, S(uint64_t{18000000000000000000ull})},
        {"name", B::String, P::None, std::string("\xC3\x86gir")},
        {"nothing", B::String, P::None, NrbfValue()},
        {"ints", B::PrimitiveArray, P::Int32, A(std::vector<int32_t>{1, -1, 0x01020304})},
        {"doubles", B::PrimitiveArray, P::Double, A(std::vector<double>{0.5, 1e300})},
        {"chars", B::PrimitiveArray, P::Char, A(std::u32string(U"a\U0001F600b"))},
        {"words", B::StringArray, P::None, NrbfValue::StringArray{std::nullopt, "x", std::nullopt}},
    };
    return o;
}
} // namespace

TEST(NrbfWriter, EveryMemberKindReadsBackUnchanged) {
    std::string why;
    auto bytes = NrbfWriter::write(everyKind(), &why);
    ASSERT_TRUE(bytes) << why;
    auto back = NrbfReader::read(*bytes, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, everyKind());
}

TEST(NrbfWriter, EncodesPrimitivesLittleEndianAndStringsInPlace) {
    NrbfObject o{"L", "C", {{"v", B::Primitive, P::Int32, S(int32_t{0x01020304})},
                            {"s", B::String, P::None, std::string("hi")},
                            {"a", B::PrimitiveArray, P::Int16, A(std::vector<int16_t>{-2})}}};
    const Bytes expected = Bytes().header().library(2, "L").classHead(1, 2, "C", {"v", "s", "a"}, {0, 1, 7}, {8, 7})
                               .i32(0x01020304).string(3, "hi").ref(4).u8(0x0F).i32(4).i32(1).u8(7).u8(0xFE).u8(0xFF).end();
    EXPECT_EQ(NrbfWriter::write(o), expected.data);
}

TEST(NrbfWriter, CharArrayLengthCountsDotNetChars) {
    NrbfObject o{"L", "C", {{"a", B::PrimitiveArray, P::Char, A(std::u32string(U"\U0001F600\u00C6"))}}};
    const Bytes expected = Bytes().header().library(2, "L").classHead(1, 2, "C", {"a"}, {7}, {3}).ref(3)
                               .chars(3, 3, "\xF0\x9F\x98\x80\xC3\x86").end();
    EXPECT_EQ(NrbfWriter::write(o), expected.data);
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirDeclaredTypes) {
    struct Case { const char* what; NrbfMember member; };
    const Case cases[] = {
        {"Int16 value declared Int32", {"m", B::Primitive, P::Int32, S(int16_t{1})}},
        {"null primitive", {"m", B::Primitive, P::Int32, NrbfValue()}},
        {"string declared as string array", {"m", B::StringArray, P::None, std::string("x")}},
        {"Boolean array declared Char", {"m", B::PrimitiveArray, P::Char, A(std::vector<bool>{true})}},
        {"array declared without its primitive type", {"m", B::PrimitiveArray, P::None, NrbfValue()}},
        {"object member", {"m", B::Object, P::None, NrbfValue()}},
        {"Decimal member", {"m", B::Primitive, P::Decimal, NrbfValue()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(NrbfWriter::write(NrbfObject{"L", "C", {c.member}}, &why));
        EXPECT_NE(why.find("'m'"), std::string::npos) << why;
    }
    std::string why;
    EXPECT_FALSE(NrbfWriter::write(NrbfObject{"", "C", {}}, &why));
    EXPECT_FALSE(why.empty());
}
