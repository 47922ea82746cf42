#include "FlagsFixture.h"

namespace test {
namespace {

const auto s_standIn = engine::ComponentType<FlagsPlayerStandIn>("FlagsPlayerStandIn")
                           .Method("Initialize", &FlagsPlayerStandIn::Initialize)
                           .Method("Activate", &FlagsPlayerStandIn::Activate)
                           .Method("Deactivate", &FlagsPlayerStandIn::Deactivate);

}  // namespace
}  // namespace test
