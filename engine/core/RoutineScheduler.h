#pragma once
// Holds every running routine and resumes them at one point of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    int Start(Behaviour* owner, std::string name, Routine routine);
    void Stop(int id);
    void StopNamed(const Behaviour* owner, std::string_view name);
    void StopAll(const Behaviour* owner);
    void StopPrefixed(const Behaviour* owner, std::string_view prefix);
    bool IsRunning(const Behaviour* owner, std::string_view name) const;
    size_t Count() const;

    // Phase 4 of the frame: frame waits first, then time waits.
    void ResumeAll();
    // Drops every routine (scene teardown in tests, shutdown).
    void Clear();

private:
    struct Entry {
        int id = 0;
        const Behaviour* owner = nullptr;
        Ref<Behaviour> ownerRef;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    void ResumePass(bool frameWaits);
    void Finish(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    int _nextId = 0;
    int _depth = 0;  // nesting of resume passes and starts (compaction only at depth 0)
};

}  // namespace engine
