/*
 * Checks the game's MD5 in two ways: against a fixed table of known digests, and against OpenSSL
 * over inputs of many lengths. The OpenSSL helper returns lowercase hex, the form the game's
 * function gives, so both sides compare as plain strings.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/util/DeviceHelpers.h"
#include "game/util/Md5.h"

namespace {

using thimble::Md5Hex;

std::string openSslMd5(const std::string& bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // string cannot do.
    EXPECT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr), 1);
    EXPECT_EQ(length, 16u);
    std::string out;
    constexpr char kHex[] = "0123456789abcdef";
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first: the byte 0xd4 becomes "d4".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

TEST(Md5, TheReferenceSuite) {
    const std::pair<std::string, std::string> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) {
        EXPECT_EQ(Md5Hex(text), digest) << "\"" << text << "\"";
        EXPECT_EQ(thimble::TorvelUtils::Md5Sum(text), digest) << "\"" << text << "\"";
    }
}

// Padding adds one byte and an eight-byte length, so 55 bytes just fill a block (55 + 1 + 8 = 64)
// and 56 spill into a second; 119 and 120 repeat this one block later.
TEST(Md5, AgreesWithOpenSslAtEveryPaddingBoundary) {
    std::mt19937 random(1321);
    std::uniform_int_distribution<int> anyByte(0, 255);
    const auto bytes = [&](std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(anyByte(random));
        return s;
    };
    std::vector<std::string> inputs = {std::string(), std::string(1, '\0'), std::string(64, '\0'),
                                       std::string("\xff\xfe\x00\x80", 4), std::string(1 << 20, 'x')};
    // Around one and two blocks: where the length still fits in the last block and where it needs
    // a block of its own.
    for (std::size_t n : {1u, 54u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 127u, 128u, 129u, 1000u})
        inputs.push_back(bytes(n));
    // 1048583 bytes: 16384 full blocks and 7 bytes left over.
    inputs.push_back(bytes((1 << 20) + 7));
    for (const std::string& input : inputs)
        EXPECT_EQ(Md5Hex(input), openSslMd5(input)) << input.size() << " bytes";
}

}  // namespace
