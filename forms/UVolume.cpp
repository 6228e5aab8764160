#include "UVolume.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ErrorGuard.h"
#include "ModalWindow.h"
#include "RegionalSettings.h"
#include "SheetActions.h"
#include "SolidView.h"
#include "Texts.h"
#include "UUtilizarVolume.h"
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
// While finding, inputs take the found dimension's digits, and the results typed values.
constexpr int kFoundLength = 32;
constexpr int kTypedLength = 10;
// Qt's own limit, which a result written by the program keeps.
constexpr int kResultLength = 32767;
// The inputs' ground.
constexpr QColor kCream(255, 251, 240);

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

QLineEdit* Field(QWidget* page, const QString& name, const QString& label, int column, int row,
                 int width) {
    const int left = kColumnLeft[column];
    const int top = kFirstRowTop + row * kRowPitch;
    auto* caption = new QLabel(label, page);
    caption->setFont(Arial(12, true));
    caption->move(left, top);
    caption->adjustSize();
    auto* field = Place(new QLineEdit(page), left, top + kLabelToField, width, 23);
    field->setObjectName(name);
    field->setFont(Arial(12, true));
    caption->setBuddy(field);
    field->setAccessibleName(label);
    return field;
}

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

void ShowLines(QTextEdit* text, const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) joined << QString::fromStdString(line);
    const QString shown = joined.join(u'\n');
    if (text->toPlainText() != shown) text->setPlainText(shown);
}

// The results in words, for a screen reader; empty without results.
QString SpokenResults(const SolidPage& page) {
    if (page.volume->text().isEmpty()) return {};
    return QStringLiteral("%1 %2. %3 %4.")
        .arg(Shown(calc::kVolumeLabel), page.volume->text(), Shown(calc::kSurfaceLabel),
             page.surface->text());
}

// The formulas go back to their letters, the views to the drawing's proportions, and "Calcular"
// is described by its hint again.
void ForgetAnswer(SolidPage& page) {
    page.view->setDimensions({}, {});
    ShowLines(page.formulas, calc::FormulaLines(page.solid));
    if (!page.calcular->accessibleDescription().isEmpty())
        page.calcular->setAccessibleDescription({});
}

// Empties the results and forgets them.
void ClearResults(SolidPage& page) {
    page.volume->clear();
    page.surface->clear();
    page.answer.clear();
    ForgetAnswer(page);
}

// Empties what the program filled in while finding, but the field the user is changing.
void ClearAnswer(SolidPage& page, const QLineEdit* changing) {
    page.filling = true;
    for (QLineEdit* filled : page.answer)
        if (filled != changing) filled->clear();
    page.filling = false;
    page.answer.clear();
    ForgetAnswer(page);
}

// The views take the proportions of the dimensions computed with.
void ShowDimensions(SolidPage& page, std::span<const std::string> texts,
                    const calc::Separators& separators) {
    std::vector<calc::Extended> computed;
    for (const std::string& text : texts) computed.push_back(calc::ParseMeasure(text, separators));
    page.view->setDimensions(computed, separators);
}

void SetText(QLineEdit* field, const std::string& text) {
    // A text longer than its field shows its first digits, not its end.
    field->setText(QString::fromStdString(text));
    field->setCursorPosition(0);
}

QToolButton* ToolButton(QToolBar* bar, const char* name, const char* icon, const QString& hint) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    if (*icon) button->setIcon(QIcon(Artwork(icon)));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(23, 22);
    button->setToolTip(hint);
    // It shows an icon only: a screen reader names it by its hint, as a sighted user reads it.
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void Separator(QToolBar* bar, const char* name) {
    auto* gap = new QWidget(bar);
    gap->setObjectName(QString::fromLatin1(name));
    gap->setFixedSize(8, 22);
    bar->addWidget(gap);
}

// The page read for its sheet; nothing until it shows results.
std::optional<PageState> ReadPage(const SolidPage& page, const calc::Separators& separators) {
    if (page.volume->text().isEmpty() || (page.finding() && page.answer.empty())) return {};
    const auto written = [&page](const QLineEdit* field) {
        return std::ranges::find(page.answer, field) != page.answer.end() ||
               (!page.finding() && (field == page.volume || field == page.surface));
    };
    const int count = static_cast<int>(page.inputs.size());
    PageState state;
    state.solid = &page.solid;
    state.separators = separators;
    for (int i = 0; i < count + 2; ++i) {
        const QLineEdit* field = page.field(i);
        if (field->text().isEmpty()) continue;
        (written(field) ? state.answers : state.givens)
            .push_back({field->accessibleName(), field->text()});
        if (i < count)
            state.dimensions.push_back(calc::ParseMeasure(Utf8(field->text()), separators));
        if (i < count && written(field)) state.foundField = i;
    }
    state.foundFromVolume = !written(page.volume);
    state.formulas = page.formulas->toPlainText().split(u'\n');
    const auto chosen = std::ranges::find_if(page.viewChoices, &QRadioButton::isChecked);
    state.view = SheetView(chosen - page.viewChoices.begin());
    state.viewDescription = page.view->accessibleDescription();
    state.turn = page.view->turn();
    state.tilt = page.view->tilt();
    state.figureSize = page.drawing->size();
    SolidView* view = page.view;
    state.paintFigure = state.view == SheetView::Drawing
                            ? DrawingPainter(page.solid)
                            : [view](QPainter& painter, const QRectF& target) {
                                  view->paintFigure(painter, target);
                              };
    return state;
}

}  // namespace

calc::Separators RegionalSeparators() {
    const auto separators = platform::SystemNumberSeparators();
    if (!separators) return {};
    return {Utf8(separators->decimal), Utf8(separators->thousands)};
}

SolidPage::SolidPage(const calc::SolidInfo& info, QWidget* parent) : QWidget(parent), solid(info) {
    setObjectName(QStringLiteral("TabSheet%1").arg(info.sheet));
    // A screen reader names the page as the focus enters it.
    SetAccessibleRole(this, QAccessible::Pane);
    setAccessibleName(Shown(info.caption));
    const QString suffix = Text(info.suffix);

    auto* picture = Picture(Artwork(QStringLiteral("solids/") + suffix), Shown(info.caption), this,
                            Shown(info.pictureText));
    picture->setObjectName(QStringLiteral("Image") + suffix);
    picture->move(6, 6);
    drawing = picture;

    const int count = static_cast<int>(info.letters.size());
    for (int i = 0; i < count; ++i) {
        inputs.push_back(Field(this, Text(calc::FieldName(info, i)),
                               Shown(calc::kInputLabel).arg(QLatin1Char(info.letters[i])), i % 2,
                               i / 2, 121));
        QLineEdit* input = inputs.back();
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
    volume = Field(this, Text(calc::FieldName(info, count)), Shown(calc::kVolumeLabel), 0,
                   resultRow, 140);
    surface = Field(this, Text(calc::FieldName(info, count + 1)), Shown(calc::kSurfaceLabel), 1,
                    resultRow, 140);
    for (QLineEdit* result : {volume, surface}) {
        result->setReadOnly(true);
        // Selectable and copyable with the mouse, but never reached with Tab.
        result->setFocusPolicy(Qt::ClickFocus);
        QPalette face = result->palette();
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        result->setPalette(face);
        resultFace = face;
    }
    calcular = Button(this, QStringLiteral("Calcular") + suffix, TFormVolume::tr("Calcular"),
                      TFormVolume::tr("Clique aqui para calcular"), 0, resultRow + 1);
    limpar = Button(this, QStringLiteral("Limpar") + suffix, TFormVolume::tr("Limpar"),
                    TFormVolume::tr("Clique aqui para limpar"), 1, resultRow + 1);
    formulas = FormulaText(this, QStringLiteral("Formulas") + suffix,
                           limpar->geometry().bottom() + 1 + kButtonsToFormulas);
    ShowLines(formulas, calc::FormulaLines(info));

    // The other views take the drawing's place. The choice under it is made with the mouse or
    // its mnemonics, and then with the arrow keys; the view shown in 3D or as a net comes next
    // in the tab order, after "Limpar" and after the choice.
    auto* choices = new QButtonGroup(this);
    int left = picture->x();
    const QString names[] = {QStringLiteral("Desenho"), QStringLiteral("Vista3D"),
                             QStringLiteral("Planificacao")};
    const QString texts[] = {TFormVolume::tr("&Desenho"), TFormVolume::tr("&3D"),
                             TFormVolume::tr("&Planificação")};
    for (int i = 0; i < 3; ++i) {
        auto* choice = new QRadioButton(texts[i], this);
        choice->setObjectName(names[i] + suffix);
        choice->setFont(Arial(12, true));
        choice->setFocusPolicy(Qt::ClickFocus);
        choice->adjustSize();
        choice->move(left, picture->geometry().bottom() + 1 + kButtonsToFormulas / 2);
        left += choice->width() + 12;
        choices->addButton(choice, i);
        viewChoices.push_back(choice);
    }
    view = new SolidView(info, this);
    view->setObjectName(QStringLiteral("Vista") + suffix);
    view->setGeometry(picture->geometry());
    view->hide();
    viewChoices.front()->setChecked(true);
    connect(choices, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on) return;
        // A mnemonic makes its button a tab stop; the choice stays out of the tab order, which
        // goes from "Limpar" to the page tabs while the drawing is shown.
        for (QRadioButton* choice : viewChoices) choice->setFocusPolicy(Qt::ClickFocus);
        if (id > 0) view->setMode(id == 1 ? SolidView::Mode::Space : SolidView::Mode::Net);
        view->setVisible(id > 0);
        drawing->setVisible(id == 0);
    });

    finder = Place(new QCheckBox(TFormVolume::tr("&Encontrar uma dimensão"), this), kColumnLeft[0],
                   volume->geometry().bottom() + 1 + kFieldsToFinder,
                   kFormulasRight - kColumnLeft[0], kFinderHeight);
    finder->setObjectName(QStringLiteral("Encontrar") + suffix);
    finder->setFont(Arial(12, true));
    // Off the tab chain, so that Tab and Enter walk the page as they do without it; its
    // mnemonic and the mouse turn it on and off.
    finder->setFocusPolicy(Qt::NoFocus);
    // The tab order is the order of creation: the inputs, the results, "Calcular", "Limpar",
    // the view; the results are tab stops only while finding, the view only while 3D or the
    // net is shown; the formulas never are.
}

QLineEdit* SolidPage::field(int index) const {
    const auto count = static_cast<int>(inputs.size());
    if (index < count) return inputs.at(std::size_t(index));
    return index == count ? volume : surface;
}

bool SolidPage::finding() const {
    return finder->isChecked();
}

TFormVolume::TFormVolume(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), separators_(RegionalSeparators()) {
    setObjectName(QStringLiteral("FormVolume"));
    setWindowTitle(QStringLiteral("Sólidos"));
    SetProgramIcon(this);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    platform::OnRegionalSettingsChange(this, [this] { separators_ = RegionalSeparators(); });

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setFixedHeight(29);
    toolBar->setFocusPolicy(Qt::NoFocus);
    Separator(toolBar, "ToolButton1");
    QToolButton* exit =
        ToolButton(toolBar, "ToolButton2", "icons/exit", tr("Clique aqui para sair"));
    toolBar->addWidget(exit);
    Separator(toolBar, "ToolButton3");
    QToolButton* calculator = ToolButton(toolBar, "ToolButton4", "icons/calculator",
                                         tr("Clique aqui para acionar a calculadora"));
    toolBar->addWidget(calculator);
    Separator(toolBar, "ToolButton5");
    QToolButton* help = ToolButton(toolBar, "ToolButton6", "icons/help", tr("Como Utilizar"));
    // The toolbar never takes the focus; F1 opens the help from the keyboard, and a screen
    // reader tells the key with the button.
    help->setShortcut(QKeySequence::HelpContents);
    toolBar->addWidget(help);
    Dialogs& dialogs = services_.dialogs;
    Separator(toolBar, "ToolButton7");
    announcer_ = new Announcer(this);
    sheetActions_ = new SheetActions(this, dialogs, *announcer_, [this] {
        if (pages_.empty()) return std::optional<PageState>();
        return ReadPage(*pages_[std::size_t(PageControl1->currentIndex())], separators_);
    });
    for (QAction* action : {sheetActions_->print, sheetActions_->savePdf, sheetActions_->copy}) {
        QToolButton* button = ToolButton(toolBar, "", "", action->text());
        button->setObjectName(action->objectName());
        button->setDefaultAction(action);
        toolBar->addWidget(button);
    }
    ConnectGuarded(dialogs, exit, &QToolButton::clicked, this, &TFormVolume::ToolButton2Click);
    ConnectGuarded(dialogs, calculator, &QToolButton::clicked, this,
                   &TFormVolume::ToolButton4Click);
    ConnectGuarded(dialogs, help, &QToolButton::clicked, this, &TFormVolume::ToolButton6Click);

    // Below the toolbar the controls keep their places; a smaller window scrolls them.
    auto* body = new QWidget;
    body->setFixedSize(777, 470);
    auto* title = Place(new QLabel(tr("Volumes - Sólidos"), body), 8, 4, 753, 41);
    title->setObjectName(QStringLiteral("Panel1"));
    title->setFrameShape(QFrame::Box);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Arial(27, true));

    PageControl1 = Place(new QTabWidget(body), 8, 51, 753, 408);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // One row of tabs, scrolled with arrow buttons when they do not all fit.
    PageControl1->setUsesScrollButtons(true);
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->tabBar()->setExpanding(false);
    // The tabs hold the focus; their scroll arrows are for the mouse only.
    for (QToolButton* arrow : PageControl1->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    for (const calc::SolidInfo& solid : calc::kSolids) {
        auto* page = new SolidPage(solid, PageControl1);
        pages_.push_back(page);
        PageControl1->addTab(page, Shown(solid.caption));
        for (int i = 0; i < int(page->inputs.size()) + 2; ++i) {
            QLineEdit* field = page->field(i);
            field->installEventFilter(this);
            ConnectGuarded(dialogs, field, &QLineEdit::textChanged, this,
                           [this, page, field] { InputChange(*page, field); });
        }
        ConnectGuarded(dialogs, page->finder, &QCheckBox::toggled, this,
                       [this, page] { FinderToggled(*page); });
        ConnectGuarded(dialogs, page->calcular, &QPushButton::clicked, this,
                       [this, page] { CalcularClick(*page); });
        ConnectGuarded(dialogs, page->limpar, &QPushButton::clicked, this,
                       [this, page] { LimparClick(*page); });
        connect(page->formulas, &QTextEdit::textChanged, sheetActions_, &SheetActions::refresh);
    }
    ConnectGuarded(dialogs, PageControl1, &QTabWidget::currentChanged, this, [this] {
        const int index = PageControl1->currentIndex();
        if (index >= 0) TabSheetShow(*pages_[std::size_t(index)]);
        sheetActions_->refresh();
    });
    connect(qApp, &QApplication::focusChanged, this, &TFormVolume::focusMoved);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(scroll);

    // 785 x 526 with the frame: 4-pixel borders and a 23-pixel title bar at 96 dpi.
    resize(777, 499);
}

TFormVolume::~TFormVolume() {
    // QWidget's destructor hides the window and deletes the pages, which moves the focus and
    // changes the current page; by then this is no longer a TFormVolume, so nothing may call
    // back into it.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(PageControl1, nullptr, this, nullptr);
}

template <class Handler>
void TFormVolume::guarded(Handler&& handler) {
    Guarded(services_.dialogs, std::forward<Handler>(handler));
}

void TFormVolume::bringForward() {
    // A minimised window comes back as it was left: same page, same texts.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

const SolidPage& TFormVolume::page(calc::SolidKind kind) const {
    return *pages_[std::size_t(kind)];
}

void TFormVolume::CalcularClick(SolidPage& page) {
    if (page.finding()) {
        FindClick(page);
        return;
    }
    std::vector<std::string> texts;
    for (const QLineEdit* input : page.inputs) texts.push_back(Utf8(input->text()));
    calc::SolidResult result;
    try {
        result = calc::ComputeSolid(page.solid.kind, texts, separators_);
    } catch (const calc::InputError& error) {
        page.field(error.field())->setFocus(Qt::OtherFocusReason);
        throw;
    }
    const std::vector<std::string> lines =
        calc::FormulaLines(page.solid, texts, result, separators_);
    SetText(page.volume, result.volume);
    SetText(page.surface, result.surface);
    ShowLines(page.formulas, lines);
    ShowDimensions(page, texts, separators_);
    // The focus stays on "Calcular": a screen reader is told the results, and reads them
    // again as the button's description whenever the focus comes back to it.
    const QString spoken = SpokenResults(page);
    page.calcular->setAccessibleDescription(spoken);
    announcer_->announce(spoken);
}

void TFormVolume::FindClick(SolidPage& page) {
    const int count = static_cast<int>(page.inputs.size());
    std::vector<std::string> texts;
    for (int i = 0; i < count + 2; ++i) texts.push_back(Utf8(page.field(i)->text()));
    calc::FoundDimension found;
    try {
        found = calc::FindDimension(page.solid.kind, texts, separators_);
    } catch (const calc::InputError& error) {
        page.field(error.field())->setFocus(Qt::OtherFocusReason);
        throw;
    }
    const bool fromVolume = !page.volume->text().isEmpty();
    QLineEdit* dimension = page.field(found.field);
    QLineEdit* other = fromVolume ? page.surface : page.volume;
    texts[std::size_t(found.field)] = found.text;
    texts.resize(std::size_t(count));
    // The dimension found is a decimal approximation: no exact values from it.
    const std::vector<std::string> lines =
        calc::FormulaLines(page.solid, texts, found.result, separators_, calc::ExactValues::Left);
    page.filling = true;
    SetText(dimension, found.text);
    SetText(other, fromVolume ? found.result.surface : found.result.volume);
    page.filling = false;
    page.answer = {dimension, other};
    ShowLines(page.formulas, lines);
    ShowDimensions(page, texts, separators_);
    const QString spoken =
        QStringLiteral("%1 %2. ").arg(
            Shown(calc::kInputLabel).arg(QLatin1Char(page.solid.letters[std::size_t(found.field)])),
            dimension->text()) +
        QStringLiteral("%1 %2. %3 %4.")
            .arg(Shown(calc::kVolumeLabel), QString::fromStdString(found.result.volume),
                 Shown(calc::kSurfaceLabel), QString::fromStdString(found.result.surface));
    page.calcular->setAccessibleDescription(spoken);
    announcer_->announce(spoken);
}

void TFormVolume::LimparClick(SolidPage& page) {
    for (QLineEdit* input : page.inputs) input->clear();
    ClearResults(page);
}

void TFormVolume::InputChange(SolidPage& page, QLineEdit* field) {
    if (page.filling) return;
    if (page.finding()) {
        ClearAnswer(page, field);
    } else if (field != page.volume && field != page.surface) {
        // The results change only as the program writes them.
        ClearResults(page);
    }
}

void TFormVolume::FinderToggled(SolidPage& page) {
    const bool on = page.finding();
    LimparClick(page);
    for (QLineEdit* input : page.inputs) input->setMaxLength(on ? kFoundLength : kTypedLength);
    for (QLineEdit* result : {page.volume, page.surface}) {
        result->setReadOnly(!on);
        result->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        result->setMaxLength(on ? kFoundLength : kResultLength);
        // Typed into, a result wears the inputs' cream.
        result->setPalette(on ? page.inputs.front()->palette() : page.resultFace);
    }
    page.inputs.front()->setFocus(Qt::OtherFocusReason);
    // The box is off the Tab walk: a screen reader is told what its mnemonic did.
    announcer_->announce(on ? tr("Encontrar uma dimensão: ligado")
                            : tr("Encontrar uma dimensão: desligado"));
}

void TFormVolume::TabSheetShow(SolidPage& page) {
    page.inputs.front()->setFocus(Qt::TabFocusReason);
}

void TFormVolume::ToolButton2Click() {
    close();
}

void TFormVolume::ToolButton4Click() {
    if (services_.launchCalculator) services_.launchCalculator();
}

void TFormVolume::ToolButton6Click() {
    OpenModal<TFormUTVolume>();
}

void TFormVolume::FormClose() {
    PageControl1->setCurrentIndex(0);
    for (SolidPage* page : pages_) {
        // Turning the box off empties the page too.
        if (page->finding())
            page->finder->setChecked(false);
        else
            LimparClick(*page);
    }
}

bool TFormVolume::EdCEsfera1KeyPress(QLineEdit* sender, QKeyEvent* event) {
    // Keys without a character, and Tab which moves the focus before any character is typed,
    // are not the filter's business.
    const int key = event->key();
    if (event->text().isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        key == Qt::Key_Delete)
        return false;
    const char32_t typed = event->text().toUcs4().value(0);
    const calc::KeyDecision decision = calc::FilterEntryKey(typed);
    switch (decision.action) {
        case calc::KeyAction::FocusNext: {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(sender, &tab);
            return true;
        }
        case calc::KeyAction::Swallow:
            return true;
        case calc::KeyAction::Pass:
            return false;
        case calc::KeyAction::Decimal:
            break;
    }
    const QString decimal = QString::fromStdString(separators_.decimal);
    if (event->text() == decimal) return false;
    QKeyEvent replacement(QEvent::KeyPress, key, event->modifiers(), decimal);
    QCoreApplication::sendEvent(sender, &replacement);
    return true;
}

bool TFormVolume::eventFilter(QObject* watched, QEvent* event) {
    // A result takes keys only while the user types it.
    const auto* field = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress && field && !field->isReadOnly()) {
        bool consumed = false;
        guarded([&] {
            consumed = EdCEsfera1KeyPress(static_cast<QLineEdit*>(watched),
                                          static_cast<QKeyEvent*>(event));
        });
        return consumed;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormVolume::focusMoved(QWidget* from, QWidget* to) {
    // A page is emptied when the focus leaves it for another control of this window; the
    // focus going to another window (a message box, the help, the calculator) is no loss.
    if (!from || !to || to->window() != this) return;
    for (SolidPage* page : pages_) {
        if (page->isAncestorOf(from) && !page->isAncestorOf(to))
            guarded([this, page] { LimparClick(*page); });
    }
}

void TFormVolume::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) separators_ = RegionalSeparators();
    QWidget::changeEvent(event);
}

void TFormVolume::setVisible(bool visible) {
    // Centred before its first showing creates the window too: the window manager of Xwayland
    // keeps a window where it was created and ignores later moves.
    if (visible && !shownBefore_) CentreOnScreen(this);
    QWidget::setVisible(visible);
}

void TFormVolume::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    CentreOnScreen(this);
    guarded([this] { TabSheetShow(*pages_.front()); });
}

void TFormVolume::closeEvent(QCloseEvent* event) {
    guarded([this] { FormClose(); });
    event->accept();
}

}  // namespace forms
