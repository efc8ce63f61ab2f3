#pragma once

#include "ui/Form.h"

#include "oracle/ReadingView.h"
#include "oracle/TreeCatalogue.h"

#include <array>

class ClickLabel;
class PictureBox;
class QLabel;
class QMenuBar;
class QPushButton;
class TextBox;

// The controls of one reading panel that receive a tree sign.
struct ReadingPanel {
    QLabel* treeName = nullptr;
    QLabel* keywords = nullptr;
    QLabel* rulingPlanet = nullptr;
    QLabel* rulingAnimal = nullptr;
    QLabel* oghamTerm = nullptr;
    QLabel* luckyColor = nullptr;
    QLabel* luckyMonth = nullptr;
    QLabel* luckyLetter = nullptr;
    QLabel* luckyGemstone = nullptr;
    QLabel* luckyFlower = nullptr;
    TextBox* characteristics = nullptr;
    PictureBox* picture = nullptr;
    QString caption;
    int treeNameCentreTwips = 0;

    // Puts a value into a value label, keeping it one line as wide as its text.
    static void setValue(QLabel* label, const QString& value);
    // Sets the tree name centred over the picture.
    void setTreeName(const QString& name) const;
};

// The reading window: The Past, The Present and The Future side by side.
class frmDisplay : public FormOf<frmDisplay>, public ReadingView {
    Q_OBJECT
public:
    frmDisplay();
    const ReadingPanel& panel(PanelIndex index) const { return panels_[index]; }

    // What a reading writes (see modOghamOracle::FillReadingWindow).
    void setTreeName(PanelIndex panel, const QString& name) override;
    void setField(PanelIndex panel, CatalogueField field, const QString& value) override;
    void setCharacteristics(PanelIndex panel, const QString& text) override;
    void setPicture(PanelIndex panel, TreeNumber tree) override;

    // Lays out and draws one tree's texts off the screen in this window's
    // fonts and widths, so that the fonts are loaded and the glyphs drawn
    // once before a reading shows them. Changes nothing in the window.
    void warmUpTexts(TreeNumber tree) const;

protected:
    void Form_Unload() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus(QMenuBar* bar);
    void buildPanel(PanelIndex index, const QString& objectName, int leftTwips, const QString& caption);
    void cmdBack_Click();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<ReadingPanel, 3> panels_;
    QPushButton* cmdBack_ = nullptr;
};
