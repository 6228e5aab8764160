/*
 * Words a face of a net for the user, all from one constant table with a row per shape. A caller's
 * shape picks the row, the wanted text is translated at the moment of the call, and for the two
 * functions that show measures the caller's own formatter writes each number into it. The table
 * holds source texts marked for translation, so a change of language shows at the next call.
 */
#include "FaceTexts.h"

#include <QCoreApplication>
#include <algorithm>

namespace forms {
namespace {

struct ShapeTexts {
    calc::FaceShape shape;
    // Must match the placeholders of both `description` and `columnText`: 3 for AnnulusSector,
    // whose texts run from %1 to %3.
    int measures;  // how many of the face's measures the texts put in, in order
    const char* name;
    const char* description;
    const char* columnText;
};

// The names and sentences are the 3D view's and the net's texts; the columns, the sheet's.
constexpr ShapeTexts kShapes[] = {
    {calc::FaceShape::Square, 1, QT_TRANSLATE_NOOP("forms::SolidView", "quadrado"),
     QT_TRANSLATE_NOOP("forms::SolidView", "quadrado de lado %1"),
     QT_TRANSLATE_NOOP("forms::Sheet", "lado %1")},
    {calc::FaceShape::Rectangle, 2, QT_TRANSLATE_NOOP("forms::SolidView", "retângulo"),
     QT_TRANSLATE_NOOP("forms::SolidView", "retângulo de %1 por %2"),
     QT_TRANSLATE_NOOP("forms::Sheet", "%1 × %2")},
    {calc::FaceShape::Triangle, 2, QT_TRANSLATE_NOOP("forms::SolidView", "triângulo"),
     QT_TRANSLATE_NOOP("forms::SolidView", "triângulo de base %1 e altura %2"),
     QT_TRANSLATE_NOOP("forms::Sheet", "base %1, altura %2")},
    {calc::FaceShape::Circle, 1, QT_TRANSLATE_NOOP("forms::SolidView", "círculo"),
     QT_TRANSLATE_NOOP("forms::SolidView", "círculo de diâmetro %1"),
     QT_TRANSLATE_NOOP("forms::Sheet", "diâmetro %1")},
    {calc::FaceShape::Sector, 2, QT_TRANSLATE_NOOP("forms::SolidView", "setor circular"),
     QT_TRANSLATE_NOOP("forms::SolidView", "setor circular de raio %1 e ângulo de %2°"),
     QT_TRANSLATE_NOOP("forms::Sheet", "raio %1, ângulo %2°")},
    {calc::FaceShape::AnnulusSector, 3,
     QT_TRANSLATE_NOOP("forms::SolidView", "setor de coroa circular"),
     QT_TRANSLATE_NOOP("forms::SolidView",
                       "setor de coroa circular de raios %1 e %2 e ângulo de %3°"),
     QT_TRANSLATE_NOOP("forms::Sheet", "raios %1 e %2, ângulo %3°")},
    {calc::FaceShape::SphereCap, 2,
     QT_TRANSLATE_NOOP("forms::SolidView", "parte curva de uma esfera"),
     QT_TRANSLATE_NOOP("forms::SolidView",
                       "parte curva de uma esfera de diâmetro %1, com altura %2"),
     QT_TRANSLATE_NOOP("forms::Sheet", "diâmetro %1, altura %2")},
};

// The shape must have a row in kShapes, because the result of the search is dereferenced as it is.
const ShapeTexts& TextsOf(calc::FaceShape shape) {
    return *std::ranges::find(kShapes, shape, &ShapeTexts::shape);
}

// `context` must be the scope the text was marked with in kShapes, or no translation is found and
// the source text is shown.
QString WithMeasures(const char* context, const char* text, const calc::NetFace& face,
                     const MeasureText& measure) {
    QString shown = QCoreApplication::translate(context, text);
    // Each arg() fills the lowest placeholder left: measures 3 and 4 turn "%1 por %2" into "3 por
    // %2", then "3 por 4".
    for (int i = 0; i < TextsOf(face.shape).measures; ++i)
        shown = shown.arg(measure(face.measures[std::size_t(i)]));
    return shown;
}

}  // namespace

QString FaceShapeName(calc::FaceShape shape) {
    return QCoreApplication::translate("forms::SolidView", TextsOf(shape).name);
}

QString FaceDescription(const calc::NetFace& face, const MeasureText& measure) {
    return WithMeasures("forms::SolidView", TextsOf(face.shape).description, face, measure);
}

QString FaceMeasures(const calc::NetFace& face, const MeasureText& measure) {
    // The column texts are marked in the sheet's scope, unlike the names and descriptions.
    return WithMeasures("forms::Sheet", TextsOf(face.shape).columnText, face, measure);
}

}  // namespace forms
