#pragma once
// What the sight picture of a scope shows while aiming: open sights keep the view with a dot or a
// ring over it, magnifying scopes look down a dark tube at a fine cross.
enum class ScopeReticle : int {
    Iron,    // a white dot and a soft dark edge
    Dot,     // a red dot
    Holo,    // a red ring round a red dot
    Cross,   // a fine black cross with heavy posts, in a round tube
    MilDot,  // the cross with range dots along its lines
};

inline constexpr int ScopeReticleCount = 5;
