#include "OghamOracle.h"

#include "../ui/Controls.h"
#include "../ui/ImageList.h"
#include "../ui/TextBox.h"
#include "../ui/frmDisplay.h"
#include "../ui/frmMain.h"

namespace modOghamOracle {

void FillReadingWindow()
{
    const Reading& reading = currentReading();
    const ImageList& pictures = frmMain::instance().IMGTree();
    frmDisplay& display = frmDisplay::instance();

    const std::array<std::pair<frmDisplay::PanelIndex, TreeNumber>, 3> panels{
        {{frmDisplay::Past, reading.Past},
         {frmDisplay::Present, reading.Present},
         {frmDisplay::Future, reading.Future}}};
    for (const auto& [index, tree] : panels) {
        const ReadingPanel& panel = display.panel(index);
        const TreeSign sign = TreeCatalogue::sign(tree);
        const auto text = [](std::string_view value) {
            return QString::fromLatin1(value.data(), value.size());
        };

        panel.setTreeName(text(sign.TreeName));
        ReadingPanel::setValue(panel.keywords, text(sign.Keywords));
        ReadingPanel::setValue(panel.rulingPlanet, text(sign.RulingPlanet));
        ReadingPanel::setValue(panel.rulingAnimal, text(sign.RulingAnimal));
        ReadingPanel::setValue(panel.oghamTerm, text(sign.OghamTerm));
        ReadingPanel::setValue(panel.luckyColor, text(sign.LuckyColor));
        ReadingPanel::setValue(panel.luckyMonth, text(sign.LuckyMonth));
        ReadingPanel::setValue(panel.luckyLetter, text(sign.LuckyLetter));
        ReadingPanel::setValue(panel.luckyGemstone, text(sign.LuckyGemstone));
        ReadingPanel::setValue(panel.luckyFlower, text(sign.LuckyFlower));
        panel.characteristics->setPlainText(text(sign.Characteristics));
        panel.picture->setPicture(pictures.picture(tree));
        panel.picture->setAccessibleName(text(sign.TreeName).trimmed());
    }
}

} // namespace modOghamOracle
