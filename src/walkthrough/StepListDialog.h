#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// The list of a part's steps by name, the steps a screen reader hears made visible: Up and Down
// choose one, Enter (or a double click) goes to it, Esc closes. The step shown is chosen at first.
class StepListDialog : public QDialog {
    Q_OBJECT

public:
    StepListDialog(const QStringList &names, int current, QWidget *parent);

    // The step chosen, from 1.
    int ChosenStep() const;

private:
    QListWidget *Steps;
};
