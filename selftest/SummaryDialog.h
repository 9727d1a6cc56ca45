#pragma once

#include "selftest/TestSummary.h"

#include <QDialog>

class Messages;
class Printer;

// The summary of a finished test: when, who, the scores, and a row a question with what was
// typed, the right answer, right or wrong and whether "Why?" was opened. It prints, or saves a
// PDF where there is no printer, and stays until the student closes it.
class SummaryDialog : public QDialog {
    Q_OBJECT

public:
    SummaryDialog(const TestSummary &test, Printer &printer, Messages &messages, QWidget *parent);

private:
    TestSummary m_test;
};
