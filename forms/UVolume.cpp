#include "UVolume.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

namespace forms {
namespace {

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

}  // namespace

calc::Separators RegionalSeparators() {
    const auto separators = platform::SystemNumberSeparators();
    if (!separators) return {};
    return {separators->decimal.toStdString(), separators->thousands.toStdString()};
}

TFormVolume::TFormVolume(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(services),
      separators_(RegionalSeparators()),
      exercise_(services.exercise) {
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
        return pages_[std::size_t(PageControl1->currentIndex())]->sheetState(separators_);
    });
    for (QAction* action : {sheetActions_->print, sheetActions_->savePdf, sheetActions_->copy,
                            sheetActions_->cutout}) {
        QToolButton* button = ToolButton(toolBar, "", "", action->text());
        button->setObjectName(action->objectName());
        button->setDefaultAction(action);
        toolBar->addWidget(button);
    }
    addExerciseChoices(toolBar);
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
        for (int i = 0; i <= page->fieldCount(); ++i) {
            QLineEdit* field = i < page->fieldCount() ? page->field(i) : page->capacity();
            field->installEventFilter(this);
            ConnectGuarded(dialogs, field, &QLineEdit::textChanged, this,
                           [this, page, field] { InputChange(*page, field); });
        }
        ConnectGuarded(dialogs, page->finder(), &QCheckBox::toggled, this,
                       [this, page] { FinderToggled(*page); });
        ConnectGuarded(dialogs, page->calcular(), &QPushButton::clicked, this,
                       [this, page] { CalcularClick(*page); });
        ConnectGuarded(dialogs, page->limpar(), &QPushButton::clicked, this,
                       [this, page] { LimparClick(*page); });
        // Turned by keys, the solid is told from where it is seen; the focus stays on it.
        connect(page->view(), &SolidView::turnedByKey, this,
                [this, page] { announcer_->announce(page->view()->seenFrom()); });
        connect(page->formulas(), &QTextEdit::textChanged, sheetActions_, &SheetActions::refresh);
        page->setExercise(exercise_, separators_);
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

void TFormVolume::addExerciseChoices(QToolBar* toolBar) {
    auto* stretch = new QWidget(toolBar);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(stretch);
    auto* choices = new QWidget(toolBar);
    choices->setObjectName(QStringLiteral("Exercicio"));
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 6, 0);
    row->setSpacing(4);
    const auto choice = [&](const QString& caption, const QString& name, const QString& hint) {
        auto* label = new QLabel(caption, choices);
        auto* box = new QComboBox(choices);
        box->setObjectName(name);
        box->setToolTip(hint);
        box->setAccessibleName(hint);
        // Off the Tab walk of the pages; its mnemonic or the mouse reach it.
        box->setFocusPolicy(Qt::ClickFocus);
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
        return box;
    };
    unitChoice_ = choice(tr("&Unidade:"), QStringLiteral("Unidade"), tr("Unidade de comprimento"));
    row->addSpacing(8);
    piChoice_ = choice(tr("Valo&r de π:"), QStringLiteral("Pi"), tr("Valor de π"));
    // US customary units come first where a user reads the program in American English.
    std::vector<calc::LengthUnit> order{calc::LengthUnit::None,       calc::LengthUnit::Millimetre,
                                        calc::LengthUnit::Centimetre, calc::LengthUnit::Decimetre,
                                        calc::LengthUnit::Metre,      calc::LengthUnit::Inch,
                                        calc::LengthUnit::Foot};
    if (ShownLanguage() == u"en") std::rotate(order.begin() + 1, order.begin() + 5, order.end());
    for (const calc::LengthUnit unit : order) {
        const calc::LengthUnitInfo& info = calc::UnitInfo(unit);
        const bool none = unit == calc::LengthUnit::None;
        unitChoice_->addItem(none ? QStringLiteral("—") : QString::fromUtf8(info.length.symbol),
                             int(unit));
        unitChoice_->setItemData(unitChoice_->count() - 1,
                                 none ? tr("sem unidade") : Shown(info.length.spoken),
                                 Qt::AccessibleTextRole);
    }
    for (const calc::PiChoice pi :
         {calc::PiChoice::Exact, calc::PiChoice::Hundredths, calc::PiChoice::Three}) {
        const std::string text = calc::PiText(pi, separators_.decimal);
        piChoice_->addItem(text.empty() ? tr("exato") : QString::fromStdString(text), int(pi));
    }
    unitChoice_->setCurrentIndex(unitChoice_->findData(int(exercise_.unit)));
    piChoice_->setCurrentIndex(piChoice_->findData(int(exercise_.pi)));
    toolBar->addWidget(choices);
    for (QComboBox* box : {unitChoice_, piChoice_})
        ConnectGuarded(services_.dialogs, box, &QComboBox::activated, this,
                       &TFormVolume::ExerciseChosen);
}

void TFormVolume::ExerciseChosen() {
    const calc::Exercise chosen{calc::LengthUnit(unitChoice_->currentData().toInt()),
                                calc::PiChoice(piChoice_->currentData().toInt())};
    if (chosen.unit == exercise_.unit && chosen.pi == exercise_.pi) return;
    exercise_ = chosen;
    for (SolidPage* page : pages_) page->setExercise(exercise_, separators_);
    if (services_.keepExercise) services_.keepExercise(exercise_);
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
    announcer_->announce(page.calculate(separators_));
}

void TFormVolume::LimparClick(SolidPage& page) {
    page.clear();
}

void TFormVolume::InputChange(SolidPage& page, QLineEdit* field) {
    page.fieldEdited(field);
}

void TFormVolume::FinderToggled(SolidPage& page) {
    page.finderChanged();
    page.inputs().front()->setFocus(Qt::OtherFocusReason);
    // The box is off the Tab walk: a screen reader is told what its mnemonic did.
    announcer_->announce(page.finding() ? tr("Encontrar uma dimensão: ligado")
                                        : tr("Encontrar uma dimensão: desligado"));
}

void TFormVolume::TabSheetShow(SolidPage& page) {
    page.inputs().front()->setFocus(Qt::TabFocusReason);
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
        page->finder()->setChecked(false);
        LimparClick(*page);
        page->resetView();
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
    // The unit and π set the page's terms: choosing them is no leaving it.
    if (to == unitChoice_ || to == piChoice_) return;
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
