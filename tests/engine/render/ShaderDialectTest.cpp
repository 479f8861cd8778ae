// Every shader compiles as GLSL 3.30 core and as GLSL ES 3.00 (the phone build's dialect).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/GlDevice.h"
#include "engine/render/Shaders.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Builds the lit shader with several sets of feature snippets, then the sky and quad shaders, and
// asks the linked programs which uniforms survived. A result of 0 means the build failed, and a
// location of -1 means the program has no such active uniform. The test below calls this once per
// dialect, and it needs that dialect's context open first.
void CompileAll(bool es) {
    const unsigned lit = GlDevice::CompileProgram("lit", Shaders::LitVertex, Shaders::LitFragment, es);
    ASSERT_NE(lit, 0u);
    // A variant pays only for the features it was built with.
    for (const char* uniform : {"uWorldUv", "uPointCount", "uRim", "uFogDensity", "uTexture"})
        EXPECT_EQ(glGetUniformLocation(lit, uniform), -1) << uniform;
    // The sun colour is found by the same query, so the -1 results above come from absent features
    // and not from a lookup that fails for everything.
    EXPECT_NE(glGetUniformLocation(lit, "uSunColor"), -1);
    // The snippets go in front of both stages, so the vertex and fragment halves agree on what is
    // switched on.
    const std::string all = std::string(Shaders::LitPointLights) + Shaders::LitWorldUv + Shaders::LitRim +
                            Shaders::LitFog + Shaders::LitTextured;
    const unsigned full = GlDevice::CompileProgram("lit+all", (all + Shaders::LitVertex).c_str(),
                                                   (all + Shaders::LitFragment).c_str(), es);
    ASSERT_NE(full, 0u);
    for (const char* uniform : {"uWorldUv", "uPointCount", "uRim", "uFogDensity", "uTexture"})
        EXPECT_NE(glGetUniformLocation(full, uniform), -1) << uniform;
    // Lit by the sun per vertex (one-sided) and per pixel (two-sided): the facade's two cases.
    for (const char* sides : {"", Shaders::LitTwoSided}) {
        const std::string facade =
            std::string(sides) + Shaders::LitWorldUv + Shaders::LitFog + Shaders::LitTextured;
        EXPECT_NE(GlDevice::CompileProgram("lit+facade", (facade + Shaders::LitVertex).c_str(),
                                           (facade + Shaders::LitFragment).c_str(), es),
                  0u)
            << sides;
    }
    const std::string unlit = std::string(Shaders::LitUnlit) + Shaders::LitFog;
    const unsigned plain = GlDevice::CompileProgram("lit+unlit", (unlit + Shaders::LitVertex).c_str(),
                                                    (unlit + Shaders::LitFragment).c_str(), es);
    ASSERT_NE(plain, 0u);
    // Unlit must drop the sun from the linked program, not just ignore its value.
    EXPECT_EQ(glGetUniformLocation(plain, "uSunColor"), -1);
    EXPECT_NE(GlDevice::CompileProgram("sky", Shaders::SkyVertex, Shaders::SkyFragment, es), 0u);
    EXPECT_NE(GlDevice::CompileProgram("quad", Shaders::QuadVertex, Shaders::QuadFragment, es), 0u);
}

TEST(ShaderDialects, CompileForDesktopAndForPhones) {
    for (bool es : {false, true}) {
        SCOPED_TRACE(es ? "GLSL ES 3.00" : "GLSL 3.30 core");
        if (!Window::Open({.title = "shaders", .width = 64, .height = 64, .offscreen = true, .gles = es}))
            GTEST_SKIP() << "no offscreen context";
        // A failed ASSERT in CompileAll returns from that function alone, so the window is still
        // closed before the next dialect opens.
        CompileAll(es);
        Window::Close();
    }
}

}  // namespace
}  // namespace engine
