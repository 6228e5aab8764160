// The net to cut out as a PDF, rendered by poppler at 10 pixels per millimetre and measured:
// the sizes on paper are the solid's own, and the notes say what the sheet is.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "CutoutSheet.h"
#include "ProgramOutput.h"

Q_DECLARE_METATYPE(forms::CutoutRequest)

namespace {

// 254 dots per inch over 25.4 mm per inch gives 10. It has to change together with the "-r"
// argument in `Render`.
constexpr double kPixelsPerMm = 10;  // pdftoppm -r 254
// Millimetres in a centimetre: both the unit handed to the sheet and the factor that turns a
// solid's centimetres into the millimetres measured.
constexpr double kCm = 10;
constexpr double kPiD = std::numbers::pi;

// An A4 request in centimetres unless told otherwise. Passing `std::nullopt` as the unit also
// empties its name, so the two always agree.
forms::CutoutRequest Request(calc::SolidKind kind, std::vector<calc::Extended> in,
                             std::optional<double> unit = kCm,
                             calc::Overflow overflow = calc::Overflow::Reduce) {
    return {kind,
            std::move(in),
            unit,
            unit ? QStringLiteral("cm") : QString(),
            QPageSize(QPageSize::A4),
            {overflow, 8, false}};
}

// Where a point of the net lies on the rendered first page, in pixels.
QPointF OnPage(const calc::Cutout& cutout, calc::Point2 p) {
    // The net's y grows upwards and the image's downwards, hence `page.top - p.y`. A point at the
    // page's left and top edge lands one margin in from the left, and one margin plus the height
    // of the notes down. Points on later pages of a tiled net can't be placed with this.
    const calc::CutoutPage& page = cutout.pages.front();
    return {(forms::kSheetMargin + p.x - page.left) * kPixelsPerMm,
            (forms::kSheetMargin + forms::kSheetNotes + page.top - p.y) * kPixelsPerMm};
}

// Measures lines on the page image. Positions and directions are in pixels with y downwards;
// `Across` and `Crossings` take their lengths in millimetres, while `LineAlong` works in pixels
// throughout.
class Rendered {
public:
    explicit Rendered(QImage image) : image_(std::move(image)) {}
    bool Dark(QPointF p) const {
        const QPoint at(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
        // Off the image counts as light, so a scan may run past the paper's edge and simply find
        // nothing there.
        if (!image_.rect().contains(at)) return false;
        return qGray(image_.pixel(at)) < 100;  // lines are black; names and tabs are light
    }
    // From `from` along `direction`, the middle of the first dark run, in pixels away.
    std::optional<double> LineAlong(QPointF from, QPointF direction, double most) const {
        // The direction may have any length except zero, since it is divided by it.
        const double length = std::hypot(direction.x(), direction.y());
        const QPointF step = direction / length / 4;  // quarter pixels
        std::optional<double> start;
        for (int i = 0; i < most * 4; ++i) {
            const bool dark = Dark(from + step * i);
            if (dark && !start) start = i / 4.0;
            // The middle of the run is the middle of the stroke, so the line's thickness doesn't
            // count. Dark from step 1200 to step 1207 gives (300 + 301.75) / 2 = 300.875 pixels.
            if (!dark && start) return (*start + (i - 1) / 4.0) / 2;
        }
        // Also reached when a run is still dark at the limit: its end, and so its middle, is
        // unknown.
        return std::nullopt;
    }
    // The distance in mm between the lines on either side of `centre` across `direction`,
    // over several parallel scans spread `spread` mm either way: the shortest of them, for
    // a scan that passes through a gap in a dashed line finds a line farther off.
    double Across(QPointF centre, QPointF direction, double spread, double most) const {
        const QPointF normal(-direction.y(), direction.x());
        const double length = std::hypot(normal.x(), normal.y());
        // Stays infinite when no scan meets a line on both sides, which then fails the caller's
        // tolerance instead of passing for a size.
        double shortest = INFINITY;
        for (int k = -10; k <= 10; ++k) {
            // Takes 21 parallel scans from -`spread` to +`spread`: with 9 mm they lie 0.9 mm
            // apart.
            const QPointF from = centre + normal / length * (spread * kPixelsPerMm * k / 10);
            const auto ahead = LineAlong(from, direction, most * kPixelsPerMm);
            const auto behind = LineAlong(from, -direction, most * kPixelsPerMm);
            if (ahead && behind) shortest = std::min(shortest, *ahead + *behind);
        }
        return shortest / kPixelsPerMm;
    }
    // Angles (radians) round `centre` at `radius` mm where a line crosses, each the middle
    // of its dark arc.
    std::vector<double> Crossings(QPointF centre, double radius) const {
        std::vector<double> angles;
        // A hundredth of a degree per step.
        const int steps = 36000;
        std::optional<int> start;
        for (int i = 0; i <= steps; ++i) {
            const double angle = 2 * kPiD * i / steps;
            // The extra step at the full turn counts as light, to close an arc still open there. A
            // line lying across angle 0 is therefore reported twice, once just above 0 and once
            // just below 2π. The sine is negated so that angles grow anticlockwise on a page whose
            // y points down.
            const bool dark =
                i < steps &&
                Dark(centre + radius * kPixelsPerMm * QPointF(std::cos(angle), -std::sin(angle)));
            if (dark && !start) start = i;
            if (!dark && start) {
                // Dark from step 100 to step 110 ends at `i` = 111, giving step 105, or 1.05°.
                angles.push_back(2 * kPiD * (*start + i - 1) / 2 / steps);
                start.reset();
            }
        }
        return angles;
    }

private:
    QImage image_;
};

// Each measuring test builds one request and uses it twice: `Write` and `Render` turn it into an
// image of the first page, and `CutoutFor` gives the net's geometry, which `OnPage` maps onto that
// image to say where to scan. The sizes expected are worked out from the solid's dimensions, not
// read from the geometry. The remaining tests read the PDF's text, its list of images or its file
// size.
class CutoutSheetTest : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests and removed with the test object. Rows of one test write to the same
    // name, one over the other.
    QTemporaryDir dir_;

    QString Write(const QString& name, const forms::CutoutRequest& request) {
        const QString path = dir_.filePath(name + QStringLiteral(".pdf"));
        // An empty string means success. A failure goes to the log only, and the path is returned
        // either way.
        const QString failure = forms::WriteCutoutPdf(path, request);
        if (!failure.isEmpty()) qWarning() << failure;
        return path;
    }
    Rendered Render(const QString& pdf) {
        // Drops ".pdf". With "-singlefile" pdftoppm adds just ".png" to the stem and no page
        // number, which is the name loaded below.
        const QString stem = pdf.chopped(4);
        ProgramOutput(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
        return Rendered(QImage(stem + QStringLiteral(".png")));
    }

private slots:
    void initTestCase() {
        // Skipping here skips every test of the class, even those that don't render.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("poppler's tools are not installed here");
        QVERIFY(dir_.isValid());
    }

    void cubeSquaresAreTheSide_data() {
        QTest::addColumn<double>("side");
        QTest::addColumn<QPageSize>("paper");
        QTest::newRow("3 cm, A4") << 3.0 << QPageSize(QPageSize::A4);
        QTest::newRow("5 cm, A4") << 5.0 << QPageSize(QPageSize::A4);
        QTest::newRow("5 cm, Letter") << 5.0 << QPageSize(QPageSize::Letter);
    }
    void cubeSquaresAreTheSide() {
        QFETCH(double, side);
        QFETCH(QPageSize, paper);
        auto request = Request(calc::SolidKind::Cubo, {side});
        request.paper = paper;
        const Rendered page = Render(Write(QStringLiteral("cube"), request));
        const calc::Cutout cutout = forms::CutoutFor(request);
        QCOMPARE(cutout.faces.size(), 6u);
        for (const calc::CutFace& face : cutout.faces) {
            calc::Point2 middle{0, 0};
            // The mean of the corners, which is the square's middle because each outline has four
            // points.
            for (calc::Point2 p : face.outline) middle = {middle.x + p.x / 4, middle.y + p.y / 4};
            const QPointF centre = OnPage(cutout, middle);
            for (const QPointF direction : {QPointF(1, 0), QPointF(0, 1)}) {
                // `side` is in centimetres and both limits in millimetres. For 3 cm the scans
                // spread 9 mm either way, inside the edges 15 mm from the centre, and reach 30 mm,
                // well past them.
                const double measured = page.Across(centre, direction, side * 3, side * 10);
                qInfo("cube %g cm: square %.2f mm", side, measured);
                // 0.2 mm is two pixels at this resolution.
                QVERIFY2(std::abs(measured - side * kCm) <= 0.2,
                         qPrintable(QStringLiteral("%1 mm").arg(measured)));
            }
        }
    }

    void coneSectorHasItsRadiusAndAngle_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("height");
        QTest::newRow("D 6 cm, H 4 cm") << 6.0 << 4.0;
        QTest::newRow("D 4 cm, H 7 cm") << 4.0 << 7.0;
    }
    void coneSectorHasItsRadiusAndAngle() {
        QFETCH(double, diameter);
        QFETCH(double, height);
        const auto request = Request(calc::SolidKind::Cone, {diameter, height});
        const Rendered page = Render(Write(QStringLiteral("cone"), request));
        const calc::Cutout cutout = forms::CutoutFor(request);
        // For D 6 and H 4 the slant is √(3² + 4²) = 5 cm, or 50 mm, and the sector opens 360 × 3 /
        // 5 = 216°.
        const double slant = std::hypot(diameter / 2, height) * kCm;
        const double angle = 360 * (diameter / 2) / (slant / kCm);
        // The second face is the lateral surface. Its outline runs along the arc and ends at the
        // apex, so the arc's points are 0 to `size() - 2` and the middle one is at half of that.
        const calc::Polygon2& sector = cutout.faces[1].outline;
        const QPointF apex = OnPage(cutout, sector.back());
        const QPointF middle = OnPage(cutout, sector[(sector.size() - 2) / 2]) - apex;
        // Back to an angle with y upwards, as `Crossings` gives it.
        const double opening = std::atan2(-middle.y(), middle.x());
        // The radius, from the apex out to the arc, a quarter of the angle off its middle.
        for (const double off : {-angle / 4, angle / 4}) {
            const double towards = opening + off * kPiD / 180;
            const QPointF direction(std::cos(towards), -std::sin(towards));
            // Starts 30 pixels, or 3 mm, out, clear of the lines that meet at the apex; the same
            // 30 are added back to the radius. The limit is in pixels: `slant * 20` is twice the
            // slant.
            const auto arc = page.LineAlong(apex + direction * 30, direction, slant * 20);
            QVERIFY(arc);
            const double radius = (*arc + 30) / kPixelsPerMm;
            qInfo("cone D %g H %g: sector radius %.2f mm for %.2f", diameter, height, radius,
                  slant);
            QVERIFY2(std::abs(radius - slant) <= 0.2,
                     qPrintable(QStringLiteral("%1 mm").arg(radius)));
        }
        // The angle between the straight edges, through the sector: each edge crosses circles
        // round the apex half the angle from its middle.
        std::vector<double> edges;
        for (const double side : {-1.0, 1.0}) {
            const double expected = opening + side * angle / 2 * kPiD / 180;
            std::vector<double> found;
            // Several circles are tried, between the apex and the arc, so that one passing through
            // a gap in a dashed edge doesn't decide the result.
            for (double radius = 0.3 * slant; radius <= 0.8 * slant; radius += 0.1 * slant)
                for (const double crossing : page.Crossings(apex, radius)) {
                    // Brings the difference into -π to π, as `Crossings` counts from 0 to 2π and
                    // the angle expected may be negative. With -1° expected, a crossing at 359.2°
                    // is 0.2° apart and is kept as -0.8°.
                    const double apart = std::remainder(crossing - expected, 2 * kPiD);
                    // Lines more than 5° from where the edge should be are other lines of the
                    // drawing.
                    if (std::abs(apart) < 5 * kPiD / 180) found.push_back(expected + apart);
                }
            QVERIFY(!found.empty());
            double sum = 0;
            for (const double a : found) sum += a;
            edges.push_back(sum / static_cast<double>(found.size()));
        }
        // Both edges were kept close to `opening` plus or minus half the angle, so their
        // difference needs no correction for a full turn.
        const double measured = (edges[1] - edges[0]) * 180 / kPiD;
        qInfo("cone D %g H %g: sector angle %.2f° for %.2f°", diameter, height, measured, angle);
        QVERIFY2(std::abs(measured - angle) <= 0.5,
                 qPrintable(QStringLiteral("%1° for %2°").arg(measured).arg(angle)));
    }

    void cylinderRectangleIsAroundByHeight() {
        // The rectangle should be 40π, about 125.66 mm, by 50 mm.
        const double diameter = 4, height = 5;
        const auto request = Request(calc::SolidKind::Cilindro, {diameter, height});
        const Rendered page = Render(Write(QStringLiteral("cylinder"), request));
        const calc::Cutout cutout = forms::CutoutFor(request);
        // The first two faces are the circles; the third is the side.
        const calc::Polygon2& side = cutout.faces[2].outline;
        calc::Point2 middle{0, 0};
        for (calc::Point2 p : side) middle = {middle.x + p.x / 4, middle.y + p.y / 4};
        // The net may be laid either way on the paper. The outline's first edge is taken as the
        // one that goes around, and its direction tells which way that is.
        const bool across = std::abs(side[1].x - side[0].x) > std::abs(side[1].y - side[0].y);
        const QPointF along = across ? QPointF(1, 0) : QPointF(0, 1);
        const QPointF up = across ? QPointF(0, 1) : QPointF(1, 0);
        // Clear of the points where the circles touch, in the middle of the long sides.
        const QPointF aside = OnPage(cutout, middle) + along * 30 * kPixelsPerMm;
        // The ends are 62.8 mm from the middle, within the 100 mm scanned each way.
        const double around = page.Across(OnPage(cutout, middle), along, height * 3, 100);
        // 30 mm along, with scans 10 mm either side, covers 20 to 40 mm from the middle, still
        // short of the ends.
        const double tall = page.Across(aside, up, 10, 100);
        qInfo("cylinder D 4 H 5: rectangle %.2f mm by %.2f mm", around, tall);
        QVERIFY2(std::abs(around - kPiD * diameter * kCm) <= 0.2,
                 qPrintable(QString::number(around)));
        QVERIFY2(std::abs(tall - height * kCm) <= 0.2, qPrintable(QString::number(tall)));
    }

    // The scale is written exactly when the net is to one; "sem escala" exactly when not.
    void scaleIsWrittenExactlyWhenUsed_data() {
        QTest::addColumn<forms::CutoutRequest>("request");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("absent");
        QTest::newRow("true size") << Request(calc::SolidKind::Cubo, {5}) << "Escala 1:1"
                                   << "Sem escala";
        QTest::newRow("reduced") << Request(calc::SolidKind::Cubo, {50}) << "Escala 1:10"
                                 << "Sem escala";
        // A cube of 2 mm, drawn with squares of 10 mm.
        QTest::newRow("enlarged speck") << Request(calc::SolidKind::Cubo, {0.2L}) << "Escala 5:1"
                                        << "Sem escala";
        // The search is case-sensitive, so "Escala" with a capital is absent even though "Sem
        // escala" is there.
        QTest::newRow("no unit") << Request(calc::SolidKind::Cubo, {50}, std::nullopt)
                                 << "Sem escala"
                                 << "Escala";
        // 216° is 360 × 3 / 5, for a radius of 3 and a slant of 5.
        QTest::newRow("cone's angle") << Request(calc::SolidKind::Cone, {6, 4})
                                      << "Ângulo do setor da superfície lateral: 216,0°"
                                      << "Sem escala";
        // A solid with no net still gets a PDF, which says why.
        QTest::newRow("torus") << Request(calc::SolidKind::To, {5, 1.5L})
                               << "O toro não se recorta em papel"
                               << "Escala";
    }
    void scaleIsWrittenExactlyWhenUsed() {
        QFETCH(forms::CutoutRequest, request);
        QFETCH(QString, written);
        QFETCH(QString, absent);
        const QString pdf = Write(QStringLiteral("scale"), request);
        const QString text =
            ProgramOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        QVERIFY2(text.contains(written), qPrintable(text));
        QVERIFY2(!text.contains(absent), qPrintable(text));
        // Vectors only.
        const QString images =
            ProgramOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        // "pdfimages -list" prints two heading lines and then one line per image, so two lines
        // mean none.
        QCOMPARE(images.trimmed().split(u'\n').size(), 2);
    }

    void goresAreaIsGivenBesideTheSpheres() {
        const QString pdf = Write(QStringLiteral("sphere"), Request(calc::SolidKind::Esfera, {8}));
        const QString text =
            ProgramOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        const calc::Cutout cutout = forms::CutoutFor(Request(calc::SolidKind::Esfera, {8}));
        QVERIFY(cutout.gores);
        // 4πr² with r = 4 cm is 201.06 cm². It is written with the default locale's separators, as
        // the sheet is expected to do.
        const QString sphere = QLocale().toString(4 * kPiD * 16, 'f', 2) + QStringLiteral(" cm²");
        // The gores' area on paper is a figure of its own, taken from the cutout and not from the
        // sphere's formula.
        const QString gores =
            QLocale().toString(cutout.gores->paperArea, 'f', 2) + QStringLiteral(" cm²");
        QVERIFY2(text.contains(QStringLiteral("área da esfera, 4π(D/2)²: ") + sphere),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Área dos fusos: ") + gores), qPrintable(text));
    }

    // Tiled pages each say where they go; the file grows with the pages, not with the solid.
    void pdfGrowsWithPagesNotWithTheSolid() {
        const QString small =
            Write(QStringLiteral("small"), Request(calc::SolidKind::Cone, {6, 4}));
        // The same proportions a million times larger, so the reduced drawing has the same shape
        // and only the numbers written differ.
        const QString huge =
            Write(QStringLiteral("huge"), Request(calc::SolidKind::Cone, {6e6L, 4e6L}));
        const QString tiled =
            Write(QStringLiteral("tiled"),
                  Request(calc::SolidKind::Cone, {60, 40}, kCm, calc::Overflow::Tile));
        const qint64 one = QFileInfo(small).size();
        // `size()` is 0 for a file that doesn't exist, which would make the comparisons below
        // meaningless.
        QVERIFY(one > 0);
        // Under 1.2 times the small file, kept in whole numbers.
        QVERIFY2(QFileInfo(huge).size() * 5 < one * 6,
                 qPrintable(QStringLiteral("%1 against %2").arg(QFileInfo(huge).size()).arg(one)));
        const calc::Cutout cutout =
            forms::CutoutFor(Request(calc::SolidKind::Cone, {60, 40}, kCm, calc::Overflow::Tile));
        QVERIFY(cutout.tiled);
        // Under 1.5 times the small file for each page.
        QVERIFY(QFileInfo(tiled).size() * 2 < one * 3 * static_cast<qint64>(cutout.pages.size()));
        const QString text =
            ProgramOutput(QStringLiteral("pdftotext"), {tiled, QStringLiteral("-")}).simplified();
        // One `arg` fills both places, so with 4 pages this looks for "Página 4 de 4", the last
        // page's note.
        QVERIFY(text.contains(QStringLiteral("Página %1 de %1").arg(cutout.pages.size())));
    }

    void unwritableFolderIsNamedAndLeavesNothing() {
        // The folder is never created, so the file can't be opened for writing.
        const QString path = dir_.filePath(QStringLiteral("no such folder/net.pdf"));
        const QString failure = forms::WriteCutoutPdf(path, Request(calc::SolidKind::Cubo, {5}));
        QVERIFY(failure.contains(QFileInfo(path).absoluteFilePath()));
        QVERIFY(!QFile::exists(path));
    }
};

}  // namespace

QTEST_MAIN(CutoutSheetTest)
#include "test_cutout_sheet.moc"
