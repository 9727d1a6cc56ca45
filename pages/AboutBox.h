#pragma once

#include "pages/SystemInfoLauncher.h"
#include "platform/DetachedProgramStarter.h"
#include "platform/Registry.h"
#include "widgets/ChildWindow.h"

#include <memory>

class Messages;
class Navigator;
class QPushButton;

// frmAbout: title, version, maker and notice. While it is open the welcome page is away; OK (also
// Enter and Escape) closes it and brings the welcome page back.
class AboutBox : public ChildWindow {
    Q_OBJECT

public:
    AboutBox(Navigator &navigator, Messages &messages, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Registry> m_registry = systemRegistry();
    DetachedProgramStarter m_starter;
    SystemInfoLauncher m_systemInfo;
    QPushButton *m_ok = nullptr;
};
