/*
 * Keeps one Reading for the whole run and fills it with three distinct trees from the shared
 * generator. Each draw uses one generator value, so a scripted source decides exactly which trees
 * come out.
 */
#include "oracle/OghamOracle.h"

#include "oracle/Random.h"

#include <cmath>

namespace modOghamOracle {

Reading& currentReading()
{
    static Reading reading;
    return reading;
}

TreeNumber DrawTreeNumber()
{
    const double r = ProgramRandom::next();
    // In double precision the largest r below 1 gives 13.99..., never 14.
    return static_cast<TreeNumber>(std::floor(r * kTreeCount + 1.0));
}

void DrawReading()
{
    Reading& reading = currentReading();
    reading.Past = DrawTreeNumber();

    // A candidate equal to Past is thrown away and drawn again. For example, with Past 7, the
    // draws 7, 7, 3 give Present 3.
    TreeNumber candidate = DrawTreeNumber();
    while (candidate == reading.Past)
        candidate = DrawTreeNumber();
    reading.Present = candidate;

    candidate = DrawTreeNumber();
    while (candidate == reading.Past || candidate == reading.Present)
        candidate = DrawTreeNumber();
    reading.Future = candidate;
}

} // namespace modOghamOracle
