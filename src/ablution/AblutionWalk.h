#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

#include <array>
#include <vector>

// One act of the ablution: its picture slot (1..9) and the line of the step texts (from 0).
struct AblutionPillar {
    qint32 Picture = 0;
    qint32 TextLine = 0;
};

// What the ablution walk shows: the act's drawing and its text; nothing before the first act.
struct AblutionView {
    int Position = 0;
    int Picture = 0; // drawing slot 1..9, 0 = none
    QString Text;
    QString PictureName; // what the drawing shows, in words, for those who cannot see it

    bool operator==(const AblutionView &) const = default;
};

// The walk of the ablution: nine acts shown one at a time, stepped forward and back by hand.
// It neither wraps around nor moves past its ends.
class AblutionWalk {
public:
    static constexpr int PillarCount = 9;

    // `textLines` are the step texts the acts point into.
    explicit AblutionWalk(QStringList textLines = {}) : TextLines(std::move(textLines)) {}

    // Defines the nine acts: act k shows picture k and text line k - 1.
    void DefinePillars();
    // Defines the order of the walk: the acts 1 to 9 in turn.
    void DefineOrder();

    // Back before the first position (0).
    void Rewind() { StepPosition = 0; }
    // One position on or back; each answers whether the position changed.
    bool Forward();
    bool Back();

    int Position() const { return StepPosition; }
    int Steps() const { return StepCount; }
    // The act shown at a position 1..Steps().
    AblutionPillar PillarAt(int position) const;
    // What the current position shows.
    AblutionView View() const;

private:
    QStringList TextLines;
    std::array<AblutionPillar, PillarCount> AblutionPillars{};
    std::array<quint8, PillarCount> PillarNumbers{};
    std::vector<quint8> PillarOrder;
    qint32 StepCount = 0;
    qint32 StepPosition = 0;
};

// The step texts of the ablution, lines 0..8.
QStringList AblutionTexts();
