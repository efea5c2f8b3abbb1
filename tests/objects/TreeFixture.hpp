#pragma once
// A small farm for trees: the level manager's calendar and season, the two walking maps, a player
// with its trigger body, the sound-effect player's log, a wood item and a tree template as the level
// has it (trunk and crown renderers, the crown's fade trigger on a child, the tool handshake and the
// shake). The tree kind's pictures are named after what they show ("3", "3@winter", "crown").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/TreeObjScript.hpp"
#include "objects/TreeScript.hpp"
#include "objects/TreeTop.hpp"
#include "platform/Collider2D.hpp"
#include "platform/EngineFixture.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/InteractScript.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow::testing {

// Stands in for the sound-effect player and keeps the effects asked for, in order.
class SoundLog : public ComponentOf<SoundLog> {
public:
    static constexpr std::string_view kClassName = "SoundLog";
    std::vector<int> played;
    void Operations(OperationList& ops) override { ops("PlaySFX", this, &SoundLog::PlaySFX); }
    void PlaySFX(int index) { played.push_back(index); }
};

class TreeFixture : public EngineFixture {
protected:
    static constexpr Vector3 kCell{4.5f, 4.5f, 0};
    static constexpr Cell kCellIndex{4, 4, 0};
    static constexpr int kToday = 20;

    TreeFixture() {
        block = &assets.tiles.Add({"block", nullptr, Color{}});
        for (int stage = 0; stage < 6; ++stage) {
            sprites.push_back({std::to_string(stage)});
            sprites.push_back({std::to_string(stage) + "@winter"});
        }
        sprites.push_back({"crown"});
        sprites.push_back({"crown@winter"});
        sprites.push_back({"none"});
        build = [this](Scene& s) { Build(s); };
    }

    const Sprite* Picture(const std::string& name) const {
        for (const Sprite& sprite : sprites)
            if (sprite.name == name) return &sprite;
        return nullptr;
    }

    // Builds the level on `day` in `season`.
    Scene& Morning(int day = kToday, const std::string& season = "Summer") {
        today = day;
        Scene& s = Load();
        // After the level manager's own morning step, which moves its calendar on.
        lms->totalDayCount = day;
        lms->weatherLMS = season;
        return s;
    }
    // A tree of `stage` planted as many days ago as that stage needs, after its first tick.
    TreeScript& Plant(int stage, Vector3 at = kCell) {
        return PlantOn(today - stage * TreeScript::kDaysPerStage, at);
    }
    TreeScript& PlantOn(int dayOfPlanting, Vector3 at = kCell) {
        GameObject& copy = engine.activeScene()->Instantiate(*treeTemplate, at);
        auto& tree = *copy.GetComponent<TreeScript>();
        tree.dayOfPlanting = dayOfPlanting;
        Frames(1);
        return tree;
    }
    // The player's axe as the player swings it: armed with the tool, struck, taken on the next tick.
    static void Strike(TreeScript& tree, const std::string& tool) {
        auto& interact = *tree.gameObject().GetComponent<InteractScript>();
        ASSERT_TRUE(interact.Arm(tool)) << tool;
        interact.Strike();
    }
    void Hit(TreeScript& tree, const std::string& tool, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Strike(tree, tool);
            Frames(1);
        }
    }
    // Strikes until the tree is felled: falling, or gone with its wood out.
    void Fell(TreeScript& tree, const std::string& tool) {
        const Ref<TreeScript> standing(&tree);
        while (standing && !standing->shouldBreakTree) {
            Strike(*standing, tool);
            Frames(1);
        }
    }
    int CopiesOf(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.activeScene()->objects())
            if (o->name == name && !o->isTemplate() && !o->IsBeingDestroyed()) ++n;
        return n;
    }
    const Tile* WalkTile(const char* map) const {
        return engine.activeScene()
            ->Find(std::string("Grid/") + map)
            ->GetComponent<Tilemap>()
            ->GetTile(kCellIndex);
    }

    std::vector<Sprite> sprites;
    const Tile* block = nullptr;
    int today = kToday;
    LevelManagerScript* lms = nullptr;
    PlayerScript* player = nullptr;
    SoundLog* sounds = nullptr;
    GameObject* treeTemplate = nullptr;

private:
    void Build(Scene& s) {
        GameObject& manager = s.CreateObject("LevelManager");
        manager.tag = "LevelManager";
        lms = &manager.AddComponent<LevelManagerScript>();
        lms->enabled = false;  // only its calendar is read
        GameObject& grid = s.CreateObject("Grid");
        for (const char* name : {"Walkable", "NPCWalkable"}) {
            auto& map = s.CreateObject(name, &grid).AddComponent<Tilemap>();
            map.SetBounds({{0, 0, 0}, {10, 10, 1}});
        }
        GameObject& sfx = s.CreateObject("SFX");
        sfx.tag = "SFXManager";
        sounds = &sfx.AddComponent<SoundLog>();
        BuildPlayer(s);
        BuildTreeTemplate(s);
    }

    void BuildPlayer(Scene& s) {
        GameObject& p = s.CreateObject("Player");
        p.tag = "Player";
        p.SetPosition({0.5f, 0.5f, 0});
        player = &p.AddComponent<PlayerScript>();
        player->enabled = false;  // it stands where the test puts it
        p.AddComponent<Rigidbody2D>();
        p.AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
    }

    void BuildTreeTemplate(Scene& s) {
        GameObject& data = s.CreateTemplate("OakData");
        auto& kind = data.AddComponent<TreeObjScript>();
        kind.treeName = "Oak";
        for (int stage = 0; stage < 6; ++stage) {
            kind.treeSprites.push_back(Picture(std::to_string(stage)));
            kind.winterTreeSprites.push_back(Picture(std::to_string(stage) + "@winter"));
        }
        kind.treeUpperSprite = Picture("crown");
        kind.winterTreeUpperSprite = Picture("crown@winter");
        kind.transparentSprite = Picture("none");

        GameObject& wood = s.CreateTemplate("Wood");
        auto& woodRecord = wood.AddComponent<InventoryItemDescription>();
        woodRecord.itemName = "Wood";
        woodRecord.itemCount = 0;  // as the catalogue's templates are

        treeTemplate = &s.CreateTemplate("Tree");
        treeTemplate->tag = TreeScript::kTag;
        auto& base = treeTemplate->AddComponent<SpriteRenderer>();
        treeTemplate->AddComponent<BoxCollider2D>();
        auto& tree = treeTemplate->AddComponent<TreeScript>();
        treeTemplate->AddComponent<InteractScript>().interactableItemsList = {"StoneAxe", "CopperAxe",
                                                                              "SilverAxe", "GoldAxe", "Twig"};
        auto& shake = treeTemplate->AddComponent<VibrateGameObjScript>();
        shake.timeReductionSpeed = 1;
        GameObject& crown = s.CreateTemplate("Crown", treeTemplate);
        auto& top = crown.AddComponent<SpriteRenderer>();
        auto& trigger = crown.AddComponent<BoxCollider2D>();
        trigger.isTrigger = true;
        trigger.offset = {0, 2};
        trigger.size = {2, 2};
        auto& fade = crown.AddComponent<TreeTop>();
        fade.topSprite = &top;
        fade.baseSprite = &base;
        fade.fadeSpeed = 6;  // a tenth of alpha a tick
        tree.baseSprite = &base;
        tree.topSprite = &top;
        tree.treeTopTransform = &crown;
        tree.treeTopBreakSpeed = 540;  // nine degrees a tick: flat on the tenth
        tree.treeDataAssets = {&kind};
        tree.woodPickUpTemplates = {&wood};
        tree.nonWalkableTile = block;
        tree.nonWalkableNPCTile = block;
    }
};

}  // namespace furrow::testing
