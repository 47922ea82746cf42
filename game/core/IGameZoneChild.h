#pragma once
// What a game zone switches. A component implementing IGameZoneChild_AutoRegister is collected by
// the zone above it when the zone is created; IGameZoneControledObject is for objects driven by
// level flags, which announce themselves to their zone without being kept.

namespace game {

class IGameZoneChild {
public:
    virtual ~IGameZoneChild() = default;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    // Whether enabling the zone also enables this child.
    virtual bool IsActivatedWithGameZone() const = 0;
    virtual void Reset() = 0;
};

class IGameZoneChild_AutoRegister : public IGameZoneChild {};

class IGameZoneControledObject {
public:
    virtual ~IGameZoneControledObject() = default;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual void Reset() = 0;
};

}  // namespace game
