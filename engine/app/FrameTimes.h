#pragma once
// The frame times of a paced window, kept per scene, for `--frame-times`: how long each frame took
// from the start of the one before, as the player sees it. The first frame of each scene is left
// out: it carries the scene's load.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameTimes {
public:
    struct Summary {
        std::string Scene;
        int Frames = 0;
        double MeanMs = 0, MedianMs = 0, P99Ms = 0, MaxMs = 0;
        int Over25Ms = 0;
        double MaxAtSeconds = 0;  // seconds into the scene of the longest frame
    };

    // One frame of `seconds` in `scene`.
    void Record(std::string_view scene, double seconds);
    // One summary per visit of a scene, in the order they were played.
    std::vector<Summary> Summaries() const;
    // "GameScene: 3600 frames, 60.0 fps, median 16.7 ms, 99th 17.0 ms, max 18.1 ms (at 12.3 s),
    // 0 over 25 ms", one line per visit.
    std::string Describe() const;

private:
    struct Visit {
        std::string scene;
        std::vector<double> seconds;
        bool loaded = false;
    };
    std::vector<Visit> _visits;
};

}  // namespace engine
