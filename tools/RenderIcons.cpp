// Renders the scalable emblem into the bitmap sizes of the icon theme:
// render_icons <emblem.svg> <output-folder> <size>... writes <output-folder>/<size>.png per size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv); // the emblem's text needs the fonts
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        err << "usage: " << arguments.value(0) << " <emblem.svg> <output-folder> <size>...\n";
        return 2;
    }
    QSvgRenderer emblem(arguments[1]);
    if (!emblem.isValid()) {
        err << "cannot read " << arguments[1] << "\n";
        return 1;
    }
    for (const QString &sizeText : arguments.mid(3)) {
        const int size = sizeText.toInt();
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        emblem.render(&painter);
        painter.end();
        const QString path = QStringLiteral("%1/%2.png").arg(arguments[2], sizeText);
        if (size <= 0 || !icon.save(path)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
