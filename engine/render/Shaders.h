#pragma once
// Sources of the renderer's shaders, without the version line (GlDevice adds GLSL 3.30 core or
// GLSL ES 3.00): only features both share (explicit attribute locations, no uniform block bindings).
namespace engine::Shaders {

extern const char* const LitVertex;
extern const char* const LitFragment;
// Put in front of both lit stages to build a variant with a feature only some draws need: a software
// rasteriser runs both sides of every branch, so a feature left in costs every pixel of every draw.
extern const char* const LitPointLights;  // the point-light loop
extern const char* const LitWorldUv;      // world-space texture mapping
extern const char* const LitRim;          // the silhouette's rim of light
extern const char* const LitUnlit;        // no light: colour, texture and emission only
extern const char* const LitFog;          // distance fog
extern const char* const LitTextured;     // the main texture (without it, no fetch at all)
extern const char* const LitTwoSided;     // both sides of a surface seen (the sun's light per pixel)
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const QuadVertex;
extern const char* const QuadFragment;
extern const char* const QuadPlainFragment;  // untextured quads: the vertex colour alone

// Point lights a lit draw takes at most (the nearest to the camera).
inline constexpr int MaxPointLights = 8;

}  // namespace engine::Shaders
