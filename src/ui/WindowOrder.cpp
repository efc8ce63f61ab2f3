/*
 * Keeps a count of replacements, a count of switches and a queue of guarded windows, all in one
 * static that Replacement, Switch, isSwitching and showInTurn share. Replacements nest: only the
 * end of the outermost one shows the queue.
 */
#include "ui/WindowOrder.h"

#include "ui/Form.h"

#include <QList>

#include <utility>

namespace WindowOrder {
namespace {

struct Order {
    int replacements = 0;
    int switches = 0;
    QList<QPointer<Form>> waiting;
};

Order& order()
{
    static Order state;
    return state;
}

} // namespace

Replacement::Replacement()
{
    ++order().replacements;
}

Replacement::~Replacement()
{
    if (--order().replacements > 0)
        return;
    // The queue is taken and emptied before any window shows, so a show that calls back in finds
    // it empty. Windows deleted while they waited read as null and are skipped.
    const QList<QPointer<Form>> waiting = std::exchange(order().waiting, {});
    for (Form* window : waiting)
        if (window && !window->isUnloading())
            window->show();
}

Switch::Switch()
{
    ++order().switches;
}

Switch::~Switch()
{
    --order().switches;
}

bool isSwitching()
{
    return order().switches > 0;
}

void showInTurn(Form& window)
{
    if (order().replacements == 0)
        window.show();
    else if (!order().waiting.contains(&window))
        order().waiting.append(&window);
}

} // namespace WindowOrder
