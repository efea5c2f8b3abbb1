// Fields set from outside the game ("PATH:Component.field=VALUE"), as the runner's --set and the
// script's set command do it.
#include "EngineFixture.hpp"
#include "platform/FieldAssignment.hpp"
#include "platform/Label.hpp"

namespace furrow {
namespace {

using testing::EngineFixture;

// A record: a type with its own fields, a value and a reference.
struct Lid {
    // The refused assignments further down are checked against this starting value of 2.
    int hinges = 2;
    Ref<GameObject> key;
    // The strings given to the visitor are the names used from outside: the keys of a record's
    // JSON object, or the part after the dot for a component.
    void Fields(FieldVisitor& v) {
        v("hinges", hinges);
        v("key", key);
    }
};

// Test component with one field of each kind the assignments must handle: number, string, color,
// list, object reference, component reference and record.
class Crate : public ComponentOf<Crate> {
public:
    static constexpr std::string_view kClassName = "Crate";
    int count = 0;
    std::string label;
    Color tint{};
    std::vector<int> slots;
    Ref<GameObject> buddy;
    Ref<Label> sign;
    Lid lid;
    // Not listed in Fields, so only Start changes it. The -1 tells "Start has not run" from "Start
    // saw a count of 0".
    int startedWith = -1;

    void Fields(FieldVisitor& v) override {
        v("count", count);
        v("label", label);
        v("tint", tint);
        v("slots", slots);
        v("buddy", buddy);
        v("sign", sign);
        v("lid", lid);
    }
    void Start() override { startedWith = count; }
};

class FieldAssignmentTest : public EngineFixture {
protected:
    // A shed with a crate, a sign with two labels, and a "Seed" template with a child to refer to.
    void SetUp() override {
        // Must be set before Load: the scene's registered callback calls build only if it holds
        // something, so setting it later would leave the scene empty.
        build = [](Scene& s) {
            GameObject& shed = s.CreateObject("Shed");
            GameObject& crate = s.CreateObject("Crate", &shed);
            crate.AddComponent<Crate>();
            GameObject& sign = s.CreateObject("Sign");
            // Two components of one class on the same object let the tests tell a plain "Label"
            // from "Label#2".
            sign.AddComponent<Label>().text = "first";
            sign.AddComponent<Label>().text = "second";
            GameObject& seed = s.CreateTemplate("Seed");
            s.CreateTemplate("Sprout", &seed);
        };
        scene = &Load();
    }
    // Parses and applies; the error of either step, or "" when both succeed.
    std::string Set(const std::string& text) {
        FieldAssignment assignment;
        std::string error;
        // The "parse: " prefix shows which step refused the text. Messages without it come from
        // Apply, which is the step that needs the scene.
        if (!FieldAssignment::Parse(text, assignment, error)) return "parse: " + error;
        if (!assignment.Apply(*scene, assets, error)) return error;
        return "";
    }
    // Looks the crate up again on each call and dereferences the result, so a test has to keep
    // "Shed/Crate" in the scene.
    Crate& crate() { return *scene->Find("Shed/Crate")->GetComponent<Crate>(); }
    // The index counts from 0, while the number in an assignment counts from 1: "Label#2" is
    // label(1).
    Label& label(size_t i) { return *scene->Find("Sign")->GetComponents<Label>()[i]; }

    Scene* scene = nullptr;
};

TEST_F(FieldAssignmentTest, SetsValuesInTheDumpsFormat) {
    EXPECT_EQ(Set("Shed/Crate:Crate.count=-3"), "");
    EXPECT_EQ(crate().count, -3);
    EXPECT_EQ(Set("Sign:Label.text=\"a:b=c # d\""), "");
    EXPECT_EQ(label(0).text, "a:b=c # d") << "':' and '=' after the first ones belong to the value";
    EXPECT_EQ(Set("Sign:Label#2.fontSize=12.5"), "");
    EXPECT_FLOAT_EQ(label(1).fontSize, 12.5f) << "Class#2 is the second component of the class";
    // The first label keeps its font size of 24, which shows that "#2" did not touch its
    // neighbour.
    EXPECT_FLOAT_EQ(label(0).fontSize, 24);
    EXPECT_EQ(Set("Sign:Label.color=[1, 0, 0.5, 1]"), "");
    EXPECT_EQ(label(0).color, (Color{1, 0, 0.5f, 1}));
    EXPECT_EQ(Set("Shed/Crate:Crate.slots=[3, 1, 2]"), "");
    EXPECT_EQ(crate().slots, (std::vector<int>{3, 1, 2}));
}

TEST_F(FieldAssignmentTest, ReferencesAreObjectPathsTemplatePathsOrNull) {
    EXPECT_EQ(Set("Shed/Crate:Crate.buddy=\"Shed\""), "");
    EXPECT_EQ(crate().buddy.Get(), scene->Find("Shed"));
    // A leading '#' makes the path start at a template instead of a scene object, so this finds
    // the Sprout child of the Seed template.
    EXPECT_EQ(Set("Shed/Crate:Crate.buddy=\"#Seed/Sprout\""), "");
    EXPECT_EQ(crate().buddy.Get(), scene->FindTemplate("Seed")->Find("Sprout"));
    // The field refers to a Label but the path names an object. The reference goes to the first
    // Label there, not the second.
    EXPECT_EQ(Set("Shed/Crate:Crate.sign=\"Sign\""), "");
    EXPECT_EQ(crate().sign.Get(), &label(0));
    EXPECT_EQ(Set("Shed/Crate:Crate.buddy=null"), "");
    EXPECT_FALSE(crate().buddy);
    EXPECT_EQ(Set("Shed/Crate:Crate.lid={\"hinges\": 3, \"key\": \"Sign\"}"), "");
    EXPECT_EQ(crate().lid.hinges, 3);
    EXPECT_EQ(crate().lid.key.Get(), scene->Find("Sign")) << "a record's references resolve too";
}

TEST_F(FieldAssignmentTest, SetsTheObjectsOwnPositionAndActiveFlag) {
    scene->Find("Shed")->SetPosition({1, 1, 0});
    EXPECT_EQ(Set("Sign:position=[4, -5, 2]"), "");
    EXPECT_EQ(scene->Find("Sign")->Position(), (Vector3{4, -5, 2}));
    // With two numbers z becomes 0 and does not keep its earlier value: the sign goes from (4, -5,
    // 2) to (7, 8, 0).
    EXPECT_EQ(Set("Sign:position=[7, 8]"), "");
    EXPECT_EQ(scene->Find("Sign")->Position(), (Vector3{7, 8, 0}));
    EXPECT_EQ(Set("Sign:active=false"), "");
    EXPECT_FALSE(scene->Find("Sign")->activeSelf());
    EXPECT_EQ(Set("Sign:active=true"), "");
    EXPECT_TRUE(scene->Find("Sign")->activeSelf());
}

// Load runs the creation steps but not Start, which waits for the first frame. The count of 7 is
// therefore in place when Start copies it to startedWith.
TEST_F(FieldAssignmentTest, ASetBeforeTheFirstFrameIsWhatStartSees) {
    EXPECT_EQ(Set("Shed/Crate:Crate.count=7"), "");
    Frames(1);
    EXPECT_EQ(crate().startedWith, 7);
}

TEST_F(FieldAssignmentTest, ABadAssignmentNamesWhatIsWrongAndChangesNothing) {
    // Entries whose message begins with "parse: " fail on the text alone. The others are well
    // formed and fail against the scene: a missing object, component or field, or a value of the
    // wrong type.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Sign", "parse: expected PATH:Component.field=VALUE"},
        {":Label.text=\"x\"", "parse: the object path before ':' is empty"},
        {"Sign:Label.text", "parse: expected \"=VALUE\" after the field"},
        {"Sign:Label=1",
         "parse: expected Component.field, position or active after the path's ':', not \"Label\""},
        {"Sign:.text=1",
         "parse: expected Component.field, position or active after the path's ':', not \".text\""},
        {"Sign:Label.=1",
         "parse: expected Component.field, position or active after the path's ':', not \"Label.\""},
        {"Sign:Label.text=hello", "parse: the value hello is not JSON (a string needs double quotes)"},
        {"Shed/Crate: big:Crate.count=1",
         "parse: expected Component.field, position or active after the path's ':', not \" "
         "big:Crate.count\""},
        {"Sign:Label.text=", "parse: the value  is not JSON (a string needs double quotes)"},
        {"Barn:Label.text=\"x\"", "no object at \"Barn\""},
        {"#Seed/Sprout:Crate.count=1", "no object at \"#Seed/Sprout\""},
        {"Sign:Crate.count=1", "\"Sign\" has no component Crate"},
        {"Sign:Label#3.text=\"x\"", "\"Sign\" has no component Label#3"},
        {"Sign:Label#0.text=\"x\"", "\"Sign\" has no component Label#0"},
        {"Sign:Label#two.text=\"x\"", "\"Sign\" has no component Label#two"},
        {"Sign:Label.txt=\"x\"", "Label: unknown field \"txt\""},
        {"Sign:Label.type=\"Crate\"", "Label: unknown field \"type\""},
        {"Sign:Label.text=3", "Label: field \"text\": expected a string"},
        {"Sign:Label.fontSize=\"big\"", "Label: field \"fontSize\": expected a number"},
        {"Sign:Label.outline=1", "Label: field \"outline\": expected true or false"},
        {"Shed:position=[1]", "position: expected [x, y] or [x, y, z]"},
        {"Shed:position=\"here\"", "position: expected [x, y] or [x, y, z]"},
        {"Shed:active=0", "active: expected true or false"},
        {"Sign:Label.color=[1, 2]", "Label: field \"color\": expected [r, g, b, a]"},
    };
    for (const auto& c : cases) {
        const std::string error = Set(c.text);
        // rfind with position 0 can only match at the start, so this checks that the error begins
        // with the message. An error may carry further detail after it, and an empty error from an
        // accepted assignment fails.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave: " << error;
    }
    // All the cases ran against one scene, so a change left by any of them to these members would
    // show here. The expected values are those from SetUp and the defaults.
    EXPECT_EQ(label(0).text, "first");
    EXPECT_EQ(crate().count, 0);
    EXPECT_FLOAT_EQ(label(0).fontSize, 24);
    EXPECT_TRUE(label(0).outline);
    EXPECT_EQ(scene->Find("Shed")->Position(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(scene->Find("Shed")->activeSelf());
}

// Covers paths that lead nowhere, in the scene and under a template, values that are not paths,
// and an object that lacks the component the field refers to.
TEST_F(FieldAssignmentTest, AReferenceToAMissingOrUnfitObjectIsRefused) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Shed/Crate:Crate.buddy=\"Barn\"", "Crate: field \"buddy\": no object at \"Barn\""},
        {"Shed/Crate:Crate.buddy=\"#Seed/Leaf\"", "Crate: field \"buddy\": no object at \"#Seed/Leaf\""},
        {"Shed/Crate:Crate.buddy=3", "Crate: field \"buddy\": expected an object path or null"},
        {"Shed/Crate:Crate.sign=\"Shed\"", "Crate: field \"sign\": \"Shed\" has no component"},
        {"Shed/Crate:Crate.lid={\"key\": \"Barn\"}", "Crate: field \"lid"},
        // The hinges read fine before the key fails; the lid still keeps its old hinges.
        {"Shed/Crate:Crate.lid={\"hinges\": 5, \"key\": \"Barn\"}", "Crate: field \"lid"},
    };
    for (const auto& c : cases) {
        const std::string error = Set(c.text);
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave: " << error;
    }
    EXPECT_FALSE(crate().buddy);
    EXPECT_FALSE(crate().sign);
    EXPECT_FALSE(crate().lid.key);
    // A record is taken whole or not at all: in the last case hinges of 5 was readable, yet the
    // failing key keeps the old 2.
    EXPECT_EQ(crate().lid.hinges, 2);
}

}  // namespace
}  // namespace furrow
