// The solids window: one page per solid, built from the solids catalogue.
#pragma once

#include <QWidget>
#include <vector>

#include "Services.h"
#include "solids.h"

class QCheckBox;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace forms {

class Announcer;
class SheetActions;
class SolidView;

// One solid's page: its drawing, inputs, results and the two buttons.
class SolidPage : public QWidget {
    Q_OBJECT
public:
    SolidPage(const calc::SolidInfo& solid, QWidget* parent);

    // The field at `index` in field order: the inputs, then the volume, then the surface.
    QLineEdit* field(int index) const;
    bool finding() const;

    const calc::SolidInfo& solid;
    std::vector<QLineEdit*> inputs;
    QLineEdit* volume;
    QLineEdit* surface;
    QPushButton* calcular;
    QPushButton* limpar;
    // The solid's formulas, with the numbers put in while the results are shown.
    QTextEdit* formulas;
    // In the drawing's place, chosen under it: the drawing, the solid in 3D, or its net.
    QWidget* drawing;
    SolidView* view;
    std::vector<QRadioButton*> viewChoices;
    // On: the user gives a result and all inputs but one, and "Calcular" finds that one.
    QCheckBox* finder;
    // The fields the program filled with its answer while finding.
    std::vector<QLineEdit*> answer;
    // The program is writing into the fields: their changes are not the user's.
    bool filling = false;
    // The results' read-only face.
    QPalette resultFace;
};

class TFormVolume : public QWidget {
    Q_OBJECT
public:
    explicit TFormVolume(Services& services, QWidget* parent = nullptr);
    ~TFormVolume() override;

    // Shows the window, or brings it forward untouched when it is already shown.
    void bringForward();

    void setVisible(bool visible) override;

    // The solid's page, whose widgets the window's handlers fill and empty.
    const SolidPage& page(calc::SolidKind kind) const;
    const calc::Separators& separators() const { return separators_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The handlers, one per role; `page` says which solid's page they act on.
    void CalcularClick(SolidPage& page);
    void FindClick(SolidPage& page);
    void LimparClick(SolidPage& page);
    void InputChange(SolidPage& page, QLineEdit* field);
    void FinderToggled(SolidPage& page);
    void TabSheetShow(SolidPage& page);
    void ToolButton2Click();
    void ToolButton4Click();
    void ToolButton6Click();
    void FormClose();

    // Applies the input filter to one typed character; true when the key is consumed.
    bool EdCEsfera1KeyPress(QLineEdit* sender, QKeyEvent* event);
    void focusMoved(QWidget* from, QWidget* to);
    template <class Handler>
    void guarded(Handler&& handler);

    Services& services_;
    calc::Separators separators_;
    QTabWidget* PageControl1;
    std::vector<SolidPage*> pages_;
    Announcer* announcer_;
    SheetActions* sheetActions_;
    bool shownBefore_ = false;
};

// The regional number separators; without regional settings (the C locale), the Brazilian
// ones the program is made for.
calc::Separators RegionalSeparators();

}  // namespace forms
