/*
 * Builds a valid frame with the FlatBuffers builder, then reads it whole, damaged in several ways,
 * or under tight limits. The fixture routes the reads through one helper and collects the warnings
 * logged meanwhile, so a test can check both that a frame was dropped and what was said about it.
 * The damage cases are a table of functions, each of which turns the good bytes into bad ones and
 * names the reason expected in the warning.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/FlatBufferReader.h"
#include "engine/core/Log.h"
#include "test_frame_generated.h"
#include "tests/support/AppTest.h"

using namespace engine;
using engine::codec::VerifiedFlatBuffer;
namespace t = glimmora::test;

namespace {

using Frame = VerifiedFlatBuffer<t::TestFrame>;

std::string goodFrame() {
    flatbuffers::FlatBufferBuilder b;
    // Members come before the frame: the builder cannot nest, so a table's children must be
    // finished before the table itself is started.
    std::vector<flatbuffers::Offset<t::Member>> members{t::CreateMemberDirect(b, "ada", 1200),
                                                        t::CreateMemberDirect(b, "bo", -5)};
    auto frame = t::CreateTestFrameDirect(b, 42, "red team", &members);
    t::FinishTestFrameBuffer(b, frame);
    // Copies the bytes out, since the builder owns its buffer and frees it on return.
    return {reinterpret_cast<const char*>(b.GetBufferPointer()), b.GetSize()};
}

class FlatBufferReaderTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Forgets what was already logged once, so the number of warnings a test counts does not
        // depend on the tests run before it in the same process.
        log::resetOnceKeys();
        // The sink captures this fixture, so it must not stay installed after the test; TearDown
        // puts the previous one back.
        previous_ = log::setSink([this](log::Level level, std::string_view m) {
            if (level == log::Level::Warn) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        log::setSink(previous_);
        AppTest::TearDown();
    }

    std::optional<Frame> read(const std::string& bytes, const codec::FlatBufferLimits& limits = {}) {
        return Frame::read(bytes, t::VerifyTestFrameBuffer, "test frame", limits);
    }

    std::vector<std::string> warnings;

private:
    log::Sink previous_;
};

TEST_F(FlatBufferReaderTest, AGoodFrameIsReadThroughItsRoot) {
    auto frame = read(goodFrame());
    ASSERT_TRUE(frame);
    EXPECT_EQ((*frame)->sequence(), 42u);
    EXPECT_EQ((*frame)->team()->str(), "red team");
    ASSERT_EQ((*frame)->members()->size(), 2u);
    EXPECT_EQ((*frame)->members()->Get(1)->name()->str(), "bo");
    EXPECT_EQ((*frame)->members()->Get(0)->score(), 1200);
    // The wrapper owns its bytes: moving it keeps the root readable.
    Frame moved = std::move(*frame);
    EXPECT_EQ(moved->team()->str(), "red team");
    EXPECT_TRUE(warnings.empty());
}

// Ways a frame arrives broken; each is dropped.
struct Damage {
    const char* label;
    // A plain function pointer, so the lambdas in the table must not capture. The good bytes come
    // by value and can be changed freely.
    std::string (*make)(std::string good);
    const char* reason;
};

// Overwrites four bytes in the machine's byte order; FlatBuffers stores little-endian, so the two
// agree on little-endian machines. The caller must leave at least four bytes from the given
// position.
std::string patch32(std::string s, std::size_t at, std::uint32_t value) {
    std::memcpy(s.data() + at, &value, sizeof value);
    return s;
}

// The patches rely on the buffer's layout: the root offset fills bytes 0 to 3, the identifier
// bytes 4 to 7, and a string's 32-bit length sits right before its first character, hence the
// minus 4.
const Damage kDamages[] = {
    {"empty", [](std::string) { return std::string(); }, "too short"},
    {"rootOffsetOnly", [](std::string g) { return g.substr(0, 4); }, "too short"},
    {"cutInHalf", [](std::string g) { return g.substr(0, g.size() / 2); }, "malformed"},
    {"lastByteMissing", [](std::string g) { return g.substr(0, g.size() - 1); }, "malformed"},
    {"rootOffsetPastTheEnd", [](std::string g) { return patch32(g, 0, 0x7ffffff0u); }, "malformed"},
    {"stringLongerThanTheBuffer",
     [](std::string g) { return patch32(g, g.find("red team") - 4, 0x00ffffffu); }, "malformed"},
    {"wrongIdentifier", [](std::string g) { return g.replace(4, 4, "XXXX"); }, "malformed"},
    {"noise", [](std::string g) { return std::string(g.size(), '\xA5'); }, "malformed"},
};

// The fixture already derives from the gtest test class, so the parameter comes in through the
// interface; TestWithParam would add a second test base.
class FlatBufferDamageTest : public FlatBufferReaderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(FlatBufferDamageTest, IsDroppedAndLoggedOnce) {
    std::string bad = GetParam().make(goodFrame());
    EXPECT_FALSE(read(bad));
    // The same damage again must be dropped again but add no second warning.
    EXPECT_FALSE(read(bad));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("test frame"), std::string::npos);
    EXPECT_NE(warnings[0].find(GetParam().reason), std::string::npos) << warnings[0];
    // A good frame still reads after bad ones.
    EXPECT_TRUE(read(goodFrame()));
}

INSTANTIATE_TEST_SUITE_P(Damages, FlatBufferDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(FlatBufferReaderTest, LimitsBoundSizeAndTables) {
    std::string good = goodFrame();
    // Both limits are inclusive: one byte less than the frame's size is refused, the exact size
    // passes below, and likewise two tables fail where three pass.
    EXPECT_FALSE(read(good, {.maxBytes = good.size() - 1}));
    EXPECT_FALSE(read(good, {.maxTables = 2}));  // the root and two members
    EXPECT_TRUE(read(good, {.maxBytes = good.size(), .maxTables = 3}));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("too large"), std::string::npos);
    // Without a verifier nothing is read, even from a good frame. This stands after the warning
    // checks, so it leaves open whether a warning is logged.
    EXPECT_EQ(Frame::read(good, nullptr, "test frame"), std::nullopt);
}

}  // namespace
