/*
 * Checks how SchonerWortspeicher loads vocabulary from disk. Each test builds lesson files under a
 * fresh TestEnv folder, laid out as <root>/<language>.spr/<lesson>.lek. Hauptprogramm then writes
 * the UserPath and EXEPath settings, and Geladen runs Initialisieren, so the settings must exist
 * before loading starts. The tests then compare the loaded SchonerVokabeln with what was written.
 * They cover path resolution, each file version and its date formats, damaged or oversized input,
 * the knowledge score, sort order and the caps on words, lessons and languages.
 */
#include "saver/schonerwortspeicher.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

// One word as the lesson file stores it. By default each of the two directions has five results of
// "0" and five dates of 1986-02-13; the knowledge score treats that date as an empty slot.
struct Wort {
    QString fremd;
    QString deutsch;
    QString anmerkung;
    QStringList ergebnisseEN = QStringList(5, QStringLiteral("0"));
    QStringList datenEN = QStringList(5, QStringLiteral("1986-02-13"));
    QStringList ergebnisseFL = QStringList(5, QStringLiteral("0"));
    QStringList datenFL = QStringList(5, QStringLiteral("1986-02-13"));
    QString anzahl = QStringLiteral("0");
};

QByteArray Zeile(const QStringList& felder) {
    // Wraps every field in double quotes, separates them with a single space and ends the line
    // with CRLF, encoded as UTF-8. For example, {"0", "casa"} gives "0" "casa" followed by CRLF.
    return (u'"' + felder.join(QStringLiteral("\" \"")) + QStringLiteral("\"\r\n")).toUtf8();
}

QByteArray Wortzeile(const Wort& w) {
    // Field order is times asked, foreign word, meaning, note, then five EN results, five EN
    // dates, five FL results and five FL dates, which makes 24 fields.
    return Zeile(QStringList{w.anzahl, w.fremd, w.deutsch, w.anmerkung} + w.ergebnisseEN + w.datenEN +
                 w.ergebnisseFL + w.datenFL);
}

// The meaning is the foreign word plus "-en", so "casa" gives "casa-en". Both directions get the
// same date in all five slots, which lets a row write older date formats.
Wort EinfachesWort(const QString& fremd, const QString& datum = QStringLiteral("1986-02-13")) {
    Wort w;
    w.fremd = fremd;
    w.deutsch = fremd + QStringLiteral("-en");
    w.datenEN = QStringList(5, datum);
    w.datenFL = QStringList(5, datum);
    return w;
}

// A version 3.0 header: the version tag, then a field holding three timestamps joined by "<<>>".
const QByteArray KopfV3 =
    "\"V 3.0\" \"2024-01-01 10:00:00<<>>1986-02-13 00:00:00<<>>1986-02-13 00:00:00\"\r\n";

// Writes lesson files below a "data" folder inside the test's own folder.
class Daten {
public:
    explicit Daten(TestEnv& env)
        : wurzel_(env.pfad(QStringLiteral("data"))) {
        QDir().mkpath(wurzel_);
    }
    QString wurzel() const { return wurzel_; }

    // Writes the bytes exactly as given, so tests can build broken or foreign-encoded files. If
    // the file can't be opened, QVERIFY only leaves this helper, so the test is marked failed but
    // carries on.
    void lektion(const QString& sprache, const QString& lektion, const QByteArray& inhalt) const {
        const QString ordner = QDir(wurzel_).filePath(sprache + QStringLiteral(".spr"));
        QDir().mkpath(ordner);
        QFile f(QDir(ordner).filePath(lektion + QStringLiteral(".lek")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // Builds a V 3.0 file: the header followed by one line per word.
    void lektion(const QString& sprache, const QString& lektion, const QList<Wort>& woerter) const {
        QByteArray inhalt = KopfV3;
        for (const Wort& w : woerter)
            inhalt += Wortzeile(w);
        this->lektion(sprache, lektion, inhalt);
    }

private:
    QString wurzel_;
};

// Writes the settings the loader reads, in the group Einstellungen. An invalid QVariant leaves
// that key unwritten, which is how rows simulate a missing setting.
void Hauptprogramm(const QVariant& userPath, const QVariant& exePath) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvellanquist"),
                QStringLiteral("Morvellanquist"));
    s.beginGroup(QStringLiteral("Einstellungen"));
    if (userPath.isValid())
        s.setValue(QStringLiteral("UserPath"), userPath);
    if (exePath.isValid())
        s.setValue(QStringLiteral("EXEPath"), exePath);
}

// Returns the foreign words in load order, so order checks and content checks are a single
// comparison.
QStringList Fremdwoerter(const SchonerWortspeicher& s) {
    QStringList l;
    for (const SchonerVokabel& v : s.SchonerVokabeln)
        l << v.Fremdwort;
    return l;
}

// Points UserPath at the absolute data root. EXEPath only needs to be present, because an absolute
// user path does not depend on it.
SchonerWortspeicher Geladen(const Daten& d) {
    Hauptprogramm(d.wurzel(), QStringLiteral("/opt/morvellanquist"));
    SchonerWortspeicher s;
    SchonerEinstellungen e;
    s.Initialisieren(e);
    return s;
}

} // namespace

class TestWortspeicher : public QObject {
    Q_OBJECT

private slots:
    // The rows show that a trailing separator is dropped and that a relative or empty user path is
    // resolved against the program folder. When beide is false, meaning a setting is absent, the
    // result is empty.
    void benutzerpfad_data() {
        QTest::addColumn<QString>("userPath");
        QTest::addColumn<QString>("exePath");
        QTest::addColumn<bool>("beide");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("absolute") << "/home/anna/words"
                                  << "/opt/m" << true << "/home/anna/words";
        QTest::newRow("trailing separator") << "/home/anna/words/"
                                            << "/opt/m" << true << "/home/anna/words";
        QTest::newRow("inside the program folder") << "data"
                                                   << "/opt/m" << true << "/opt/m/data";
        QTest::newRow("deeper inside") << "data/x"
                                       << "/opt/m" << true << "/opt/m/data/x";
        QTest::newRow("the program folder") << ""
                                            << "/opt/m" << true << "/opt/m";
        QTest::newRow("a setting missing") << "/home/anna/words"
                                           << "" << false << "";
    }
    void benutzerpfad() {
        QFETCH(QString, userPath);
        QFETCH(QString, exePath);
        QFETCH(bool, beide);
        QFETCH(QString, pfad);
        QCOMPARE(SchonerPfadAus(userPath, exePath, beide), pfad);
    }

    // "ENV" stands for the test folder and is replaced at run time. In the "absolute" row the
    // program path does not exist, which shows that an absolute user path ignores it.
    void ordnerAusDenEinstellungen_data() {
        QTest::addColumn<QVariant>("userPath");
        QTest::addColumn<QVariant>("exePath");
        QTest::addColumn<bool>("keineDaten");
        QTest::newRow("relative to the program folder") << QVariant("data") << QVariant("ENV") << false;
        QTest::newRow("absolute") << QVariant("ENV/data") << QVariant("/nowhere") << false;
        QTest::newRow("no user path") << QVariant() << QVariant("ENV") << true;
        QTest::newRow("no program path") << QVariant("ENV/data") << QVariant() << true;
        QTest::newRow("missing folder") << QVariant("ENV/gone") << QVariant("ENV") << true;
    }
    void ordnerAusDenEinstellungen() {
        QFETCH(QVariant, userPath);
        QFETCH(QVariant, exePath);
        QFETCH(bool, keineDaten);
        TestEnv env;
        Daten d(env);
        d.lektion(QStringLiteral("Spanish"), QStringLiteral("One"), {EinfachesWort(QStringLiteral("casa"))});
        // Replaces "ENV" only in valid values, so an invalid QVariant stays invalid and
        // Hauptprogramm skips that key.
        const auto ersetzt = [&env](QVariant v) {
            return v.isValid() ? QVariant(v.toString().replace(QStringLiteral("ENV"), env.pfad())) : v;
        };
        Hauptprogramm(ersetzt(userPath), ersetzt(exePath));
        SchonerWortspeicher s;
        SchonerEinstellungen e;
        s.Initialisieren(e);
        // A missing setting or a missing data folder both set KeineDaten and load no words.
        QCOMPARE(s.KeineDaten, keineDaten);
        QCOMPARE(Fremdwoerter(s), keineDaten ? QStringList() : QStringList{QStringLiteral("casa")});
    }

    // Each row pairs raw file bytes with the foreign words expected from them.
    void dateiversionen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("woerter");
        // The dates are in day.month.year form, which the older versions below accept.
        Wort alt = EinfachesWort(QStringLiteral("perro"), QStringLiteral("13.02.1986"));
        const QByteArray zeile = Wortzeile(alt);
        QTest::newRow("V 3.0") << (KopfV3 + Wortzeile(EinfachesWort(QStringLiteral("casa"))))
                               << QStringList{"casa"};
        QTest::newRow("V 2.5") << ("\"V 2.5\" \"38000.5<<>>31456<<>>31456\"\r\n" + zeile)
                               << QStringList{"perro"};
        QTest::newRow("V 2.0") << ("\"V 2.0\" \"1.1.2004<<>>13.02.1986<<>>13.02.1986\"\r\n" + zeile)
                               << QStringList{"perro"};
        // A file that starts straight with word lines is read entirely as words, so both lines
        // count.
        QTest::newRow("V 1.0 without header") << (zeile + zeile) << QStringList{"perro", "perro"};
        // Month/day/year dates are accepted in a V 2.0 file, even one whose second header field is
        // empty.
        QTest::newRow("month/day/year dates")
            << ("\"V 2.0\" \"\"\r\n" +
                Wortzeile(EinfachesWort(QStringLiteral("gato"), QStringLiteral("2/13/1986"))))
            << QStringList{"gato"};
        // Byte 0xE9 is not valid UTF-8. Expecting "café" shows that such text is decoded as
        // Windows-1252.
        QTest::newRow("Windows-1252 text")
            << ("\"V 2.0\" \"\"\r\n" + QByteArray(zeile).replace("perro", "caf\xe9"))
            << QStringList{QStringLiteral(u"caf\u00e9")};
        QTest::newRow("LF line ends")
            << QByteArray(KopfV3 + Wortzeile(EinfachesWort(QStringLiteral("casa")))).replace("\r\n", "\n")
            << QStringList{"casa"};
        // An unknown version loads nothing.
        QTest::newRow("unknown version") << (QByteArray("\"V 4.0\" \"\"\r\n") + zeile) << QStringList{};
        // The "V" must be upper case. With a lower-case "v" the line is not taken as a header and
        // no word loads.
        QTest::newRow("lower-case v is no header")
            << (QByteArray("\"v 3.0\" \"\"\r\n") + zeile) << QStringList{};
        QTest::newRow("header only") << KopfV3 << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The second word stops after 10 of its 24 fields, so only the complete first word is
        // kept.
        QTest::newRow("last word cut after 10 fields")
            << (KopfV3 + Wortzeile(EinfachesWort(QStringLiteral("uno"))) +
                Zeile({"0", "dos", "two", "", "0", "0", "0", "0", "0", "1986-02-13"}))
            << QStringList{"uno"};
        Wort keineZahl = EinfachesWort(QStringLiteral("dos"));
        keineZahl.ergebnisseFL[2] = QStringLiteral("x");
        // A result that is not a number ends reading at that word, so "tres" after it is lost as
        // well.
        QTest::newRow("a result that is no number ends the file")
            << (KopfV3 + Wortzeile(EinfachesWort(QStringLiteral("uno"))) + Wortzeile(keineZahl) +
                Wortzeile(EinfachesWort(QStringLiteral("tres"))))
            << QStringList{"uno"};
        Wort keinDatum = EinfachesWort(QStringLiteral("dos"));
        keinDatum.datenEN[4] = QStringLiteral("13.02.1986");
        // V 3.0 accepts only yyyy-MM-dd dates, so a day.month.year date drops the word it is in.
        QTest::newRow("a locale date in a V 3.0 file")
            << (KopfV3 + Wortzeile(EinfachesWort(QStringLiteral("uno"))) + Wortzeile(keinDatum))
            << QStringList{"uno"};
        Wort anzahl = EinfachesWort(QStringLiteral("dos"));
        anzahl.anzahl = QStringLiteral("many");
        // The first word already fails, so the file contributes nothing, not even the valid word
        // after it.
        QTest::newRow("times asked that is no number")
            << (KopfV3 + Wortzeile(anzahl) + Wortzeile(EinfachesWort(QStringLiteral("tres"))))
            << QStringList{};
        Wort riesig = EinfachesWort(QStringLiteral("dos"));
        riesig.ergebnisseEN[0] = QStringLiteral("99999999999");
        // 99999999999 is above 2^31 - 1 = 2147483647, so that word is rejected while "uno" stays.
        QTest::newRow("a result beyond 32 bits")
            << (KopfV3 + Wortzeile(EinfachesWort(QStringLiteral("uno"))) + Wortzeile(riesig))
            << QStringList{"uno"};
    }
    void dateiversionen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, woerter);
        TestEnv env;
        Daten d(env);
        d.lektion(QStringLiteral("Spanish"), QStringLiteral("One"), inhalt);
        QCOMPARE(Fremdwoerter(Geladen(d)), woerter);
    }

    // Checks that spaces, commas, non-ASCII letters and guillemets in quoted fields survive
    // unchanged, and that the "0" count becomes AnzahlAngezeigt 0.
    void textfelder() {
        TestEnv env;
        Daten d(env);
        Wort w = EinfachesWort(QStringLiteral("la casa"));
        w.deutsch = QStringLiteral("the house");
        w.anmerkung = QStringLiteral(u"f\u00e9minin, \u00ab casa \u00bb");
        d.lektion(QStringLiteral("Spanish"), QStringLiteral("One"), {w});
        const SchonerWortspeicher s = Geladen(d);
        QCOMPARE(s.SchonerVokabeln.size(), std::size_t(1));
        const SchonerVokabel& v = s.SchonerVokabeln.front();
        QCOMPARE(v.Fremdwort, w.fremd);
        QCOMPARE(v.Deutschwort, w.deutsch);
        QCOMPARE(v.Anmerkung, w.anmerkung);
        QCOMPARE(v.AnzahlAngezeigt, qint64(0));
    }

    // A huge word (a damaged or hostile file) is kept, but only its first 4096 characters are read.
    void langeFelderGekuerzt() {
        TestEnv env;
        Daten d(env);
        // 3 × 1024 × 1024 characters, far beyond the limit, so the field must be cut.
        Wort riesig = EinfachesWort(QString(3 * 1024 * 1024, u'x'));
        // Exactly MaxFeldlaenge characters must come back whole, which marks the boundary as
        // inclusive.
        riesig.deutsch = QString(SchonerWortspeicher::MaxFeldlaenge, u'\u00e4');
        // Each € is three bytes in UTF-8, yet the expected result is MaxFeldlaenge of them, so the
        // limit counts characters, not bytes.
        riesig.anmerkung = QString(5000, u'\u20ac');
        d.lektion(QStringLiteral("Spanish"), QStringLiteral("One"),
                  {riesig, EinfachesWort(QStringLiteral("uno"))});
        const SchonerWortspeicher s = Geladen(d);
        QCOMPARE(s.SchonerVokabeln.size(), std::size_t(2));
        const SchonerVokabel& v = s.SchonerVokabeln.front();
        QCOMPARE(v.Fremdwort, QString(SchonerWortspeicher::MaxFeldlaenge, u'x'));
        QCOMPARE(v.Deutschwort, riesig.deutsch);
        QCOMPARE(v.Anmerkung, QString(SchonerWortspeicher::MaxFeldlaenge, u'\u20ac'));
        // The following word still loads, so cutting a field leaves the reader in step with the
        // file.
        QCOMPARE(s.SchonerVokabeln.back().Fremdwort, QStringLiteral("uno"));
    }

    // The rows fix the weights. Slots 1 to 5 count 6, 4, 3, 2 and 1 (16 in all). Age gives 10 up
    // to 30 days, 9 up to 60, 7 up to 120, and 5 beyond that or for a future date. For example,
    // 6·10·10 + 4·10·9 = 960.
    void wissen_data() {
        QTest::addColumn<QStringList>("ergebnisse");
        QTest::addColumn<QList<int>>("tageAlt"); // -1: empty slot
        QTest::addColumn<qint64>("wert");
        QTest::newRow("10 and 40 days")
            << QStringList{"10", "10", "0", "0", "0"} << QList<int>{10, 40, -1, -1, -1} << qint64(960);
        QTest::newRow("all best, today") << QStringList(5, "10") << QList<int>(5, 0) << qint64(1600);
        QTest::newRow("age bands") << QStringList(5, "1") << QList<int>{30, 31, 60, 61, 120}
                                   << qint64(6 * 10 + 4 * 9 + 3 * 9 + 2 * 7 + 1 * 7);
        QTest::newRow("old and future")
            << QStringList(5, "1") << QList<int>{121, -5, 400, -1, -1} << qint64(6 * 5 + 4 * 5 + 3 * 5);
        QTest::newRow("empty slots count nothing") << QStringList(5, "10") << QList<int>(5, -1) << qint64(0);
        QTest::newRow("damaged large results do not overflow")
            << QStringList{"2000000000", "2000000000", "0", "0", "0"} << QList<int>{0, 0, -1, -1, -1}
            << qint64(6 * 10) * 2000000000 + qint64(4 * 10) * 2000000000;
    }
    void wissen() {
        QFETCH(QStringList, ergebnisse);
        QFETCH(QList<int>, tageAlt);
        QFETCH(qint64, wert);
        TestEnv env;
        // A fixed current time makes the day ages exact.
        env.setzeJetzt(QDateTime(QDate(2024, 6, 30), QTime(15, 30)));
        Daten d(env);
        Wort w = EinfachesWort(QStringLiteral("casa"));
        w.ergebnisseFL = ergebnisse;
        // Each age becomes a date counted back from the fixed day. An age of -1 uses the
        // empty-slot date instead.
        for (int k = 0; k < 5; ++k) {
            w.datenFL[k] =
                tageAlt[k] == -1
                    ? QStringLiteral("1986-02-13")
                    : QDate(2024, 6, 30).addDays(-tageAlt[k]).toString(QStringLiteral("yyyy-MM-dd"));
        }
        // The other direction holds a different history, so the two scores cannot be mixed up.
        w.ergebnisseEN = QStringList(5, QStringLiteral("3"));
        w.datenEN = QStringList(5, QStringLiteral("2024-06-30"));
        d.lektion(QStringLiteral("Spanish"), QStringLiteral("One"), {w});
        const SchonerWortspeicher s = Geladen(d);
        QCOMPARE(s.SchonerVokabeln.size(), std::size_t(1));
        QCOMPARE(s.SchonerVokabeln.front().WertFL, wert);
        // EN gives 3 × 10 × 16 = 480, because all five of its slots are dated today.
        QCOMPARE(s.SchonerVokabeln.front().WertEN, qint64(3 * 10 * 16));
    }

    // Lesson b ends inside an open quote, c is empty and d has a single field. None of them must
    // remove words from a or stop language B from loading.
    void einFehlerNimmtKeinWortEinerAnderenLektion() {
        TestEnv env;
        Daten d(env);
        d.lektion(QStringLiteral("A"), QStringLiteral("a"),
                  {EinfachesWort(QStringLiteral("uno")), EinfachesWort(QStringLiteral("dos"))});
        d.lektion(QStringLiteral("A"), QStringLiteral("b"), QByteArray("\"V 3.0\" \"\"\r\n\"0\" \"broken"));
        d.lektion(QStringLiteral("A"), QStringLiteral("c"), QByteArray());
        d.lektion(QStringLiteral("A"), QStringLiteral("d"), QByteArray("\"V 3.0\" \"\"\r\n\"x\"\r\n"));
        d.lektion(QStringLiteral("B"), QStringLiteral("a"), {EinfachesWort(QStringLiteral("tres"))});
        QCOMPARE(Fremdwoerter(Geladen(d)), QStringList({"uno", "dos", "tres"}));
    }

    // Languages, and lessons within a language, load in sorted order.
    void sortierteReihenfolge() {
        TestEnv env;
        Daten d(env);
        d.lektion(QStringLiteral("French"), QStringLiteral("b"), {EinfachesWort(QStringLiteral("fb"))});
        d.lektion(QStringLiteral("French"), QStringLiteral("a"), {EinfachesWort(QStringLiteral("fa"))});
        d.lektion(QStringLiteral("Dutch"), QStringLiteral("z"), {EinfachesWort(QStringLiteral("dz"))});
        // Case does not decide the order, nor does the ending.
        d.lektion(QStringLiteral("english"), QStringLiteral("Y"), {EinfachesWort(QStringLiteral("eY"))});
        // "ex" comes before "eY", so lesson names are compared without regard to case.
        d.lektion(QStringLiteral("english"), QStringLiteral("x"), {EinfachesWort(QStringLiteral("ex"))});
        // Raw '-' sorts before '.', so "english-b.spr" would come first if the ending took part.
        // The expected order puts "english" first, so the ending is stripped before comparing.
        d.lektion(QStringLiteral("english-b"), QStringLiteral("u"), {EinfachesWort(QStringLiteral("ebu"))});
        // Neither a folder without the ending, nor a unit file outside a language, nor another file kind
        // counts.
        d.lektion(QStringLiteral("Dutch"), QStringLiteral("y"), {EinfachesWort(QStringLiteral("dy"))});
        // The renamed file loses its .lek ending and so is skipped.
        QVERIFY(
            QDir(d.wurzel()).rename(QStringLiteral("Dutch.spr/y.lek"), QStringLiteral("Dutch.spr/y.txt")));
        // A folder without the .spr ending is not a language, even if it holds something named
        // x.lek.
        QVERIFY(QDir(d.wurzel()).mkpath(QStringLiteral("Other/x.lek")));
        // A directory named like a lesson file is not read as a lesson.
        QVERIFY(QDir(d.wurzel()).mkpath(QStringLiteral("Dutch.spr/folder.lek")));
        QCOMPARE(Fremdwoerter(Geladen(d)), QStringList({"dz", "ex", "eY", "ebu", "fa", "fb"}));
    }

    // 6000 words from A and 6000 from B. Loading stops at 10000 in the middle of B, after its
    // 4000th word.
    void hoechstens10000Woerter() {
        TestEnv env;
        Daten d(env);
        for (const QString& sprache : {QStringLiteral("A"), QStringLiteral("B")}) {
            QByteArray inhalt = KopfV3;
            for (int i = 1; i <= 6000; ++i)
                inhalt += Wortzeile(EinfachesWort(sprache + QString::number(i)));
            d.lektion(sprache, QStringLiteral("u"), inhalt);
        }
        const SchonerWortspeicher s = Geladen(d);
        QCOMPARE(s.SchonerVokabeln.size(), std::size_t(10000));
        QCOMPARE(s.SchonerVokabeln[5999].Fremdwort, QStringLiteral("A6000"));
        QCOMPARE(s.SchonerVokabeln[6000].Fremdwort, QStringLiteral("B1"));
        QCOMPARE(s.SchonerVokabeln.back().Fremdwort, QStringLiteral("B4000"));
    }

    void hoechstens550LektionenUnd300Sprachen() {
        TestEnv env;
        Daten d(env);
        // The numbers are zero-padded to three digits, so sorted order matches numeric order. A
        // holds 551 lessons; only the first 550 load, and u551 is skipped.
        for (int i = 1; i <= 551; ++i) {
            const QString name = QStringLiteral("u%1").arg(i, 3, 10, QLatin1Char('0'));
            d.lektion(QStringLiteral("A"), name, {EinfachesWort(name)});
        }
        // With "A" first, L300 is the 301st language.
        for (int i = 1; i <= 300; ++i)
            QVERIFY(QDir(d.wurzel()).mkpath(QStringLiteral("L%1.spr").arg(i, 3, 10, QLatin1Char('0'))));
        // Empty language folders count toward the limit too. "A" sorts first, so L299 is language
        // 300 and still loads, while L300 does not. That gives 550 + 1 = 551 words.
        d.lektion(QStringLiteral("L299"), QStringLiteral("x"), {EinfachesWort(QStringLiteral("last"))});
        d.lektion(QStringLiteral("L300"), QStringLiteral("x"), {EinfachesWort(QStringLiteral("beyond"))});
        const QStringList woerter = Fremdwoerter(Geladen(d));
        QCOMPARE(woerter.size(), 551);
        QCOMPARE(woerter.at(549), QStringLiteral("u550"));
        QCOMPARE(woerter.last(), QStringLiteral("last"));
    }
};

QTEST_MAIN(TestWortspeicher)
#include "tst_wortspeicher.moc"
