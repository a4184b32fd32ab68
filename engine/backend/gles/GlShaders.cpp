/*
 * Turns shader source pairs into linked GL programs and hands them out by stem or by a material's
 * shader name. Both lookups end in one load step, which tries the program cache first and
 * otherwise compiles, links and offers the result back to the cache. The library owns the programs
 * and gives out plain pointers to them. A new program's uniforms are sorted once, with texture
 * units fixed at that point, so drawing code can look them up without asking GL. A GL context must
 * be current for all of this, including when programs are destroyed.
 */
#include "engine/backend/gles/GlShaders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/render/Material.h"

namespace engine::gles {

// Empty when no error was pending. GL flags stay set until read, so the text may stem from any
// earlier call, not just the last one; GL_INVALID_OPERATION reads as "GL error 0x0502".
std::string glErrorText() {
    std::string out;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (!out.empty()) continue;  // report the first, drain the rest
        char buf[32];
        std::snprintf(buf, sizeof buf, "GL error 0x%04x", e);
        out = buf;
    }
    return out;
}

namespace {

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Returns 0 on failure, which GL never uses as a shader name, with the log in `error` stripped of
// trailing newlines and spaces. On success the caller owns the shader.
GLuint compile(GLenum kind, const std::string& source, const std::string& file, std::string& error) {
    const GLuint sh = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(sh, 1, &text, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(sh, sizeof log, nullptr, log);
        error = "shaders: " + file + " does not compile: " + log;
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        glDeleteShader(sh);
        return 0;
    }
    return sh;
}

/// Shader names the content may use for the built-in looks.
const std::pair<const char*, const char*> kAliases[] = {
    {"standard", "lit"},
    {"diffuse", "lit"},
    {"legacy_shaders_diffuse", "lit"},
    {"mobile_diffuse", "lit"},
    {"unlit_color", "unlit"},
    {"unlit_texture", "unlit"},
    {"unlit_transparent", "unlit_transparent"},
    {"sprites_default", "sprite"},
    {"particles_standard_unlit", "particle"},
    {"mobile_particles_additive", "particle"},
    {"skybox_procedural", "sky"},
    {"skybox_gradient", "sky"},
};

}  // namespace

// Takes ownership of `id`, which must already be linked because the active uniforms are read from
// it.
GlProgram::GlProgram(GLuint id, std::string stem) : id_(id), stem_(std::move(stem)) {
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    std::vector<std::string> samplers;
    int freeUnit = 0;
    // glUniform1i writes to the program in use, so this has to come before the sampler units are
    // set. The program is still in use afterwards.
    glUseProgram(id_);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string n = name;
        // GL reports an array by its first element, so "u_x[0]" is kept as "u_x"; the bare name
        // yields the same location.
        if (const auto br = n.find('['); br != std::string::npos) n.resize(br);
        const GLint loc = glGetUniformLocation(id_, n.c_str());
        if (n.rfind("u_", 0) == 0) {
            own_.emplace(n, loc);
            if (type == GL_SAMPLER_2D) samplers.push_back(n);
        } else {
            GlUniform u{n, loc, type, -1};
            if (type == GL_SAMPLER_2D) {
                u.unit = freeUnit++;
                glUniform1i(loc, u.unit);
            }
            values_.push_back(std::move(u));
        }
    }
    // The renderer's own samplers (u_texture, ...) take the units after the value samplers.
    for (const auto& s : samplers) {
        // Waits until the loop above has counted the value samplers: with two of them on units 0
        // and 1, the first u_* sampler gets unit 2.
        ownUnits_[s] = freeUnit;
        glUniform1i(own_[s], freeUnit++);
    }
}

int GlProgram::unit(const char* name) const {
    auto it = ownUnits_.find(std::string_view(name));
    return it == ownUnits_.end() ? -1 : it->second;
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

GLint GlProgram::location(const char* name) const {
    auto it = own_.find(std::string_view(name));
    return it == own_.end() ? -1 : it->second;
}

// A failure leaves the map unchanged and is not remembered here, so a direct call tries again;
// get() is what remembers it.
bool ShaderLibrary::load(const std::string& stem, std::string& error) {
    if (programs_.count(stem)) return true;
    const std::string vertPath = dir_ + "/" + stem + ".vert", fragPath = dir_ + "/" + stem + ".frag";
    std::string vertText, fragText;
    if (!readText(vertPath, vertText)) {
        error = "shaders: cannot read " + vertPath;
        return false;
    }
    if (!readText(fragPath, fragText)) {
        error = "shaders: cannot read " + fragPath;
        return false;
    }
    if (cache_) {
        std::string note;
        // The current source texts go along with the stem. Without a cached program the ordinary
        // compile below takes over.
        if (const GLuint cached = cache_->load(stem, vertText, fragText, note)) {
            programs_.emplace(stem, std::make_unique<GlProgram>(cached, stem));
            return true;
        }
        if (!note.empty() && warn_) warn_(note);
    }
    const GLuint vs = compile(GL_VERTEX_SHADER, vertText, vertPath, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragText, fragPath, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Comes before the link because program settings that affect linking count only for a later
    // link.
    if (cache_) cache_->prepare(prog);
    glLinkProgram(prog);
    // Shaders still attached are merely marked for deletion; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(prog, sizeof log, nullptr, log);
        error = "shaders: " + stem + " does not link: " + log;
        glDeleteProgram(prog);
        return false;
    }
    if (cache_) {
        std::string note;
        // Said once: a cache folder that cannot be written fails alike for every program.
        if (!cache_->store(stem, vertText, fragText, prog, note) && !note.empty() && warn_ && !cacheWarned_) {
            warn_(note);
            cacheWarned_ = true;
        }
    }
    programs_.emplace(stem, std::make_unique<GlProgram>(prog, stem));
    return true;
}

GlProgram* ShaderLibrary::get(const std::string& stem) {
    if (auto it = programs_.find(stem); it != programs_.end()) return it->second.get();
    if (failed_.count(stem)) return nullptr;
    std::string error;
    if (!load(stem, error)) {
        // Remembered so that a broken program is neither rebuilt nor warned about at each request.
        failed_.insert(stem);
        if (warn_) warn_(error);
        return nullptr;
    }
    return programs_.find(stem)->second.get();
}

void ShaderLibrary::loadAll() {
    std::vector<std::string> stems;
    std::error_code ec;
    // An unreadable folder sets `ec` and ends the loop without throwing. A successful increment
    // clears `ec`, so an error left by the .frag check does not stop the walk.
    for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() != ".vert") continue;
        std::filesystem::path frag = p;
        frag.replace_extension(".frag");
        if (std::filesystem::is_regular_file(frag, ec)) stems.push_back(p.stem().string());
    }
    // Directory order is unspecified; sorting makes the load and warning order repeatable.
    std::sort(stems.begin(), stems.end());
    for (const std::string& stem : stems) get(stem);
}

std::vector<GlProgram*> ShaderLibrary::loaded() const {
    std::vector<GlProgram*> out;
    for (const auto& [stem, p] : programs_) out.push_back(p.get());
    return out;
}

// The answer is kept under the original name, even a fallback or nullptr, so each name is resolved
// and warned about once. It is nullptr only when "lit" cannot be built either.
GlProgram* ShaderLibrary::forShader(const std::string& shaderName) {
    if (auto it = byShaderName_.find(shaderName); it != byShaderName_.end()) return it->second;
    const std::string stem = shaderFileStem(shaderName.empty() ? "lit" : shaderName);
    GlProgram* p = nullptr;
    // Probing first keeps get() from warning about a missing file for names that are only aliases:
    // "mobile_diffuse" without its own .vert goes quietly to "lit". Aliases are also tried when
    // the own file exists but does not build.
    std::ifstream probe(dir_ + "/" + stem + ".vert");
    if (probe) p = get(stem);
    if (!p)
        for (const auto& [alias, target] : kAliases)
            if (stem == alias) p = get(target);
    if (!p) {
        // For "lit" itself get() has already reported the failure.
        if (warn_ && stem != "lit")
            warn_("shaders: no shader \"" + shaderName + "\" in " + dir_ + "; drawing with \"lit\"");
        p = get("lit");
    }
    byShaderName_[shaderName] = p;
    return p;
}

}  // namespace engine::gles
