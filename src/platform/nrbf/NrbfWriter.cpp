// MS-NRBF stream writer for one class instance with primitive, string and array members.
#include "platform/nrbf/NrbfWriter.h"

#include "platform/base/BitCast.h"
#include "platform/base/Utf8.h"

#include <limits>
#include <type_traits>

namespace pw {

namespace {
// Checks the whole object first, then appends records to one byte buffer: header, library, class
// record with its member values, arrays, end marker. Scalars and strings are written in place
// inside the class record, while an array leaves only a reference there and waits in pending_
// until that record is complete. Object and library ids come from one shared counter, so each is
// distinct, and they are handed out in the order the stream first mentions them.
bool hasAdditionalInfo(NrbfBinaryType type) {
    return type == NrbfBinaryType::Primitive || type == NrbfBinaryType::PrimitiveArray;
}

// .NET char count of a code point sequence: code points above U+FFFF take two chars.
size_t charCount(const std::u32string& chars) {
    size_t count = 0;
    for (char32_t c : chars) count += (c > 0xFFFF && c <= 0x10FFFF) ? 2 : 1;
    return count;
}
} // namespace

void NrbfWriter::int32(int32_t v) {
    // Shifting the unsigned form gives the low byte first on any host: 1 becomes 01 00 00 00, and
    // -1 becomes FF FF FF FF.
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<uint8_t>(u >> shift));
}

void NrbfWriter::lengthPrefixed(const std::string& text) {
    // 7 bits per byte, least significant group first, high bit on all but the last byte.
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        // The cast keeps the low 8 bits, so only the 7-bit group and the continuation bit go out.
        // A length of 300 (0x12C) gives AC, then 2 remains and gives 02.
        byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
}

template <class T>
void NrbfWriter::primitive(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        byte(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, char32_t>) {
        const std::string bytes = utf8::encode(value);
        // A char has no fixed width in the stream: it takes as many bytes as its UTF-8 form.
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    } else if constexpr (std::is_same_v<T, float>) {
        // Floating-point values go out as their bit pattern through the integer branch, so NaN
        // payloads and negative zero are not altered by a numeric conversion.
        primitive(bitCast<uint32_t>(value));
    } else if constexpr (std::is_same_v<T, double>) {
        primitive(bitCast<uint64_t>(value));
    } else {
        using U = std::make_unsigned_t<T>;
        const auto u = static_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i) byte(static_cast<uint8_t>(u >> (8 * i)));
    }
}

void NrbfWriter::nullRun(size_t count) {
    // Picks the shortest record for the run: 1 null takes one byte, 2 to 255 take two, and 256 or
    // more take five. Callers pass at least 1.
    if (count == 1) {
        record(NrbfRecordType::ObjectNull);
    } else if (count <= 255) {
        record(NrbfRecordType::ObjectNullMultiple256);
        byte(static_cast<uint8_t>(count));
    } else {
        record(NrbfRecordType::ObjectNullMultiple);
        int32(static_cast<int32_t>(count));
    }
}

void NrbfWriter::memberValue(const NrbfMember& member) {
    const NrbfValue& value = member.value;
    if (const NrbfValue::Scalar* scalar = value.scalar()) {
        std::visit([this](const auto& v) { primitive(v); }, *scalar);
    } else if (value.isNull()) {
        record(NrbfRecordType::ObjectNull);
    } else if (const std::string* text = value.string()) {
        record(NrbfRecordType::BinaryObjectString);
        // The id is used up even though no reference to this string is written; equal strings each
        // get their own record and id.
        int32(nextId_++);
        lengthPrefixed(*text);
    } else {
        // Arrays get their id when first referenced and are written after the class record.
        const int32_t id = nextId_++;
        record(NrbfRecordType::MemberReference);
        int32(id);
        // Stores a pointer into the caller's object, not a copy, so that object must stay alive
        // and unchanged until the pending arrays are written.
        pending_.emplace_back(id, &value);
    }
}

void NrbfWriter::primitiveArrayRecord(int32_t id, const NrbfValue::PrimitiveArray& array) {
    record(NrbfRecordType::ArraySinglePrimitive);
    int32(id);
    std::visit(
        [&](const auto& elements) {
            using Container = std::decay_t<decltype(elements)>;
            // The length field counts .NET chars, not code points: a single U+1F600 has size 1 but
            // is written as length 2.
            if constexpr (std::is_same_v<Container, std::u32string>)
                int32(static_cast<int32_t>(charCount(elements)));
            else
                int32(static_cast<int32_t>(elements.size()));
            byte(static_cast<uint8_t>(NrbfValue::kSupportedPrimitives[array.index()]));
            // A vector<bool> may iterate as a proxy type; the cast makes primitive() see a real
            // bool and take its one-byte branch.
            for (const auto& element : elements) primitive(static_cast<typename Container::value_type>(element));
        },
        array);
}

void NrbfWriter::stringArrayRecord(int32_t id, const NrbfValue::StringArray& array) {
    record(NrbfRecordType::ArraySingleString);
    int32(id);
    int32(static_cast<int32_t>(array.size()));
    size_t nulls = 0;
    for (const auto& entry : array) {
        if (!entry) {
            ++nulls;
            continue;
        }
        // Pending nulls must go out before the next string to keep element positions: {null, null,
        // "a"} becomes a run of 2, then the string.
        if (nulls > 0) nullRun(nulls);
        nulls = 0;
        record(NrbfRecordType::BinaryObjectString);
        int32(nextId_++);
        lengthPrefixed(*entry);
    }
    // Nulls at the end have no string after them to trigger the run, yet the declared array length
    // includes them.
    if (nulls > 0) nullRun(nulls);
}

std::optional<std::vector<uint8_t>> NrbfWriter::write(const NrbfObject& object, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = why;
        return std::nullopt;
    };
    constexpr size_t kMax = static_cast<size_t>(std::numeric_limits<int32_t>::max());
    if (object.libraryName.empty()) return fail("the library name is empty");
    if (object.members.size() > kMax) return fail("too many members");
    for (const NrbfMember& member : object.members) {
        // memberValue() chooses the record from the value alone, so a mismatch let through here
        // would contradict the types declared in the class record.
        if (!member.value.fits(member.binaryType, member.primitiveType))
            return fail("member '" + member.name + "' does not fit its declared type");
        const NrbfValue& v = member.value;
        size_t length = 0;
        if (const auto* a = v.stringArray()) length = a->size();
        // Code points can pass a size check and still be too many chars: 2^30 of them above U+FFFF
        // count as 2^31, one more than kMax. For a string array neither branch applies and the
        // length set above stays.
        if (const auto* chars = v.arrayAs<std::u32string>()) length = charCount(*chars);
        else if (const auto* a = v.primitiveArray()) length = std::visit([](const auto& e) { return e.size(); }, *a);
        if (length > kMax) return fail("member '" + member.name + "' is too long");
    }

    NrbfWriter w;
    const int32_t rootId = w.nextId_++;
    const int32_t libraryId = w.nextId_++;

    w.record(NrbfRecordType::SerializationHeader);
    w.int32(rootId);
    w.int32(-1); // HeaderId
    w.int32(1);  // MajorVersion
    w.int32(0);  // MinorVersion

    w.record(NrbfRecordType::BinaryLibrary);
    w.int32(libraryId);
    w.lengthPrefixed(object.libraryName);

    w.record(NrbfRecordType::ClassWithMembersAndTypes);
    w.int32(rootId);
    w.lengthPrefixed(object.className);
    w.int32(static_cast<int32_t>(object.members.size()));
    for (const NrbfMember& member : object.members) w.lengthPrefixed(member.name);
    // Names, binary types and extra type bytes form three separate runs, all in member order.
    // Members Int32, String, Boolean give types 0, 1, 0 and then only 8 and 1, as String adds no
    // extra byte.
    for (const NrbfMember& member : object.members) w.byte(static_cast<uint8_t>(member.binaryType));
    for (const NrbfMember& member : object.members)
        if (hasAdditionalInfo(member.binaryType)) w.byte(static_cast<uint8_t>(member.primitiveType));
    w.int32(libraryId);
    for (const NrbfMember& member : object.members) w.memberValue(member);

    // Writing a string array takes further ids for its elements but adds nothing to pending_, so
    // the loop's iterators stay valid.
    for (const auto& [id, value] : w.pending_) {
        if (const auto* array = value->primitiveArray()) w.primitiveArrayRecord(id, *array);
        else if (const auto* strings = value->stringArray()) w.stringArrayRecord(id, *strings);
    }
    w.record(NrbfRecordType::MessageEnd);
    // out_ is a member of w, not a local variable, so without std::move the whole buffer would be
    // copied.
    return std::move(w.out_);
}

} // namespace pw
