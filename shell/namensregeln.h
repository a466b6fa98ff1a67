#pragma once

#include <QString>
#include <QStringList>

// What the new-language and new-unit dialogs decide about a typed name, before anything touches the disk.
// The name is taken exactly as typed; the callers find out on their own whether it is valid as a file
// name and whether the folder or file is already there.

// A refusal to show, or nothing (empty text) when the name passes.
struct Ablehnung {
    QString text;
    int stil = 0;

    bool abgelehnt() const { return !text.isEmpty(); }
};

inline const QString VerboteneZeichen = QStringLiteral("\\/:*?\"<>|");
inline const QString TitelNeueSprache = QStringLiteral("Create language");
inline const QString TitelNeueLektion = QStringLiteral("Create unit");
inline const QString TitelSpracheUmbenennen = QStringLiteral("Rename language");
inline const QString TitelLektionUmbenennen = QStringLiteral("Rename the unit");

// True when any list entry equals the name once both are in lower case.
bool nameSchonVorhanden(const QString& name, const QStringList& liste);

Ablehnung neueSpracheAblehnung(const QString& name, bool nameGueltig, const QStringList& sprachen,
                               bool ordnerVorhanden);
Ablehnung neueSpracheFehlgeschlagen();

enum class NeueLektionWeg { Ablehnen, Danksagungen, Anlegen };

struct NeueLektionEntscheidung {
    NeueLektionWeg weg = NeueLektionWeg::Anlegen;
    Ablehnung ablehnung;
};

// The file test comes last and is asked for only when the name got that far.
NeueLektionEntscheidung neueLektionEntscheiden(const QString& name, bool nameGueltig,
                                               const QStringList& lektionen, bool dateiVorhanden);
Ablehnung neueLektionFehlgeschlagen();

// What the rename dialogs decide about a typed name.
enum class UmbenennenWeg { Ablehnen, Nichts, Umbenennen };

struct UmbenennenEntscheidung {
    UmbenennenWeg weg = UmbenennenWeg::Umbenennen;
    Ablehnung ablehnung;
};

// What the disk and the lists say about the entry to rename.
struct UmbenennenLage {
    QString alt;       // the selected entry
    QStringList liste; // every entry of its list
    bool schreibgeschuetzt = false;
    bool zielBelegt = false; // another entry on disk already has the new name
};

// The language dialog tests characters before length, the unit dialog length before characters. A name
// equal to the old one changes nothing; a target taken on disk is refused like a listed duplicate.
UmbenennenEntscheidung spracheUmbenennenEntscheiden(const QString& neu, bool nameGueltig,
                                                    const UmbenennenLage& lage);
UmbenennenEntscheidung lektionUmbenennenEntscheiden(const QString& neu, bool nameGueltig,
                                                    const UmbenennenLage& lage);
Ablehnung spracheUmbenennenFehlgeschlagen();
Ablehnung lektionUmbenennenFehlgeschlagen();
