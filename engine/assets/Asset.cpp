/*
 * Splits a resource path into an asset's path and name, and turns type ids into readable text for
 * messages.
 */
#include "engine/assets/Asset.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine::assets {

void Asset::setPath(std::string_view resourcePath) {
    path_ = std::string(resourcePath);
    const auto slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

namespace detail {

std::string typeName(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : info.name();
    // __cxa_demangle allocates with malloc, so free releases it; null is fine here.
    std::free(demangled);
    return name;
}

}  // namespace detail
}  // namespace engine::assets
