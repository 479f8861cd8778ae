#pragma once
// Bookkeeping of the one GL context: GL names of meshes and textures are valid only in the context
// generation that made them, so objects that outlive a context (atlases, cached meshes) re-upload in
// the next one and never delete names of a dead one. Shader sources are written once and compiled as
// GLSL 3.30 core here (GLSL ES 3.00 on phones) by prefixing the version line.
#include <string_view>

namespace engine {

struct GlHandle {
    unsigned id = 0;
    unsigned generation = 0;
    bool Valid() const;
};

class GlDevice {
public:
    static bool Available() { return _available; }
    static unsigned Generation() { return _generation; }
    static void ContextCreated();
    static void ContextLost();

    // The version line and precision statements put in front of every shader source.
    static const char* ShaderPrefix(bool es);
    // Compiles and links; 0 (logged with the compiler's message) on failure.
    static unsigned CompileProgram(std::string_view name, const char* vertexSource,
                                   const char* fragmentSource, bool es = false);

    static void DeleteBuffer(GlHandle& handle);
    static void DeleteVertexArray(GlHandle& handle);
    static void DeleteTexture(GlHandle& handle);

private:
    static inline bool _available = false;
    static inline unsigned _generation = 0;
};

}  // namespace engine
