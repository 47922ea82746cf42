#pragma once
// The back key (Escape, which is the phone's back key) is watched by several screens at once. A
// screen that acts on this frame's press takes it; a fallback that watches the same key (the
// publisher's quit panel) acts only when nobody took the press, at the end of the frame. So one
// press opens or closes one thing. The mark holds for the frame it was made in.

namespace engine {

class BackKey {
public:
    static void Take();
    static bool TakenThisFrame();
};

}  // namespace engine
