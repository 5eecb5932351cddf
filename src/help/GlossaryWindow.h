#pragma once

#include "help/Glossary.h"

#include <QDialog>

class QLabel;
class QListWidget;

// "Terimler": the glossary's terms in a list, the chosen one's meaning beside it. The terms of
// the text the window is opened for (the step's instruction, the page's text) come first and are
// chosen at once. Up and Down go through the terms, a screen reader reads each with its meaning;
// Esc closes.
class GlossaryWindow : public QDialog {
    Q_OBJECT

public:
    GlossaryWindow(const Glossary &glossary, const QString &context, QWidget *parent);

private:
    void ShowMeaning(int row);

    const Glossary Terms;
    std::vector<int> Order;
    QListWidget *TermList;
    QLabel *MeaningLabel;
};
