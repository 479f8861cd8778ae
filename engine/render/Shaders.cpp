#include "engine/render/Shaders.h"

namespace engine::Shaders {

const char* const LitPointLights = "#define POINT_LIGHTS\n";
const char* const LitWorldUv = "#define WORLD_UV\n";
const char* const LitRim = "#define RIM\n";
const char* const LitUnlit = "#define UNLIT\n";
const char* const LitFog = "#define FOG\n";
const char* const LitTextured = "#define TEXTURED\n";
const char* const LitTwoSided = "#define TWO_SIDED\n";

// At the head of both lit stages: what the features imply. The sun's light goes into the vertex
// colour wherever one light serves the whole of a face, so that a pixel only multiplies the texture by
// it; the eye vector is carried only for what needs it per pixel.
#define RF_LIT_COMMON                                                        \
    "#if !defined(UNLIT) && !defined(POINT_LIGHTS) && !defined(TWO_SIDED)\n" \
    "#define VERTEX_LIGHT\n"                                                 \
    "#endif\n"                                                               \
    "#if defined(FOG) || defined(RIM) || defined(POINT_LIGHTS)\n"            \
    "#define EYE_VECTOR\n"                                                   \
    "#endif\n"

// Whatever is the same over a face is worked out here, once per vertex instead of once per pixel:
// the faces are flat, so the sun's light and the world-space mapping are exact at the vertices.
const char* const LitVertex = RF_LIT_COMMON R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec3 uSunDirection;
// World-space texture mapping: tiles per metre on facades (x) and on surfaces facing up or down (y;
// 0 there samples the tile's corner, a plain texel).
uniform vec2 uWorldUv;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
#ifdef EYE_VECTOR
// From the eye to the point: linear in the position, so it interpolates exactly, and it gives the
// fog its distance, the rim its view direction and point lights the pixel's place.
out vec3 vEye;
#endif
out vec3 vNormal;
out vec2 vUv;
// The vertex colour, lit by the sun where VERTEX_LIGHT says so.
out vec4 vColor;
#if !defined(UNLIT) && !defined(VERTEX_LIGHT)
// The sun's diffuse term for the front face (x) and the back face (y) of a double-sided surface.
out vec2 vSun;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#ifdef EYE_VECTOR
    vEye = world.xyz - uCameraPosition;
#endif
    // Normals by the inverse transpose of a rotation-and-scale matrix without the inverse: M n / s^2,
    // s the column lengths (exact for transforms without shear).
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(s2, vec3(1e-12))));
    vNormal = n;
    float sun = dot(n, -uSunDirection);
#ifdef WORLD_UV
    // The plane of the normal's dominant axis: facades map (horizontal, height), roofs (x, z).
    vec3 a = abs(n);
    if (a.y >= max(a.x, a.z))
        vUv = world.xz * uWorldUv.y;
    else
        vUv = (a.x > a.z ? world.zy : world.xy) * uWorldUv.x;
#else
    vUv = aUv;
#endif
    vColor = aColor * iTint * uColor;
#ifdef VERTEX_LIGHT
    vColor.rgb *= uAmbient + uSunColor * max(sun, 0.0);
#elif !defined(UNLIT)
    vSun = vec2(max(sun, 0.0), max(-sun, 0.0));
#endif
    gl_Position = uViewProjection * world;
}
)";

// Each feature is compiled in only where a draw needs it: a software rasteriser runs every branch
// for every pixel, so a feature switched off by a uniform would still cost its full price.
const char* const LitFragment = RF_LIT_COMMON R"(
#ifdef EYE_VECTOR
in vec3 vEye;
#endif
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#if !defined(UNLIT) && !defined(VERTEX_LIGHT)
in vec2 vSun;
#endif
uniform sampler2D uTexture;
uniform vec3 uEmission;
// A rim of light along the silhouette (rgb, strength in a): edges seen side-on glow, so a figure
// stands out from ground and walls whatever the sun does. Added after the fog, so it carries far.
uniform vec4 uRim;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uPointCount;
uniform vec4 uPointPosition[8];
uniform vec3 uPointColor[8];
layout(location = 0) out vec4 oColor;
void main() {
#ifdef TEXTURED
    vec4 base = texture(uTexture, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
    vec3 c = base.rgb;
#ifdef EYE_VECTOR
    float eyeDistance2 = dot(vEye, vEye);
#endif
#if defined(RIM) || defined(POINT_LIGHTS)
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
#ifdef VERTEX_LIGHT
    c += uEmission;
#elif !defined(UNLIT)
    vec3 light = uAmbient + uSunColor * (gl_FrontFacing ? vSun.x : vSun.y);
#ifdef POINT_LIGHTS
    vec3 world = uCameraPosition + vEye;
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPosition[i].xyz - world;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uPointPosition[i].w, 0.0, 1.0);
        light += uPointColor[i] * fall * fall * max(dot(n, d / max(dist, 1e-4)), 0.0);
    }
#endif
    c = c * light + uEmission;
#else
    c += uEmission;
#endif
#ifdef FOG
    // Exponential-squared fog: exp(-(density * distance)^2) needs no square root.
    c = mix(uFogColor, c, exp(-uFogDensity * uFogDensity * eyeDistance2));
#endif
#ifdef RIM
    float edge = 1.0 - clamp(-dot(n, vEye) * inversesqrt(max(eyeDistance2, 1e-8)), 0.0, 1.0);
    c = mix(c, uRim.rgb, uRim.a * edge);
#endif
    oColor = vec4(c, base.a);
}
)";

const char* const SkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const SkyFragment = R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform float uExposure;
layout(location = 0) out vec4 oColor;
void main() {
    vec3 d = normalize(vDirection);
    // One power for both halves: a software rasteriser works out both sides of a choice for every
    // pixel, so the gradient's exponent is chosen instead of its result.
    bool up = d.y >= 0.0;
    vec3 c = mix(uHorizon, up ? uTop : uGround, pow(abs(d.y), up ? 0.6 : 0.35));
    float s = max(dot(d, -uSunDirection), 0.0);
    float disc = smoothstep(1.0 - uSunSize * 0.03, 1.0 - uSunSize * 0.02, s);
    // The glow around the sun, s to the 48th, by squaring (exact, and cheaper than a power).
    float s4 = s * s;
    s4 *= s4;
    float s16 = s4 * s4;
    s16 *= s16;
    c += uSunColor * (disc + 0.2 * (s16 * s16 * s16));
    oColor = vec4(c * uExposure, 1.0);
}
)";

const char* const QuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

const char* const QuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv) * vColor;
}
)";

// Quads of one colour (interface panels and bars without a picture): the colour alone, where the
// textured program would fetch a white texel for every pixel.
const char* const QuadPlainFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
    oColor = vColor;
}
)";

}  // namespace engine::Shaders
