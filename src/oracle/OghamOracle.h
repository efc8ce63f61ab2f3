#pragma once

#include "oracle/TreeCatalogue.h"

class ReadingView;

// The three trees of one consultation, pairwise different once drawn.
struct Reading {
    TreeNumber Past = 0;
    TreeNumber Present = 0;
    TreeNumber Future = 0;
};

namespace modOghamOracle {

// The current consultation's reading, kept for the whole run.
Reading& currentReading();

// One value r of the shared generator gives the tree Int(r * 13 + 1).
TreeNumber DrawTreeNumber();

// Draws Past, Present and Future in that order, redrawing a candidate that
// repeats a tree already taken.
void DrawReading();

// Writes the current reading into the reading window: for The Past, The
// Present and The Future in turn, the tree's name, its nine fields, its
// characteristics and its picture.
void FillReadingWindow(ReadingView& window);

} // namespace modOghamOracle
