#pragma once
// Lays out the children of a UI control in a grid of equal cells, left to right and then down from
// its top-left corner, in child order; hidden children take no cell. The children's own rectangles
// are not used, so a list of copies of one control needs no position each.
#include "platform/Component.hpp"

namespace furrow {

class GridLayout : public ComponentOf<GridLayout> {
public:
    static constexpr std::string_view kClassName = "GridLayout";
    Vector2 cellSize{64, 64};  // canvas units
    Vector2 spacing{};         // between cells
    int columns = 1;           // cells per row; below 1 counts as 1

    void Fields(FieldVisitor& v) override {
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("columns", columns);
    }
};

}  // namespace furrow
