#pragma once
// The frame-time line the app logs on request (--frame-times): every `framesPerReport` frames, the
// average, shortest and longest frame and the average time the engine worked in a frame (update,
// render and present, without the wait for the frame-rate target or vertical sync).

#include <string>

namespace engine {

class FrameTimeReadout {
public:
    // framesPerReport >= 1 (smaller values count as 1).
    explicit FrameTimeReadout(int framesPerReport = 120);

    // One frame: its whole duration and the engine's working part, in seconds (negative values
    // count as 0). True when a report is due; Report() then holds it and counting starts again.
    bool Add(double frameSeconds, double workSeconds);
    // "frames 120: 16.67 ms average (60.0 per second), 15.02 ms shortest, 18.40 ms longest; work 3.10 ms average"
    const std::string& Report() const { return m_report; }

private:
    int m_framesPerReport;
    int m_frames = 0;
    double m_total = 0.0, m_work = 0.0, m_shortest = 0.0, m_longest = 0.0;
    std::string m_report;
};

}  // namespace engine
