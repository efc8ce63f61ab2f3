#include "ui/ScreenReaders.h"

#include "ui/Controls.h"
#include "ui/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// A clickable label is a link that screen readers can follow; its name is
// its text, as for any label.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return static_cast<ClickLabel*>(widget())->text();
        return own;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<ClickLabel*>(widget())->clicked();
    }
};

QAccessibleInterface* roleOf(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A panel groups controls inside its window. Left to Qt, a QFrame is a
    // "frame" on the accessibility bus, which screen readers take for a
    // window of its own: they stop at its edge and never reach its contents.
    if (className == QLatin1String("Panel"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // A picture that cannot be clicked is a graphic; one that can is left
    // to Qt, which makes it a button.
    if (className == QLatin1String("PictureBox") && !static_cast<PictureBox*>(widget)->isClickable())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel*>(widget));
    // The program's windows are windows to a screen reader, not fillers.
    if (className == QLatin1String("Form"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

const Form* formHolding(const QObject* object)
{
    for (; object; object = object->parent())
        if (const auto* form = qobject_cast<const Form*>(object))
            return form;
    return nullptr;
}

QList<const QObject*>& silenced()
{
    static QList<const QObject*> controls;
    return controls;
}

ScreenReaders::Bridge& standIn()
{
    static ScreenReaders::Bridge bridge;
    return bridge;
}

// A window built ahead, or filled before it is shown, tells screen readers
// nothing until it is first shown. Its events would be about controls no one
// can see, and a screen reader that looks at such a control then keeps it as
// "not showing" long after the window has come up: it would never read it.
//
// Qt has no public way to hold an event back from screen readers: its one
// hook is the update handler, which it documents as internal. While a
// handler is installed, Qt gives every event to it instead of to the
// platform's bridge to screen readers, so the handler passes the events it
// lets through to the bridge itself, and stays installed throughout: an
// event raised while the bridge handles another comes through here too.
void passShownWindowsOnly(QAccessibleEvent* event)
{
    if (const Form* form = formHolding(event->object()); form && !form->hasBeenShown())
        return;
    if (silenced().contains(event->object()))
        return;
    if (standIn()) {
        standIn()(event);
        return;
    }
    if (const QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = integration->accessibility())
            bridge->notifyAccessibilityUpdate(event);
}

} // namespace

namespace ScreenReaders {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleOf);
        QAccessible::installUpdateHandler(passShownWindowsOnly);
        return true;
    }();
    Q_UNUSED(installed);
}

void setBridge(Bridge bridge)
{
    standIn() = std::move(bridge);
}

} // namespace ScreenReaders

ScreenReaderSilence::ScreenReaderSilence(const QObject* control) : control_(control)
{
    silenced().append(control_);
}

ScreenReaderSilence::~ScreenReaderSilence()
{
    silenced().removeOne(control_);
}
