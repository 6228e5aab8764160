#include "SolidPage.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "SolidView.h"
#include "Texts.h"
#include "UVolume.h"
#include "ViewChoice.h"
#include "Widgets.h"
#include "inverse.h"

namespace forms {
namespace {

// Page layout, in pixels: the drawing at the left, two columns of fields to its right.
constexpr int kColumnLeft[] = {335, 505};
constexpr int kFirstRowTop = 24;
constexpr int kRowPitch = 58;
constexpr int kLabelToField = 18;
constexpr int kButtonHeight = 25;
// The formulas fill the page below the buttons, in the columns' width.
constexpr int kButtonsToFormulas = 14;
constexpr int kFormulasRight = 745;
constexpr int kFormulasBottom = 362;
// The finder's check box, in the room between the results and the buttons.
constexpr int kFieldsToFinder = 7;
constexpr int kFinderHeight = 22;
// The mark of a found value, after its field's label.
constexpr int kLabelToMark = 5;
constexpr int kMarkPixels = 11;
// A field's unit, after it.
constexpr int kFieldToUnit = 3;
// The capacity's caption, before its field.
constexpr int kCaptionToField = 5;
// While finding, inputs take the found dimension's digits, and the results typed values.
constexpr int kFoundLength = 32;
constexpr int kTypedLength = 10;
// Qt's own limit, which a result written by the program keeps.
constexpr int kResultLength = 32767;
// The inputs' ground.
constexpr QColor kCream(255, 251, 240);

QPushButton* Button(QWidget* page, const QString& name, const QString& text, const QString& hint,
                    int column, int row) {
    auto* button = Place(new QPushButton(text, page), kColumnLeft[column],
                         kFirstRowTop + row * kRowPitch + kLabelToField, 105, kButtonHeight);
    button->setObjectName(name);
    button->setFont(Arial(16, true));
    button->setToolTip(hint);
    // Enter on a focused button presses it, as the inputs' Enter walk expects.
    button->setAutoDefault(true);
    return button;
}

QTextEdit* FormulaText(QWidget* page, const QString& name, int top) {
    const int left = kColumnLeft[0];
    auto* text =
        Place(new QTextEdit(page), left, top, kFormulasRight - left, kFormulasBottom - top);
    text->setObjectName(name);
    text->setAccessibleName(TFormVolume::tr("Fórmulas"));
    text->setFont(Arial(12, true));
    text->setReadOnly(true);
    // Selectable and copyable with the mouse, but never reached with Tab.
    text->setFocusPolicy(Qt::ClickFocus);
    text->setTabChangesFocus(true);
    text->setFrameShape(QFrame::NoFrame);
    text->document()->setDocumentMargin(0);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No frame and no ground of its own: the text stands on the page like the labels.
    text->viewport()->setAutoFillBackground(false);
    return text;
}

void SetText(QLineEdit* field, const std::string& text) {
    // A text longer than its field shows its first digits, not its end.
    field->setText(QString::fromStdString(text));
    field->setCursorPosition(0);
}

// A value and its unit in words ("37,699 centímetros cúbicos"); the value alone without a unit.
QString WithUnit(const std::string& value, std::string_view unit) {
    const QString text = QString::fromStdString(value);
    return unit.empty() ? text : QStringLiteral("%1 %2").arg(text, Shown(unit));
}

}  // namespace

SolidPage::SolidPage(const calc::SolidInfo& info, QWidget* parent) : QWidget(parent), solid_(info) {
    setObjectName(QStringLiteral("TabSheet%1").arg(info.sheet));
    // A screen reader names the page as the focus enters it.
    SetAccessibleRole(this, QAccessible::Pane);
    setAccessibleName(Shown(info.caption));
    const QString suffix = QString::fromUtf8(info.suffix);

    auto* picture = Picture(Artwork(QStringLiteral("solids/") + suffix), Shown(info.caption), this,
                            Shown(info.pictureText));
    picture->setObjectName(QStringLiteral("Image") + suffix);
    picture->move(6, 6);
    drawing_ = picture;

    const auto field = [&](int index, const QString& label, int column, int row, int width) {
        const int left = kColumnLeft[column];
        const int top = kFirstRowTop + row * kRowPitch;
        auto* caption = new QLabel(label, this);
        caption->setFont(Arial(12, true));
        caption->move(left, top);
        caption->adjustSize();
        auto* edit = Place(new QLineEdit(this), left, top + kLabelToField, width, 23);
        edit->setObjectName(QString::fromUtf8(calc::FieldName(info, index)));
        edit->setFont(Arial(12, true));
        caption->setBuddy(edit);
        edit->setAccessibleName(label);
        labels_.push_back(label);
        captions_.push_back(caption);
        widths_.push_back(width);
        auto* unit = new QLabel(this);
        unit->setFont(caption->font());
        unit->hide();
        units_.push_back(unit);
        auto* mark = new QLabel(TFormVolume::tr("(resposta)"), this);
        mark->setObjectName(edit->objectName() + QStringLiteral("Resposta"));
        QFont italic = Arial(kMarkPixels);
        italic.setItalic(true);
        mark->setFont(italic);
        mark->adjustSize();
        mark->move(caption->geometry().right() + 1 + kLabelToMark,
                   caption->geometry().bottom() - mark->height() + 1);
        mark->hide();
        marks_.push_back(mark);
        return edit;
    };
    const int count = static_cast<int>(info.letters.size());
    for (int i = 0; i < count; ++i) {
        QLineEdit* input =
            field(i, Shown(calc::kInputLabel).arg(QLatin1Char(info.letters[i])), i % 2, i / 2, 121);
        inputs_.push_back(input);
        input->setMaxLength(kTypedLength);
        QPalette colours = input->palette();
        colours.setColor(QPalette::Base, kCream);
        // The system's text colour, unless it cannot be read on cream, as a dark theme's light
        // text cannot: then the black that cream was chosen with.
        if (ContrastRatio(colours.color(QPalette::Text), kCream) < kReadableContrast)
            colours.setColor(QPalette::Text, Qt::black);
        input->setPalette(colours);
    }
    const int resultRow = (count + 1) / 2;
    volume_ = field(count, Shown(calc::kVolumeLabel), 0, resultRow, 140);
    surface_ = field(count + 1, Shown(calc::kSurfaceLabel), 1, resultRow, 140);
    for (QLineEdit* result : {volume_, surface_}) {
        result->setReadOnly(true);
        // Selectable and copyable with the mouse, but never reached with Tab.
        result->setFocusPolicy(Qt::ClickFocus);
        QPalette face = result->palette();
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        result->setPalette(face);
        resultFace_ = face;
    }
    paintMarks();
    calcular_ = Button(this, QStringLiteral("Calcular") + suffix, TFormVolume::tr("Calcular"),
                       TFormVolume::tr("Clique aqui para calcular"), 0, resultRow + 1);
    limpar_ = Button(this, QStringLiteral("Limpar") + suffix, TFormVolume::tr("Limpar"),
                     TFormVolume::tr("Clique aqui para limpar"), 1, resultRow + 1);
    formulas_ = FormulaText(this, QStringLiteral("Formulas") + suffix,
                            limpar_->geometry().bottom() + 1 + kButtonsToFormulas);
    showLines(calc::FormulaLines(info));

    // The other views take the drawing's place. The choice under it is made with the mouse or
    // its mnemonics, and then with the arrow keys; the view shown in 3D or as a net comes next
    // in the tab order, after "Limpar" and after the choice.
    choice_ = new ViewChoice(suffix, this);
    choice_->move(picture->x(), picture->geometry().bottom() + 1 + kButtonsToFormulas / 2);
    view_ = new SolidView(info, this);
    view_->setObjectName(QStringLiteral("Vista") + suffix);
    view_->setGeometry(picture->geometry());
    view_->hide();
    connect(choice_, &ViewChoice::changed, this, [this](ViewChoice::View chosen) {
        if (chosen != ViewChoice::Drawing)
            view_->setMode(chosen == ViewChoice::Space ? SolidView::Mode::Space
                                                       : SolidView::Mode::Net);
        view_->setVisible(chosen != ViewChoice::Drawing);
        drawing_->setVisible(chosen == ViewChoice::Drawing);
    });

    finder_ = Place(new QCheckBox(TFormVolume::tr("&Encontrar uma dimensão"), this), kColumnLeft[0],
                    volume_->geometry().bottom() + 1 + kFieldsToFinder,
                    kFormulasRight - kColumnLeft[0], kFinderHeight);
    finder_->setObjectName(QStringLiteral("Encontrar") + suffix);
    finder_->setFont(Arial(12, true));
    // Off the tab chain, so that Tab and Enter walk the page as they do without it; its
    // mnemonic and the mouse turn it on and off.
    finder_->setFocusPolicy(Qt::NoFocus);
    // The capacity, at the right of the finder's row, while a unit of length is chosen.
    capacity_ = field(count + 2, Shown(calc::kCapacityLabel), 1, resultRow, 90);
    capacity_->setReadOnly(true);
    capacity_->setFocusPolicy(Qt::ClickFocus);
    capacity_->setPalette(resultFace_);
    capacity_->move(kFormulasRight - capacity_->width(), finder_->y());
    QLabel* capacityCaption = captions_.back();
    capacityCaption->move(capacity_->x() - kCaptionToField - capacityCaption->width(),
                          capacity_->y() + (capacity_->height() - capacityCaption->height()) / 2);
    // Its found mark before its caption: above it lie the surface's field and label.
    QLabel* capacityMark = marks_.back();
    capacityMark->move(capacityCaption->x() - kLabelToMark - capacityMark->width(),
                       capacityCaption->geometry().bottom() - capacityMark->height() + 1);
    setTabOrder(surface_, capacity_);
    setTabOrder(capacity_, calcular_);
    capacity_->hide();
    capacityCaption->hide();
    // The tab order is the order of creation: the inputs, the results, "Calcular", "Limpar",
    // the view; the results are tab stops only while finding, the view only while 3D or the
    // net is shown; the formulas and the choice of view never are.
}

QLineEdit* SolidPage::field(int index) const {
    const auto count = static_cast<int>(inputs_.size());
    if (index < count) return inputs_.at(std::size_t(index));
    return index == count ? volume_ : surface_;
}

const std::vector<QRadioButton*>& SolidPage::viewChoices() const {
    return choice_->buttons();
}

bool SolidPage::finding() const {
    return finder_->isChecked();
}

bool SolidPage::found(const QLineEdit* field) const {
    return std::find(answer_.begin(), answer_.end(), field) != answer_.end();
}

QLineEdit* SolidPage::anyField(int index) const {
    return index < fieldCount() ? field(index) : capacity_;
}

bool SolidPage::isResult(const QLineEdit* field) const {
    return field == volume_ || field == surface_ || field == capacity_;
}

bool SolidPage::capacityShown() const {
    return calc::CapacityUnitsOf(exercise_.unit) != nullptr;
}

void SolidPage::setExercise(const calc::Exercise& exercise, const calc::Separators& separators) {
    const bool resultsShown = !finding() && !volume_->text().isEmpty();
    exercise_ = exercise;
    if (!capacityShown()) {
        filling_ = true;
        capacity_->clear();
        filling_ = false;
    }
    showUnits();
    if (finding()) {
        forgetFound(nullptr);
    } else if (resultsShown) {
        try {
            calcular_->setAccessibleDescription(compute(separators));
        } catch (const calc::CalcError&) {
            // Too large with the new π: no results rather than results of the old terms.
            clearResults();
        }
    } else {
        forgetAnswer();
    }
}

// The unit beside each field, which takes the room it needs from the field's width; no unit,
// every field as wide as it was made.
void SolidPage::showUnits() {
    const calc::LengthUnitInfo& info = calc::UnitInfo(exercise_.unit);
    const calc::CapacityUnits* capacity = calc::CapacityUnitsOf(exercise_.unit);
    const int count = int(inputs_.size());
    for (int i = 0; i < allFields(); ++i) {
        const calc::UnitName unit = i < count        ? info.length
                                    : i == count     ? info.volume
                                    : i == count + 1 ? info.area
                                    : capacity       ? capacity->unit
                                                     : calc::UnitName{};
        QLineEdit* edit = anyField(i);
        QLabel* suffix = units_[std::size_t(i)];
        QRect place = edit->geometry();
        place.setWidth(widths_[std::size_t(i)]);
        if (capacity) {
            suffix->setText(QString::fromUtf8(unit.symbol));
            suffix->adjustSize();
            place.setWidth(place.width() - kFieldToUnit - suffix->width());
            suffix->move(place.right() + 1 + kFieldToUnit,
                         place.top() + (place.height() - suffix->height()) / 2);
            // A screen reader says the unit in words; the symbols are for the eye.
            edit->setAccessibleName(
                QStringLiteral("%1 %2").arg(labels_[std::size_t(i)], Shown(unit.spoken)));
        } else {
            edit->setAccessibleName(labels_[std::size_t(i)]);
        }
        edit->setGeometry(place);
        suffix->setVisible(capacity != nullptr);
    }
    capacity_->setVisible(capacity != nullptr);
    captions_.back()->setVisible(capacity != nullptr);
}

QString SolidPage::spoken(const calc::SolidResult& result) const {
    const calc::LengthUnitInfo& unit = calc::UnitInfo(exercise_.unit);
    QString volume = WithUnit(result.volume, unit.volume.spoken);
    if (const calc::CapacityUnits* capacity = calc::CapacityUnitsOf(exercise_.unit))
        volume += QStringLiteral(", ") + WithUnit(result.capacity, capacity->unit.spoken);
    return QStringLiteral("%1 %2. %3 %4.")
        .arg(Shown(calc::kVolumeLabel), volume, Shown(calc::kSurfaceLabel),
             WithUnit(result.surface, unit.area.spoken));
}

QString SolidPage::calculate(const calc::Separators& separators) {
    QString spoken;
    try {
        spoken = finding() ? find(separators) : compute(separators);
    } catch (const calc::InputError& error) {
        field(error.field())->setFocus(Qt::OtherFocusReason);
        throw;
    }
    // The focus stays on "Calcular": a screen reader is told the results, and reads them
    // again as the button's description whenever the focus comes back to it.
    calcular_->setAccessibleDescription(spoken);
    return spoken;
}

QString SolidPage::compute(const calc::Separators& separators) {
    std::vector<std::string> texts;
    for (const QLineEdit* input : inputs_) texts.push_back(input->text().toStdString());
    const calc::SolidResult result = calc::ComputeSolid(solid_.kind, texts, separators, exercise_);
    SetText(volume_, result.volume);
    SetText(surface_, result.surface);
    SetText(capacity_, result.capacity);
    showLines(
        calc::FormulaLines(solid_, texts, result, separators, calc::ExactValues::Shown, exercise_));
    showDimensions(texts, separators);
    return spoken(result);
}

QString SolidPage::find(const calc::Separators& separators) {
    // The user's givens: what the program found last time is its answer, not theirs, and is
    // found again.
    // With a unit, the capacity is one more result to give.
    const int given = capacityShown() ? allFields() : fieldCount();
    std::vector<std::string> texts;
    for (int i = 0; i < given; ++i)
        texts.push_back(found(anyField(i)) ? std::string() : anyField(i)->text().toStdString());
    const calc::FoundDimension answer =
        calc::FindDimension(solid_.kind, texts, separators, exercise_);
    QLineEdit* dimension = field(answer.field);
    texts[std::size_t(answer.field)] = answer.text;
    forgetAnswer();
    filling_ = true;
    SetText(dimension, answer.text);
    answer_ = {dimension};
    // The results the user left empty are the program's.
    const std::string* resultTexts[] = {&answer.result.volume, &answer.result.surface,
                                        &answer.result.capacity};
    for (int i = int(inputs_.size()); i < given; ++i) {
        if (!texts[std::size_t(i)].empty()) continue;
        SetText(anyField(i), *resultTexts[i - int(inputs_.size())]);
        answer_.push_back(anyField(i));
    }
    filling_ = false;
    for (int i = 0; i < allFields(); ++i) {
        if (!found(anyField(i))) continue;
        anyField(i)->setAccessibleDescription(TFormVolume::tr("Valor encontrado pelo programa."));
        marks_[std::size_t(i)]->show();
    }
    texts.resize(inputs_.size());
    // The dimension found is a decimal approximation: no exact values from it.
    showLines(calc::FormulaLines(solid_, texts, answer.result, separators, calc::ExactValues::Left,
                                 exercise_));
    showDimensions(texts, separators);
    return QStringLiteral("%1 %2. ").arg(
               Shown(calc::kInputLabel).arg(QLatin1Char(solid_.letters[std::size_t(answer.field)])),
               WithUnit(answer.text, calc::UnitInfo(exercise_.unit).length.spoken)) +
           spoken(answer.result);
}

void SolidPage::clear() {
    for (QLineEdit* input : inputs_) input->clear();
    clearResults();
}

void SolidPage::fieldEdited(QLineEdit* edited) {
    if (filling_) return;
    if (finding()) {
        forgetFound(edited);
    } else if (!isResult(edited)) {
        // The results change only as the program writes them.
        clearResults();
    }
}

void SolidPage::finderChanged() {
    const bool on = finding();
    forgetFound(nullptr);
    clearResults();
    for (QLineEdit* input : inputs_) input->setMaxLength(on ? kFoundLength : kTypedLength);
    for (QLineEdit* result : {volume_, surface_, capacity_}) {
        result->setReadOnly(!on);
        result->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        result->setMaxLength(on ? kFoundLength : kResultLength);
        // Typed into, a result wears the inputs' cream.
        result->setPalette(on ? inputs_.front()->palette() : resultFace_);
    }
}

void SolidPage::resetView() {
    choice_->choose(ViewChoice::Drawing);
    view_->resetTurn();
}

void SolidPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) paintMarks();
    QWidget::changeEvent(event);
}

void SolidPage::showLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) joined << QString::fromStdString(line);
    const QString shown = joined.join(u'\n');
    if (formulas_->toPlainText() != shown) formulas_->setPlainText(shown);
}

// The views take the proportions of the dimensions computed with.
void SolidPage::showDimensions(std::span<const std::string> texts,
                               const calc::Separators& separators) {
    std::vector<calc::Extended> computed;
    for (const std::string& text : texts) computed.push_back(calc::ParseMeasure(text, separators));
    view_->setDimensions(computed, separators);
}

void SolidPage::clearResults() {
    filling_ = true;
    volume_->clear();
    surface_->clear();
    capacity_->clear();
    filling_ = false;
    answer_.clear();
    forgetAnswer();
}

void SolidPage::forgetFound(const QLineEdit* kept) {
    filling_ = true;
    for (QLineEdit* filled : answer_)
        if (filled != kept) filled->clear();
    filling_ = false;
    answer_.clear();
    forgetAnswer();
}

// The formulas go back to their letters, the views to the drawing's proportions, "Calcular" is
// described by its hint again, and no field is marked as found.
void SolidPage::forgetAnswer() {
    view_->setDimensions({}, {});
    showLines(calc::FormulaLines(solid_));
    if (!calcular_->accessibleDescription().isEmpty()) calcular_->setAccessibleDescription({});
    for (int i = 0; i < allFields(); ++i) {
        if (!marks_[std::size_t(i)]->isHidden()) marks_[std::size_t(i)]->hide();
        if (!anyField(i)->accessibleDescription().isEmpty())
            anyField(i)->setAccessibleDescription({});
    }
}

// The mark in the page's link colour, or in its text colour where that cannot be read on the
// page's ground.
void SolidPage::paintMarks() {
    const QColor ground = palette().color(QPalette::Window);
    QColor colour = palette().color(QPalette::Link);
    if (ContrastRatio(colour, ground) < kReadableContrast)
        colour = palette().color(QPalette::WindowText);
    for (QLabel* mark : marks_) {
        QPalette colours = mark->palette();
        colours.setColor(QPalette::WindowText, colour);
        mark->setPalette(colours);
    }
}

std::optional<PageState> SolidPage::sheetState(const calc::Separators& separators) const {
    if (volume_->text().isEmpty() || (finding() && answer_.empty())) return {};
    // What the program wrote: its answer while finding, else both results.
    const auto written = [this](const QLineEdit* field) {
        return found(field) || (!finding() && isResult(field));
    };
    const int count = static_cast<int>(inputs_.size());
    PageState state;
    state.solid = &solid_;
    state.unit = exercise_.unit;
    state.separators = separators;
    for (int i = 0; i < allFields(); ++i) {
        const QLineEdit* shown = anyField(i);
        if (shown->text().isEmpty()) continue;
        // The value with its unit, as it stands beside the field.
        const QLabel* unit = units_[std::size_t(i)];
        const QString text = unit->isHidden()
                                 ? shown->text()
                                 : QStringLiteral("%1 %2").arg(shown->text(), unit->text());
        (written(shown) ? state.answers : state.givens).push_back({labels_[std::size_t(i)], text});
        if (i < count)
            state.dimensions.push_back(calc::ParseMeasure(shown->text().toStdString(), separators));
        if (i < count && written(shown)) state.foundField = i;
    }
    // The surface is found with the dimension unless it was the value given.
    state.foundFromVolume = written(surface_);
    state.formulas = formulas_->toPlainText().split(u'\n');
    const auto& buttons = viewChoices();
    const auto chosen = std::ranges::find_if(buttons, &QRadioButton::isChecked);
    state.view = SheetView(chosen - buttons.begin());
    state.viewDescription = view_->accessibleDescription();
    state.turn = view_->turn();
    state.tilt = view_->tilt();
    state.figureSize = drawing_->size();
    SolidView* view = view_;
    state.paintFigure = state.view == SheetView::Drawing
                            ? DrawingPainter(solid_)
                            : [view](QPainter& painter, const QRectF& target, bool answers) {
                                  view->paintFigure(painter, target, answers);
                              };
    return state;
}

}  // namespace forms
