#pragma once

#include "oracle/TreeCatalogue.h"

#include <QString>

#include <array>

// The nine one-line fields of a tree sign, in the order a reading lists them.
enum class CatalogueField {
    Keywords,
    RulingPlanet,
    RulingAnimal,
    OghamTerm,
    LuckyColor,
    LuckyMonth,
    LuckyLetter,
    LuckyGemstone,
    LuckyFlower,
};

struct CatalogueFieldName {
    CatalogueField field;
    // The reading's heading, also the field's key in the catalogue's JSON dump.
    const char* heading;
    // The reading's value label, without the suffix of its panel.
    const char* valueLabel;
    std::string_view TreeSign::*value;
};

// clang-format off
inline constexpr std::array<CatalogueFieldName, 9> kCatalogueFields{{
    {CatalogueField::Keywords,      "Keywords",       "lblKeywords",      &TreeSign::Keywords},
    {CatalogueField::RulingPlanet,  "Ruling Planet",  "lblRulingPlanet",  &TreeSign::RulingPlanet},
    {CatalogueField::RulingAnimal,  "Ruling Animal",  "lblRulingAnimal",  &TreeSign::RulingAnimal},
    {CatalogueField::OghamTerm,     "Ogham Term",     "lblOghamTerm",     &TreeSign::OghamTerm},
    {CatalogueField::LuckyColor,    "Lucky Color",    "lblLuckyColor",    &TreeSign::LuckyColor},
    {CatalogueField::LuckyMonth,    "Lucky Month",    "lblLuckyMonth",    &TreeSign::LuckyMonth},
    {CatalogueField::LuckyLetter,   "Lucky Letter",   "lblLuckyLetter",   &TreeSign::LuckyLetter},
    {CatalogueField::LuckyGemstone, "Lucky Gemstone", "lblLuckyGemstone", &TreeSign::LuckyGemstone},
    {CatalogueField::LuckyFlower,   "Lucky Flower",   "lblLuckyFlower",   &TreeSign::LuckyFlower},
}};
// clang-format on

namespace TreeCatalogue {

// A catalogue text as the windows show it: the texts are kept in Latin-1.
inline QString text(std::string_view stored)
{
    return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
}

inline QString field(const TreeSign& sign, CatalogueField field)
{
    return text(sign.*kCatalogueFields[static_cast<std::size_t>(field)].value);
}

} // namespace TreeCatalogue
