#pragma once

#include "guides/GuideOpener.h"

#include <QStringList>

// Stands in for the program's guide windows where a test shows one window alone: it opens
// nothing, notes what was asked and tells at once that the guide closed.
class NoGuides : public GuideOpener {
public:
    QStringList asked;

    void OpenWalk(const WalkRequest &request, QWidget *, Closed closed) override { Note(QStringLiteral("walk ") + KeyOf(request), closed); }
    void OpenAblution(AblutionGuide guide, QWidget *, Closed closed) override { Note(QStringLiteral("ablution ") + KeyOf(guide), closed); }
    void OpenAbout(QWidget *, Closed closed) override { Note(QStringLiteral("about"), closed); }
    void OpenRecordings(QWidget *, Closed closed) override { Note(QStringLiteral("recordings"), closed); }
    void OpenMemorize(QWidget *, Closed closed) override { Note(QStringLiteral("memorize"), closed); }
    void PrimeRecitation() override { asked << QStringLiteral("prime"); }

private:
    void Note(const QString &what, const Closed &closed)
    {
        asked << what;
        if (closed)
            closed();
    }
};
