// Md5Sum on the desktop: OpenSSL's digest. The browser build, which has no OpenSSL, compiles
// Md5SumPortable.cpp instead.
#include <openssl/evp.h>

#include <array>

#include "engine/core/Runtime.h"
#include "game/util/DeviceHelpers.h"

namespace thimble::TorvelUtils {

std::string Md5Sum(std::string_view strToEncrypt) {
    constexpr char kLowerHex[] = "0123456789abcdef";
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), &length, EVP_md5(), nullptr) !=
            1 ||
        length != 16) {
        // Only an OpenSSL set up without MD5 (a FIPS-only configuration) gets here.
        if (engine::Runtime::exists())
            engine::log().warning("util: Md5Sum: the OpenSSL library refused to compute an MD5 digest");
        return std::string(32, '0');
    }
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < length; ++i) {
        out += kLowerHex[digest[i] >> 4];
        out += kLowerHex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace thimble::TorvelUtils
