// One solid's page of the solids window: its drawing or views, inputs, results, formulas and
// the two buttons, built from the solid's catalogue row.
#pragma once

#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Sheet.h"
#include "solids.h"
#include "units.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace forms {

class SolidView;
class ViewChoice;

class SolidPage : public QWidget {
    Q_OBJECT
public:
    SolidPage(const calc::SolidInfo& solid, QWidget* parent);

    const calc::SolidInfo& solid() const { return solid_; }
    const std::vector<QLineEdit*>& inputs() const { return inputs_; }
    QLineEdit* volume() const { return volume_; }
    QLineEdit* surface() const { return surface_; }
    // The volume as a capacity, in litres or gallons: shown while a unit of length is chosen.
    QLineEdit* capacity() const { return capacity_; }
    // The unit written beside the field at `index` (field order, then the capacity's).
    QLabel* unitLabel(int index) const { return units_.at(std::size_t(index)); }
    // The field at `index` in field order: the inputs, then the volume, then the surface.
    QLineEdit* field(int index) const;
    int fieldCount() const { return int(inputs_.size()) + 2; }
    QPushButton* calcular() const { return calcular_; }
    QPushButton* limpar() const { return limpar_; }
    // The solid's formulas, with the numbers put in while the results are shown.
    QTextEdit* formulas() const { return formulas_; }
    // In the drawing's place, chosen under it: the drawing, the solid in 3D, or its net.
    QWidget* drawing() const { return drawing_; }
    SolidView* view() const { return view_; }
    const std::vector<QRadioButton*>& viewChoices() const;
    // On: the user gives a result and all inputs but one, and "Calcular" finds that one.
    QCheckBox* finder() const { return finder_; }
    bool finding() const;
    // The field holds the program's answer, found from the others, and is marked so.
    bool found(const QLineEdit* field) const;
    // The mark beside a found field's label.
    QLabel* foundMark(int index) const { return marks_.at(std::size_t(index)); }

    // "Calcular": the results from the inputs, or, while finding, the dimension left empty and
    // the other result from the fields the user gave. Returns the answer in words. On an
    // InputError the field it names gets the focus, and the error goes on.
    QString calculate(const calc::Separators& separators);
    // The exercise's unit of length and π. Results shown are computed again in their terms;
    // what the program found is forgotten, the user's own values stay.
    void setExercise(const calc::Exercise& exercise, const calc::Separators& separators);
    const calc::Exercise& exercise() const { return exercise_; }
    // "Limpar": every field emptied.
    void clear();
    // The user changed `field`: what the program wrote from it is no longer true.
    void fieldEdited(QLineEdit* field);
    // The finder was ticked on or off: the dimensions typed stay, the results go.
    void finderChanged();
    // The drawing again, and the solid's first turn.
    void resetView();
    // The page as its printed or copied sheet shows it; nothing until it shows results.
    std::optional<PageState> sheetState(const calc::Separators& separators) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString compute(const calc::Separators& separators);
    QString find(const calc::Separators& separators);
    void showLines(const std::vector<std::string>& lines);
    void showDimensions(std::span<const std::string> texts, const calc::Separators& separators);
    void clearResults();
    // Empties what the program found, but `kept`, which the user is typing over.
    void forgetFound(const QLineEdit* kept);
    void forgetAnswer();
    void paintMarks();
    void showUnits();
    // Every field, the capacity last; the results among them.
    int allFields() const { return fieldCount() + 1; }
    QLineEdit* anyField(int index) const;
    bool isResult(const QLineEdit* field) const;
    bool capacityShown() const;
    QString spoken(const calc::SolidResult& result) const;

    const calc::SolidInfo& solid_;
    std::vector<QLineEdit*> inputs_;
    QLineEdit* volume_;
    QLineEdit* surface_;
    QLineEdit* capacity_;
    // The fields' labels as the engine writes them, and the units beside the fields, in field
    // order and then the capacity's.
    std::vector<QString> labels_;
    std::vector<QLabel*> captions_;
    std::vector<QLabel*> units_;
    // The fields' widths without a unit beside them.
    std::vector<int> widths_;
    calc::Exercise exercise_;
    // The found marks, in field order, then the capacity's.
    std::vector<QLabel*> marks_;
    QPushButton* calcular_;
    QPushButton* limpar_;
    QTextEdit* formulas_;
    QWidget* drawing_;
    ViewChoice* choice_;
    SolidView* view_;
    QCheckBox* finder_;
    // The fields the program filled with its answer while finding.
    std::vector<QLineEdit*> answer_;
    // The program is writing into the fields: their changes are not the user's.
    bool filling_ = false;
    // The results' read-only face.
    QPalette resultFace_;
};

}  // namespace forms
