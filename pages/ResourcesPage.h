#pragma once

#include "widgets/ChildWindow.h"

class Navigator;
class QLabel;

// Form6: links to pages on the web about balancing equations and about chemistry.
class ResourcesPage : public ChildWindow {
    Q_OBJECT

public:
    explicit ResourcesPage(Navigator &navigator, QWidget *parent = nullptr);

private:
    void languageChanged() override;

    QList<QLabel *> m_headings;
};
