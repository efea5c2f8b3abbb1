#pragma once
// A tutorial spot: on the days of its list it shows that day's hint and arms its trigger area; when
// the farmer walks onto it, the day's gift (an item, seeds on the first day) is thrown out of it for
// the farmer to pick up, and the spot is gone for the day. On the first day the gift is ten units.
// On other days the spot lies inert: its collider is off, so walking over it does nothing.
#include <optional>
#include <vector>

#include "platform/Collider2D.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;
class PlayerScript;

class TutorialScript : public ComponentOf<TutorialScript> {
public:
    static constexpr std::string_view kClassName = "TutorialScript";
    // The first day's gift is this many units; later gifts keep their template's count.
    static constexpr int kFirstDayUnits = 10;
    static constexpr int kGiftSound = 1;

    std::vector<int> daysForTut;                    // total day counts on which the spot is armed
    std::vector<Ref<GameObject>> tutorialObjects;   // the hint of each of those days
    std::vector<Ref<GameObject>> inventoryObjects;  // the item template given on each of those days
    Ref<LevelManagerScript> lms;
    Ref<PlayerScript> pScript;
    Ref<PolygonCollider2D> polCol;  // the trigger area

    void Fields(FieldVisitor& v) override;
    // Finds the level and the player, turns the trigger off and arms it when the day is listed.
    void Awake() override;
    void OnTriggerEnter2D(GameObject& other) override;

    // Arms the trigger and shows the day's hint on a listed day.
    void SetNarration();

private:
    // The index of today in `daysForTut`, or none.
    std::optional<size_t> Today() const;
};

}  // namespace furrow
