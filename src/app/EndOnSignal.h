#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a call of `end` on the event loop,
// so that a logout, Ctrl+C or kill ends the program the ordinary way (lock
// released, nothing half written) instead of by the default action. The
// handler itself only writes one byte to a non-blocking socket pair: nothing
// else is safe inside a signal handler.
class EndOnSignal : public QObject {
    Q_OBJECT
public:
    explicit EndOnSignal(std::function<void()> end, QObject* parent = nullptr);
    ~EndOnSignal() override;

private:
    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};
