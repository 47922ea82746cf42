/*
 * Checks prefab instantiation, messages by name and reference loading in a running scene, and logs
 * one result. Start creates the instance and sends the message, then leaves the verdict to the
 * CheckLater routine, which reads the ping count and references of the probe inside the instance.
 */
#include "engine/data/SmokeProbe.h"

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"

namespace engine {

namespace {
const auto s_type = ComponentType<SmokeProbe>("SmokeProbe")
                        .Field("m_Prefab", &SmokeProbe::m_Prefab)
                        .Field("m_Message", &SmokeProbe::m_Message)
                        .Field("m_WaitFrames", &SmokeProbe::m_WaitFrames)
                        .Field("m_Target", &SmokeProbe::m_Target)
                        .Field("m_Peer", &SmokeProbe::m_Peer)
                        .Method("Ping", &SmokeProbe::Ping);
}  // namespace

void SmokeProbe::Start() {
    // The probe inside the prefab stops here, so it neither instantiates anything nor reports.
    if (!m_Prefab) return;
    SceneObject& instance = Instantiate(*m_Prefab, &GetTransform());
    m_instance = instance;
    instance.SendMessage(m_Message);
    StartRoutine(CheckLater(), "CheckLater");
}

Routine SmokeProbe::CheckLater() {
    // With 3 the check runs after three NextFrame waits; with 0 or less it runs without waiting.
    for (int frame = 0; frame < m_WaitFrames; ++frame) co_await NextFrame();
    std::string failure;
    const SceneObject* instance = m_instance.Get();
    const SmokeProbe* inner = instance ? instance->GetComponent<SmokeProbe>() : nullptr;
    // The order matters: each branch relies on the ones above it, so inner is not used before
    // instance and inner are known to exist.
    if (!m_Target) {
        failure = "its m_Target reference is not set";
    } else if (instance == nullptr) {
        failure = "the prefab instance is gone";
    } else if (inner == nullptr) {
        failure = "the prefab root has no SmokeProbe to take the message";
    } else if (inner->Pings() != 1) {
        failure = "the prefab instance took " + std::to_string(inner->Pings()) + " '" + m_Message + "' messages, not 1";
    } else if (!inner->m_Target || !inner->m_Target->GetTransform().IsChildOf(instance->GetTransform())) {
        failure = "the instance's m_Target does not point into the instance";
    } else if (inner->m_Peer && !inner->m_Peer->GetTransform().IsChildOf(instance->GetTransform())) {
        failure = "the instance's m_Peer does not point into the instance";
    }
    if (failure.empty()) {
        // An empty failure implies that instance is not null, so it can be used here.
        PlatformLog::Info("SmokeProbe '" + Owner().FullName() + "' ok: instantiated '" + instance->Name() +
                          "', sent '" + m_Message + "', waited " + std::to_string(m_WaitFrames) + " frames");
    } else {
        PlatformLog::Error("SmokeProbe '" + Owner().FullName() + "' failed: " + failure);
    }
}

}  // namespace engine
