// The solids window: one page per solid, built from the solids catalogue.
#pragma once

#include <QWidget>
#include <vector>

#include "Services.h"
#include "SolidPage.h"
#include "solids.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolBar;

namespace forms {

class Announcer;
class SheetActions;
class SolidPage;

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
    // The exercise's unit of length and π, chosen at the toolbar's right end for every page.
    QComboBox* unitChoice() const { return unitChoice_; }
    QComboBox* piChoice() const { return piChoice_; }
    const calc::Exercise& exercise() const { return exercise_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The handlers, one per role; `page` says which solid's page they act on.
    void CalcularClick(SolidPage& page);
    void LimparClick(SolidPage& page);
    void InputChange(SolidPage& page, QLineEdit* field);
    void FinderToggled(SolidPage& page);
    void TabSheetShow(SolidPage& page);
    void ToolButton2Click();
    void ToolButton4Click();
    void ToolButton6Click();
    void FormClose();
    void ExerciseChosen();
    // The two choices, at the toolbar's right end.
    void addExerciseChoices(QToolBar* toolBar);

    // Applies the input filter to one typed character; true when the key is consumed.
    bool EdCEsfera1KeyPress(QLineEdit* sender, QKeyEvent* event);
    void focusMoved(QWidget* from, QWidget* to);
    template <class Handler>
    void guarded(Handler&& handler);

    Services& services_;
    calc::Separators separators_;
    calc::Exercise exercise_;
    QComboBox* unitChoice_;
    QComboBox* piChoice_;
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
