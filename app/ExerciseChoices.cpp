/*
 * Turns the unit and π choices into short text codes and back, for the settings file and for the
 * command line. Both sources go through the same parsers, and the lists of codes for the error
 * message come from the calc tables. A choice read from the arguments is laid over a copy of the
 * stored one and is not written back here.
 */
#include "ExerciseChoices.h"

#include <QSettings>
#include <optional>
#include <string>
#include <string_view>

namespace app {
namespace {

const QString kUnitKey = QStringLiteral("exercise/unit");
const QString kPiKey = QStringLiteral("exercise/pi");

// A missing key, or an INI value that Qt splits at a comma into a list, is not a string and gives
// the empty code.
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

// Sets `chosen` to what the code after `option` names, as `parse` reads it, when the option is
// given. False, with the message, for a code `parse` does not know; `codes` lists those it does.
template <class Choice>
bool ReadOption(const QStringList& arguments, const QString& option,
                std::optional<Choice> (*parse)(std::string_view), QStringList (*codes)(),
                Choice& chosen, QString* error) {
    // The match is exact and the first one counts: "--unit=cm" is passed over, and so is a second
    // "--unit".
    const qsizetype at = arguments.indexOf(option);
    if (at < 0) return true;
    // value() gives an empty string when the option comes last, where at() would assert.
    const QString code = arguments.value(at + 1);
    if (const std::optional<Choice> read = parse(code.toStdString())) {
        chosen = *read;
        return true;
    }
    if (error)
        *error = QStringLiteral("%1 takes %2, not \"%3\"")
                     .arg(option, codes().join(QStringLiteral(", ")), code);
    return false;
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
    // The enum's value is the index, so kPiCodes must keep the order of the enumerators.
    const std::string_view pi = calc::kPiCodes[std::size_t(exercise.pi)];
    settings.setValue(kUnitKey, QString::fromUtf8(unit));
    settings.setValue(kPiKey, QString::fromUtf8(pi));
}

calc::Exercise ExerciseAskedFor(const QStringList& arguments, calc::Exercise stored,
                                QString* error) {
    calc::Exercise asked = stored;
    // The first mistake stops the reading, so one message is reported. With a good "--unit" and a
    // bad "--pi" the unit is dropped too, since `stored` is returned and not `asked`.
    if (!ReadOption(arguments, QStringLiteral("--unit"), &calc::UnitFromCode, &UnitCodes,
                    asked.unit, error) ||
        !ReadOption(arguments, QStringLiteral("--pi"), &calc::PiFromCode, &PiCodes, asked.pi,
                    error))
        return stored;
    return asked;
}

}  // namespace app
