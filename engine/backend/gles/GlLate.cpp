/*
 * Holds the one GL ES library object, made on first use.
 */
#include "engine/backend/gles/Gl.h"

#ifdef THIMBLE_LATE_GL

namespace engine::gles {

platform::LateLibrary& glesLibrary() {
    static platform::LateLibrary library(THIMBLE_GLES_SONAME);
    return library;
}

}  // namespace engine::gles

#endif
