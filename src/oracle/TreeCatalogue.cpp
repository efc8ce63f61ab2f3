/*
 * Holds the one-line values and picture file names of the thirteen trees in a constant table
 * ordered by tree number. sign combines a row with that tree's characteristics paragraphs, joined
 * into one string, to make a TreeSign. Tree numbers outside 1 to 13 fail the asserts in builds
 * where assert is active. The returned views point into the static table and stay valid for the
 * whole run.
 */
#include "oracle/TreeCatalogue.h"

#include <array>
#include <cassert>

namespace {

// One table row holds every TreeSign field except Characteristics, plus the picture file name. The
// member order must match the value order of each row in kRows.
struct ShortValues {
    std::string_view TreeName, Keywords, RulingPlanet, RulingAnimal, OghamTerm;
    std::string_view LuckyColor, LuckyMonth, LuckyLetter, LuckyGemstone, LuckyFlower;
    std::string_view PictureFile;
};

// clang-format off
constexpr std::array<ShortValues, kTreeCount> kRows{{
    {"The Birch Tree", "Ambition, Ideals", "Sun", "The White Stag", "Beith",
     "White", "November", "'B'", "Rock Crystal", "Common Daisy", "Birch.jpg"},
    {"The Rowan Tree", "Inspiration, Creativity", "Uranus", "The Dragon ", "Luis",
     "Red/Grey", "December", "'L'", "Peridot", "Snowdrop", "Rowan.jpg"},
    {"The Ash Tree ", "Wisdom, Energy", "Neptune", "The Adder", "Nion",
     "Green", "March", "'N", "Coral", "Wood Anemone,Buttercup", "Ash.jpg"},
    {"The Alder Tree ", "Cunningness, Skill", "Mars", "The Fox", "Fern",
     "Crimson", "January", "'F,V'", "Ruby", "Broom", "Alder.jpg"},
    {"The Willow Tree ", "Adapt, Adjustments", "Moon", "The Hare", "Saille",
     "Any bright color", "February", "'S'", "Moonstone", "Primrose", "Willow.jpg"},
    {"The Hawthorn Tree ", "Patience, Wisdom", "Vulcan", "The Owl", "Uath",
     "Purple", "April/ May", "'H'", "Topaz", "Wood Sorrel", "Hawthorn.jpg"},
    {"The Oak Tree", "Simplicity, Wit", "Jupiter", "The Wren", "Duir",
     "Black and dark brown", "May", "'D'", "Diamond", "Coltsfoot", "Oak.jpg"},
    {"The Holly Tree", "Strength, Purity", "Earth", "The Unicorn", "Tinn",
     "Dark grey", "June", "'T'", "Red Carnelian", "Vervain", "Holly.jpg"},
    {"The Hazel Tree", "Inspiration", "Mercury", "The Salmon", "Coll",
     "Brown", "July", "'K,C'", "Amethyst", "Valerian", "Hazel.jpg"},
    {"The Vine", "Beauty, Grace", "Venus", "The Swan", "Muin",
     "All multi-hued colors", "August", "'M'", "Emerald", "Valerian", "Vine.jpg"},
    {"The Ivy", "Colorful Nature, Faith", "Persephone", "The Butterfly  ", "Gort",
     "Sky blue", "September", "'G'", "Opal", "Woody Nightshade", "Ivy.jpg"},
    {"The Reed", "Loyalty, Honor", "Pluto", "The Hound Dog ", "Ngetal",
     "Grass green", "October", "'N,G", "Jasper", "Water Mint", "Reed.jpg"},
    {"The Elder Tree", "Ambition, Patience", "Saturn", "The Raven ", "Ruis",
     "Red", "The month of Samhain", "'R'", "Jet or Black Amber", "Dandelion", "Elder.jpg"},
}};
// clang-format on

const ShortValues& rowOf(TreeNumber tree)
{
    assert(tree >= kFirstTree && tree <= kLastTree);
    // Tree 1 reads index 0 and tree 13 reads index 12.
    return kRows[static_cast<std::size_t>(tree - kFirstTree)];
}

} // namespace

namespace TreeCatalogue {

TreeSign sign(TreeNumber tree)
{
    const ShortValues& row = rowOf(tree);
    std::string text;
    // Every piece of every paragraph is appended in order with nothing added between them.
    // Paragraph boundaries therefore leave no separator in the result either.
    for (const StoredParagraph& paragraph : characteristicsParagraphs(tree))
        for (std::string_view piece : paragraph)
            text += piece;
    // Aggregate initialization fills TreeSign's members in declaration order, so this list must
    // keep that order. The views stay valid because they refer to the static table, and the joined
    // text is moved in rather than copied.
    return TreeSign{row.TreeName,      row.Keywords,    row.RulingPlanet, row.RulingAnimal,
                    row.OghamTerm,     row.LuckyColor,  row.LuckyMonth,   row.LuckyLetter,
                    row.LuckyGemstone, row.LuckyFlower, std::move(text)};
}

std::string_view pictureFileName(TreeNumber tree)
{
    // rowOf range-checks this too. Tree 1 gives the first row's file name.
    return rowOf(tree).PictureFile;
}

} // namespace TreeCatalogue
