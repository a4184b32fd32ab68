// Md5Sum where there is no OpenSSL (the browser build compiles this instead of Md5SumOpenSsl.cpp):
// the same digits from our own MD5.
#include "game/util/DeviceHelpers.h"
#include "game/util/Md5.h"

namespace thimble::TorvelUtils {

std::string Md5Sum(std::string_view strToEncrypt) {
    return Md5Hex(strToEncrypt);
}

}  // namespace thimble::TorvelUtils
