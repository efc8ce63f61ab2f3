#pragma once

#include "oracle/CatalogueFields.h"

#include <QString>

// Where a reading is written: the 36 values of the reading window, twelve
// for each of The Past, The Present and The Future. The reading window
// implements it, so the fill knows no widget.
class ReadingView {
public:
    enum PanelIndex { Past = 0, Present = 1, Future = 2 };

    virtual void setTreeName(PanelIndex panel, const QString& name) = 0;
    virtual void setField(PanelIndex panel, CatalogueField field, const QString& value) = 0;
    virtual void setCharacteristics(PanelIndex panel, const QString& text) = 0;
    // The tree's picture, from the main window's picture list.
    virtual void setPicture(PanelIndex panel, TreeNumber tree) = 0;

protected:
    ~ReadingView() = default;
};
