// The views under each page's drawing: the drawing as it was, the solid in 3D and its net,
// chosen with real keys, in the language and at the screen setting the environment gives.
#include <QApplication>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <set>

#include "DarkPalette.h"
#include "Fakes.h"
#include "SolidView.h"
#include "Texts.h"
#include "UVolume.h"
#include "Widgets.h"

using calc::SolidKind;
using forms::SolidPage;
using forms::SolidView;
using forms::TFormVolume;

namespace {

// The share of the picture's pixels that are not its ground.
double Drawn(const QImage& image, const QColor& ground) {
    qsizetype drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != ground.rgb()) ++drawn;
    return double(drawn) / double(image.width() * image.height());
}

QString Overlaps(const std::vector<QRectF>& areas, const QRectF& room) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!room.contains(areas[i])) return QStringLiteral("text %1 leaves the view").arg(i);
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            if (areas[i].intersects(areas[j]))
                return QStringLiteral("texts %1 and %2 overlap").arg(i).arg(j);
    }
    return {};
}

}  // namespace

class SolidViewTest : public QObject {
    Q_OBJECT

private:
    QString language;
    std::unique_ptr<QTranslator> translator;
    QPalette systemPalette = QApplication::palette();
    FakeServices* fakes = nullptr;
    TFormVolume* window = nullptr;

    const SolidPage& page(SolidKind kind) { return window->page(kind); }
    QTabWidget* tabs() { return window->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }

    void compute(SolidKind kind, const QStringList& texts) {
        tabs()->setCurrentIndex(int(kind));
        QTRY_COMPARE(QApplication::focusWidget(), page(kind).inputs().front());
        for (const QString& text : texts) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTest::keyClick(page(kind).calcular(), Qt::Key_Return);
        QVERIFY(!page(kind).volume()->text().isEmpty());
    }
    // The mnemonic of choice `index` (0 the drawing, 1 3D, 2 the net), as the user presses it.
    void choose(SolidKind kind, int index) {
        const QString text = page(kind).viewChoices()[std::size_t(index)]->text();
        const QChar key = text.at(text.indexOf(u'&') + 1).toUpper();
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(page(kind).viewChoices()[std::size_t(index)]->isChecked());
    }
    // The drawing's proportions as inputs, typed with a full stop for the decimal separator.
    static QStringList DrawnInputs(const calc::SolidInfo& solid) {
        QStringList texts;
        for (std::size_t i = 0; i < solid.letters.size(); ++i)
            texts << QString::number(double(solid.geometry.drawn[i]));
        return texts;
    }

private slots:
    void initTestCase() {
        language = qEnvironmentVariable("LANGUAGE_UNDER_TEST", QStringLiteral("pt_BR"));
        if (language != u"pt_BR") {
            translator = std::make_unique<QTranslator>();
            QVERIFY(translator->load(QStringLiteral(":/i18n/solidos_") + language));
            QCoreApplication::installTranslator(translator.get());
        }
        QCOMPARE(forms::ShownLanguage(), language);
        if (const int dpi = qEnvironmentVariableIntValue("EXPECTED_DPI"))
            QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), dpi / 96.0);
    }
    void init() {
        fakes = new FakeServices;
        window = new TFormVolume(fakes->services);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup() {
        QApplication::setPalette(systemPalette);
        delete window;
        delete fakes;
    }

    // The drawing is the first view, painted as the artwork alone paints it; the choice sits
    // under it, whole, beside nothing else; and the drawing comes back the same from the
    // other views.
    void drawingStaysAsItWas() {
        for (const calc::SolidInfo& solid : calc::kSolids) {
            const SolidPage& shown = page(solid.kind);
            tabs()->setCurrentIndex(int(solid.kind));
            QTRY_VERIFY(shown.isVisible());
            QVERIFY(shown.drawing()->isVisible());
            QVERIFY(!shown.view()->isVisible());
            QVERIFY(shown.viewChoices().front()->isChecked());
            QCOMPARE(shown.drawing()->geometry(), QRect(6, 6, 300, 245));

            QWidget alone;
            alone.setPalette(shown.palette());
            QWidget* artwork = forms::Picture(
                forms::Artwork(QStringLiteral("solids/") + QString::fromLatin1(solid.suffix)), {},
                &alone);
            alone.resize(artwork->size());
            const QImage first = shown.drawing()->grab().toImage();
            QCOMPARE(first, artwork->grab().toImage());

            for (QRadioButton* choice : shown.viewChoices()) {
                const QRect place(choice->mapTo(&shown, QPoint()), choice->size());
                QVERIFY2(place.top() > shown.drawing()->geometry().bottom(),
                         qPrintable(choice->objectName()));
                QVERIFY2(choice->fontMetrics().horizontalAdvance(choice->text().remove(u'&')) <
                             choice->width(),
                         qPrintable(choice->text()));
                for (QWidget* other : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(other->isAncestorOf(choice) || !other->isVisible() ||
                                 !other->geometry().intersects(place),
                             qPrintable(choice->objectName() + u' ' + other->objectName()));
                for (QRadioButton* next : shown.viewChoices())
                    QVERIFY(next == choice || !next->geometry().intersects(choice->geometry()));
            }
            shown.viewChoices()[1]->click();
            QVERIFY(shown.view()->isVisible());
            QVERIFY(!shown.drawing()->isVisible());
            shown.viewChoices()[2]->click();
            shown.viewChoices()[0]->click();
            QVERIFY(shown.drawing()->isVisible());
            QCOMPARE(shown.drawing()->grab().toImage(), first);
        }
    }

    // Every solid in 3D and as a net, light and dark: something drawn, no text cut off or over
    // another, and a description that names it.
    void viewsDrawEverySolid_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("index");
        for (const bool dark : {false, true})
            for (const int index : {1, 2})
                QTest::addRow("%s %s", dark ? "dark" : "light", index == 1 ? "3D" : "net")
                    << dark << index;
    }
    void viewsDrawEverySolid() {
        QFETCH(bool, dark);
        QFETCH(int, index);
        if (dark) {
            // The system's palette as the window is built, as a dark desktop gives it.
            delete window;
            QApplication::setPalette(tools::DarkPalette());
            window = new TFormVolume(fakes->services);
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        for (const calc::SolidInfo& solid : calc::kSolids) {
            const QString name = QString::fromLatin1(solid.suffix);
            compute(solid.kind, DrawnInputs(solid));
            choose(solid.kind, index);
            SolidView* view = page(solid.kind).view();
            QVERIFY(view->isVisible());
            const QImage picture = view->grab().toImage();
            QVERIFY2(Drawn(picture, view->palette().color(QPalette::Base)) > 0.1, qPrintable(name));
            QVERIFY2(Overlaps(view->textAreas(), QRectF(view->rect())).isEmpty(),
                     qPrintable(name + u' ' + Overlaps(view->textAreas(), QRectF(view->rect()))));
            QVERIFY(view->toScale());
            QVERIFY2(view->accessibleName().contains(forms::Shown(solid.caption)),
                     qPrintable(view->accessibleName()));
            if (index == 1) {
                // Every letter placed, beside its line.
                QVERIFY(view->textAreas().size() >= solid.letters.size());
            }
            page(solid.kind).viewChoices().front()->click();
        }
    }

    // The net's description lists each face with its shape, measures and area, then the sum,
    // as the results are written.
    void netIsDescribed() {
        compute(SolidKind::Cone, {"6", "4"});
        choose(SolidKind::Cone, 2);
        const QString said = page(SolidKind::Cone).view()->accessibleDescription();
        for (const QString& part :
             {forms::Shown(calc::kFaceBase), QStringLiteral("6,000"), QStringLiteral("28,274"),
              forms::Shown(calc::kFaceLateral), QStringLiteral("5,000"), QStringLiteral("216,000"),
              QStringLiteral("47,124"), QStringLiteral("75,398")})
            QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" in ") + said));
        QVERIFY(said.indexOf(QStringLiteral("28,274")) < said.indexOf(QStringLiteral("47,124")));
        QVERIFY(said.indexOf(QStringLiteral("47,124")) < said.indexOf(QStringLiteral("75,398")));

        // The sphere says it has no flat net, then its four circles.
        compute(SolidKind::Esfera, {"2"});
        choose(SolidKind::Esfera, 2);
        const QString sphere = page(SolidKind::Esfera).view()->accessibleDescription();
        QVERIFY2(sphere.startsWith(forms::Shown(calc::kNoNetOfSphere)), qPrintable(sphere));
        QVERIFY2(sphere.contains(QStringLiteral("3,142")) && sphere.contains("12,566"),
                 qPrintable(sphere));
    }

    // The arrows turn the solid, Home brings back the first view; the description says the
    // side it is seen from.
    void keysTurnTheSolid() {
        compute(SolidKind::Par, {"5", "3", "2"});
        choose(SolidKind::Par, 1);
        SolidView* view = page(SolidKind::Par).view();
        view->setFocus();
        const QImage first = view->grab().toImage();
        const QString firstSaid = view->accessibleDescription();
        QVERIFY2(firstSaid.contains(QStringLiteral("5,000")), qPrintable(firstSaid));
        for (int i = 0; i < 6; ++i) QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->turn(), 120.0);
        QVERIFY(view->grab().toImage() != first);
        QVERIFY(view->accessibleDescription() != firstSaid);
        // A screen reader is told the side it is now seen from; the focus stays on the view.
        QWidget* announcer = window->findChild<QWidget*>(QStringLiteral("Announcer"));
        QCOMPARE(announcer->accessibleName(), view->seenFrom());
        QVERIFY(!view->seenFrom().isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->grab().toImage(), first);
        QCOMPARE(view->accessibleDescription(), firstSaid);
        // Dragging turns it too, a key's step for 30 pixels, upward the way Up does.
        const auto drag = [&](QPoint from, QPoint to) {
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        };
        QTest::keyClick(view, Qt::Key_Up);
        const double upByKey = view->tilt();
        QVERIFY(upByKey != 20.0);
        QTest::keyClick(view, Qt::Key_Home);
        drag({50, 50}, {50, 20});
        QCOMPARE(view->tilt(), upByKey);
        QTest::keyClick(view, Qt::Key_Home);
        drag({50, 50}, {90, 50});
        QCOMPARE(view->turn(), 50.0);
        // In the tab order after "Limpar" while it is shown, and after the choice of view, which
        // the mnemonic reaches; the page keeps its results.
        page(SolidKind::Par).limpar()->setFocus();
        QTest::keyClick(page(SolidKind::Par).limpar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        choose(SolidKind::Par, 2);
        QCOMPARE(QApplication::focusWidget(), page(SolidKind::Par).viewChoices()[2]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        QCOMPARE(page(SolidKind::Par).volume()->text(), QStringLiteral("30,000"));
        // Back on the drawing, Tab from "Limpar" goes to the page tabs, as without the views.
        choose(SolidKind::Par, 0);
        page(SolidKind::Par).limpar()->setFocus();
        QTest::keyClick(page(SolidKind::Par).limpar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs()->tabBar()));
    }

    // A view's mnemonic takes effect before the next key: Tab right after it reaches the view,
    // and the page keeps its results. Pressed again, it leaves its choice out of the tab order.
    void mnemonicThenTabAtOnce_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("3D") << 1;
        QTest::newRow("net") << 2;
    }
    void mnemonicThenTabAtOnce() {
        QFETCH(int, index);
        const SolidPage& cone = page(SolidKind::Cone);
        compute(SolidKind::Cone, {"6", "4"});
        const QString volume = cone.volume()->text();
        const QString text = cone.viewChoices()[std::size_t(index)]->text();
        const QChar key = text.at(text.indexOf(u'&') + 1).toUpper();
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cone.view()));
        QVERIFY(cone.view()->isVisible());
        QCOMPARE(cone.volume()->text(), volume);
        QCOMPARE(cone.view()->mode(), index == 1 ? SolidView::Mode::Space : SolidView::Mode::Net);

        QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
        for (QRadioButton* choice : cone.viewChoices())
            QVERIFY2(!(choice->focusPolicy() & Qt::TabFocus), qPrintable(choice->objectName()));
        cone.limpar()->setFocus();
        QTest::keyClick(cone.limpar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cone.view()));
        QTest::keyClick(cone.view(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cone.limpar()));
        QCOMPARE(cone.volume()->text(), volume);
    }

    // Whatever its proportions and however it is turned, the solid, its dimension lines and
    // their letters stay inside the view.
    void spaceViewFitsItsMarks_data() {
        QTest::addColumn<SolidKind>("kind");
        QTest::addColumn<std::vector<calc::Extended>>("dimensions");
        QTest::newRow("cap, shallow") << SolidKind::CEsfera << std::vector<calc::Extended>{10, 1};
        QTest::newRow("cap, whole sphere")
            << SolidKind::CEsfera << std::vector<calc::Extended>{10, 10};
        QTest::newRow("cylinder, flat")
            << SolidKind::Cilindro << std::vector<calc::Extended>{10, 1};
        QTest::newRow("cylinder, thin")
            << SolidKind::Cilindro << std::vector<calc::Extended>{1, 1e9};
        QTest::newRow("cone, flat") << SolidKind::Cone << std::vector<calc::Extended>{10, 0.1L};
        QTest::newRow("frustum, pointed")
            << SolidKind::TCone << std::vector<calc::Extended>{10, 0.1L, 1};
        QTest::newRow("frustum, tall")
            << SolidKind::TCone << std::vector<calc::Extended>{10, 9.9L, 40};
        QTest::newRow("wedge, thin")
            << SolidKind::Cunha << std::vector<calc::Extended>{10, 0.1L, 10};
        QTest::newRow("box, long") << SolidKind::Par << std::vector<calc::Extended>{100, 1, 1};
        QTest::newRow("pyramid, steep") << SolidKind::PiR << std::vector<calc::Extended>{1, 1, 50};
        QTest::newRow("roof prism, flat")
            << SolidKind::PiT << std::vector<calc::Extended>{10, 8, 0.1L};
        QTest::newRow("torus, thin tube") << SolidKind::To << std::vector<calc::Extended>{10, 0.1L};
        QTest::newRow("torus, no hole") << SolidKind::To << std::vector<calc::Extended>{10, 10};
    }
    void spaceViewFitsItsMarks() {
        QFETCH(SolidKind, kind);
        QFETCH(std::vector<calc::Extended>, dimensions);
        SolidView view(calc::Solid(kind), nullptr);
        view.resize(page(kind).drawing()->size());
        view.setDimensions(dimensions, {",", "."});
        // Each row of keys turns it further from the row before.
        const std::vector<std::vector<Qt::Key>> turns = {
            {},
            {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
            {Qt::Key_Up, Qt::Key_Up},
            {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
            {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}};
        const QRectF room(view.rect());
        for (const auto& keys : turns) {
            for (const Qt::Key key : keys) QTest::keyClick(&view, key);
            view.grab();
            const QString seen =
                QStringLiteral(" turn %1 tilt %2").arg(view.turn()).arg(view.tilt());
            QCOMPARE(view.markLines().size(), calc::Solid(kind).letters.size());
            for (const QLineF& line : view.markLines())
                QVERIFY2(room.contains(line.p1()) && room.contains(line.p2()), qPrintable(seen));
            QVERIFY2(view.textAreas().size() >= view.markLines().size(), qPrintable(seen));
            for (const QRectF& letter : view.textAreas())
                QVERIFY2(room.contains(letter), qPrintable(seen));
        }
    }

    // Each face of the net carries its label, with its area once computed: inside one of its
    // pieces, or beside it, over no face, with a leader line from the piece.
    void netLabelsFit_data() {
        QTest::addColumn<bool>("computed");
        QTest::newRow("names") << false;
        QTest::newRow("names and areas") << true;
    }
    void netLabelsFit() {
        QFETCH(bool, computed);
        for (const calc::SolidInfo& solid : calc::kSolids) {
            const QString name = QString::fromLatin1(solid.suffix);
            if (computed) compute(solid.kind, DrawnInputs(solid));
            tabs()->setCurrentIndex(int(solid.kind));
            choose(solid.kind, 2);
            SolidView* view = page(solid.kind).view();
            view->grab();
            const QRectF room(view->rect());
            QVERIFY2(Overlaps(view->textAreas(), room).isEmpty(),
                     qPrintable(name + u' ' + Overlaps(view->textAreas(), room)));
            std::set<std::size_t> labelled;
            for (const SolidView::NetLabel& label : view->netLabels()) {
                labelled.insert(label.face);
                if (label.leader.isNull()) {
                    QVERIFY2(label.piece.contains(label.box), qPrintable(name));
                    continue;
                }
                QVERIFY2(label.piece.contains(label.leader.p1()), qPrintable(name));
                QVERIFY2(label.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label.leader.p2()),
                         qPrintable(name));
                for (const QPainterPath& piece : view->netPieces())
                    QVERIFY2(!piece.intersects(label.box), qPrintable(name));
            }
            QVERIFY2(labelled.size() == view->netFaceCount(), qPrintable(name));
            page(solid.kind).viewChoices().front()->click();
        }
    }

    // Closed, the window forgets the views: each page shows its drawing again, and the solid
    // its first turn.
    void closingBringsBackTheDrawing() {
        compute(SolidKind::Cone, {"6", "4"});
        choose(SolidKind::Cone, 1);
        SolidView* view = page(SolidKind::Cone).view();
        const double firstTurn = view->turn();
        const double firstTilt = view->tilt();
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Down);
        window->close();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(page(SolidKind::Cone).viewChoices().front()->isChecked());
        QVERIFY(!page(SolidKind::Cone).drawing()->isHidden());
        QVERIFY(view->isHidden());
        QCOMPARE(view->turn(), firstTurn);
        QCOMPARE(view->tilt(), firstTilt);
    }

    // Extreme proportions are capped for the picture, which says it is not to scale; with
    // nothing computed the views take the drawing's proportions.
    void extremeProportions() {
        compute(SolidKind::Cilindro, {"1", "1000000000"});
        const SolidPage& cylinder = page(SolidKind::Cilindro);
        for (const int index : {1, 2}) {
            choose(SolidKind::Cilindro, index);
            QVERIFY(!cylinder.view()->toScale());
            QVERIFY(cylinder.view()->accessibleDescription().contains(u"1.000.000.000"));
            const QImage picture = cylinder.view()->grab().toImage();
            // A thin column, with room left at its sides for its letters.
            QVERIFY(Drawn(picture, cylinder.view()->palette().color(QPalette::Base)) > 0.04);
            QVERIFY(
                Overlaps(cylinder.view()->textAreas(), QRectF(cylinder.view()->rect())).isEmpty());
            // Down tilts it towards a view from above, which stops short of straight above; the
            // net does not turn.
            const double before = cylinder.view()->tilt();
            for (int i = 0; i < 24; ++i) QTest::keyClick(cylinder.view(), Qt::Key_Down);
            QCOMPARE(cylinder.view()->tilt(), index == 1 ? 89.0 : before);
            QVERIFY(
                Overlaps(cylinder.view()->textAreas(), QRectF(cylinder.view()->rect())).isEmpty());
        }
        QTest::keyClick(cylinder.inputs()[0], Qt::Key_Backspace);
        QVERIFY(cylinder.view()->toScale());
        QVERIFY(!cylinder.view()->accessibleDescription().contains(u"1.000.000.000"));
    }
};

QTEST_MAIN(SolidViewTest)
#include "test_solid_view.moc"
