#include "bench/BenchWindows.h"

#include "app/WindowCatalog.h"
#include "utilities/UtilityWindow.h"
#include "widgets/ChildWindow.h"
#include "widgets/ReportFill.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWindow>

#include <cstdio>

void BenchWindows::Recorder::message(const QString &text, const QString &, Icon icon) {
    if (icon == Icon::Warning && warnings++ == 0)
        std::fprintf(stderr, "warning during the run: %s\n", qPrintable(text));
}

BenchWindows::BenchWindows(const LibraryFolder &folder)
    : m_folder(folder), m_main(m_state, folder, m_messages) {
    registerWindows(m_main);
    m_main.registerWindow(QStringLiteral("Form5"), [this](WindowContext &context) {
        return new UtilityWindow(context, FixedDataFolder(m_data.path()), &m_printer);
    });
    m_main.resize(1280, 800);
    m_main.show();
    while (!m_main.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
}

void BenchWindows::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BenchWindows::finishReports() {
    for (const ReportFill *fill : m_main.findChildren<ReportFill *>())
        while (fill->filling())
            QCoreApplication::processEvents();
}

ChildWindow *BenchWindows::open(const QString &windowName) {
    m_main.open(windowName);
    return m_main.openWindow(windowName);
}

void BenchWindows::close(const QString &windowName) {
    m_main.close(windowName);
    settle();
}

// The control takes the focus first, as it does from a mouse press or from the Tab key that
// reaches it: a click that left the focus where it was, in a box the click then hides say, would
// time focus moves through the window that no user's click makes.
void BenchWindows::click(const QString &windowName, const QString &control) {
    auto *button = m_main.openWindow(windowName)->findChild<QAbstractButton *>(control);
    if (button->isEnabled() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::MouseFocusReason);
    button->click();
}
