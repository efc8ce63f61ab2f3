#pragma once

#include <QObject>

class Form;

// Keeps a fixed-size window where and how the program puts it: centred on
// the screen each time it is loaded and shown, never maximized or full
// screen, and, on a Wayland compositor, beneath the modal window that
// blocks it.
class FixedPlacement : public QObject {
    Q_OBJECT
public:
    explicit FixedPlacement(Form& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnScreen();
    void keepNormalState();
    void keepModalAbove();

    Form& window_;
    bool centred_ = false;
};
