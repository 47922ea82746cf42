#include "game/city/MainBottom.h"

namespace game {
namespace {

const auto s_type = ComponentType<MainBottom>("MainBottom").Method("Show", &MainBottom::Show);

}  // namespace

MainBottom* MainBottom::Instance() { return s_Instance.Get(); }

void MainBottom::Awake() { s_Instance = this; }

void MainBottom::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void MainBottom::Show(bool show) { Owner().SetActive(show); }

}  // namespace game
