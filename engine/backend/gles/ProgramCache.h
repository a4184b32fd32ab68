#pragma once
// Linked GL programs kept on disk between runs (glGetProgramBinary / glProgramBinary), so that a
// start skips compiling and linking the shaders. One file per program, holding the driver's vendor,
// renderer and version and the shader sources it was linked from: a different driver or source, a
// short or damaged file, or a binary the driver refuses, and the caller compiles as before and the
// file is written again. Nothing here can stop the window from opening.
//   ProgramCache cache(ProgramCache::defaultDirectory());   // needs the current GL context
//   GLuint p = cache.load("lit", vert, frag, note);       // 0: compile, then cache.store(...)

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/gles/Gl.h"

namespace engine::gles {

class ProgramCache {
public:
    /// Reads the driver's identity from the current context. An empty `directory`, or a driver that
    /// cannot hand out program binaries, leaves the cache off (load finds nothing, store keeps nothing).
    explicit ProgramCache(std::filesystem::path directory);

    /// $XDG_CACHE_HOME/thimble when that is an absolute path, else $HOME/.cache/thimble; empty
    /// (no cache) when neither is set. The folder is made on the first store.
    static std::filesystem::path defaultDirectory();

    bool enabled() const { return enabled_; }
    const std::filesystem::path& directory() const { return dir_; }
    /// The file a program's binary is kept in (named by a hash of `name`, never by the name itself).
    std::filesystem::path fileFor(std::string_view name) const;

    /// A linked program from the kept binary of these exact sources, or 0 when there is none to use
    /// (the caller compiles). `note` is set when a file was there but damaged or refused, naming it.
    GLuint load(std::string_view name, std::string_view vertSource, std::string_view fragSource,
                std::string& note);
    /// Asks the driver to keep a program's binary retrievable; call before linking it.
    void prepare(GLuint program) const;
    /// Keeps a linked program's binary. False with `note` naming the file and the reason when it
    /// cannot be kept (the game plays on; the next start compiles again).
    bool store(std::string_view name, std::string_view vertSource, std::string_view fragSource,
               GLuint program, std::string& note);

    /// Programs made from kept binaries, and binaries kept, since construction.
    int loads() const { return loads_; }
    int stores() const { return stores_; }

    /// The file's contents for a program binary (also what load() checks), exposed for tests.
    std::vector<uint8_t> encode(std::string_view vertSource, std::string_view fragSource, GLenum format,
                                const std::vector<uint8_t>& binary) const;

private:
    std::filesystem::path dir_;
    std::string driver_;
    std::vector<GLint> formats_;
    bool enabled_ = false;
    int loads_ = 0;
    int stores_ = 0;
};

}  // namespace engine::gles
