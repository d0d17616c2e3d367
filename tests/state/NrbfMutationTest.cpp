// Seeded random mutations of the sample save files: the reader never misbehaves, and whatever it
// accepts writes back to a stream that reads to the same values.
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/LevelData.h"
#include "support/NrbfTestBytes.h"

#include <gtest/gtest.h>

#include <random>

using namespace pw;
using namespace pw::nrbftest;

namespace {
std::vector<uint8_t> mutate(std::vector<uint8_t> bytes, std::mt19937& rng) {
    auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const int rounds = 1 + static_cast<int>(pick(3));
    for (int r = 0; r < rounds && !bytes.empty(); ++r) {
        const size_t at = pick(bytes.size());
        switch (pick(7)) {
        case 0: // bit flip
            bytes[at] ^= static_cast<uint8_t>(1u << pick(8));
            break;
        case 1: // byte replaced
            bytes[at] = static_cast<uint8_t>(pick(256));
            break;
        case 2: // cut short
            bytes.resize(at);
            break;
        case 3: { // bytes inserted
            const size_t n = 1 + pick(8);
            for (size_t i = 0; i < n; ++i) bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(pick(256)));
            break;
        }
        case 4: { // a range removed
            const size_t n = std::min(bytes.size() - at, 1 + pick(16));
            bytes.erase(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n));
            break;
        }
        case 5: { // a length, count or id field changed
            static const int32_t kValues[] = {0, 1, -1, 2, 13, 14, 15, 24, 25, 26, 255, 256, 0x7FFFFFFF, INT32_MIN, 0x10000};
            const int32_t v = kValues[pick(std::size(kValues))];
            for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
            break;
        }
        default: { // a slice repeated
            const size_t n = std::min(bytes.size() - at, 1 + pick(32));
            const std::vector<uint8_t> slice(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n));
            bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size())), slice.begin(), slice.end());
            break;
        }
        }
    }
    return bytes;
}
} // namespace

TEST(NrbfMutation, MutatedSamplesAreRefusedOrReadConsistently) {
    std::vector<std::vector<uint8_t>> seeds;
    for (const char* name : kSampleFiles) seeds.push_back(readSample(name));
    std::mt19937 rng(20240613);
    size_t accepted = 0, rejected = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto& seed = seeds[static_cast<size_t>(i) % seeds.size()];
        const std::vector<uint8_t> bytes = mutate(seed, rng);
        std::string why;
        auto object = NrbfReader::read(bytes, &why);
        std::string levelWhy;
        auto level = LevelData::fromBytes(bytes, &levelWhy);
        if (!object) {
            ++rejected;
            ASSERT_FALSE(why.empty()) << "mutation " << i;
            ASSERT_FALSE(level) << "mutation " << i;
            ASSERT_EQ(levelWhy, why) << "mutation " << i;
            continue;
        }
        ++accepted;
        auto rewritten = NrbfWriter::write(*object, &why);
        ASSERT_TRUE(rewritten) << "mutation " << i << ": " << why;
        auto reread = NrbfReader::read(*rewritten, &why);
        ASSERT_TRUE(reread) << "mutation " << i << ": " << why;
        ASSERT_EQ(*reread, *object) << "mutation " << i;
        ASSERT_EQ(NrbfWriter::write(*reread), rewritten) << "mutation " << i;
        if (level) {
            auto levelAgain = LevelData::fromBytes(level->toBytes(), &levelWhy);
            ASSERT_TRUE(levelAgain) << "mutation " << i << ": " << levelWhy;
            ASSERT_EQ(*levelAgain, *level) << "mutation " << i;
            // Our files always name our library; otherwise the bytes are the general writer's.
            NrbfObject ours = *object;
            ours.libraryName = LevelData::kLibraryName;
            ASSERT_EQ(level->toBytes(), NrbfWriter::write(ours)) << "mutation " << i;
        } else {
            ASSERT_FALSE(levelWhy.empty()) << "mutation " << i;
        }
    }
    // The mutations must exercise both outcomes for the checks above to mean anything.
    EXPECT_GT(accepted, 100u);
    EXPECT_GT(rejected, 100u);
}
