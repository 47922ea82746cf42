/*
 * Checks how single field values pass between components and JSON. A lookup in the component
 * registry gives a FieldInfo, whose In() finds the field inside a given component and whose type
 * object then writes or reads it. The round-trip test fills one component, writes its fields to
 * JSON and reads them into a second one. The other tests mostly go through ReadField, which turns
 * JSON text into a field value or an error message, and compare one or the other with what is
 * expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ValueType.h"

using namespace engine;
using namespace datatest;
using nlohmann::json;

namespace {

class ValueTypes : public DataTest {
protected:
    // Dereferences the lookup at once, so TestKinds has to be registered under exactly this name
    // before a test calls it.
    const ComponentTypeInfo& Kinds() { return *ComponentRegistry::FindByName("TestKinds"); }

    // Reads `text` into the named field of `target`; the reader's error, empty on success.
    std::string ReadField(Component& target, const std::string& field, const std::string& text) {
        // The lookup goes by the type of the object passed in, not by the static type Component,
        // so a caller can hand over a component of a derived class and name one of its fields.
        const FieldInfo* info = ComponentRegistry::FindField(*ComponentRegistry::Of(target), field);
        EXPECT_NE(info, nullptr) << field;
        // EXPECT_NE lets the function run on, so this return keeps the null pointer from being
        // used. The text is not empty, so a caller that compares with "" fails as well.
        if (info == nullptr) return "no field";
        ValueReader reader;
        // The scope puts the field's name at the head of the place that errors report, as in
        // "field 'm_Floats[2]'". It has to be alive while Read runs.
        ValueReader::Scope scope(reader, field);
        info->type->Read(json::parse(text), info->In(target), reader);
        return reader.Failed() ? reader.Error() : "";
    }
};

TEST_F(ValueTypes, EveryKindSurvivesWriteThenRead) {
    TestKinds& a = SceneObject::Create("A").AddComponent<TestKinds>();
    a.m_Bool = true;
    // The smallest int, written as a subtraction because 2147483648 does not fit an int and the
    // minus sign is applied only after the literal is read.
    a.m_Int = -2147483647 - 1;
    // The largest 32-bit unsigned value. A path through a signed int would lose it.
    a.m_Unsigned = 4294967295u;
    a.m_Float = 0.1f;
    a.m_Double = 1.0 / 3.0;
    a.m_String = "h\u00e9llo \"quoted\"\n";
    a.m_State = TestDoorState::Locked;
    // JSON has no number for infinity, so this value survives only if writer and reader agree on
    // some other form for it.
    a.m_V2 = {1.5f, -std::numeric_limits<float>::infinity()};
    a.m_V3 = {1e-7f, 3.4e38f, -0.f};
    a.m_V4 = {1, 2, 3, 4};
    a.m_Rotation = Quaternion::Euler(10, 20, 30);
    a.m_Color = {0.2f, 0.4f, 0.6f, 0.8f};
    a.m_Rect = {1, 2, 30, 40};
    a.m_Bounds = Bounds({1, 2, 3}, {0.1f, 0.2f, 0.3f});
    a.m_Floats = {0.f, -1.25f, 1e10f};
    a.m_Bools = {true, false, true};
    a.m_Strings = {"", "x"};
    a.m_States = {TestDoorState::Open, TestDoorState::Closed};
    // The empty row in the middle must come back as a row. Dropping it would move {3} from index 2
    // to index 1.
    a.m_Grid = {{1, 2}, {}, {3}};
    a.m_Anim = {"Walk", 2.5f, {1, 2, 3}, TestDoorState::Open};
    a.m_Track.m_Main = {"Run", 0.5f, {}, TestDoorState::Locked};
    a.m_Track.m_Layers = {{"A", 1.f, {4}, TestDoorState::Closed}, {"B", 2.f, {}, TestDoorState::Open}};
    a.m_Text = Resources::Load<TextAsset>("Notes");
    a.m_Prefab = Resources::Load<Prefab>("Door");
    // Stops the test if either resource is missing. Otherwise two null references would compare
    // equal below and prove nothing.
    ASSERT_TRUE(a.m_Text && a.m_Prefab) << log.Text();

    // Starts with default values, so the values set above can only get here by way of the JSON.
    TestKinds& b = SceneObject::Create("B").AddComponent<TestKinds>();
    ValueWriter writer;
    json written = json::object();
    // Goes through the registry's own list, so a field added to TestKinds is written and read
    // without a change here. It still needs its own EXPECT_EQ below to have its value compared.
    for (const FieldInfo* field : ComponentRegistry::Fields(Kinds())) {
        // Indexing a json object with a missing key adds a null member and returns a reference to
        // it, which Write then fills in place.
        field->type->Write(field->In(a), written[field->name], writer);
        // A new reader for each field keeps one field's failure from showing up in the next
        // field's result.
        ValueReader reader;
        EXPECT_TRUE(field->type->Read(written[field->name], field->In(b), reader)) << field->name << ": " << reader.Error();
    }
    EXPECT_EQ(b.m_Bool, a.m_Bool);
    EXPECT_EQ(b.m_Int, a.m_Int);
    EXPECT_EQ(b.m_Unsigned, a.m_Unsigned);
    EXPECT_EQ(b.m_Float, a.m_Float);
    EXPECT_EQ(b.m_Double, a.m_Double);
    EXPECT_EQ(b.m_String, a.m_String);
    EXPECT_EQ(b.m_State, a.m_State);
    EXPECT_EQ(b.m_V2, a.m_V2);
    EXPECT_EQ(b.m_V3, a.m_V3);
    EXPECT_EQ(b.m_V4, a.m_V4);
    EXPECT_EQ(b.m_Rotation, a.m_Rotation);
    EXPECT_EQ(b.m_Color, a.m_Color);
    EXPECT_EQ(b.m_Rect, a.m_Rect);
    EXPECT_EQ(b.m_Bounds, a.m_Bounds);
    EXPECT_EQ(b.m_Floats, a.m_Floats);
    EXPECT_EQ(b.m_Bools, a.m_Bools);
    EXPECT_EQ(b.m_Strings, a.m_Strings);
    EXPECT_EQ(b.m_States, a.m_States);
    EXPECT_EQ(b.m_Grid, a.m_Grid);
    EXPECT_EQ(b.m_Anim, a.m_Anim);
    EXPECT_EQ(b.m_Track, a.m_Track);
    EXPECT_EQ(b.m_Text, a.m_Text);
    EXPECT_EQ(b.m_Prefab, a.m_Prefab);
    // The written forms are the documented ones: enums by name, resources by path.
    EXPECT_EQ(written["m_State"], "Locked");
    EXPECT_EQ(written["m_Anim"]["m_State"], "Open");
    // nlohmann turns a braced list of pairs that start with a string into an object, so the
    // doubled braces mean {"resource": "Notes"} and not a nested array.
    EXPECT_EQ(written["m_Text"], json({{"resource", "Notes"}}));
    // The expected numbers are floats as well: json stores them as doubles, and 0.1f widened to
    // double is not equal to 0.1.
    EXPECT_EQ(written["m_Bounds"]["size"], json({0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ValueTypes, AlternativeFormsRead) {
    TestKinds& k = SceneObject::Create("K").AddComponent<TestKinds>();
    EXPECT_EQ(ReadField(k, "m_Rotation", R"({"euler": [0, 90, 0]})"), "");
    // Compared approximately, since the rotation is worked out from angles with rounding.
    EXPECT_TRUE(Quaternion::Approximately(k.m_Rotation, Quaternion::Euler(0, 90, 0)));
    // Three numbers leave out alpha, which then becomes 1.
    EXPECT_EQ(ReadField(k, "m_Color", "[1, 0.5, 0]"), "");
    EXPECT_EQ(k.m_Color, Color(1, 0.5f, 0, 1));
    // An enum can also be given by number. Locked has the value 7, so the numbers do not simply
    // follow the order of the names, and 3 is refused in the next test.
    EXPECT_EQ(ReadField(k, "m_State", "7"), "");
    EXPECT_EQ(k.m_State, TestDoorState::Locked);
    // The parser takes 3.0 as a floating-point number, yet an integer field accepts it because it
    // has no fraction. 1.5 is refused in the next test.
    EXPECT_EQ(ReadField(k, "m_Int", "3.0"), "");
    EXPECT_EQ(k.m_Int, 3);
    EXPECT_EQ(ReadField(k, "m_Float", "2"), "");
    EXPECT_EQ(k.m_Float, 2.f);
    EXPECT_EQ(ReadField(k, "m_Double", R"("NaN")"), "");  // what writing a NaN gives
    EXPECT_TRUE(std::isnan(k.m_Double));
    // A record keeps the defaults of the fields it leaves out.
    k.m_Anim = {};
    // Speed 1, no frames and Closed in the expected value come from the fresh TestAnim assigned
    // just before.
    EXPECT_EQ(ReadField(k, "m_Anim", R"({"m_Clip": "Idle"})"), "");
    EXPECT_EQ(k.m_Anim, (TestAnim{"Idle", 1.f, {}, TestDoorState::Closed}));
    EXPECT_EQ(ReadField(k, "m_Text", "null"), "");
    EXPECT_EQ(k.m_Text, nullptr);
}

TEST_F(ValueTypes, BadValuesNameThePlaceAndTheProblem) {
    // The message is searched for inside the error, so a case may give only its beginning, as the
    // one for 'm_Sped' does when it stops in the middle of the field list.
    struct Case {
        const char* field;
        const char* json;
        const char* message;
    };
    // Places are built up from names and zero-based indices. In [[1], [2, true]] the bad value is
    // element 1 of row 1, hence m_Grid[1][1]; inside records a dot joins the names, as in
    // m_Track.m_Layers[1].m_Frames[1]. The range cases lie just outside what the type holds at one
    // end: 3000000000 is above the int maximum 2147483647, and -1 is below zero.
    const Case cases[] = {
        {"m_Float", R"("fast")", "field 'm_Float': expected a number, got a string"},
        {"m_Int", "1.5", "field 'm_Int': expected an integer, got the number 1.5"},
        {"m_Int", "3000000000", "field 'm_Int': the integer 3000000000 is out of range"},
        {"m_Unsigned", "-1", "field 'm_Unsigned': the integer -1 is out of range"},
        {"m_Bool", "1", "field 'm_Bool': expected true or false, got the integer 1"},
        {"m_String", "12", "field 'm_String': expected a string"},
        {"m_V3", "[1, 2]", "field 'm_V3': expected [x, y, z], got an array of 2"},
        {"m_Rotation", R"({"euler": [1, 2]})", "field 'm_Rotation': expected {\"euler\": [x, y, z]}"},
        {"m_Color", "[1, 2]", "field 'm_Color': expected [r, g, b, a] or [r, g, b]"},
        {"m_Bounds", R"({"centre": [0, 0, 0]})", "field 'm_Bounds': unknown key 'centre'"},
        {"m_State", R"("Ajar")", "field 'm_State': 'Ajar' is not a TestDoorState (one of: Closed, Open, Locked)"},
        {"m_State", "3", "field 'm_State': 3 is not a value of TestDoorState"},
        {"m_Floats", R"([1, 2, "x"])", "field 'm_Floats[2]': expected a number, got a string"},
        {"m_Grid", "[[1], [2, true]]", "field 'm_Grid[1][1]': expected an integer, got true"},
        {"m_Anim", R"({"m_Speed": "x"})", "field 'm_Anim.m_Speed': expected a number, got a string"},
        {"m_Anim", R"({"m_Sped": 1})", "field 'm_Anim': TestAnim has no field 'm_Sped' (fields: m_Clip, m_Speed"},
        {"m_Track", R"({"m_Layers": [{}, {"m_Frames": [1, "2"]}]})",
         "field 'm_Track.m_Layers[1].m_Frames[1]': expected an integer, got a string"},
        {"m_Text", R"("Notes")", "field 'm_Text': expected {\"resource\": \"<path>\"} or null"},
        {"m_Prefab", R"({"resource": "Notes"})", "field 'm_Prefab': resource 'Notes' could not be loaded as Prefab"},
    };
    // One component serves all the cases. Only the error text is examined, so it does not matter
    // what an earlier failed read left in a field.
    TestKinds& k = SceneObject::Create("K").AddComponent<TestKinds>();
    for (const Case& c : cases) {
        const std::string error = ReadField(k, c.field, c.json);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.field << " " << c.json << "\n  got: " << error;
    }
}

TEST_F(ValueTypes, DerivedClassesHaveTheFieldsOfTheirBases) {
    const ComponentTypeInfo& sliding = *ComponentRegistry::FindByName("TestSlidingDoor");
    std::vector<std::string> names;
    for (const FieldInfo* f : ComponentRegistry::Fields(sliding)) names.push_back(f->name);
    // The whole sequence is compared, so a change in the order of the fields fails here just as a
    // missing one does.
    EXPECT_EQ(names, (std::vector<std::string>{"m_Speed", "m_State", "m_Target", "m_Other", "m_Pivot", "m_Targets",
                                               "m_Slide"}));
    TestSlidingDoor& door = SceneObject::Create("D").AddComponent<TestSlidingDoor>();
    // Beyond being listed, an inherited field must also be found by name and land at the right
    // place inside the derived object.
    EXPECT_EQ(ReadField(door, "m_Speed", "4"), "");
    EXPECT_EQ(door.m_Speed, 4.f);
}

}  // namespace
