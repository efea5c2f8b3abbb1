// Materials made from the art's "<name>@<look>" sprites.
#include "content/LookMaterials.hpp"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// Nine names yield two materials. "winter" gets grass and sand only: "tile/gone@winter" has no
// plain sprite to dress and "@winter" has no name before the sign. "tile/odd@" names no look, so
// it must not create a third material. Looking up a sprite that a material doesn't cover returns
// that same sprite, so callers can ask for a look without checking first.
TEST(LookMaterials, EachLookBecomesAMaterialOfTheSpritesThatHaveIt) {
    Assets assets;
    for (const char* name : {"tile/grass", "tile/grass@winter", "tile/sand", "tile/sand@winter",
                             "object/well", "object/well@rain", "tile/gone@winter", "@winter", "tile/odd@"})
        assets.sprites.Add(Sprite{.name = name});
    LookMaterials::Build(assets);
    const Material* winter = assets.materials.Find("winter");
    ASSERT_NE(winter, nullptr);
    const Sprite* grass = assets.sprites.Find("tile/grass");
    EXPECT_EQ(winter->Look(grass), assets.sprites.Find("tile/grass@winter"));
    EXPECT_EQ(winter->Look(assets.sprites.Find("tile/sand")), assets.sprites.Find("tile/sand@winter"));
    EXPECT_EQ(winter->looks.size(), 2u)
        << "a look of no sprite, or a name with nothing around '@', is left out";
    const Sprite* well = assets.sprites.Find("object/well");
    EXPECT_EQ(winter->Look(well), well) << "no winter look: the sprite itself";
    ASSERT_NE(assets.materials.Find("rain"), nullptr);
    EXPECT_EQ(assets.materials.Find("rain")->Look(well), assets.sprites.Find("object/well@rain"));
    EXPECT_EQ(assets.materials.All().size(), 2u);
}

}  // namespace
}  // namespace furrow
