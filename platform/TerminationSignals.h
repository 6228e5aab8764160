// SIGTERM, SIGINT and SIGHUP turned into events of the event loop, so that a program told to
// stop ends through its normal close (X keeps a switched display mode after its client dies).
#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Catches the three signals while it lives and emits `received` from the event loop, never
// from inside the signal handler. One at a time per process; on other systems it does nothing.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void drain();

    int readEnd_ = -1;
    int writeEnd_ = -1;
};

// Runs `handler` on `context`'s thread whenever one of the signals arrives, for as long as
// `context` lives.
void OnTerminationSignal(QObject* context, std::function<void()> handler);

}  // namespace platform
