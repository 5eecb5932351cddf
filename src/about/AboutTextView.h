#pragma once

#include <QTextEdit>

// The about text: drawn as a memo, disabled so that it can be neither focused, selected nor
// scrolled. A screen reader passes over a disabled text box, so it is told of it as a label,
// named by the text itself, which it reads with the window's other labels when the window opens.
class AboutTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit AboutTextView(QWidget *parent);
};
