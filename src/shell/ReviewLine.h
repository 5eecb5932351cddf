#pragma once

#include "knowledge/MemorizeProgress.h"
#include "knowledge/MemorizeTexts.h"

#include <QObject>
#include <QString>

class SettingsStore;
class TextLabel;
class QWidget;

// The home page's word on what the learner should repeat today ("Bugün tekrar: 3 metin"), beside
// the way to the "Ezber" window, shown only while something is due. A screen reader hears it with
// the home page's heading, after what the heading says already. It is looked at again whenever
// the window is activated (a closed guide, another day) and when asked.
class ReviewLine : public QObject {
    Q_OBJECT

public:
    ReviewLine(SettingsStore &settings, MemorizeProgress::Today today, QWidget *homePage, QWidget *heading, QWidget *window);

    TextLabel *Line() const { return Label; }
    void Refresh();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    const MemorizeTexts Texts = MemorizeTexts::Shipped();
    MemorizeProgress Progress;
    QWidget *Heading;
    QWidget *Window;
    const QString HeadingSays;
    TextLabel *Label;
};
