/*
 * Checks MenueFreigabe, which maps a menu name and a MenueLage (language available, unit
 * available, word count) to a list of item names paired with on or off. Each data row names items
 * that must appear switched on and items that must appear switched off. Items a row does not list
 * are not checked.
 */
#include "core/menuefreigabe.h"

#include <QTest>

class TstMenuefreigabe : public QObject {
    Q_OBJECT
private slots:
    void freigabe_data();
    void freigabe();
    void andereMenuesSetzenNichts();
};

void TstMenuefreigabe::freigabe_data() {
    QTest::addColumn<QString>("menue");
    QTest::addColumn<bool>("sprache");
    QTest::addColumn<bool>("lektion");
    QTest::addColumn<int>("woerter");
    QTest::addColumn<QStringList>("an");
    QTest::addColumn<QStringList>("aus");
    // These items of the words menu need an open unit but no minimum number of words.
    const QStringList woerterMenue{
        "Importieren", "MultiUnit_AbfrageButton", "Anzeige", "Suchen", "Editieren", "mnu_Abspielen"};
    // Both save items follow whether a unit is open, even when a language is present.
    QTest::newRow("file, no unit") << "mnu_Datei" << true << false << 0 << QStringList{}
                                   << QStringList{"LekSafe", "SprSafe"};
    QTest::newRow("file, unit") << "mnu_Datei" << true << true << 0 << QStringList{"LekSafe", "SprSafe"}
                                << QStringList{};
    QTest::newRow("language, none") << "mnu_Sprache" << false << false << 0 << QStringList{}
                                    << QStringList{"Sprache_bearbeiten", u"Sprache_l\u00F6schen"_qs,
                                                   "Spr_Info"};
    // Creating a unit and mnu_LekAkt need only a language. Editing, resetting, deleting and unit
    // info also need a unit.
    QTest::newRow("unit menu, language only")
        << "mnu_Lektion" << true << false << 0 << QStringList{"Neue_Lektion", "mnu_LekAkt"}
        << QStringList{"Lektion_bearbeiten", "mnu_Lek_RESET", u"Lektion_l\u00F6schen"_qs, "Lek_Info"};
    QTest::newRow("unit menu, nothing")
        << "mnu_Lektion" << false << false << 0 << QStringList{}
        << QStringList{"Neue_Lektion", "mnu_LekAkt", "Lektion_bearbeiten", "mnu_Lek_RESET", "Lek_Info"};
    // Without a unit every words-menu item is off, even with 5 words. With a unit, Exportieren is
    // off at 0 words and on at 2, and Abfragen1 is off at 2 and on at 3. The popup's Abfragen_PM
    // follows the same split between 2 and 3.
    QTest::newRow("words, no unit") << "mnu_Vokabeln" << true << false << 5 << QStringList{}
                                    << woerterMenue + QStringList{"Abfragen1", "Exportieren"};
    QTest::newRow("words, 0 words") << "mnu_Vokabeln" << true << true << 0 << woerterMenue
                                    << QStringList{"Abfragen1", "Exportieren"};
    QTest::newRow("words, 2 words") << "mnu_Vokabeln" << true << true << 2
                                    << woerterMenue + QStringList{"Exportieren"} << QStringList{"Abfragen1"};
    QTest::newRow("words, 3 words") << "mnu_Vokabeln" << true << true << 3
                                    << woerterMenue + QStringList{"Exportieren", "Abfragen1"}
                                    << QStringList{};
    QTest::newRow("popup, language only")
        << u"PMen\u00FC"_qs << true << false << 0 << QStringList{"Neue_Lektion_PM"}
        << QStringList{"Lek_umb_PM", u"Lek_l\u00F6s_PM"_qs, "Lek_Eigenschaften_PM", "Vokabeln_PM"};
    QTest::newRow("popup words, 2 words")
        << "Vokabeln_PM" << true << true << 2
        << QStringList{"MU_Abfrage_Pm", "Anzeige_PM", "Suchen_PM", "Editor_PM", "Abspielen_PM"}
        << QStringList{"Abfragen_PM"};
    QTest::newRow("popup words, 3 words")
        << "Vokabeln_PM" << true << true << 3 << QStringList{"Abfragen_PM"} << QStringList{};
}

void TstMenuefreigabe::freigabe() {
    QFETCH(QString, menue);
    QFETCH(bool, sprache);
    QFETCH(bool, lektion);
    QFETCH(int, woerter);
    QFETCH(QStringList, an);
    QFETCH(QStringList, aus);
    MenueLage lage;
    lage.spracheVerfuegbar = sprache;
    lage.lektionVerfuegbar = lektion;
    lage.vokabelAnzahl = woerter;
    const auto ergebnis = MenueFreigabe(menue, lage);
    for (const QString& n : an)
        QVERIFY2(ergebnis.contains({n, true}), qPrintable(n));
    for (const QString& n : aus)
        QVERIFY2(ergebnis.contains({n, false}), qPrintable(n));
}

// Menus outside the handled set, and unknown names, produce an empty list even with everything
// available.
void TstMenuefreigabe::andereMenuesSetzenNichts() {
    for (const char* m : {"mnu_Extras", "mnu_Hilfe", "unknown"})
        QVERIFY(MenueFreigabe(QLatin1String(m), MenueLage{true, true, 10}).isEmpty());
}

QTEST_GUILESS_MAIN(TstMenuefreigabe)
#include "tst_menuefreigabe.moc"
