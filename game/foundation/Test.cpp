#include "game/foundation/Test.h"

namespace game {
namespace {

const auto s_type = ComponentType<Test>("Test").Field("isTest", &Test::isTest);

}  // namespace

void Test::Awake() {
    if (s_Instance.IsNull()) s_Instance = this;
}

void Test::Update() {
    if (isTest) isTest = false;
}

void Test::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;  // no instance outlives its component
}

}  // namespace game
