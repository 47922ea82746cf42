#pragma once
// The result of a path query: its status and its corners, the string-pulled polyline from the
// start (first corner) to the end (last corner). An off-mesh link shows as two consecutive corners,
// its start and its end.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete = 0,  // reaches the target
    PathPartial = 1,   // ends at the reachable point closest to the target
    PathInvalid = 2,   // no path: start or target off the mesh, or no mesh
};

class NavMeshPath {
public:
    NavMeshPathStatus Status() const { return m_status; }
    const std::vector<Vector3>& Corners() const { return m_corners; }
    int CornerCount() const { return static_cast<int>(m_corners.size()); }
    // Sum of the segment lengths, metres.
    float Length() const {
        float total = 0.f;
        for (size_t i = 1; i < m_corners.size(); ++i)
            total += Vector3::Distance(m_corners[i - 1], m_corners[i]);
        return total;
    }
    // Empty and invalid.
    void ClearCorners() {
        m_corners.clear();
        m_status = NavMeshPathStatus::PathInvalid;
    }

    // ----- engine-internal -----
    void SetStatus(NavMeshPathStatus status) { m_status = status; }
    std::vector<Vector3>& MutableCorners() { return m_corners; }

private:
    NavMeshPathStatus m_status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> m_corners;
};

}  // namespace engine
