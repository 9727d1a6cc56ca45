#pragma once

#include "selftest/ResultsRecord.h"

#include <QDialog>

// A student's past tests: a table, oldest first and newest last, and a chart of their percent.
class ResultsDialog : public QDialog {
    Q_OBJECT

public:
    ResultsDialog(const QString &name, const ResultsRecord::PastTests &past, QWidget *parent);
};
