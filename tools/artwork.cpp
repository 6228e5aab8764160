// Renders the program's SVG artwork for a build whose Qt has no SVG support (the Windows
// build): a drawing to STEM.png at its own size and STEM@2x.png at twice it, which Qt picks on
// screens scaled above 100 %; or the program's icon to a Windows icon file, one PNG image for
// each size the shell asks for.
//   solidos-artwork <drawing.svg> <output stem>
//   solidos-artwork --icon <drawing.svg> <output.ico>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

namespace {

QImage Render(QSvgRenderer& drawing, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

bool WritePngs(QSvgRenderer& drawing, const QString& stem) {
    for (const int scale : {1, 2}) {
        const QString path = stem + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
                             QStringLiteral(".png");
        if (!Render(drawing, drawing.defaultSize() * scale).save(path)) return false;
    }
    return true;
}

template <class T>
void Append(QByteArray& bytes, T value) {
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// An icon file: a directory of entries, each a square PNG image (Windows Vista and later).
bool WriteIcon(QSvgRenderer& drawing, const QString& path) {
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    const quint16 count = std::size(sizes);
    QByteArray directory;
    QByteArray images;
    Append<quint16>(directory, 0);
    Append<quint16>(directory, 1);  // an icon, not a cursor
    Append<quint16>(directory, count);
    quint32 offset = 6 + 16 * count;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!Render(drawing, QSize(size, size)).save(&buffer, "PNG")) return false;
        Append<quint8>(directory, size == 256 ? 0 : quint8(size));  // 0 stands for 256
        Append<quint8>(directory, size == 256 ? 0 : quint8(size));
        Append<quint8>(directory, 0);  // no palette
        Append<quint8>(directory, 0);
        Append<quint16>(directory, 1);   // colour planes
        Append<quint16>(directory, 32);  // bits per pixel
        Append<quint32>(directory, quint32(png.size()));
        Append<quint32>(directory, offset);
        offset += quint32(png.size());
        images += png;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(directory + images) == offset;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const bool icon = argc == 4 && qstrcmp(argv[1], "--icon") == 0;
    if (argc != 3 && !icon) {
        qCritical("usage: %s [--icon] <drawing.svg> <output stem, or .ico file>", argv[0]);
        return 2;
    }
    const char* input = argv[argc - 2];
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    QSvgRenderer drawing(QString::fromLocal8Bit(input));
    if (!drawing.isValid()) {
        qCritical("cannot read %s", input);
        return 1;
    }
    if (!(icon ? WriteIcon(drawing, output) : WritePngs(drawing, output))) {
        qCritical("cannot write %s", qPrintable(output));
        return 1;
    }
    return 0;
}
