// Value model of one MS-NRBF object graph: a class instance whose members are primitives,
// strings, single-dimension primitive arrays and string arrays (the shape of the level save file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pw {

// RecordTypeEnumeration values of the records this model reads and writes.
enum class NrbfRecordType : uint8_t {
    SerializationHeader = 0x00,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySinglePrimitive = 0x0F,
    ArraySingleString = 0x11,
};

// BinaryTypeEnumeration: how a member is declared in a ClassWithMembersAndTypes record.
enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// PrimitiveTypeEnumeration. None marks a member without additional type info (String, StringArray).
enum class NrbfPrimitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// One member value: null, a primitive, a string, a primitive array or a string array.
// Chars are code points; a char above U+FFFF stands for two .NET chars (a surrogate pair).
class NrbfValue {
public:
    // One alternative per supported primitive type, in the order of kSupportedPrimitives.
    using Scalar = std::variant<bool, uint8_t, char32_t, double, int16_t, int32_t, int64_t, int8_t,
                                float, uint16_t, uint32_t, uint64_t>;
    using PrimitiveArray =
        std::variant<std::vector<bool>, std::vector<uint8_t>, std::u32string, std::vector<double>,
                     std::vector<int16_t>, std::vector<int32_t>, std::vector<int64_t>,
                     std::vector<int8_t>, std::vector<float>, std::vector<uint16_t>,
                     std::vector<uint32_t>, std::vector<uint64_t>>;
    // nullopt entries are null elements.
    using StringArray = std::vector<std::optional<std::string>>;

    // The primitive types this model carries (Decimal, TimeSpan, DateTime are not supported).
    static constexpr NrbfPrimitive kSupportedPrimitives[] = {
        NrbfPrimitive::Boolean, NrbfPrimitive::Byte,   NrbfPrimitive::Char,
        NrbfPrimitive::Double,  NrbfPrimitive::Int16,  NrbfPrimitive::Int32,
        NrbfPrimitive::Int64,   NrbfPrimitive::SByte,  NrbfPrimitive::Single,
        NrbfPrimitive::UInt16,  NrbfPrimitive::UInt32, NrbfPrimitive::UInt64,
    };

    NrbfValue() = default; // null
    NrbfValue(Scalar scalar) : data_(std::move(scalar)) {}
    NrbfValue(std::string text) : data_(std::move(text)) {}
    NrbfValue(PrimitiveArray array) : data_(std::move(array)) {}
    NrbfValue(StringArray array) : data_(std::move(array)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    const Scalar* scalar() const { return std::get_if<Scalar>(&data_); }
    const std::string* string() const { return std::get_if<std::string>(&data_); }
    const PrimitiveArray* primitiveArray() const { return std::get_if<PrimitiveArray>(&data_); }
    const StringArray* stringArray() const { return std::get_if<StringArray>(&data_); }

    // The primitive held as a scalar of type T (e.g. int32_t), or nullptr.
    template <class T>
    const T* scalarAs() const {
        const Scalar* s = scalar();
        return s ? std::get_if<T>(s) : nullptr;
    }
    // The primitive array held as container A (e.g. std::u32string, std::vector<bool>), or nullptr.
    template <class A>
    const A* arrayAs() const {
        const PrimitiveArray* a = primitiveArray();
        return a ? std::get_if<A>(a) : nullptr;
    }

    // True when this value may be stored in a member declared with these types: null fits every
    // array and string member; a scalar fits Primitive of its own type, and so on.
    bool fits(NrbfBinaryType binaryType, NrbfPrimitive primitiveType) const;

    // Type of a scalar or primitive array; None for the other kinds.
    NrbfPrimitive primitiveType() const;

    // True for the primitive types of kSupportedPrimitives.
    static bool isSupported(NrbfPrimitive type);
    // A zero scalar / empty array of the given supported type (nullopt if unsupported).
    static std::optional<Scalar> zeroScalar(NrbfPrimitive type);
    static std::optional<PrimitiveArray> emptyArray(NrbfPrimitive type);

    bool operator==(const NrbfValue&) const = default;

private:
    std::variant<std::monostate, Scalar, std::string, PrimitiveArray, StringArray> data_;
};

// One member of a class record: its name, declared types and value.
struct NrbfMember {
    std::string name;
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    NrbfPrimitive primitiveType = NrbfPrimitive::None;
    NrbfValue value;

    bool operator==(const NrbfMember&) const = default;
};

// The root class instance of a stream, with the library that declares the class.
struct NrbfObject {
    std::string libraryName;
    std::string className;
    std::vector<NrbfMember> members;

    bool operator==(const NrbfObject&) const = default;
};

} // namespace pw
