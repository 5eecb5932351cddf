#pragma once

#include "knowledge/RecitationLibrary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// A recitation made of consecutive verses of one sura.
struct QuranPiece {
    const char *Name;
    int Sura;
    int FirstVerse;
    int LastVerse;
    int SuraVerses; // the verses of the whole sura: a sura file serves only a piece that spans it
};

// The 13 Qur'anic recitations of the guide: the Fâtiha, the ten suras 105 to 114, the
// Âyetel-kürsî (2:255) and the Rabbenâ âtinâ (2:201).
std::span<const QuranPiece> QuranPieces();

// A reciter's file of one verse, SSSVVV.mp3, and those of a recitation's verses.
QString VerseFile(int sura, int verse);
QStringList VerseFiles(const QuranPiece &piece);

struct ImportOutcome {
    enum class Kind { Made, Kept, Skipped, Failed }; // Kept: the user's own recording, not replaced
    QString Name;
    Kind Result = Kind::Skipped;
    QString Reason; // why a name was skipped or failed; empty when made
};

struct ImportReport {
    QList<ImportOutcome> Outcomes;
    bool Cancelled = false;

    QStringList Names(ImportOutcome::Kind kind) const;
    // Whether the import gave recitations: at least one was made, nothing failed and nothing was
    // cancelled. Own recordings kept do not count as made.
    bool Succeeded() const;
};

class JobControl;
class SoundModule;

// Makes the Qur'anic recitations from a reciter's files in one folder, one file per verse named
// SSSVVV.mp3 (sura and verse, three digits each) or one file per sura named SSS.mp3. Each
// recitation is its verses decoded, joined and encoded once into the user's own folder; a
// recitation whose verses are not all there is skipped and the report says which file is missing.
class VerseImport {
public:
    VerseImport(QString sourceFolder, RecitationLibrary library, SoundModule &sound);

    // Replace the user's own recordings too (the user agreed beforehand); otherwise they are kept.
    void SetForce(bool force) { Force = force; }
    // Where the recitations made say they came from; by default the folder, imported.
    void RecordAs(RecitationOrigin origin) { Origin = std::move(origin); }

    // Makes the recitations, reporting to `control` the source files decoded (named by the
    // recitation's file) and stopping at its cancel: the recitation in the making is dropped and
    // the ones already made stay. Heavy: a background job's work, or a command's.
    ImportReport Run(JobControl &control);

private:
    struct Planned {
        const QuranPiece *Piece;
        QStringList Files;
    };

    QString FileFor(const QString &baseName) const;
    QString Resolve(const QuranPiece &piece, QStringList &files) const;
    ImportOutcome Make(const Planned &plan, int &done, int total, JobControl &control);

    QString Source;
    RecitationLibrary Library;
    SoundModule &Sound;
    bool Force = false;
    RecitationOrigin Origin;
    QStringList SourceNames;
};
