/*
 * Tracks the GL context by availability and generation number, compiles shader programs and
 * deletes GL names. A GlHandle carries the generation it was made in, which Valid() compares with
 * the shared counter. The Delete methods rely on that check: a name from a lost context is only
 * forgotten, since the new context may have given the same number to another object.
 */
#include "engine/render/GlDevice.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool GlHandle::Valid() const {
    return id != 0 && GlDevice::Available() && generation == GlDevice::Generation();
}

void GlDevice::ContextCreated() {
    // The counter starts at 0 and rises first, so the first context is generation 1 and a default
    // handle never matches it.
    ++_generation;
    _available = true;
}

void GlDevice::ContextLost() {
    _available = false;
}

const char* GlDevice::ShaderPrefix(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

static unsigned CompileStage(GLenum stage, std::string_view name, const char* source, bool es) {
    // GLSL wants the version line ahead of any other statement, so a source must not carry its
    // own.
    std::string text = std::string(GlDevice::ShaderPrefix(es)) + source;
    const char* src = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error("render: {} shader '{}' does not compile: {}",
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned GlDevice::CompileProgram(std::string_view name, const char* vertexSource, const char* fragmentSource,
                                  bool es) {
    if (!_available)
        return 0;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, name, vertexSource, es);
    // Both stages are compiled before either result is checked, so one attempt logs the errors of
    // both.
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, name, fragmentSource, es);
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes away with the program, which
    // also covers a failed link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("render: shader '{}' does not link: {}", name, log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void GlDevice::DeleteBuffer(GlHandle& handle) {
    if (handle.Valid())
        glDeleteBuffers(1, &handle.id);
    handle = {};
}

void GlDevice::DeleteVertexArray(GlHandle& handle) {
    if (handle.Valid())
        glDeleteVertexArrays(1, &handle.id);
    handle = {};
}

void GlDevice::DeleteTexture(GlHandle& handle) {
    if (handle.Valid())
        glDeleteTextures(1, &handle.id);
    handle = {};
}

}  // namespace engine
