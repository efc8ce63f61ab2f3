/*
 * Copies the current reading into a ReadingView, one panel per tree, in the order Past, Present,
 * Future. Each panel gets twelve calls: the tree's name, nine fields, the characteristics and the
 * picture.
 */
#include "oracle/OghamOracle.h"

#include "oracle/CatalogueFields.h"
#include "oracle/ReadingView.h"

namespace modOghamOracle {

void FillReadingWindow(ReadingView& window)
{
    // DrawReading must run first. A fresh Reading holds 0, which the catalogue's range assert
    // rejects.
    const Reading& reading = currentReading();
    const std::array<std::pair<ReadingView::PanelIndex, TreeNumber>, 3> panels{
        {{ReadingView::Past, reading.Past},
         {ReadingView::Present, reading.Present},
         {ReadingView::Future, reading.Future}}};
    for (const auto& [panel, tree] : panels) {
        const TreeSign sign = TreeCatalogue::sign(tree);
        window.setTreeName(panel, TreeCatalogue::text(sign.TreeName));
        // Goes through the fields in table order, which is also enum order, so
        // TreeCatalogue::field finds each entry by its enum value.
        for (const CatalogueFieldName& field : kCatalogueFields)
            window.setField(panel, field.field, TreeCatalogue::field(sign, field.field));
        window.setCharacteristics(panel, TreeCatalogue::text(sign.Characteristics));
        window.setPicture(panel, tree);
    }
}

} // namespace modOghamOracle
