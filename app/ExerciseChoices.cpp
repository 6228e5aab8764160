#include "ExerciseChoices.h"

#include <QSettings>
#include <optional>
#include <string>

namespace app {
namespace {

const QString kUnitKey = QStringLiteral("exercise/unit");
const QString kPiKey = QStringLiteral("exercise/pi");

std::string Code(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? value.toString().toStdString() : std::string();
}

QStringList UnitCodes() {
    QStringList codes;
    for (const calc::LengthUnitInfo& info : calc::kLengthUnits)
        codes << QString::fromUtf8(info.code);
    return codes;
}

QStringList PiCodes() {
    QStringList codes;
    for (const std::string_view code : calc::kPiCodes) codes << QString::fromUtf8(code);
    return codes;
}

}  // namespace

calc::Exercise StoredExercise(const QSettings& settings) {
    calc::Exercise exercise;
    exercise.unit = calc::UnitFromCode(Code(settings.value(kUnitKey))).value_or(exercise.unit);
    exercise.pi = calc::PiFromCode(Code(settings.value(kPiKey))).value_or(exercise.pi);
    return exercise;
}

void StoreExercise(QSettings& settings, const calc::Exercise& exercise) {
    const std::string_view unit = calc::UnitInfo(exercise.unit).code;
    const std::string_view pi = calc::kPiCodes[std::size_t(exercise.pi)];
    settings.setValue(kUnitKey, QString::fromUtf8(unit));
    settings.setValue(kPiKey, QString::fromUtf8(pi));
}

calc::Exercise ExerciseAskedFor(const QStringList& arguments, calc::Exercise stored,
                                QString* error) {
    calc::Exercise asked = stored;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--unit")); at >= 0) {
        const QString code = arguments.value(at + 1);
        const std::optional<calc::LengthUnit> unit = calc::UnitFromCode(code.toStdString());
        if (!unit) {
            if (error)
                *error = QStringLiteral("--unit takes %1, not \"%2\"")
                             .arg(UnitCodes().join(QStringLiteral(", ")), code);
            return stored;
        }
        asked.unit = *unit;
    }
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--pi")); at >= 0) {
        const QString code = arguments.value(at + 1);
        const std::optional<calc::PiChoice> pi = calc::PiFromCode(code.toStdString());
        if (!pi) {
            if (error)
                *error = QStringLiteral("--pi takes %1, not \"%2\"")
                             .arg(PiCodes().join(QStringLiteral(", ")), code);
            return stored;
        }
        asked.pi = *pi;
    }
    return asked;
}

}  // namespace app
