#pragma once
// One tilled cell on a small farm: the level manager's calendar and season, the ground, a crop
// template with growth stages on growth days 2 and 4 that ripens on day 6 (the pictures are named
// after what they show), and three harvest items. A crop lives its days as the game gives them: the
// level is built each morning and the crop rebuilt from what the last evening saved, the ground
// starts the day dry, and the day's end adds the crop's growth before saving it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Collider2D.hpp"
#include "platform/EngineFixture.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow::testing {

class CropFixture : public EngineFixture {
protected:
    static constexpr Vector3 kCell{3.5f, 2.5f, 0};
    static constexpr Vector3 kBareCell{7.5f, 2.5f, 0};
    static constexpr const char* kSeason = "Summer";

    // What the day-end save keeps of a crop.
    struct Saved {
        int cropPlantDay = 0;
        int cropGrowthDay = 0;
        int lastDayWatered = 0;
        bool killCrop = false;
        int lastDayPicked = 0;
    };

    CropFixture() {
        build = [this](Scene& s) {
            GameObject& manager = s.CreateObject("LevelManager");
            manager.tag = "LevelManager";
            // Only its calendar is read; its own day keeps still.
            lms = &manager.AddComponent<LevelManagerScript>();
            lms->enabled = false;
            ground = &Ground(s, kCell);
            crop = &s.CreateTemplate("Crop");
            crop->tag = CropScript::kTag;
            crop->AddComponent<SpriteRenderer>();
            crop->AddComponent<BoxCollider2D>();
            CropScript& c = crop->AddComponent<CropScript>();
            c.cropMaxDay = 6;
            c.growWeather = kSeason;
            c.day0Sprite = &day0;
            c.growthDays = {2, 4};
            c.growthStageSprites = {&stage0, &stage1};
            c.lastDaySprite = &ripe;
            c.deadSprite = &dead;
            c.pickedCropSprite = &picked;
            for (int i = 0; i < 3; ++i) {
                GameObject& item = s.CreateTemplate("Harvest" + std::to_string(i));
                item.AddComponent<InventoryItemDescription>().itemName = "Harvest" + std::to_string(i);
                c.harvestedCropList.push_back({&item, i + 1});
            }
            if (configure) configure(c);
        };
    }

    static TilledGroundScript& Ground(Scene& s, Vector3 at) {
        GameObject& cell = s.CreateObject("TilledGround");
        cell.tag = TilledGroundScript::kTag;
        cell.SetPosition(at);
        cell.AddComponent<SpriteRenderer>();
        cell.AddComponent<BoxCollider2D>();
        return cell.AddComponent<TilledGroundScript>();
    }

    // Builds the level on `day` in `weather`.
    Scene& Morning(int day, const std::string& weather = kSeason) {
        Scene& s = Load();
        lms->totalDayCount = day;
        lms->weatherLMS = weather;
        return s;
    }
    // Sows the crop on the cell as the player does, and plays the day's first tick.
    CropScript& Sow(Vector3 at = kCell) {
        CropScript& sown = *engine.activeScene()->Instantiate(*crop, at).GetComponent<CropScript>();
        sown.cropPlantDay = lms->totalDayCount;
        sown.lastDayWatered = lms->totalDayCount;
        Frames(1);
        return sown;
    }
    // The crop as the save rebuilds it in the morning, after the day's first tick.
    CropScript& Rebuild(const Saved& saved) {
        CropScript& c = *engine.activeScene()->Instantiate(*crop, kCell).GetComponent<CropScript>();
        c.cropPlantDay = saved.cropPlantDay;
        c.cropGrowthDay = saved.cropGrowthDay;
        c.lastDayWatered = saved.lastDayWatered;
        c.killCrop = saved.killCrop;
        c.lastDayPicked = saved.lastDayPicked;
        Frames(1);
        return c;
    }
    // Waters the cell; the crop notices it on its next tick.
    void Water() {
        ground->isWatered = true;
        Frames(1);
    }
    // The evening: the crop's growth, then what the save keeps of it.
    static Saved Evening(CropScript& c) {
        c.SetGrowthAtDayEnd();
        return {c.cropPlantDay, c.cropGrowthDay, c.lastDayWatered, c.killCrop, c.lastDayPicked};
    }
    static const Sprite* Shown(const CropScript& c) {
        return c.gameObject().GetComponent<SpriteRenderer>()->sprite;
    }
    // The objects made from a template of that name.
    int CopiesOf(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.activeScene()->objects())
            if (o->name == name && !o->isTemplate()) ++n;
        return n;
    }

    Sprite day0{"day0"}, stage0{"stage0"}, stage1{"stage1"}, ripe{"ripe"}, dead{"dead"}, picked{"picked"};
    // Changes the crop template as each morning builds it.
    std::function<void(CropScript&)> configure;
    LevelManagerScript* lms = nullptr;
    TilledGroundScript* ground = nullptr;
    GameObject* crop = nullptr;
};

}  // namespace furrow::testing
