// Writes the net to cut out of one solid as a PDF, as the program will:
//   solidos-cutout <file.pdf> <solid> <dimension>... [--unit mm|cm|dm|m|in|ft] [--tile]
//                  [--gores 8|12] [--letter] [--enlarge] [--lang pt_BR|es|en|en_GB]
// <solid> is the page's suffix (Cone, Cubo, Esfera, ...); the dimensions in field order.
#include <QGuiApplication>
#include <QStringList>

#include "CutoutSheet.h"
#include "Translations.h"
#include "units.h"

// Turns the command line into one cut-out request and has it written as a PDF. The path and the
// solid's suffix are taken off the front of the argument list, and a loop then consumes the rest,
// so options and dimensions may be mixed. Exit code 2 means the arguments were not understood, 1
// that the PDF was not written.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QString mistake;
    const std::optional<app::Language> language =
        app::LanguageAskedFor(QCoreApplication::arguments(), &mistake);
    app::InstallTranslations(application, language.value_or(app::Language::Portuguese));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const auto usage = [&] {
        qCritical(
            "usage: %s <file.pdf> <solid> <dimension>... [--unit cm] [--tile] "
            "[--gores 12] [--letter] [--enlarge]",
            argv[0]);
        return 2;
    };
    if (!mistake.isEmpty() || arguments.size() < 3) return usage();
    const QString path = arguments.takeFirst();
    const QString suffix = arguments.takeFirst();
    // Stays null when no suffix matches; the comparison is case-sensitive, so "cone" does not find
    // "Cone".
    const calc::SolidInfo* solid = nullptr;
    for (const calc::SolidInfo& info : calc::kSolids)
        if (suffix == QLatin1String(info.suffix.data(), qsizetype(info.suffix.size())))
            solid = &info;
    if (!solid) return usage();
    forms::CutoutRequest request{solid->kind, {}, std::nullopt, {}, QPageSize(QPageSize::A4), {}};
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // Only peeks at the next argument, which stays in the list until a branch takes it. With
        // nothing left or an unknown code this is None, and "--unit" then falls through to the
        // number test below and ends in the usage message.
        const calc::LengthUnit unit = arguments.isEmpty()
                                          ? calc::LengthUnit::None
                                          : calc::UnitFromCode(arguments.first().toStdString())
                                                .value_or(calc::LengthUnit::None);
        if (argument == u"--unit" && unit != calc::LengthUnit::None) {
            request.unitSymbol = arguments.takeFirst();
            request.millimetresPerUnit = calc::MillimetresPer(unit);
        } else if (argument == u"--tile") {
            request.options.overflow = calc::Overflow::Tile;
        } else if (argument == u"--gores" && !arguments.isEmpty()) {
            request.options.gores = arguments.takeFirst().toInt();
        } else if (argument == u"--letter") {
            request.paper = QPageSize(QPageSize::Letter);
        } else if (argument == u"--lang" && !arguments.isEmpty()) {
            arguments.removeFirst();  // installed above
        } else if (argument == u"--enlarge") {
            request.options.enlargeSmall = true;
        } else {
            // Whatever no branch took must be a dimension, kept in the order typed: "Cone 6 4"
            // gives 6, then 4. A misspelt option fails the conversion here.
            bool number = false;
            const double value = argument.toDouble(&number);
            if (!number) return usage();
            request.dimensions.push_back(value);
        }
    }
    // An empty string means success; otherwise it holds the message to print.
    const QString failure = forms::WriteCutoutPdf(path, request);
    if (!failure.isEmpty()) {
        qCritical("%s", qPrintable(failure));
        return 1;
    }
    return 0;
}
