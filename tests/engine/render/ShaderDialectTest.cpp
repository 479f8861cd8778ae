// Every shader compiles as GLSL 3.30 core and as GLSL ES 3.00 (the phone build's dialect).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/GlDevice.h"
#include "engine/render/Shaders.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

void CompileAll(bool es) {
    const std::string withPoints = std::string(Shaders::LitFragmentPointLights) + Shaders::LitFragment;
    const unsigned lit = GlDevice::CompileProgram("lit", Shaders::LitVertex, Shaders::LitFragment, es);
    ASSERT_NE(lit, 0u);
    // The world-space texture mapping is live code, not compiled away.
    EXPECT_NE(glGetUniformLocation(lit, "uWorldUv"), -1);
    EXPECT_NE(GlDevice::CompileProgram("lit+points", Shaders::LitVertex, withPoints.c_str(), es), 0u);
    EXPECT_NE(GlDevice::CompileProgram("sky", Shaders::SkyVertex, Shaders::SkyFragment, es), 0u);
    EXPECT_NE(GlDevice::CompileProgram("quad", Shaders::QuadVertex, Shaders::QuadFragment, es), 0u);
}

TEST(ShaderDialects, CompileForDesktopAndForPhones) {
    for (bool es : {false, true}) {
        SCOPED_TRACE(es ? "GLSL ES 3.00" : "GLSL 3.30 core");
        if (!Window::Open({.title = "shaders", .width = 64, .height = 64, .offscreen = true, .gles = es}))
            GTEST_SKIP() << "no offscreen context";
        CompileAll(es);
        Window::Close();
    }
}

}  // namespace
}  // namespace engine
