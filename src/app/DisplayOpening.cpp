/*
 * Installs a Qt message handler on construction that holds back every message and recognizes the
 * xcb and Wayland "cannot open display" messages by their opening words. At a fatal message after
 * such a failure, it writes its own explanation and exits with status 1. done() restores the
 * previous handler and replays the held messages through it in order, and only its first call does
 * anything. It is called by the owner, by the destructor, or by handle() on a fatal message with
 * no display failure. A file-scope pointer lets the static handler reach the instance.
 */
#include "DisplayOpening.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Set only while the handler is installed; handle() dereferences it without a check, so one
// instance at a time.
DisplayOpening* watching = nullptr;

const char* orNull(const QByteArray& bytes)
{
    return bytes.isNull() ? nullptr : bytes.constData();
}

// What the xcb and Wayland platform plugins of Qt 6 say when their display
// cannot be reached.
const QString kXcbFailure = QStringLiteral("could not connect to display");
const QString kWaylandFailure = QStringLiteral("Failed to create wl_display");

QString environment(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QString line(const DisplayOpening::Failure& failure)
{
    if (failure.kind == DisplayOpening::Failure::Kind::X11) {
        if (failure.name.isEmpty())
            return QStringLiteral("druvelle: could not open an X display: DISPLAY is not set.\n");
        return QStringLiteral("druvelle: could not open the X display \"%1\" named by DISPLAY.\n")
            .arg(failure.name);
    }
    if (failure.name.isEmpty())
        return QStringLiteral("druvelle: could not open the Wayland display \"wayland-0\" "
                              "(WAYLAND_DISPLAY is not set).\n");
    return QStringLiteral("druvelle: could not open the Wayland display \"%1\" named by WAYLAND_DISPLAY.\n")
        .arg(failure.name);
}

} // namespace

DisplayOpening::DisplayOpening()
{
    watching = this;
    previous_ = qInstallMessageHandler(&DisplayOpening::handle);
}

DisplayOpening::~DisplayOpening()
{
    done();
}

void DisplayOpening::done()
{
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(previous_);
    watching = nullptr;
    passOn();
}

void DisplayOpening::passOn()
{
    for (const Held& message : held_) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        previous_(message.type, context, message.text);
    }
    held_.clear();
}

QString DisplayOpening::explanation(const std::vector<Failure>& failures)
{
    QString text;
    for (const Failure& failure : failures)
        text += line(failure);
    text += QStringLiteral(
        "Check that the display server is running and lets you connect, or start the program under a "
        "virtual display:\n  xvfb-run -a druvelle\n");
    return text;
}

void DisplayOpening::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    DisplayOpening& self = *watching;
    if (text.startsWith(kXcbFailure))
        self.failures_.push_back({Failure::Kind::X11, text.mid(kXcbFailure.size()).trimmed()});
    else if (text.startsWith(kWaylandFailure))
        self.failures_.push_back({Failure::Kind::Wayland, environment("WAYLAND_DISPLAY")});

    if (type == QtFatalMsg && !self.failures_.empty()) {
        std::fputs(explanation(self.failures_).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // _Exit skips Qt's abort and any exit hooks, so the user sees only the explanation.
        std::_Exit(1);
    }
    // The context's strings are copied, since its pointers need not outlive this call; the fatal
    // message is held too.
    self.held_.push_back({type, context.category, context.file, context.function, context.line, text});
    // done() replays the fatal message, with the rest, to the previous handler, which then aborts
    // as Qt would.
    if (type == QtFatalMsg) {
        // Some other reason: Qt's own words, and its abort, stand.
        self.done();
    }
}
