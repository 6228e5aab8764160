// The net to cut out and fold, drawn on paper at its scale: cut lines solid, fold lines
// dashed, glue tabs shaded, each face named, and the notes that go with it (the scale or "sem
// escala", the sector's angle, the gores' area, how to tape tiled pages together).
#pragma once

#include <QPageSize>
#include <QString>

#include <optional>
#include <vector>

#include "cutout.h"

class QPagedPaintDevice;

namespace forms {

struct CutoutRequest {
    calc::SolidKind kind;
    std::vector<calc::Extended> dimensions;  // in field order
    // mm per unit of the problem, and the unit's symbol ("cm"); none: not to scale.
    std::optional<double> millimetresPerUnit;
    QString unitSymbol;
    QPageSize paper{QPageSize::A4};
    calc::CutoutOptions options;
};

// The room on each page outside the net: margins, the notes above it and the page's number
// below, in mm.
inline constexpr double kSheetMargin = 10;
inline constexpr double kSheetNotes = 36;
inline constexpr double kSheetFooter = 8;

// A scale as the sheet writes it: "1:20", "5:1".
QString ScaleText(const calc::Scale& scale);

// What the net may fill on one page of that paper.
calc::PaperArea NetArea(const QPageSize& paper);

// The net of the request laid out for its paper.
calc::Cutout CutoutFor(const CutoutRequest& request);

// Paints the net's pages onto a device whose page is already the request's paper, with no
// margins, starting on its current page; false when the device takes no painting.
bool PaintCutout(QPagedPaintDevice& device, const CutoutRequest& request,
                 const calc::Cutout& cutout);

// Writes the net as a PDF at `path`, whole or not at all. Returns an empty string, or the
// message to show, which names the path.
QString WriteCutoutPdf(const QString& path, const CutoutRequest& request);

}  // namespace forms
