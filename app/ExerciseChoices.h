// The exercise's unit of length and π: kept per user between runs, or set for one run on the
// command line.
#pragma once

#include <QString>
#include <QStringList>

#include "units.h"

class QSettings;

namespace app {

// The choices kept in `settings`; a value that cannot be read (a foreign or damaged file) gives
// that choice's default, the program without units and with π exact.
calc::Exercise StoredExercise(const QSettings& settings);
void StoreExercise(QSettings& settings, const calc::Exercise& exercise);

// `stored` with "--unit mm|cm|dm|m|in|ft|none" and "--pi exact|3.14|3" among the program's
// arguments over it. An unknown or missing value is a mistake of the user's, reported in
// `error`; the stored choices then stand.
calc::Exercise ExerciseAskedFor(const QStringList& arguments, calc::Exercise stored,
                                QString* error);

}  // namespace app
