#pragma once

#include <QEvent>
#include <QWidget>

// Notes when a window, or any control in it, has painted once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window)
    {
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
        window->installEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};
