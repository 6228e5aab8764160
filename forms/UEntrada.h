// The intro window: the title card, the loading animation and "Avançar".
#pragma once

#include <QProgressBar>
#include <QWidget>

#include "Services.h"

class QLabel;
class QPushButton;

namespace forms {

// The loading animation's bar. It paints every step, but its value, which is what a screen
// reader reads and hears of, moves only at each quarter: over AT-SPI every value change is sent
// to every listener, and thousands of them stretched the animation and kept a screen reader busy
// long after it.
class StepBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    void showStep(int step);
    int shownStep() const { return shownStep_; }

protected:
    void initStyleOption(QStyleOptionProgressBar* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool movedAChunk() const;

    int shownStep_ = 0;
    int paintedStep_ = 0;
};

class TFormEntrada : public QWidget {
    Q_OBJECT
public:
    // Runs the display resolution guard; endRequested() then says whether the screen still
    // does not fit, so that the program ends as soon as its event loop runs.
    explicit TFormEntrada(Services& services, QWidget* parent = nullptr);

    quint16 savedWidth() const { return SavedWidth; }
    quint16 savedHeight() const { return SavedHeight; }
    bool endRequested() const { return endRequested_; }

    // Puts the display mode found at start back, unless the guard left the display alone.
    void FormClose();

signals:
    // The loading animation has run: the home window is due.
    void advanced();
    // The window has closed; as the main window, its closing ends the program.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BitBtn1Click();
    void MediaPlayer1Notify();

    Services& services_;
    quint16 SavedWidth = 0;
    quint16 SavedHeight = 0;
    bool endRequested_ = false;
    bool restoresMode_ = true;
    bool closed_ = false;

    StepBar* ProgressBar1;
    QLabel* Label1;
    QPushButton* BitBtn1;
};

}  // namespace forms
