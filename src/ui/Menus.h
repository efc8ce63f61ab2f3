#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Small helpers that give every menu entry its name, so it can be found.
namespace Menus {

inline QMenu* menu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* made = bar->addMenu(caption);
    made->setObjectName(name);
    made->menuAction()->setObjectName(name);
    return made;
}

template <class Container> QAction* entry(Container* container, const QString& name, const QString& caption)
{
    QAction* made = container->addAction(caption);
    made->setObjectName(name);
    return made;
}

inline QAction* separator(QMenu* menu, const QString& name)
{
    QAction* made = menu->addSeparator();
    made->setObjectName(name);
    return made;
}

} // namespace Menus
