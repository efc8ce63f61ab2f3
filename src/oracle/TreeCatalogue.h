#pragma once

#include <string>
#include <string_view>
#include <vector>

// A tree number names one row of the catalogue and the position of that
// tree's picture in the picture list. Both count from 1; there is no tree 0.
using TreeNumber = short;

inline constexpr TreeNumber kFirstTree = 1;
inline constexpr TreeNumber kLastTree = 13;
inline constexpr int kTreeCount = 13;

// One tree sign. Values are shown character for character: trailing blanks
// and unbalanced quotation marks are part of the content.
struct TreeSign {
    std::string_view TreeName;
    std::string_view Keywords;
    std::string_view RulingPlanet;
    std::string_view RulingAnimal;
    std::string_view OghamTerm;
    std::string_view LuckyColor;
    std::string_view LuckyMonth;
    std::string_view LuckyLetter;
    std::string_view LuckyGemstone;
    std::string_view LuckyFlower;
    std::string Characteristics;
};

// A paragraph of a characteristics text, as stored: most are one piece, a
// few are kept in two pieces that are joined with nothing between them.
using StoredParagraph = std::vector<std::string_view>;

namespace TreeCatalogue {

// The row of a tree number from 1 to 13.
TreeSign sign(TreeNumber tree);

// The characteristics text of a tree as its paragraphs, in reading order.
// The texts live in TreeCharacteristics.cpp.
const std::vector<StoredParagraph>& characteristicsParagraphs(TreeNumber tree);

// File name of the tree's picture ("Birch.jpg" for tree 1).
std::string_view pictureFileName(TreeNumber tree);

} // namespace TreeCatalogue
