/*
 * Builds single-shape meshes centred on the origin and shares one instance among callers that ask
 * for the same shape and arguments. A shape function turns its arguments into a text key and
 * passes Cached() a lambda holding the matching MeshBuilder call; the lambda runs only when the
 * key is not stored yet. The stored meshes live in one process-wide map until ClearCache() empties
 * it.
 */
#include "engine/render/MeshKit.h"

#include <map>
#include <string>

#include "engine/render/MeshBuilder.h"

namespace engine::MeshKit {

namespace {
// The map is a function-local static, so it exists from the first call on, whatever order other
// statics are set up in.
std::map<std::string, std::shared_ptr<Mesh>>& Cache() {
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    return cache;
}
// The key doubles as the mesh's name. A hit returns before any builder is made.
template <class Fn>
std::shared_ptr<Mesh> Cached(const std::string& key, Fn&& build) {
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    MeshBuilder b;
    build(b);
    auto mesh = b.Build(key);
    cache.emplace(key, mesh);
    return mesh;
}
// std::to_string writes six decimals, so a box of (1, 2, 0.5) becomes
// "Box_1.000000_2.000000_0.500000". The shape name in front keeps a box and a wedge of equal size
// apart.
std::string Key(const char* shape, std::initializer_list<float> values) {
    std::string key = shape;
    for (float v : values) key += "_" + std::to_string(v);
    return key;
}
}  // namespace

std::shared_ptr<Mesh> Box(const Vector3& size) {
    return Cached(Key("Box", {size.x, size.y, size.z}), [&](MeshBuilder& b) { b.Box({}, size); });
}
std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius) {
    return Cached(Key("RoundedBox", {size.x, size.y, size.z, radius}),
                  [&](MeshBuilder& b) { b.RoundedBox({}, size, radius); });
}
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    return Cached(Key("Cylinder", {radius, height, static_cast<float>(segments)}),
                  [&](MeshBuilder& b) { b.Cylinder({}, radius, height, segments); });
}
std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
    return Cached(Key("Capsule", {radius, height, static_cast<float>(segments)}),
                  [&](MeshBuilder& b) { b.Capsule({}, radius, height, segments); });
}
std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    return Cached(Key("Sphere", {radius, static_cast<float>(segments), static_cast<float>(rings)}),
                  [&](MeshBuilder& b) { b.Sphere({}, radius, segments, rings); });
}
std::shared_ptr<Mesh> Wedge(const Vector3& size) {
    return Cached(Key("Wedge", {size.x, size.y, size.z}), [&](MeshBuilder& b) { b.Wedge({}, size); });
}
std::shared_ptr<Mesh> Plane(const Vector2& size) {
    return Cached(Key("Plane", {size.x, size.y}), [&](MeshBuilder& b) { b.Plane({}, size); });
}
// Only the cache's own references go: a mesh still held through a shared_ptr lives on, and the
// next request for its key builds a new one.
void ClearCache() {
    Cache().clear();
}

}  // namespace engine::MeshKit
