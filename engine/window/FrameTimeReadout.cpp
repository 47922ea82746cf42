/*
 * Sums frame and work times until enough frames are in, then formats one line and clears the
 * counters; the text stays until the next report replaces it.
 */
#include "engine/window/FrameTimeReadout.h"

#include <algorithm>
#include <cstdio>

namespace engine {

FrameTimeReadout::FrameTimeReadout(int framesPerReport) : m_framesPerReport(std::max(1, framesPerReport)) {}

bool FrameTimeReadout::Add(double frameSeconds, double workSeconds) {
    frameSeconds = std::max(0.0, frameSeconds);
    workSeconds = std::max(0.0, workSeconds);
    // The first frame seeds both extremes; from the cleared 0, the shortest could never rise.
    m_shortest = m_frames == 0 ? frameSeconds : std::min(m_shortest, frameSeconds);
    m_longest = m_frames == 0 ? frameSeconds : std::max(m_longest, frameSeconds);
    m_total += frameSeconds;
    m_work += workSeconds;
    if (++m_frames < m_framesPerReport) return false;

    const double average = m_total / m_frames;
    char text[192];
    // Seconds times 1000 give milliseconds; an average of 0 prints 0.0 per second.
    std::snprintf(text, sizeof text, "frames %d: %.2f ms average (%.1f per second), %.2f ms shortest, %.2f ms longest; work %.2f ms average",
                  m_frames, average * 1000.0, average > 0.0 ? 1.0 / average : 0.0, m_shortest * 1000.0, m_longest * 1000.0,
                  m_work / m_frames * 1000.0);
    m_report = text;
    m_frames = 0;
    m_total = m_work = m_shortest = m_longest = 0.0;
    return true;
}

}  // namespace engine
