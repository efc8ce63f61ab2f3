#pragma once

#include "ui/Form.h"

class QPushButton;

// Names the program and its version, with links to the maker's site.
class frmAbout : public FormOf<frmAbout> {
    Q_OBJECT
public:
    frmAbout();

    static const QString& description();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* cmdOK_ = nullptr;
};
