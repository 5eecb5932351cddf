#pragma once

#include <QFrame>
#include <QStackedWidget>

// The rak'ah table's raised panel. A screen reader hears it as the named group of the table's
// counts: as a plain frame it would be taken for a window of its own, inactive, and the focus
// moving inside it would go unspoken.
class RakatPanel : public QFrame {
    Q_OBJECT

public:
    explicit RakatPanel(QWidget *parent);
};

// The main window's page control. One page shows at a time, and a screen reader passes over the
// control itself as over any holder of controls, instead of naming it "layered pane" whenever
// the focus enters a page.
class PageStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent);
};
