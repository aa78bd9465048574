/*
 * Checks the Base64 encoder and decoder against each other and against a table of byte and text
 * pairs run in both directions. A round trip over all 256 byte values follows, then a list of
 * malformed texts that must decode to no value.
 */
#include <gtest/gtest.h>

#include "engine/codec/Base64.h"

using engine::codec::base64Decode;
using engine::codec::base64Encode;

namespace {

struct Vector {
    std::string bytes;
    std::string text;
};

class Base64VectorTest : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64VectorTest, EncodesAndDecodes) {
    EXPECT_EQ(base64Encode(GetParam().bytes), GetParam().text);
    // The decoder gives an optional; an empty one never equals a plain string, so a refusal fails
    // here too.
    EXPECT_EQ(base64Decode(GetParam().text), GetParam().bytes);
}

// The explicit length 4 keeps the leading zero byte, which would otherwise end the literal at
// once.
INSTANTIATE_TEST_SUITE_P(Base64, Base64VectorTest,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"},
                                           Vector{std::string("\x00\xff\xfe\x80", 4), "AP/+gA=="}));

TEST(Base64, RoundTripsEveryByte) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(base64Decode(base64Encode(all)), all);
}

class Base64MalformedTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Base64MalformedTest, IsRejected) { EXPECT_FALSE(base64Decode(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Base64, Base64MalformedTest,
                         ::testing::Values("Zg", "Zm9", "Zg=", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v!A==",
                                           "Zm9v\nYmFy", "Zm 9v", "Zm9v-_=="));

}  // namespace
