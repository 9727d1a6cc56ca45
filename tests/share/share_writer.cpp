// One computer of a class writing a library folder: `share_writer <folder> saves <first> <count>`
// saves equations <first> on through the editor and prints one line a Save, its number and, for one
// that was refused, what it said; `share_writer <folder> starts <count>` starts Self Tests and
// prints what the refused ones said; `share_writer <folder> results <name> <count>` adds finished
// tests to the results record there and prints what the refused ones said.
#include "tests/support/ClassroomWriters.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool saves = arguments.size() == 5 && arguments[2] == "saves";
    const bool results = arguments.size() == 5 && arguments[2] == "results";
    if (!saves && !results && !(arguments.size() == 4 && arguments[2] == "starts")) {
        std::fputs(
            "usage: share_writer <folder> saves <first> <count> | starts <count> | results <name> <count>\n",
            stderr);
        return 2;
    }
    const LibraryFolder folder(arguments[1]);
    QStringList lines;
    if (saves) {
        const int first = arguments[3].toInt();
        const QStringList told = ClassroomWriters::saveEquations(folder, first, arguments[4].toInt());
        for (int i = 0; i < told.size(); ++i)
            lines.append(QString::number(first + i) + '\t' + told[i]);
    } else if (results) {
        lines = ClassroomWriters::keepResults(arguments[1], arguments[3], arguments[4].toInt());
    } else {
        lines = ClassroomWriters::startSelfTests(folder, arguments[3].toInt());
    }
    for (const QString &line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
