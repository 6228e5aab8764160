// The worked answer of a solid's page as one sheet, which is printed, saved as PDF and copied:
// the page's state read into a plain value, the sheet built from it, and its renderings.
#pragma once

#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "solids.h"
#include "units.h"

class QMimeData;
class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace forms {

// Paints the figure of the view chosen, scaled into a rectangle of the painter's device; without
// `answers`, leaves out what the worked answer finds (the net's areas), for the exercise.
using FigurePainter = std::function<void(QPainter&, const QRectF&, bool answers)>;

enum class SheetView { Drawing, Space, Net };

// A field of the page: its own label and its text.
struct SheetField {
    QString label;
    QString text;
};

// What a solid's page shows once it has results.
struct PageState {
    const calc::SolidInfo* solid = nullptr;
    // What the user typed, in the page's order.
    std::vector<SheetField> givens;
    // What the program wrote: the results, and the dimension found.
    std::vector<SheetField> answers;
    // The input found from a result while finding; -1 when none was.
    int foundField = -1;
    bool foundFromVolume = true;
    // The formula lines as the page shows them, numbers and results put in.
    QStringList formulas;
    SheetView view = SheetView::Drawing;
    // How the view describes itself (for 3D, the side it is seen from), and its angles.
    QString viewDescription;
    double turn = 0;
    double tilt = 0;
    // The dimensions computed with, in field order, for the net's faces.
    std::vector<calc::Extended> dimensions;
    calc::Separators separators;
    // The exercise's unit of length, which the net to cut out is drawn in.
    calc::LengthUnit unit = calc::LengthUnit::None;
    // The figure's size on the screen, in pixels: its proportions on the sheet.
    QSizeF figureSize;
    FigurePainter paintFigure;
};

// One row of the net's face table.
struct SheetFace {
    QString name;
    QString measures;
    QString area;
};

struct Sheet {
    QString title;    // the solid's name
    QString program;  // the program's name and version
    QStringList givens;
    QString found;  // which dimension was found, and from which result; empty when none
    QString figureCaption;
    // The caption on the exercise, which names no measure the answer finds.
    QString exerciseCaption;
    QString legend;  // what each letter of the figure measures
    QStringList formulas;
    // The formulas as the page shows them before "Calcular", for the exercise form.
    QStringList plainFormulas;
    QStringList answers;
    // The answers' labels, each followed by a blank to fill in.
    QStringList blanks;
    std::vector<SheetFace> faces;  // the net's faces, with the view of the net only
    QString facesTotal;
    QSizeF figureSize;
    FigurePainter paintFigure;
    QString fileStem;  // the solid's name made safe as a file name: "tronco-de-cone"

    // The sheet's lines as plain text, as a screen reader or a text editor takes them.
    QStringList lines() const;
    // The sheet as HTML with inline styles only; `figure` is the figure's image source.
    QString html(const QString& figure) const;
};

Sheet MakeSheet(const PageState& page);

// Paints the solid's drawing, in vectors where the build draws its artwork from SVG.
FigurePainter DrawingPainter(const calc::SolidInfo& solid);

// The worked answer alone, or the exercise with blanks followed by the worked answer as its key.
enum class SheetForm { Worked, Exercise };

// The territory's default paper, as the Unicode CLDR gives it: Letter in the Americas' Letter
// countries and the Philippines, A4 elsewhere.
QPageSize::PageSizeId RegionalPaper(const QLocale& locale);

// Paints the sheet onto pages of the device, whose paper is already chosen; false when the
// device could not be painted on or a page could not be added.
bool PaintSheet(const Sheet& sheet, SheetForm form, QPagedPaintDevice& device);

// The figure as an image of `ratio` device pixels per pixel, on white.
QImage FigureImage(const Sheet& sheet, qreal ratio);

// The sheet for the clipboard: text/html, text/plain and image/png of the figure.
QMimeData* SheetMimeData(const Sheet& sheet, qreal ratio);

}  // namespace forms
