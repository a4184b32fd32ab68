/*
 * Every uniform is filled by its GL type: the type picks one of the find functions, which walks
 * the value sets and stops at the first one holding the name, and the result goes straight to
 * glUniform or a texture unit. The find functions report a miss instead of inventing a value, so
 * the fallbacks live in applyValues. Nothing is kept between calls, so a value set for one draw
 * cannot leak into the next through this code.
 */
#include "engine/backend/gles/GlValues.h"

#include <cstring>

namespace engine::gles {

namespace {

struct Default {
    const char* name;
    Vec4 value;
};

// Colours a shader needs when the content sets none, so an unset sky is still a sky.
constexpr Default kDefaults[] = {
    {"_TopColor", {0.55f, 0.73f, 0.92f, 1.0f}},
    {"_HorizonColor", {0.99f, 0.91f, 0.84f, 1.0f}},
    {"_BottomColor", {0.93f, 0.85f, 0.80f, 1.0f}},
};

// The match is on the exact, case-sensitive name; any other name gets the caller's fallback.
Vec4 defaultVector(const std::string& name, const Vec4& fallback) {
    for (const Default& d : kDefaults)
        if (name == d.name) return d.value;
    return fallback;
}

// Within one set a colour wins over a vector of the same name, but the order of the sets comes
// first: a vector in the block beats a colour in the material. On a miss `out` is left as it was.
bool findVector(const ValueSources& s, const std::string& name, Vec4& out) {
    for (const ShaderProperties* p : {s.overrides, s.block, s.material, s.globals}) {
        if (!p) continue;
        if (const Color* c = p->findColor(name)) {
            out = c->toVec4();
            return true;
        }
        if (const Vec4* v = p->findVector(name)) {
            out = *v;
            return true;
        }
    }
    return false;
}

bool findFloat(const ValueSources& s, const std::string& name, float& out) {
    for (const ShaderProperties* p : {s.overrides, s.block, s.material, s.globals}) {
        if (!p) continue;
        if (const float* f = p->findFloat(name)) {
            out = *f;
            return true;
        }
    }
    return false;
}

const Mat4* findMatrix(const ValueSources& s, const std::string& name) {
    for (const ShaderProperties* p : {s.overrides, s.block, s.material, s.globals})
        if (p)
            if (const Mat4* m = p->findMatrix(name)) return m;
    return nullptr;
}

// An empty reference does not end the search, unlike a zero float: a material with an empty slot
// still picks up the texture the globals hold under that name.
const TextureRef* findTexture(const ValueSources& s, const std::string& name) {
    for (const ShaderProperties* p : {s.overrides, s.block, s.material, s.globals})
        if (p)
            if (const TextureRef* t = p->findTexture(name); t && !t->empty()) return t;
    return nullptr;
}

}  // namespace

void applyValues(const GlProgram& program, const ValueSources& sources, TextureCache& textures) {
    for (const GlUniform& u : program.valueUniforms()) {
        switch (u.type) {
            case GL_FLOAT: {
                float f = 0.0f;
                findFloat(sources, u.name, f);
                glUniform1f(u.location, f);
                break;
            }
            case GL_INT:
            case GL_BOOL: {
                float f = 0.0f;
                findFloat(sources, u.name, f);
                // The cast drops the fraction towards zero, so 2.9 arrives as 2, and 0.5 given to
                // a bool uniform arrives as false.
                glUniform1i(u.location, static_cast<GLint>(f));
                break;
            }
            case GL_FLOAT_VEC2:
            case GL_FLOAT_VEC3:
            case GL_FLOAT_VEC4: {
                Vec4 v(1.0f);
                if (!findVector(sources, u.name, v)) v = defaultVector(u.name, Vec4(1.0f));
                if (u.type == GL_FLOAT_VEC4)
                    glUniform4f(u.location, v.x, v.y, v.z, v.w);
                else if (u.type == GL_FLOAT_VEC3)
                    glUniform3f(u.location, v.x, v.y, v.z);
                else
                    glUniform2f(u.location, v.x, v.y);
                break;
            }
            case GL_SAMPLER_2D: {
                // The unit first: a texture loaded or uploaded by resolve() is bound while doing so,
                // which must not take the unit of the sampler before this one.
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                const GlTexture* t = nullptr;
                if (const TextureRef* ref = findTexture(sources, u.name)) t = textures.resolve(*ref);
                // White leaves a shader's multiplication unchanged, and it stands in both when no
                // set has the texture and when resolve() gives none. Binding something in either
                // case keeps the previous draw's texture from showing through.
                glBindTexture(GL_TEXTURE_2D, t ? t->id : textures.white().id);
                break;
            }
            case GL_FLOAT_MAT4: {
                const Mat4* m = findMatrix(sources, u.name);
                const Mat4 identity(1.0f);
                glUniformMatrix4fv(u.location, 1, GL_FALSE, &(*(m ? m : &identity))[0][0]);
                break;
            }
            default:
                break;  // other matrices and arrays are the renderer's own business
        }
    }
    // Texture binds made after this call without choosing a unit land on unit 0, not on the last
    // sampler's.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gles
