#pragma once

#include "platform/Messages.h"

class QWidget;

// Real modal message boxes titled "Quorvane" unless told otherwise.
class QtMessages : public Messages {
public:
    explicit QtMessages(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &text, const QString &title, Icon icon) override;
    bool ask(const QString &text, const QString &title, Icon icon) override;

private:
    QWidget *m_parent;
};
