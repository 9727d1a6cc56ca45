/*
 * Checks the sample problem walkthrough, Form7, and the figure viewer, Form8, that its buttons
 * open. The library folder holds good, unreadable and absent figures, so each button leads either
 * to a picture or to a note saying what could not be shown. A click leaves the requested file name
 * in the shared ProgramState, which the tests compare along with the viewer's picture and caption.
 * Each test starts from a fresh state with the walkthrough already open, and ends by requiring
 * that no message was recorded.
 */
#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "widgets/ChildWindow.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {
// Encodes a plain image in memory. All figures are the same yellow, so their size tells them
// apart: JPEG keeps width and height exactly, while colours may shift slightly.
QByteArray jpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    // The buffer writes straight into bytes, which is therefore declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Figures 3 and 4 are missing; figure 2 is not a picture; the rest are spelled as a Windows copy
// may leave them.
QMap<QString, QByteArray> figureFiles() {
    // Keys are the names on disk. The program asks for example5.jpg and must find Example5.JPG, so
    // on a case-sensitive file system the lookup has to ignore case.
    return {{"example1.jpg", jpeg(40, 30)},
            {"example2.jpg", "not a picture"},
            {"Example5.JPG", jpeg(50, 20)},
            {"EXAMPLE6.jpg", jpeg(60, 10)}};
}
} // namespace

// The figures are supplied once, when the test object is built, and serve all tests; the window is
// new for each. It is declared last so that it is destroyed before the objects it was given.
class SampleProblemTest : public QObject {
    Q_OBJECT

    LibraryFixture m_library{figureFiles()};
    ProgramState m_state;
    RecordingMessages m_messages;
    std::unique_ptr<MainWindow> m_main;

    // Looked up afresh on each call, because tests close and reopen windows and a stored pointer
    // would dangle. Null means the window is not open, which some tests check for.
    ChildWindow *sample() const { return m_main->openWindow("Form7"); }
    ChildWindow *viewer() const { return m_main->openWindow("Form8"); }
    // Empty when no child window is active.
    QString activeName() const {
        QMdiSubWindow *active = m_main->area()->activeSubWindow();
        return active ? active->widget()->objectName() : QString();
    }
    // Needs the walkthrough to be open, since it dereferences sample(). Events are processed after
    // the click so that the viewer has settled before the caller looks at it.
    void clickFigure(const QString &button) {
        auto *push = sample()->findChild<QPushButton *>(button);
        QVERIFY2(push, qPrintable(button));
        QTest::mouseClick(push, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Needs an open viewer. The note is found even while hidden, so callers test its visibility
    // and not whether it exists.
    QLabel *missingNote() const { return viewer()->findChild<QLabel *>("FigureMissing"); }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void init() {
        // Without this reset a FigureFile left by the previous row could make the next comparison
        // pass by accident.
        m_state = ProgramState();
        m_main = std::make_unique<MainWindow>(m_state, m_library.folder(), m_messages);
        registerWindows(*m_main);
        m_main->resize(1024, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_main->open("frmWelcome");
        // Opens the walkthrough through its menu action, as a user would. findChild searches all
        // levels below the main window, so the action need not belong to it directly.
        m_main->findChild<QAction *>("mnuSample")->trigger();
        QVERIFY(sample());
    }
    void cleanup() {
        // Destroying the window first means that a message shown while it closes is caught as
        // well.
        m_main.reset();
        QVERIFY(m_messages.texts.isEmpty());
    }

    void stepTexts_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        // Row names count from 1 like the printed steps, while the label index counts from 0: step
        // 0 is reported as "step 1" and its text begins with "1.".
        const auto row = [](int step, const QString &text, QRect twips) {
            QTest::addRow("step %d", step + 1) << step << text << twips;
        };
        row(0,
            "1. As an example of how to balance a chemical equation, we have chosen the reaction between "
            "sodium and "
            "chlorine to produce sodium chloride.",
            {1400, 840, 11175, 660});
        // This step starts at 1395 twips; the other nine start at 1400. Texts must match the
        // window exactly, spelling included.
        row(1,
            "2. The number of each type of atoms on the left side of the equation must equal the sane bynber "
            "if each "
            "type of atoms on the right side of the equation.",
            {1395, 1800, 11175, 660});
        row(2, "3. The coeficients which will cause this balance are placed in the yellow boxes. See Fig. 1.",
            {1400, 2640, 11175, 660});
        row(3, "4. Lets try the numbers 2,1,1 to balance the equation. See Fig. 2", {1400, 3600, 11175, 780});
        row(4, "5. Click on the CHECK ANSWER button to see if the equation is balanced. ",
            {1400, 4800, 11175, 660});
        row(5, "6. We see the equation is not balanced. See Fig. 3.", {1400, 5760, 11175, 660});
        row(6,
            "7. We notice that the sodium atoms on the left do not balance the sodium atom on the right. So "
            "lets try "
            "chaning the numbers to 2,2,2. See Fig. 4.",
            {1400, 6600, 11175, 660});
        row(7,
            "8. There are too many chlorine atoms on the left, so lets change the combination to 2,1,2 See "
            "Figure 5.",
            {1400, 7560, 11175, 660});
        row(8, "9. We can see the final answer by click the SHOW ANSWER button. See Figure 6.",
            {1400, 8520, 11175, 495});
        row(9,
            "10. You will notice in the final answer the 1 does not appear in front of the chlorine atoms. "
            "It is "
            "understood to be there, so we don't write it down",
            {1400, 9240, 11175, 780});
    }
    void stepTexts() {
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        // The index is part of the object name, so the tenth step is found as "Label1(9)".
        auto *label = sample()->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(step));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
    }

    void windowLayout() {
        QCOMPARE(sample()->windowTitle(), QStringLiteral("Sample Problem"));
        QVERIFY(!m_main->area()->activeSubWindow()->isMaximized());
        auto *heading = sample()->findChild<QLabel *>("Label2");
        QCOMPARE(heading->text(), QStringLiteral("Sample  Equation"));
        QCOMPARE(heading->geometry(), Twips::rect(4800, 120, 3735, 495));
        // It first opens large enough to show every step and button, as far as the main window allows.
        QVERIFY(m_main->area()->viewport()->rect().contains(m_main->area()->activeSubWindow()->geometry()));
        // Either the window reaches the right edge of cmdFig1, at 12840 + 615 = 13455 twips, or it
        // nearly fills the main window's area. The 20 pixels leave room for the frame.
        QVERIFY(sample()->width() >= sample()->findChild<QPushButton *>("cmdFig1")->geometry().right() ||
                sample()->width() >= m_main->area()->viewport()->width() - 20);
    }

    void figureButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("figureFile");
        QTest::addColumn<QString>("fileOnDisk"); // empty when the viewer cannot show it
        QTest::addColumn<QString>("viewerCaption");
        QTest::newRow("Fig.1") << "cmdFig1"
                               << "Fig.1" << QRect(12840, 2760, 615, 500) << "example1.jpg"
                               << "example1.jpg"
                               << "Figure 1";
        // The file exists but cannot be decoded. The empty fileOnDisk gives it the same
        // expectations as a figure with no file at all.
        QTest::newRow("Fig.2 unreadable") << "cmdFig2"
                                          << "Fig.2" << QRect(12885, 3720, 615, 500) << "example2.jpg"
                                          << ""
                                          << "Figure 2";
        QTest::newRow("Fig.3 missing") << "cmdFig3"
                                       << "Fig.3" << QRect(12885, 5880, 615, 500) << "example3.jpg"
                                       << ""
                                       << "Figure 3";
        QTest::newRow("Fig.4 missing") << "cmdFig4"
                                       << "Fig.4" << QRect(12885, 6720, 615, 500) << "example4.jpg"
                                       << ""
                                       << "Figure 4";
        // The object name is Fig5, without the cmd that the other five buttons begin with.
        QTest::newRow("Fig.5") << "Fig5"
                               << "Fig.5" << QRect(12885, 7680, 615, 375) << "example5.jpg"
                               << "Example5.JPG"
                               << "Figure 5";
        QTest::newRow("Fig.6") << "cmdFig6"
                               << "Fig.6" << QRect(12885, 8520, 615, 375) << "example6.jpg"
                               << "EXAMPLE6.jpg"
                               << "Figure 6";
    }
    void figureButtons() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(QString, figureFile);
        QFETCH(QString, fileOnDisk);
        QFETCH(QString, viewerCaption);
        auto *push = sample()->findChild<QPushButton *>(button);
        QCOMPARE(push->text(), caption);
        QCOMPARE(push->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));

        clickFigure(button);
        // The state keeps the name as requested, not as found on disk: for figure 5 it is
        // example5.jpg although the picture comes from Example5.JPG.
        QCOMPARE(m_state.FigureFile, figureFile);
        QVERIFY(viewer());
        QCOMPARE(activeName(), QStringLiteral("Form8"));
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Sample Problem Figures"));
        // The viewer fills the area, unlike the walkthrough, which opens unmaximised.
        QVERIFY(m_main->area()->activeSubWindow()->isMaximized());
        auto *picture = viewer()->findChild<PictureBox *>("Picture1");
        QCOMPARE(picture->geometry(), Twips::rect(480, 0, 14535, 9495));
        QCOMPARE(viewer()->findChild<QLabel *>("Label1")->text(), viewerCaption);
        if (fileOnDisk.isEmpty()) {
            // A file that exists but cannot be read must leave no file name behind either.
            QCOMPARE(picture->fileName(), QString());
            QVERIFY(picture->picture().isNull());
            // isVisibleTo asks whether the note would show if the viewer does, so the answer does
            // not depend on what is on screen.
            QVERIFY(missingNote()->isVisibleTo(viewer()));
            QVERIFY(missingNote()->text().startsWith(viewerCaption));
            QVERIFY(missingNote()->text().contains(figureFile));
            // The note names the folder as the platform writes it, so the expected path is
            // converted in the same way.
            QVERIFY(missingNote()->text().contains(QDir::toNativeSeparators(m_library.folder().dir())));
        } else {
            QCOMPARE(picture->fileName(), m_library.path(fileOnDisk));
            QVERIFY(!picture->picture().isNull());
            QVERIFY(!missingNote()->isVisibleTo(viewer()));
        }
    }

    // The viewer stays open; a further button replaces its picture and caption.
    void figureThreeThenFiveInTheOpenViewer() {
        // Starts with a missing figure, so the second click has to hide the note as well as load a
        // picture.
        clickFigure("cmdFig3");
        ChildWindow *first = viewer();
        QVERIFY(missingNote()->isVisibleTo(first));
        QVERIFY(missingNote()->text().contains("example3.jpg"));
        QCOMPARE(activeName(), QStringLiteral("Form8"));

        clickFigure("Fig5");
        // The same pointer proves that the open viewer was reused and not replaced.
        QCOMPARE(viewer(), first);
        // The three are the welcome page, the walkthrough and the viewer.
        QCOMPARE(m_main->area()->subWindowList().size(), 3);
        QCOMPARE(m_state.FigureFile, QStringLiteral("example5.jpg"));
        QCOMPARE(first->findChild<PictureBox *>("Picture1")->fileName(), m_library.path("Example5.JPG"));
        // 50 by 20 is the size given to figure 5 in figureFiles, so this is its picture and not
        // another one.
        QCOMPARE(first->findChild<PictureBox *>("Picture1")->picture().size(), QSize(50, 20));
        QCOMPARE(first->findChild<QLabel *>("Label1")->text(), QStringLiteral("Figure 5"));
        QVERIFY(!missingNote()->isVisibleTo(first));
    }

    void exitingTheViewerLeavesTheSampleOpen() {
        clickFigure("cmdFig1");
        // The action is looked up below the viewer because the walkthrough has a mnuExit too.
        viewer()->findChild<QAction *>("mnuExit")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!viewer());
        QVERIFY(sample());
        // The walkthrough, from which the viewer was opened, must become active again.
        QCOMPARE(activeName(), QStringLiteral("Form7"));
    }

    void viewerOutlivesTheSampleWindow() {
        clickFigure("cmdFig6");
        // Closes the window that opened the viewer; the viewer must not depend on it and becomes
        // the active one.
        sample()->findChild<QAction *>("mnuExit")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!sample());
        QVERIFY(viewer());
        QCOMPARE(activeName(), QStringLiteral("Form8"));

        // Reopened, the walkthrough fills its steps again; the viewer still shows figure 6.
        m_main->open("Form7");
        // The tenth step is the last, so its text shows that the reopened window was filled to the
        // end.
        QVERIFY(sample()->findChild<QLabel *>("Label1(9)")->text().startsWith("10. "));
        // Reopening the walkthrough must not clear or change the figure chosen earlier.
        QCOMPARE(m_state.FigureFile, QStringLiteral("example6.jpg"));
        QCOMPARE(viewer()->findChild<QLabel *>("Label1")->text(), QStringLiteral("Figure 6"));
    }
};

// The included moc output belongs to SampleProblemTest, whose Q_OBJECT class is defined here and
// not in a header.
QTEST_MAIN(SampleProblemTest)
#include "tst_sample_problem.moc"
