#include "appfixture.h"
#include "basegui/schriften.h"
#include "core/einstellungstabelle.h"
#include "shell/frmfont.h"
#include "shell/frmsonderzeicheneditor.h"
#include "testausgang.h"
#include "widgets/desktop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <optional>

// The font dialog: the installed fonts, the preview, reset, and the program font it stores.
class TstFont : public QObject {
    Q_OBJECT

    std::optional<AppFixture> f_;
    QString erste_;  // the first font listed
    QString andere_; // another listed font, the program font at the start
    QString dritte_; // the default font

    AppState& app() { return f_->st; }
    static QComboBox* liste(FrmFont& d) { return d.findChild<QComboBox*>(QStringLiteral("FontsList")); }
    static QLineEdit* vorschau(FrmFont& d) { return d.findChild<QLineEdit*>(QStringLiteral("TextFeld")); }
    static void klick(FrmFont& d, const char* name) {
        d.findChild<QPushButton*>(QLatin1String(name))->click();
    }
    QString gespeichert() const { return Einstellungsspeicher().lese(Einstellung::MorvquilFont); }

private slots:
    void init() {
        f_.emplace();
        f_->ui.installierteSchriften = Schriftfamilien();
        const QStringList l = WaehlbareSchriften();
        QVERIFY(l.size() >= 3);
        erste_ = l.first();
        andere_ = l.at(1);
        dritte_ = l.at(2);
        app().ProgrammFont = andere_;
        app().DefaultFont = dritte_;
        Einstellungsspeicher().schreibe(Einstellung::MorvquilFont, andere_);
    }
    void cleanup() { f_.reset(); }

    void schriften() {
        const QStringList l = WaehlbareSchriften();
        QStringList sortiert = l;
        std::sort(sortiert.begin(), sortiert.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(l, sortiert);
        // Each family once, by the name a font resolves, whatever foundries make it.
        for (const QString& s : l) {
            QCOMPARE(l.count(s), 1);
            QCOMPARE(Schriftfamilie(s), s);
            QVERIFY2(!QFontDatabase::isPrivateFamily(s), qPrintable(s));
        }
        for (const QString& eintrag : QFontDatabase::families())
            QVERIFY2(QFontDatabase::isPrivateFamily(eintrag) || l.contains(Schriftfamilie(eintrag)),
                     qPrintable(eintrag));
        QVERIFY(l.contains(QStringLiteral("DejaVu Sans")));
        QVERIFY(l.contains(QStringLiteral("Liberation Sans")));
    }

    void oeffnen() {
        FrmFont d(app(), nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Choose font"));
        QCOMPARE(liste(d)->count(), WaehlbareSchriften().size());
        QCOMPARE(liste(d)->currentText(), andere_);
        QCOMPARE(vorschau(d)->text(), QStringLiteral("Please enter a text."));
        QCOMPARE(vorschau(d)->font().family(), andere_);
        QCOMPARE(vorschau(d)->font().pointSize(), 14);
        QVERIFY(!vorschau(d)->font().bold() && !vorschau(d)->font().italic());
        liste(d)->setCurrentIndex(0);
        QCOMPARE(vorschau(d)->font().family(), erste_);
    }

    // The open font list is a quarter of the screen high at most, never the whole screen.
    void offeneListe() {
        FrmFont d(app(), nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QComboBox* l = liste(d);
        QVERIFY(l->count() * l->view()->sizeHintForRow(0) > 256 / 4);
        l->showPopup();
        const int hoehe = l->view()->window()->height();
        l->hidePopup();
        QVERIFY2(hoehe <= ListenHoehe(d.screen()->geometry().height()), qPrintable(QString::number(hoehe)));
    }

    // A program font that is not listed (uninstalled since) leaves the first entry selected.
    void programmschriftFehlt() {
        app().ProgrammFont = QStringLiteral("Gone Sans");
        FrmFont d(app(), nullptr);
        QCOMPARE(liste(d)->currentText(), erste_);
    }

    void zuruecksetzen() {
        FrmFont d(app(), nullptr);
        klick(d, "cmdReset");
        QCOMPARE(liste(d)->currentText(), dritte_);
        // A default font that is not listed leaves the selection.
        app().DefaultFont = QStringLiteral("Gone Sans");
        liste(d)->setCurrentIndex(0);
        klick(d, "cmdReset");
        QCOMPARE(liste(d)->currentText(), erste_);
    }

    void abbrechen_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void abbrechen() {
        QFETCH(bool, escape);
        FrmFont d(app(), nullptr);
        d.show();
        klick(d, "cmdReset");
        if (escape)
            QTest::keyClick(liste(d), Qt::Key_Escape);
        else
            klick(d, "cmdCancel");
        QVERIFY(!d.isVisible());
        QCOMPARE(app().ProgrammFont, andere_);
        QCOMPARE(gespeichert(), andere_);
    }

    // OK stores the font, and windows that set their fonts afterwards use it.
    void ok() {
        {
            FrmFont d(app(), nullptr);
            d.show();
            liste(d)->setCurrentIndex(liste(d)->findText(dritte_));
            klick(d, "cmdOK");
            QVERIFY(!d.isVisible());
        }
        QCOMPARE(app().ProgrammFont, dritte_);
        QCOMPARE(gespeichert(), dritte_);
        QVERIFY(f_->ui.meldungen.isEmpty());
        FrmSonderzeichenEditor spaeter(app(), nullptr);
        QCOMPARE(spaeter.findChild<QListWidget*>(QStringLiteral("SZListe"))->font().family(), dritte_);
    }

    // A family that several foundries make is listed, chosen and stored by its family name, and stays the
    // program font.
    void mehrereHersteller() {
        QString familie;
        for (const QString& eintrag : QFontDatabase::families())
            if (Schriftfamilie(eintrag) != eintrag && !QFontDatabase::isPrivateFamily(eintrag))
                familie = Schriftfamilie(eintrag);
        if (familie.isEmpty())
            MORV_NICHT_HIER("no font family here comes from several foundries");
        FrmFont d(app(), nullptr);
        const int i = liste(d)->findText(familie, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(i >= 0, qPrintable(familie));
        liste(d)->setCurrentIndex(i);
        klick(d, "cmdOK");
        QCOMPARE(app().ProgrammFont, familie);
        QCOMPARE(gespeichert(), familie);
        QVERIFY(SchriftartVorhanden(familie, false));
        FrmFont wieder(app(), nullptr);
        QCOMPARE(liste(wieder)->currentText(), familie);
    }

    // A font removed between listing and OK gives way to the default font, without a message.
    void schriftInzwischenWeg() {
        FrmFont d(app(), nullptr);
        liste(d)->setCurrentIndex(0);
        f_->ui.installierteSchriften.removeAll(erste_);
        klick(d, "cmdOK");
        QCOMPARE(app().ProgrammFont, dritte_);
        QCOMPARE(gespeichert(), dritte_);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }
};

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QApplication, TstFont>(argc, argv);
}
#include "tst_font.moc"
