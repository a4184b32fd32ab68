#pragma once
// GLSL ES 3.00 programs loaded from content/shaders/<stem>.vert and <stem>.frag, cached by stem.
// Uniforms named u_* are set by the renderer itself; any other uniform is a shader value and
// takes the renderer's block, the material's value or the global value of that name.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/gles/DrawStateLog.h"
#include "engine/backend/gles/Gl.h"
#include "engine/backend/gles/ProgramCache.h"

namespace engine::gles {

struct GlUniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    /// For samplers: the texture unit the program reads it from.
    int unit = -1;
};

class GlProgram {
public:
    GlProgram(GLuint id, std::string stem);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return id_; }
    const std::string& stem() const { return stem_; }
    /// Location of a u_* uniform, -1 when the program has none.
    GLint location(const char* name) const;
    /// The uniforms that take shader values (everything not named u_*).
    const std::vector<GlUniform>& valueUniforms() const { return values_; }
    /// Texture unit of a u_* sampler (they follow the value samplers), -1 when there is none.
    int unit(const char* name) const;

private:
    GLuint id_;
    std::string stem_;
    std::map<std::string, GLint, std::less<>> own_;
    std::map<std::string, int, std::less<>> ownUnits_;
    std::vector<GlUniform> values_;
};

class ShaderLibrary {
public:
    explicit ShaderLibrary(std::string directory) : dir_(std::move(directory)) {}

    /// Compiles and links <stem> (or takes it from the program cache when one is set and holds it);
    /// false with `error` naming the file and the compiler's complaint.
    bool load(const std::string& stem, std::string& error);
    /// The program for a material's shader name: its own file when there is one, else the built-in
    /// it is an alias of, else "lit" (warning once through `warn`).
    GlProgram* forShader(const std::string& shaderName);
    /// A program by stem, loading it on first use; nullptr when it cannot be built.
    GlProgram* get(const std::string& stem);
    /// Loads every program of the folder (a <stem>.vert with its <stem>.frag) not loaded yet, so
    /// that none is compiled in the middle of play; one that does not build warns, as at first use.
    void loadAll();
    /// Every program built so far, by stem.
    std::vector<GlProgram*> loaded() const;

    /// Where warnings go (the runtime's log).
    void setWarn(std::function<void(const std::string&)> warn) { warn_ = std::move(warn); }
    /// Linked programs kept between runs; null (the default) compiles every time.
    void setCache(ProgramCache* cache) { cache_ = cache; }
    const std::string& directory() const { return dir_; }
    /// The program and draw-state pairs drawn with (every drawer notes its draws here).
    DrawStateLog& drawStates() { return drawStates_; }

private:
    std::string dir_;
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> programs_;
    std::map<std::string, GlProgram*, std::less<>> byShaderName_;
    std::set<std::string, std::less<>> failed_;
    std::function<void(const std::string&)> warn_;
    ProgramCache* cache_ = nullptr;
    bool cacheWarned_ = false;
    DrawStateLog drawStates_;
};

}  // namespace engine::gles
