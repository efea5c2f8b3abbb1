#pragma once
// The pictures of one tree kind, kept as a component on a data template that trees refer to: the
// trunk part of each growth stage and the crown of the grown tree, each with its winter look. Only a
// grown tree (stage 5) shows a crown of its own; the younger ones are drawn whole by their trunk part.
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class TreeObjScript : public ComponentOf<TreeObjScript> {
public:
    static constexpr std::string_view kClassName = "TreeObjScript";
    static constexpr int kCrownStage = 5;

    std::string treeName;
    const Sprite* treeUpperSprite = nullptr;
    std::vector<const Sprite*> treeSprites;  // one per growth stage
    const Sprite* winterTreeUpperSprite = nullptr;
    std::vector<const Sprite*> winterTreeSprites;  // one per growth stage
    const Sprite* transparentSprite = nullptr;

    void Fields(FieldVisitor& v) override;

    // The trunk part of a tree of that stage in that season; the see-through picture for a stage the
    // lists do not have.
    const Sprite* GetLowerSprite(int growthStage, const std::string& seasonName) const;
    // The crown of a grown tree in that season; the see-through picture below the grown stage.
    const Sprite* GetUpperSprite(int growthStage, const std::string& seasonName) const;
};

}  // namespace furrow
