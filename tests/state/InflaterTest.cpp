// The content check's zlib decoder against what zlib itself writes, and on broken streams.
#include "state/Inflater.h"
#include "support/PngTestSupport.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {

// Bytes of every kind a picture's data holds: text, long runs, repeats from far back and noise.
std::vector<std::pair<const char*, std::string>> samples() {
    std::string noise;
    uint32_t x = 12345;
    for (int i = 0; i < 150000; ++i) {  // more than two stored blocks of 64 KiB
        x = x * 1103515245u + 12345u;
        noise += static_cast<char>(x >> 24);
    }
    std::string text;
    for (int i = 0; i < 400; ++i) text += "The quick brown fox " + std::to_string(i * 7919 % 1000) + " jumps. ";
    std::string far = noise.substr(0, 20000) + std::string(3000, 'q') + noise.substr(0, 20000);
    // Every length code: a stretch of noise of each length 3..258 said twice.
    std::string lengths;
    for (size_t length = 3, at = 0; length <= 258; ++length, at += length) {
        const std::string stretch = noise.substr(at, length);
        lengths += stretch + stretch + noise.substr(at + 70000, 1);
    }
    // Every distance code, its first and its last distance: a stretch of noise of that length,
    // then its start again.
    std::string distances;
    const std::vector<size_t> firsts = {1,   2,   3,   4,   5,    7,    9,    13,   17,   25,    33,    49,    65,    97,    129,
                                        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    for (size_t code = 0; code < firsts.size(); ++code) {
        const size_t last = code + 1 < firsts.size() ? firsts[code + 1] - 1 : 32768;
        for (size_t distance : {firsts[code], last}) {
            const std::string stretch = noise.substr(code * 11, distance);
            std::string again;
            while (again.size() < 20) again += stretch;
            distances += stretch + again.substr(0, 20) + noise.substr(90000 + code, 1);
        }
    }
    // Every byte value, often enough that even fixed codes beat a stored block.
    std::string bytes;
    for (int round = 0; round < 50; ++round)
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    std::string rows;
    for (int y = 0; y < 64; ++y) {
        rows += '\0';
        for (int i = 0; i < 64; ++i) rows += std::string{char(0), char(y * 3), char(200), char(i < 32 ? 0 : 255)};
    }
    return {{"empty", ""}, {"one byte", "A"}, {"text", text}, {"zeros", std::string(70000, '\0')},
            {"noise", noise}, {"a repeat 20000 bytes back", far}, {"every length", lengths},
            {"every distance", distances}, {"every byte value", bytes}, {"picture rows", rows}};
}

} // namespace

TEST(Inflater, DecompressesWhatZlibWritesAtEveryLevelAndStrategy) {
    const std::pair<int, int> settings[] = {
        {0, Z_DEFAULT_STRATEGY}, {1, Z_DEFAULT_STRATEGY}, {6, Z_DEFAULT_STRATEGY}, {9, Z_DEFAULT_STRATEGY},
        {6, Z_FIXED},            {6, Z_HUFFMAN_ONLY},     {6, Z_RLE},              {9, Z_FILTERED},
    };
    for (const auto& [name, raw] : samples()) {
        for (const auto& [level, strategy] : settings) {
            SCOPED_TRACE(std::string(name) + ", level " + std::to_string(level) + ", strategy " + std::to_string(strategy));
            const std::string stream = zlibCompress(raw, level, strategy);
            const auto all = Inflater::head(stream, std::string::npos);
            ASSERT_TRUE(all.has_value());
            EXPECT_TRUE(*all == raw) << all->size() << " bytes instead of " << raw.size();
            // Asked for the first bytes only, it gives at least those (it may finish a copy).
            for (size_t want : {size_t(0), size_t(1), size_t(5), size_t(300)}) {
                const auto head = Inflater::head(stream, want);
                ASSERT_TRUE(head.has_value()) << want;
                const size_t expected = std::min(want, raw.size());
                ASSERT_GE(head->size(), expected) << want;
                EXPECT_EQ(head->substr(0, expected), raw.substr(0, expected)) << want;
            }
        }
    }
}

TEST(Inflater, RefusesBrokenStreams) {
    const std::string text(5000, 'x');
    const std::string good = zlibCompress(text + "tail", 6);
    const std::string stored = zlibCompress(text, 0);
    std::string badComplement = stored;
    badComplement[5] = static_cast<char>(badComplement[5] ^ 0x01);  // NLEN of the first stored block
    struct Case {
        const char* what;
        std::string stream;
    };
    const Case cases[] = {
        {"too short for a header", "\x78"},
        {"another method than deflate", std::string("\x77\x9c", 2) + good.substr(2)},
        {"a header that fails its check", std::string("\x78\x9d", 2) + good.substr(2)},
        {"a preset dictionary", std::string("\x78\xbb", 2) + good.substr(2)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut in a stored block", stored.substr(0, stored.size() / 2)},
        {"a stored length without its complement", badComplement},
        {"the reserved block type", std::string("\x78\x9c\x07", 3)},
        // A fixed-code block that opens with a copy of 3 bytes from 1 byte back.
        {"a copy from before the start", std::string("\x78\x9c\x03\x02", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Inflater::head(c.stream, std::string::npos).has_value());
    }
}
