// The intro window: the title card, the loading animation and "Avançar".
#pragma once

#include <QWidget>

#include "Services.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace forms {

class TFormSelecao;

class TFormEntrada : public QWidget {
    Q_OBJECT
public:
    // Runs the display resolution guard; when the screen still does not fit, the
    // application is told to end as soon as its event loop runs.
    explicit TFormEntrada(Services& services, QWidget* parent = nullptr);

    void setHomeWindow(TFormSelecao* home) { home_ = home; }

    quint16 savedWidth() const { return SavedWidth; }
    quint16 savedHeight() const { return SavedHeight; }
    bool endRequested() const { return endRequested_; }

    // Puts the display mode found at start back, unless the guard left the display alone.
    void FormClose();

    void BitBtn1Click();
    void MediaPlayer1Notify();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();

    Services& services_;
    TFormSelecao* home_ = nullptr;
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
