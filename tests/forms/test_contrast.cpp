// Every text of every window reads on what is drawn behind it (WCAG AA, 4.5:1), under a light
// and a dark system palette: the windows are rendered and each text's colour is set against
// the colour that fills most of its area in the picture.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "DarkPalette.h"
#include "Dialogs.h"
#include "Fakes.h"
#include "UEntrada.h"
#include "ULicenca.h"
#include "URequisitos.h"
#include "USelecao.h"
#include "UUtilizarVolume.h"
#include "UVersao.h"
#include "UVolume.h"

using namespace forms;

namespace {

// WCAG 2's contrast ratio, computed here on its own: 1 for the same colour, 21 for black on white.
double Contrast(const QColor& first, const QColor& second) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

// WCAG AA for normal text.
constexpr double kLeastContrast = 4.5;

// Where a widget draws its text and in which colour, in the widget's coordinates.
struct TextArea {
    QString text;
    QRect area;
    QColor colour;
};

std::vector<TextArea> TextsOf(QWidget* widget) {
    const QPalette& palette = widget->palette();
    // Inside the frames the styles draw around fields and buttons, or that a label covers.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
        return {{label->text(), label->contentsRect().adjusted(2, 2, -2, -2),
                 palette.color(label->foregroundRole())}};
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && !field->text().isEmpty())
        return {
            {field->text(), field->rect().adjusted(3, 3, -3, -3), palette.color(QPalette::Text)}};
    if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty())
        return {{button->text(), button->rect().adjusted(4, 4, -4, -4),
                 palette.color(QPalette::ButtonText)}};
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return {{memo->objectName(), memo->viewport()->geometry(), palette.color(QPalette::Text)}};
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return {{rich->objectName(), rich->viewport()->geometry(), palette.color(QPalette::Text)}};
    std::vector<TextArea> texts;
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        // Only the tabs in full view: the others are reached by scrolling the row.
        const auto hidden = [tabs](const QRect& tab) {
            if (!tabs->rect().contains(tab)) return true;
            for (QWidget* arrow : tabs->findChildren<QWidget*>())
                if (arrow->isVisible() && arrow->geometry().intersects(tab)) return true;
            return false;
        };
        for (int i = 0; i < tabs->count(); ++i)
            if (!hidden(tabs->tabRect(i)))
                texts.push_back({tabs->tabText(i), tabs->tabRect(i).adjusted(4, 4, -4, -4),
                                 palette.color(QPalette::WindowText)});
    }
    if (auto* menus = qobject_cast<QMenuBar*>(widget)) {
        for (QAction* action : menus->actions())
            texts.push_back({action->text(), menus->actionGeometry(action).adjusted(2, 2, -2, -2),
                             palette.color(QPalette::ButtonText)});
    }
    return texts;
}

// The ground the text stands on: the median, by luminance, of the pixels along the area's
// edges. Texts keep off the edges of their areas, and a button's gradient or a stray glyph
// pixel there moves the median little.
QColor Ground(const QImage& image, const QRect& area) {
    std::vector<QColor> edge;
    for (int x = area.left(); x <= area.right(); ++x)
        edge.insert(edge.end(), {QColor::fromRgb(image.pixel(x, area.top())),
                                 QColor::fromRgb(image.pixel(x, area.bottom()))});
    for (int y = area.top(); y <= area.bottom(); ++y)
        edge.insert(edge.end(), {QColor::fromRgb(image.pixel(area.left(), y)),
                                 QColor::fromRgb(image.pixel(area.right(), y))});
    const auto middle = edge.begin() + static_cast<std::ptrdiff_t>(edge.size() / 2);
    std::nth_element(edge.begin(), middle, edge.end(), [](const QColor& a, const QColor& b) {
        return Contrast(a, Qt::black) < Contrast(b, Qt::black);
    });
    return *middle;
}

// The text is drawn in its colour: some pixel of the area is close to it. This holds the
// colour taken from the palette to what the style really draws.
bool Shows(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            const int distance = std::abs(pixel.red() - colour.red()) +
                                 std::abs(pixel.green() - colour.green()) +
                                 std::abs(pixel.blue() - colour.blue());
            if (distance <= 60) return true;
        }
    }
    return false;
}

QString Name(QRgb rgb) {
    return QStringLiteral("(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

// Every text the window shows, each as "window/object 'text': ratio colour on ground", with
// the ones that do not read.
QStringList Unreadable(QWidget* window, const QString& windowName) {
    window->show();
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    QStringList failures;
    int checked = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window) continue;
        for (const TextArea& text : TextsOf(widget)) {
            const QRect area =
                QRect(widget->mapTo(window, text.area.topLeft()), text.area.size()) & image.rect();
            if (area.isEmpty()) continue;
            ++checked;
            const QColor ground = Ground(image, area);
            const double ratio = Contrast(text.colour, ground);
            const QString where =
                QStringLiteral("%1/%2 '%3'").arg(windowName, widget->objectName(), text.text);
            if (ratio < kLeastContrast)
                failures << QStringLiteral("%1: %2 on %3, %4:1")
                                .arg(where, Name(text.colour.rgb()), Name(ground.rgb()))
                                .arg(ratio, 0, 'f', 2);
            if (!Shows(image, area, text.colour))
                failures << QStringLiteral("%1: no pixel in its colour %2")
                                .arg(where, Name(text.colour.rgb()));
        }
    }
    if (checked == 0) failures << windowName + QStringLiteral(": no text found");
    window->hide();
    return failures;
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFETCH_GLOBAL(QPalette, palette);
        QApplication::setPalette(palette);
    }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    void initTestCase_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << tools::DarkPalette();
    }

    void introAndHomeWindows() {
        FakeServices fakes;
        TFormEntrada intro(fakes.services);
        intro.findChild<QLabel*>(QStringLiteral("Label1"))->show();  // during the animation
        TFormSelecao home(fakes.services, intro);
        const QStringList failures =
            Unreadable(&intro, QStringLiteral("intro")) + Unreadable(&home, QStringLiteral("home"));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Every page with its inputs typed, its results and its formulas with the numbers in.
    void solidsWindow() {
        FakeServices fakes;
        TFormVolume solids(fakes.services);
        auto* pages = solids.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QStringList failures;
        for (int index = 0; index < pages->count(); ++index) {
            pages->setCurrentIndex(index);
            solids.show();
            QWidget* page = pages->widget(index);
            // The first input the largest, so that every constraint passes.
            QString typed = QStringLiteral("1234,5");
            for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
                if (field->isReadOnly()) continue;
                field->setText(typed);
                typed = QStringLiteral("617");
            }
            for (QPushButton* button : page->findChildren<QPushButton*>())
                if (button->objectName().startsWith(u"Calcular")) button->click();
            failures += Unreadable(&solids, page->objectName());
        }
        // A dimension found, and its mark beside its label.
        const forms::SolidPage& can = solids.page(calc::SolidKind::Cilindro);
        pages->setCurrentIndex(int(calc::SolidKind::Cilindro));
        solids.show();
        can.finder()->setChecked(true);
        can.limpar()->click();
        can.inputs()[0]->setText(QStringLiteral("10"));
        can.volume()->setText(QStringLiteral("1000"));
        can.calcular()->click();
        QVERIFY(can.foundMark(1)->isVisibleTo(&solids));
        failures += Unreadable(&solids, QStringLiteral("found"));
        QCOMPARE(fakes.dialogs.errors, QStringList());
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    void informationWindows() {
        FakeServices fakes;
        PrinterChoice printers;
        TFormUTVolume howTo;
        TFormRequisitos requirements;
        TFormVersao version(fakes.dialogs);
        TFormLicenca licence(fakes.dialogs, printers);
        const QStringList failures = Unreadable(&howTo, QStringLiteral("how-to")) +
                                     Unreadable(&requirements, QStringLiteral("requirements")) +
                                     Unreadable(&version, QStringLiteral("version")) +
                                     Unreadable(&licence, QStringLiteral("licence"));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // The error display's box and the display question, as the program shows them.
    void messageBoxes() {
        MessageBoxDialogs dialogs;
        QStringList failures;
        OnNextModal(
            [&failures](QWidget* box) { failures += Unreadable(box, QStringLiteral("error")); });
        dialogs.showError(QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório."));
        OnNextModal(
            [&failures](QWidget* box) { failures += Unreadable(box, QStringLiteral("question")); });
        dialogs.askYes(QStringLiteral("Este programa foi desenvolvido na resolução 1024 X 768."));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
