/*
 * Replaces each listed GL name by a macro that sends the call through glesLibrary(), so that code
 * calling GL keeps its ordinary spelling. The macros are function-like: a name with no parenthesis
 * after it, such as one whose address is taken, is left alone and would need the linked symbol.
 * They must come after the GL header, whose own declarations they would otherwise rewrite. Macros
 * know no namespaces, hence the full ::engine::gles qualification. A GL function newly put to use
 * needs its own entry here, with the same name on both sides.
 */
#pragma once
// The GL ES functions the drawing calls, looked up in the GL ES library when it is first used
// rather than at process start (see engine/platform/LateLibrary.h), so that a headless run never
// maps it. Included by Gl.h after <GLES3/gl3.h> where THIMBLE_LATE_GL is set (the desktop); a
// function called and not listed here fails the link: GL ES itself is not linked.

#include "engine/platform/LateLibrary.h"

namespace engine::gles {

// One object for the whole program: it is a function-local static in GlLate.cpp, so the macros
// below share it wherever they expand.
platform::LateLibrary& glesLibrary();

}  // namespace engine::gles

// Texture bindings and parameters act on whichever unit is active, so code that moves the unit for
// a look, as DrawStateLog does, has to put it back.
#define glActiveTexture(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glActiveTexture)(__VA_ARGS__)
#define glAttachShader(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glAttachShader)(__VA_ARGS__)
// An index buffer's binding is stored in the bound vertex array, a vertex buffer's is not; uploads
// therefore bind the vertex array first.
#define glBindBuffer(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBindBuffer)(__VA_ARGS__)
#define glBindFramebuffer(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBindFramebuffer)(__VA_ARGS__)
#define glBindRenderbuffer(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBindRenderbuffer)(__VA_ARGS__)
#define glBindTexture(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBindTexture)(__VA_ARGS__)
#define glBindVertexArray(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBindVertexArray)(__VA_ARGS__)
#define glBlendFuncSeparate(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBlendFuncSeparate)(__VA_ARGS__)
// Resolving a multisampled framebuffer with this needs source and destination rectangles of the
// same bounds in ES 3.0.
#define glBlitFramebuffer(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBlitFramebuffer)(__VA_ARGS__)
// Sizes are in bytes, and each call replaces the buffer's whole store, whatever its earlier size.
#define glBufferData(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glBufferData)(__VA_ARGS__)
#define glCheckFramebufferStatus(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glCheckFramebufferStatus)(__VA_ARGS__)
// Obeys the scissor box and the write masks but not the viewport, so depth writes must be on for
// the depth buffer to be cleared.
#define glClear(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glClear)(__VA_ARGS__)
#define glClearColor(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glClearColor)(__VA_ARGS__)
// A failed compile raises no GL error; it shows in the shader's compile status and its info log.
#define glCompileShader(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glCompileShader)(__VA_ARGS__)
#define glCreateProgram(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glCreateProgram)(__VA_ARGS__)
#define glCreateShader(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glCreateShader)(__VA_ARGS__)
#define glCullFace(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glCullFace)(__VA_ARGS__)
#define glDeleteBuffers(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDeleteBuffers)(__VA_ARGS__)
#define glDeleteFramebuffers(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDeleteFramebuffers)(__VA_ARGS__)
// Deleting the program in use only marks it; it goes once it is no longer current.
#define glDeleteProgram(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDeleteProgram)(__VA_ARGS__)
#define glDeleteRenderbuffers(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDeleteRenderbuffers)(__VA_ARGS__)
#define glDeleteShader(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDeleteShader)(__VA_ARGS__)
#define glDeleteTextures(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDeleteTextures)(__VA_ARGS__)
#define glDeleteVertexArrays(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDeleteVertexArrays)(__VA_ARGS__)
#define glDepthFunc(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDepthFunc)(__VA_ARGS__)
#define glDepthMask(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDepthMask)(__VA_ARGS__)
#define glDisable(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDisable)(__VA_ARGS__)
#define glDrawArrays(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDrawArrays)(__VA_ARGS__)
#define glDrawElements(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glDrawElements)(__VA_ARGS__)
#define glEnable(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glEnable)(__VA_ARGS__)
#define glEnableVertexAttribArray(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glEnableVertexAttribArray)(__VA_ARGS__)
#define glFinish(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glFinish)(__VA_ARGS__)
#define glFramebufferRenderbuffer(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glFramebufferRenderbuffer)(__VA_ARGS__)
#define glFramebufferTexture2D(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glFramebufferTexture2D)(__VA_ARGS__)
// Context-wide state rather than part of a vertex array, so a draw that relies on culling has to
// set the winding it wants.
#define glFrontFace(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glFrontFace)(__VA_ARGS__)
#define glGenBuffers(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGenBuffers)(__VA_ARGS__)
#define glGenFramebuffers(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGenFramebuffers)(__VA_ARGS__)
#define glGenRenderbuffers(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGenRenderbuffers)(__VA_ARGS__)
#define glGenTextures(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGenTextures)(__VA_ARGS__)
#define glGenVertexArrays(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGenVertexArrays)(__VA_ARGS__)
#define glGetActiveUniform(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetActiveUniform)(__VA_ARGS__)
#define glGetBooleanv(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetBooleanv)(__VA_ARGS__)
// Takes no arguments, which leaves __VA_ARGS__ empty. Reading an error also clears it.
#define glGetError(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetError)(__VA_ARGS__)
#define glGetFramebufferAttachmentParameteriv(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetFramebufferAttachmentParameteriv)(__VA_ARGS__)
#define glGetIntegerv(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetIntegerv)(__VA_ARGS__)
// The bytes are in the driver's own format, so a stored binary may be refused later, for instance
// after a driver update, and the program must then be built from source.
#define glGetProgramBinary(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetProgramBinary)(__VA_ARGS__)
#define glGetProgramInfoLog(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetProgramInfoLog)(__VA_ARGS__)
#define glGetProgramiv(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetProgramiv)(__VA_ARGS__)
#define glGetRenderbufferParameteriv(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetRenderbufferParameteriv)(__VA_ARGS__)
#define glGetShaderInfoLog(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetShaderInfoLog)(__VA_ARGS__)
#define glGetShaderiv(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetShaderiv)(__VA_ARGS__)
#define glGetString(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetString)(__VA_ARGS__)
#define glGetTexParameteriv(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetTexParameteriv)(__VA_ARGS__)
// Gives -1 for a uniform the linked program does not use, including one the compiler dropped;
// callers test for that before setting a value.
#define glGetUniformLocation(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glGetUniformLocation)(__VA_ARGS__)
#define glInvalidateFramebuffer(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glInvalidateFramebuffer)(__VA_ARGS__)
#define glIsEnabled(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glIsEnabled)(__VA_ARGS__)
#define glLinkProgram(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glLinkProgram)(__VA_ARGS__)
// Rows are taken as padded to 4 bytes unless this says otherwise: 3 pixels of 3 bytes make 9, read
// as 12.
#define glPixelStorei(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glPixelStorei)(__VA_ARGS__)
#define glPolygonOffset(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glPolygonOffset)(__VA_ARGS__)
#define glProgramBinary(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glProgramBinary)(__VA_ARGS__)
// The hint that a program's binary will be fetched has to be given before linking to count for
// that link.
#define glProgramParameteri(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glProgramParameteri)(__VA_ARGS__)
#define glReadPixels(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glReadPixels)(__VA_ARGS__)
#define glRenderbufferStorage(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glRenderbufferStorage)(__VA_ARGS__)
// The GL may give more samples than asked for, so the count in use has to be read back from the
// renderbuffer.
#define glRenderbufferStorageMultisample(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glRenderbufferStorageMultisample)(__VA_ARGS__)
#define glScissor(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glScissor)(__VA_ARGS__)
#define glShaderSource(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glShaderSource)(__VA_ARGS__)
#define glTexImage2D(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glTexImage2D)(__VA_ARGS__)
#define glTexParameteri(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glTexParameteri)(__VA_ARGS__)
// Fixes size, format and level count for the texture's life; later uploads go through
// glTexSubImage2D.
#define glTexStorage2D(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glTexStorage2D)(__VA_ARGS__)
#define glTexSubImage2D(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glTexSubImage2D)(__VA_ARGS__)
// The uniform setters act on the program in use, so glUseProgram comes first; the values then stay
// with that program across later switches.
#define glUniform1f(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUniform1f)(__VA_ARGS__)
#define glUniform1i(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUniform1i)(__VA_ARGS__)
#define glUniform2f(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUniform2f)(__VA_ARGS__)
#define glUniform3f(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUniform3f)(__VA_ARGS__)
#define glUniform4f(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUniform4f)(__VA_ARGS__)
#define glUniformMatrix3fv(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUniformMatrix3fv)(__VA_ARGS__)
#define glUniformMatrix4fv(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUniformMatrix4fv)(__VA_ARGS__)
#define glUseProgram(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glUseProgram)(__VA_ARGS__)
// Records the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the right vertex buffer
// must be bound beforehand.
#define glVertexAttribPointer(...) \
    THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glVertexAttribPointer)(__VA_ARGS__)
#define glViewport(...) THIMBLE_LATE_CALL(::engine::gles::glesLibrary(), glViewport)(__VA_ARGS__)
