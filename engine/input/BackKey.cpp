#include "engine/input/BackKey.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Mark {
    const Runtime* runtime = nullptr;  // the loop the press was taken in (a test makes several)
    int frame = -1;
};
Mark s_mark;

}  // namespace

void BackKey::Take() { s_mark = {Runtime::Current(), Time::FrameCount()}; }

bool BackKey::TakenThisFrame() {
    return s_mark.runtime == Runtime::Current() && s_mark.frame == Time::FrameCount();
}

}  // namespace engine
