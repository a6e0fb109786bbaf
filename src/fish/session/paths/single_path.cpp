/*
 * Works out where a fish is on its path, pauses included. ProgressAt derives the place from an age
 * in one go, while Advance carries a given PathProgress one step on. The path itself is not
 * changed by either, so many fish can share it.
 */
#include "fish/session/paths/single_path.h"

namespace tidehall {
namespace {

// Of two entries on one point, the later holds.
template <class Entry>
const Entry* FindAt(const std::vector<Entry>& entries, int index) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.index == index; });
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

int SinglePath::TotalFrames() const {
    int total = Count();
    for (const PathIdle& idle : pathIdles) total += idle.frame;
    return total;
}

int SinglePath::GetIdle(int index) const {
    const PathIdle* idle = FindAt(pathIdles, index);
    return idle ? idle->frame : 0;
}

const PathAnimation* SinglePath::GetAnimation(int index) const {
    return FindAt(pathAnimations, index);
}

PathProgress SinglePath::ProgressAt(int age) const {
    int paused = 0;
    for (const PathIdle& idle : pathIdles) {
        const int sinceArrival = age - paused - idle.index;
        // Stopping here is right only if pathIdles is sorted by index; a later entry with a
        // smaller index would be missed.
        if (sinceArrival <= 0) break;
        // With a pause of 5 at point 10, age 12 gives point 10 with idleSteps 1, and age 20 gives
        // point 15.
        if (sinceArrival <= idle.frame) return {idle.index, idle.index, sinceArrival - 1};
        paused += idle.frame;
    }
    return {.point = age - paused};
}

void SinglePath::Advance(PathProgress& progress) const {
    const int pause = GetIdle(progress.point);
    // idlePoint marks the pause already begun, so the count is reset on arrival and not on each
    // call.
    if (pause > 0 && progress.idlePoint != progress.point) {
        progress.idlePoint = progress.point;
        progress.idleSteps = 0;
    } else if (pause > 0 && progress.idleSteps < pause) {
        ++progress.idleSteps;
    } else {
        ++progress.point;
    }
}

}  // namespace tidehall
