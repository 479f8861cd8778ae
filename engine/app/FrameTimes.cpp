/*
 * Sorts frame durations into visits, one for each unbroken run of frames under the same scene
 * name, and turns them into statistics. Record only appends; Summaries works from the raw
 * durations again on each call, and Describe prints what it returns.
 */
#include "engine/app/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameTimes::Record(std::string_view scene, double seconds) {
    // Coming back to a scene opens a new visit: the names A, A, B, A make three.
    if (_visits.empty() || _visits.back().scene != scene) {
        _visits.push_back({std::string(scene), {}, false});
        return;  // the frame that loaded the scene
    }
    _visits.back().seconds.push_back(seconds);
}

std::vector<FrameTimes::Summary> FrameTimes::Summaries() const {
    std::vector<Summary> out;
    for (const Visit& visit : _visits) {
        // A visit with just its load frame has nothing to divide by or index.
        if (visit.seconds.empty())
            continue;
        Summary s;
        s.Scene = visit.scene;
        s.Frames = static_cast<int>(visit.seconds.size());
        double total = 0, at = 0;
        for (double t : visit.seconds) {
            at += t;
            total += t;
            if (t * 1000.0 > s.MaxMs) {
                s.MaxMs = t * 1000.0;
                s.MaxAtSeconds = at;
            }
            if (t * 1000.0 > 25.0)
                ++s.Over25Ms;
        }
        s.MeanMs = total * 1000.0 / s.Frames;
        std::vector<double> sorted = visit.seconds;
        std::sort(sorted.begin(), sorted.end());
        // An even count takes the upper middle value: index 2 of 4.
        s.MedianMs = sorted[sorted.size() / 2] * 1000.0;
        // With 200 frames this is index 198, the second longest; up to 100 frames it is the
        // longest.
        s.P99Ms = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)] * 1000.0;
        out.push_back(s);
    }
    return out;
}

std::string FrameTimes::Describe() const {
    std::string text;
    for (const Summary& s : Summaries()) {
        char line[256];
        std::snprintf(line, sizeof line,
                      "%s: %d frames, %.1f fps, median %.1f ms, 99th %.1f ms, max %.1f ms (at %.1f s), "
                      "%d over 25 ms\n",
                      s.Scene.c_str(), s.Frames, 1000.0 / s.MeanMs, s.MedianMs, s.P99Ms, s.MaxMs,
                      s.MaxAtSeconds, s.Over25Ms);
        text += line;
    }
    return text;
}

}  // namespace engine
