// The intro window: the title card, the loading animation and "Avançar".
#pragma once

#include <QWidget>

#include "Services.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace forms {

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

    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QPushButton* BitBtn1;
};

}  // namespace forms
