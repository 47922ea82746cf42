/*
 * Checks which argument types a call by name can hand to a method's parameter: component pointers
 * and Refs going to a base or interface, pointers to plain classes, and numbers. The registrations
 * at namespace scope run during static initialization, before a test makes a call. Receiver
 * methods store what they got and raise calls, so a test can tell a converted argument from a
 * refused one, which never enters the method and logs "needs an argument". The last test covers
 * the replaceable wall clock of Time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A point the receivers below take by its base class, an interface it implements, or itself.
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};
class BasePoint : public Component {};
// IMarker is a second base, so its part of the object generally lies at another address than the
// BasePoint part. Turning a DerivedPoint* into an IMarker* therefore needs a real conversion;
// reusing the raw address would break the call to Mark().
class DerivedPoint : public BasePoint, public IMarker {
public:
    int Mark() const override { return 7; }
};
class OtherPoint : public Component {};

// A plain class passed by pointer.
struct Blow {
    virtual ~Blow() = default;
    float power = 1.f;
};
struct HeavyBlow : Blow {};

// One double field takes the value of each numeric parameter, so a single table can check them
// all. TakeMarker and TakeBlow record a null pointer as -1, which keeps it apart from the initial
// 0.
struct Receiver : Component {
    void TakePoint(BasePoint* p) { point = p, ++calls; }
    // The cast only lets the pointer be stored in the shared field; nothing is written through it.
    void TakeConstPoint(const BasePoint* p) { point = const_cast<BasePoint*>(p), ++calls; }
    void TakeMarker(IMarker* m) { mark = m != nullptr ? m->Mark() : -1, ++calls; }
    void TakeRef(Ref<BasePoint> p) { point = p.Get(), ++calls; }
    void TakeDouble(double v) { number = v, ++calls; }
    void TakeFloat(float v) { number = v, ++calls; }
    void TakeInt64(int64_t v) { number = static_cast<double>(v), ++calls; }
    void TakeInt(int v) { number = v, ++calls; }
    void TakeBool(bool v) { number = v ? 1 : 0, ++calls; }
    void TakeBlow(Blow* b) { number = b != nullptr ? b->power : -1, ++calls; }

    BasePoint* point = nullptr;
    int mark = 0;
    double number = 0;
    int calls = 0;
};

const auto s_base = ComponentType<BasePoint>("ArgTestBasePoint");
const auto s_derived = ComponentType<DerivedPoint>("ArgTestDerivedPoint");
const auto s_other = ComponentType<OtherPoint>("ArgTestOtherPoint");
const auto s_receiver = ComponentType<Receiver>("ArgTestReceiver")
                            .Method("TakePoint", &Receiver::TakePoint)
                            .Method("TakeConstPoint", &Receiver::TakeConstPoint)
                            .Method("TakeMarker", &Receiver::TakeMarker)
                            .Method("TakeRef", &Receiver::TakeRef)
                            .Method("TakeDouble", &Receiver::TakeDouble)
                            .Method("TakeFloat", &Receiver::TakeFloat)
                            .Method("TakeInt64", &Receiver::TakeInt64)
                            .Method("TakeInt", &Receiver::TakeInt)
                            .Method("TakeBool", &Receiver::TakeBool)
                            .Method("TakeBlow", &Receiver::TakeBlow);
// HeavyBlow is no component, so no ComponentType chain introduces it. Initializing a constant from
// a lambda that is called at once runs the registration during static initialization.
const bool s_blow = [] {
    RegisterArgumentClass<HeavyBlow>();
    return true;
}();

class MethodArgument : public test::EngineTest {};

TEST_F(MethodArgument, ObjectArgumentsReachParametersOfTheirBasesAndInterfaces) {
    SceneObject& o = SceneObject::Create("O");
    auto& r = o.AddComponent<Receiver>();
    auto& derived = o.AddComponent<DerivedPoint>();

    // DerivedPoint sits on the same object but has no TakePoint, so only the Receiver counts.
    EXPECT_EQ(o.SendMessage("TakePoint", &derived), 1);
    EXPECT_EQ(r.point, &derived);
    EXPECT_TRUE(r.CallMethod("TakeConstPoint", &derived));
    EXPECT_TRUE(r.CallMethod("TakeMarker", &derived));
    EXPECT_EQ(r.mark, 7);
    EXPECT_TRUE(r.CallMethod("TakeRef", Ref<DerivedPoint>(derived)));
    EXPECT_EQ(r.point, &derived);
    // Crosses the two forms: a Ref goes to a raw pointer parameter here, and a raw pointer to a
    // Ref parameter in the next call.
    EXPECT_TRUE(r.CallMethod("TakePoint", Ref<DerivedPoint>(derived)));
    EXPECT_TRUE(r.CallMethod("TakeRef", &derived));
    // Passed as the common base, the object's own class decides nothing: only the static type.
    EXPECT_TRUE(r.CallMethod("TakePoint", static_cast<BasePoint*>(&derived)));
    // A null of a related class is a null argument.
    r.point = &derived;
    // The field was set to a real object just before, so finding null in it proves that the method
    // ran with a null argument.
    EXPECT_TRUE(r.CallMethod("TakePoint", static_cast<DerivedPoint*>(nullptr)));
    EXPECT_EQ(r.point, nullptr);
    HeavyBlow blow;
    blow.power = 3.f;
    EXPECT_TRUE(r.CallMethod("TakeBlow", &blow));
    EXPECT_EQ(r.number, 3.0);
    EXPECT_EQ(r.calls, 9);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MethodArgument, NumbersWidenAndNarrowingIsAnError) {
    SceneObject& o = SceneObject::Create("O");
    auto& r = o.AddComponent<Receiver>();
    // std::any keeps the exact type of its initializer, so the suffix or cast in a row chooses the
    // source type: 2.5f is a float, 0.5 a double and 7u an unsigned int.
    struct Case {
        const char* method;
        std::any argument;
        bool converts;
        double value;
    };
    // Types decide, not values: 10u would fit an int and is refused all the same, while int to
    // float is accepted although a float cannot hold every int exactly. bool converts neither to
    // nor from int.
    const Case cases[] = {
        {"TakeDouble", 2.5f, true, 2.5},
        {"TakeDouble", 3, true, 3.0},
        {"TakeFloat", 4, true, 4.0},
        {"TakeFloat", static_cast<int16_t>(-5), true, -5.0},
        {"TakeInt64", 6, true, 6.0},
        {"TakeInt64", 7u, true, 7.0},
        {"TakeInt", static_cast<uint8_t>(8), true, 8.0},
        {"TakeInt", static_cast<char>(9), true, 9.0},
        {"TakeFloat", 0.5, false, 0},             // double to float narrows
        {"TakeInt", 1.0f, false, 0},              // floating to integer
        {"TakeInt", 10u, false, 0},               // unsigned to signed of the same size
        {"TakeInt", static_cast<int64_t>(11), false, 0},
        {"TakeBool", 1, false, 0},
        {"TakeInt", true, false, 0},
        {"TakeDouble", std::string("1"), false, 0},
    };
    for (const Case& c : cases) {
        // The log and the number are reset for each row, so an earlier row cannot satisfy the
        // checks of a later one.
        log.Clear();
        r.number = 0;
        EXPECT_EQ(r.CallMethod(c.method, c.argument), c.converts) << c.method << " " << c.argument.type().name();
        if (c.converts) {
            EXPECT_EQ(r.number, c.value) << c.method;
            EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error, "needs an argument"), 1) << c.method << log.Text();
        }
    }
}

TEST_F(MethodArgument, UnrelatedClassesStayAClearError) {
    SceneObject& o = SceneObject::Create("O");
    auto& r = o.AddComponent<Receiver>();
    auto& other = o.AddComponent<OtherPoint>();
    auto& derived = o.AddComponent<DerivedPoint>();
    EXPECT_FALSE(r.CallMethod("TakePoint", &other));
    // The object does implement IMarker, and the first test passes it as a DerivedPoint*. Seen as
    // a BasePoint* it is refused, because no downcast is tried.
    EXPECT_FALSE(r.CallMethod("TakeMarker", static_cast<BasePoint*>(&derived)));  // a base is not a derived
    EXPECT_FALSE(r.CallMethod("TakeRef", Ref<OtherPoint>(other)));
    EXPECT_FALSE(r.CallMethod("TakeBlow", &o));
    EXPECT_EQ(r.calls, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "needs an argument"), 4) << log.Text();
}

TEST(WallClock, IsInjectableAndFallsBackToTheSystem) {
    // The test keeps its own shared pointer so that it can change the time after handing the clock
    // over.
    auto fixed = std::make_shared<FixedWallClock>(1'700'000'017);
    Time::SetWallClock(fixed);
    EXPECT_EQ(Time::WallClockSeconds(), 1'700'000'017);
    fixed->Set(42);
    EXPECT_EQ(Time::WallClockSeconds(), 42);
    // Null drops the injected clock, which is static state that later tests would otherwise still
    // read. The result must then lie far above the 42 set before.
    Time::SetWallClock(nullptr);
    EXPECT_GT(Time::WallClockSeconds(), 1'700'000'000);
}

}  // namespace
