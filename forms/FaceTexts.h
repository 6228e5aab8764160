// How the windows and the sheet name a face of a net and write its measures.
#pragma once

#include <QString>
#include <functional>

#include "geometry.h"

namespace forms {

// Writes one of a face's measures (a length, or an angle in degrees).
using MeasureText = std::function<QString(calc::Extended)>;

// The kind of shape alone: "quadrado".
QString FaceShapeName(calc::FaceShape shape);
// The shape with its measures, as a sentence says it: "quadrado de lado 3,000".
QString FaceDescription(const calc::NetFace& face, const MeasureText& measure);
// The measures alone, for a table's column: "lado 3,000".
QString FaceMeasures(const calc::NetFace& face, const MeasureText& measure);

}  // namespace forms
