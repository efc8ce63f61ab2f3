#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Watches what Qt says while QApplication connects to the display. When the
// display named by DISPLAY or WAYLAND_DISPLAY cannot be opened, Qt aborts
// with advice to reinstall the program, which sends the user the wrong way:
// this says which display could not be opened and ends the program with
// status 1 instead. Everything else Qt said is passed on once the
// application stands.
class DisplayOpening final {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // Call once QApplication is constructed.
    void done();

    // The lines the user reads, one display that failed per entry.
    struct Failure {
        enum class Kind { X11, Wayland } kind;
        QString name; // empty when the variable is not set
    };
    static QString explanation(const std::vector<Failure>& failures);

private:
    struct Held {
        QtMsgType type;
        QByteArray category, file, function;
        int line;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void passOn();

    QtMessageHandler previous_ = nullptr;
    std::vector<Held> held_;
    std::vector<Failure> failures_;
    bool active_ = true;
};
