/*
 * Checks that unit files and workbooks whose names sit at or just under 255 bytes in the file
 * system's encoding can be created, loaded, saved, copied and exported, and that the folders
 * afterwards hold only the expected entries. nameMitBytes builds each name to an exact byte length
 * and alles lists a folder so that stray files would show up.
 */
#include "../mappe/mappentest.h"
#include "core/dateiablage.h"
#include "mappenumgebung.h"
#include "words/mappenexport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace {

// A name of exactly `bytes` bytes in the file system's encoding, made of `teil` and ending in `endung`.
QString nameMitBytes(const QString& teil, int bytes, const QString& endung) {
    QString n;
    // Adds whole pieces while the name with its ending still fits: with "é" (2 bytes), 255 and
    // ".lek" it stops at 125 letters, 254 bytes.
    while (QFile::encodeName(n + teil + endung).size() <= bytes)
        n += teil;
    // Pads with one-byte 'x' up to the exact length, so 254 becomes 255.
    while (QFile::encodeName(n + endung).size() < bytes)
        n += u'x';
    return n + endung;
}

QStringList alles(const QString& ordner) {
    // Hidden and system entries are included so leftover temporary or lock files fail the
    // comparison, and sorting by name fixes the order the expected lists must follow.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// Files whose names reach the file system's limit of 255 bytes are loaded, saved, copied and exported like
// any other, and leave nothing beside them.
class TstNamensgrenze : public QObject {
    Q_OBJECT

private slots:
    void langeNamen_data() {
        QTest::addColumn<QString>("teil");
        QTest::addColumn<int>("bytes");
        for (int bytes : {242, 243, 250, 255})
            QTest::addRow("%d bytes", bytes) << QStringLiteral("a") << bytes;
        QTest::newRow("255 bytes, two-byte letters") << QStringLiteral("é") << 255;
        QTest::newRow("254 bytes, four-byte letters") << QStringLiteral("😀") << 254;
    }
    void langeNamen() {
        QFETCH(QString, teil);
        QFETCH(int, bytes);
        MappenUmgebung u;
        const QString name = nameMitBytes(teil, bytes, QStringLiteral(".lek"));
        const QString einheit = u.app.SprachePfad + name;
        QVERIFY(LektionsdateiAnlegen(u.app, einheit));

        u.app.LektionPfad = einheit;
        QCOMPARE(LektionLaden(u.app), 1);
        VokabelHinzufuegen(u.app, QStringLiteral("la casa"), QStringLiteral("das Haus"),
                           QStringLiteral("f."));
        QCOMPARE(LektionSpeichern(u.app), 1);
        QCOMPARE(u.texte(), QStringList());
        QCOMPARE(u.gespeichert(), QStringList{QStringLiteral("la casa")});

        const QString andereSprache = u.app.BenutzerPfad + QStringLiteral("/French.spr/");
        QVERIFY(QDir().mkpath(andereSprache));
        QCOMPARE(LektionsdateiKopieren(einheit, andereSprache + name), Schreibfehler::Keiner);
        // The copy must match the source byte for byte.
        QCOMPARE(MappenUmgebung::inhalt(andereSprache + name), MappenUmgebung::inhalt(einheit));

        // The workbook name is built the same way, so it reaches the same byte length with its own
        // ending.
        const QString mappe = nameMitBytes(teil, bytes, QStringLiteral(".xlsx"));
        MappenExport e(u.app);
        QVERIFY(e.OpenExcel());
        QVERIFY(e.CreateExcelFile(u.pfad(mappe)));
        QVERIFY(e.ExportToExcel(QStringLiteral("Words"), ExportOptionen{}, std::nullopt));
        QCOMPARE(u.texte(), QStringList());
        const QJsonObject zellen = mappentest::lesen(u.pfad(mappe))[QStringLiteral("blaetter")]
                                       .toArray()
                                       .at(0)
                                       .toObject()[QStringLiteral("zellen")]
                                       .toObject();
        // Cell B2 of the first sheet must hold the foreign word that was added and saved.
        QCOMPARE(zellen[QStringLiteral("B2")].toObject()[QStringLiteral("wert")].toString(),
                 QStringLiteral("la casa"));

        // Only the existing unit and the new file may remain, with nothing written beside them.
        QCOMPARE(alles(u.app.SprachePfad), (QStringList{QStringLiteral("Lesson 1.lek"), name}));
        QCOMPARE(alles(andereSprache), QStringList{name});
        QCOMPARE(alles(u.app.BenutzerPfad),
                 (QStringList{QStringLiteral("French.spr"), QStringLiteral("Spanish.spr"), mappe}));
    }
};

QTEST_MAIN(TstNamensgrenze)
#include "tst_namensgrenze.moc"
