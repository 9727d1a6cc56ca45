// Renders the six figures of the sample problem ("example1.jpg" to "example6.jpg") from the real
// Practice window on the library in the application folder, so that they always show what the
// program shows: 2 Na + Cl2 -> 2 NaCl with empty boxes, the tries 2,1,1 (and the message it
// gets), 2,2,2 and 2,1,2, and the answer.
#include "library/EquationLibrary.h"
#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "platform/Messages.h"
#include "platform/ProgramInfo.h"
#include "practice/PracticeWindow.h"
#include "widgets/Navigator.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>

#include <array>

namespace {
// The figures show what a student would see, so the one message shown is kept for drawing.
class KeptMessage : public Messages {
public:
    void message(const QString &text, const QString &, Icon) override { last = text; }
    bool ask(const QString &, const QString &, Icon) override { return false; }
    QString last;
};

class NoNavigation : public Navigator {
public:
    void open(const QString &) override {}
    void close(const QString &) override {}
};

// The worked example as the library holds it: its title in the Synthesis list.
QString sodiumChlorideTitle(const LibraryFolder &folder) {
    const Result<QStringList> synthesis = LoadEquationList(folder, QStringLiteral("Synthesis.txt"));
    for (const QString &title : synthesis.ok() ? synthesis.value() : QStringList())
        if (title.endsWith(QStringLiteral("  sodium + chlorine ------> sodium chloride")))
            return title;
    return {};
}

// A message box as it stands over the window: title bar, text and OK button.
void drawMessageBox(QImage &figure, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
    box.adjustSize();
    const QImage body = box.grab().toImage();
    const int titleHeight = 24;
    const QRect frame((figure.width() - body.width()) / 2, (figure.height() - body.height()) / 2,
                      body.width(), body.height() + titleHeight);
    QPainter painter(&figure);
    painter.fillRect(frame.adjusted(-1, -1, 1, 1), QColor(60, 60, 60));
    painter.fillRect(frame.x(), frame.y(), frame.width(), titleHeight, QColor(0, 0, 128));
    painter.setPen(Qt::white);
    painter.setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9, true));
    painter.drawText(frame.x() + 8, frame.y(), frame.width() - 16, titleHeight, Qt::AlignVCenter,
                     kApplicationTitle);
    painter.drawImage(frame.x(), frame.y() + titleHeight, body);
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    installFontSubstitutions();
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: " << argv[0] << " <application-folder>\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const LibraryFolder folder(output);
    const QString title = sodiumChlorideTitle(folder);
    if (title.isEmpty()) {
        err << "the Synthesis list in " << output
            << " has no equation of sodium and chlorine to sodium chloride\n";
        return 1;
    }

    ProgramState state;
    KeptMessage messages;
    NoNavigation navigator;
    WindowContext context{state, folder, messages, navigator};
    PracticeWindow window(context);
    window.resize(window.canvas()->minimumSize());
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("Combo1"))->setEditText(title);
    const auto click = [&window](const char *button) {
        window.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    };
    const auto type = [&window](const std::array<const char *, 3> &coefficients) {
        const int boxes[] = {0, 1, 3};
        for (int i = 0; i < 3; ++i)
            window.findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(boxes[i]))
                ->setText(coefficients[i]);
    };

    // Each figure is drawn once the window has handled what the step set off, as on screen.
    const auto snapshot = [&window] {
        QCoreApplication::processEvents();
        return window.canvas()->grab().toImage();
    };

    click("cmdDisplay");
    std::array<QImage, 6> figures;
    figures[0] = snapshot();
    type({"2", "1", "1"});
    figures[1] = snapshot();
    click("cmdCheck");
    figures[2] = snapshot();
    drawMessageBox(figures[2], messages.last);
    type({"2", "2", "2"});
    figures[3] = snapshot();
    type({"2", "1", "2"});
    figures[4] = snapshot();
    click("cmdDisplay2");
    figures[5] = snapshot();

    // The viewer shows a figure unscaled in a box of 14535 x 9495 twips: make each fit it.
    const QSize viewer(Twips::px(14535), Twips::px(9495));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const QString path = QStringLiteral("%1/example%2.jpg").arg(output).arg(i + 1);
        if (!figures[i].scaled(viewer, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(path, "JPG", 92)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
