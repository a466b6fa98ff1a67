#include "quiz/frmvokabelshow.h"

#include "core/einstellungstabelle.h"
#include "quiztest.h"
#include "vokabelshowtest.h"
#include "widgets/klartext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

// The slideshow window over the fixture's unit "French" / "Unit 1". Timer steps are driven by hand, so
// they do not depend on the machine's clock.
class TestFrmVokabelShow : public QObject {
    Q_OBJECT

    static QString text(QWidget& w, const QString& name) { return w.findChild<QLabel*>(name)->text(); }
    static QPushButton* knopf(QWidget& w, const QString& name) { return w.findChild<QPushButton*>(name); }
    static QLabel* tippLabel() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"qtooltip_label")
                return qobject_cast<QLabel*>(w);
        return nullptr;
    }
    // The window moved to the left foot of the screen's free area.
    static void anDenFuss(QWidget& w) {
        const QRect schirm = w.screen()->availableGeometry();
        w.move(schirm.left(), schirm.bottom() + 1 - w.frameGeometry().height());
    }
    static QSlider* slider(QWidget& w) { return w.findChild<QSlider*>(QStringLiteral("TempoSlider")); }
    static bool sichtbar(QWidget& w, const QString& name) {
        return w.findChild<QWidget*>(name)->isVisibleTo(&w);
    }
    static QString knoepfe(QWidget& w) {
        QString s;
        for (const char* name : {"cmdStop", "PlayPause", "cmdNext", "cmdLast"})
            s += knopf(w, QLatin1String(name))->isEnabled() ? u'1' : u'0';
        return s;
    }
    static void speichern(const QString& tempo, const QString& reihenfolge, const QString& wiederholen) {
        Einstellungsspeicher s;
        s.schreibeText(Einstellung::VokabelShow, u"Tempo", tempo);
        s.schreibeText(Einstellung::VokabelShow, u"Anzeigereihenfolge", reihenfolge);
        s.schreibeText(Einstellung::VokabelShow, u"Wiederholen", wiederholen);
    }

private slots:
    void aufbau() {
        QuizFixture f(5);
        FrmVokabelShow w(f.st);
        QCOMPARE(w.windowTitle(), QStringLiteral("Word Show [French - Unit 1]"));
        QCOMPARE(text(w, QStringLiteral("Vokabeltext1")), QStringLiteral("fw1"));
        QCOMPARE(text(w, QStringLiteral("Vokabeltext2")), QStringLiteral("mean1"));
        QCOMPARE(text(w, QStringLiteral("AnmerkungsText")), QStringLiteral("note1"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Vokabeltext2"))->toolTip(), QStringLiteral("mean1"));
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 1 of 5"));
        QCOMPARE(knoepfe(w), QStringLiteral("0110"));
        QVERIFY(sichtbar(w, QStringLiteral("StopZeichen")));
        QVERIFY(!sichtbar(w, QStringLiteral("PlayZeichen")));
        QVERIFY(!sichtbar(w, QStringLiteral("PausenZeichen1")));
        QVERIFY(!w.timer()->isActive());
        // The stored speed 6 is the slider's value at once: the interval follows it, not the design's 5000.
        QCOMPARE(w.timer()->interval(), 4200);
        auto* reihenfolge = w.findChild<QComboBox*>(QStringLiteral("Anzeigereihenfolge"));
        QCOMPARE(reihenfolge->count(), 3);
        QCOMPARE(reihenfolge->itemText(1), QStringLiteral("English, foreign language"));
        QCOMPARE(reihenfolge->itemText(2), QStringLiteral("Random!"));
        QCOMPARE(slider(w)->minimum(), 1);
        QCOMPARE(slider(w)->maximum(), 11);
        QCOMPARE(slider(w)->toolTip(), QStringLiteral("Speed"));
        QCOMPARE(w.findChild<QCheckBox*>(QStringLiteral("Wiederholen"))->text(),
                 QStringLiteral("repeat automatically"));
        QCOMPARE(knopf(w, QStringLiteral("Beenden"))->text(), QStringLiteral("&Exit"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Vokabeltext1"))->font().family(), f.st.ProgrammFont);
        QCOMPARE(f.st.AktuelleVokabel, 1);
    }

    void ohneWoerter() {
        QuizFixture f(0);
        FrmVokabelShow w(f.st);
        QCOMPARE(text(w, QStringLiteral("Vokabeltext1")), QString());
        QCOMPARE(text(w, QStringLiteral("Vokabeltext2")), QStringLiteral("< No words available >"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Vokabeltext2"))->toolTip(),
                 QStringLiteral("< No words available >"));
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("No words available"));
        QCOMPARE(knoepfe(w), QStringLiteral("0000"));
        QCOMPARE(w.findChild<QProgressBar*>(QStringLiteral("Fortschritt"))->value(), 0);
        QCOMPARE(f.st.AktuelleVokabel, 0);
    }

    void fortschritt_data() {
        QTest::addColumn<int>("woerter");
        QTest::addColumn<int>("weiter");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("wert");
        QTest::newRow("first of five") << 5 << 0 << 4 << 0;
        QTest::newRow("last of five") << 5 << 4 << 4 << 4;
        QTest::newRow("one word: an empty bar") << 1 << 0 << 1 << 0;
    }
    void fortschritt() {
        QFETCH(int, woerter);
        QFETCH(int, weiter);
        QuizFixture f(woerter);
        FrmVokabelShow w(f.st);
        for (int i = 0; i < weiter; ++i)
            knopf(w, QStringLiteral("cmdNext"))->click();
        auto* balken = w.findChild<QProgressBar*>(QStringLiteral("Fortschritt"));
        QTEST(balken->maximum(), "maximum");
        QTEST(balken->value(), "wert");
    }

    // Play through the unit by timer steps: the lamps, the timer and the buttons follow.
    void abspielen() {
        QuizFixture f(3);
        FrmVokabelShow w(f.st);
        knopf(w, QStringLiteral("PlayPause"))->click();
        QVERIFY(w.timer()->isActive());
        QVERIFY(sichtbar(w, QStringLiteral("PlayZeichen")));
        QVERIFY(!sichtbar(w, QStringLiteral("StopZeichen")));
        QCOMPARE(knoepfe(w), QStringLiteral("1100"));
        w.Timer_Timer();
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 2 of 3"));
        QVERIFY(w.timer()->isActive());
        w.Timer_Timer();
        w.Timer_Timer(); // past the last word without repeat: pause there
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 3 of 3"));
        QVERIFY(!w.timer()->isActive());
        QVERIFY(sichtbar(w, QStringLiteral("PausenZeichen1")));
        QVERIFY(sichtbar(w, QStringLiteral("PausenZeichen2")));
        QCOMPARE(knoepfe(w), QStringLiteral("1001"));
        knopf(w, QStringLiteral("cmdStop"))->click();
        QCOMPARE(text(w, QStringLiteral("Vokabeltext1")), QStringLiteral("fw1"));
        QCOMPARE(knoepfe(w), QStringLiteral("0110"));

        // With repeat the word after the last is the first, and play goes on.
        w.findChild<QCheckBox*>(QStringLiteral("Wiederholen"))->setChecked(true);
        knopf(w, QStringLiteral("PlayPause"))->click();
        for (int i = 0; i < 3; ++i)
            w.Timer_Timer();
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 1 of 3"));
        QVERIFY(w.timer()->isActive());
        QCOMPARE(f.st.AktuelleVokabel, 1);
    }

    void tempo() {
        QuizFixture f(3);
        FrmVokabelShow w(f.st);
        slider(w)->setValue(1);
        QCOMPARE(w.timer()->interval(), 7700);
        QVERIFY(!w.timer()->isActive()); // stopped: a speed change starts nothing
        knopf(w, QStringLiteral("PlayPause"))->click();
        slider(w)->setValue(11);
        QCOMPARE(w.timer()->interval(), 700);
        QVERIFY(w.timer()->isActive());
        knopf(w, QStringLiteral("PlayPause"))->click(); // pause
        slider(w)->setValue(4);
        QCOMPARE(w.timer()->interval(), 5600);
        QVERIFY(!w.timer()->isActive());
    }

    // The real timer steps on its own once its interval has passed.
    void timerLaeuft() {
        QuizFixture f(3);
        FrmVokabelShow w(f.st);
        knopf(w, QStringLiteral("PlayPause"))->click();
        w.timer()->setInterval(5);
        QTRY_COMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 3 of 3"));
        QTRY_VERIFY(!w.timer()->isActive());
    }

    void tasten() {
        QuizFixture f(3);
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy pieps(&w, &FrmVokabelShow::gepiept);
        // Page keys step through the words wherever the focus is; the slider keeps its value.
        slider(w)->setFocus();
        QTest::keyClick(slider(w), Qt::Key_PageDown);
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 2 of 3"));
        QCOMPARE(slider(w)->value(), 6);
        auto* reihenfolge = w.findChild<QComboBox*>(QStringLiteral("Anzeigereihenfolge"));
        reihenfolge->setFocus();
        QTest::keyClick(reihenfolge, Qt::Key_PageDown);
        QCOMPARE(reihenfolge->currentIndex(), 0);
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 3 of 3"));
        QCOMPARE(pieps.count(), 0);
        QTest::keyClick(reihenfolge, Qt::Key_PageDown);
        QCOMPARE(pieps.count(), 1);
        QTest::keyClick(reihenfolge, Qt::Key_PageUp);
        QTest::keyClick(reihenfolge, Qt::Key_PageUp);
        QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 1 of 3"));
        QTest::keyClick(reihenfolge, Qt::Key_PageUp);
        QCOMPARE(pieps.count(), 2);

        // The window has no default button: Enter elsewhere presses none.
        QTest::keyClick(reihenfolge, Qt::Key_PageDown);
        for (const char* name : {"Anzeigereihenfolge", "TempoSlider", "Wiederholen"}) {
            QWidget* steuer = w.findChild<QWidget*>(QLatin1String(name));
            steuer->setFocus();
            QTest::keyClick(steuer, Qt::Key_Return);
            QCOMPARE(text(w, QStringLiteral("VokabelNr")), QStringLiteral("Word 2 of 3"));
        }
        QTest::keyClick(reihenfolge, Qt::Key_PageUp);

        // Enter on a focused button presses it.
        knopf(w, QStringLiteral("PlayPause"))->setFocus();
        QTest::keyClick(knopf(w, QStringLiteral("PlayPause")), Qt::Key_Return);
        QVERIFY(w.timer()->isActive());
        QTest::keyClick(&w, Qt::Key_PageDown); // playing: next is off
        QCOMPARE(pieps.count(), 3);

        // Escape leaves like Exit.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.timer()->isActive());
    }

    void einstellungen() {
        QuizFixture f(3);
        speichern(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("1"));
        {
            FrmVokabelShow w(f.st);
            QCOMPARE(slider(w)->value(), 11);
            QCOMPARE(w.timer()->interval(), 700);
            QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Anzeigereihenfolge"))->currentIndex(), 1);
            QVERIFY(w.findChild<QCheckBox*>(QStringLiteral("Wiederholen"))->isChecked());
            QCOMPARE(text(w, QStringLiteral("Vokabeltext1")), QStringLiteral("mean1"));
            slider(w)->setValue(3);
            w.findChild<QComboBox*>(QStringLiteral("Anzeigereihenfolge"))->setCurrentIndex(2);
            w.findChild<QCheckBox*>(QStringLiteral("Wiederholen"))->setChecked(false);
            knopf(w, QStringLiteral("Beenden"))->click();
        }
        const Einstellungsspeicher s;
        QCOMPARE(s.roh(Einstellung::VokabelShow, u"Tempo"), QStringLiteral("3"));
        QCOMPARE(s.roh(Einstellung::VokabelShow, u"Anzeigereihenfolge"), QStringLiteral("2"));
        QCOMPARE(s.roh(Einstellung::VokabelShow, u"Wiederholen"), QStringLiteral("0"));

        // Values out of range read as the defaults.
        speichern(QStringLiteral("40"), QStringLiteral("7"), QStringLiteral("3"));
        FrmVokabelShow w(f.st);
        QCOMPARE(slider(w)->value(), 6);
        QCOMPARE(w.timer()->interval(), 4200);
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Anzeigereihenfolge"))->currentIndex(), 0);
        QVERIFY(!w.findChild<QCheckBox*>(QStringLiteral("Wiederholen"))->isChecked());
    }

    void langesWort_data() {
        QTest::addColumn<QString>("text"); // each of the word's three texts
        QTest::addColumn<int>("stelle");   // the word's place: first shown, or after a short word
        QTest::addColumn<bool>("unten");   // the window moved to the screen's foot before the word
        const QString saetze = TextInWorten(3000);
        QTest::newRow("short") << QStringLiteral("fw") << 1 << false;
        QTest::newRow("250 characters in words") << saetze.left(250) << 1 << false;
        QTest::newRow("one word of 250 characters") << QString(250, u'm') << 1 << false;
        QTest::newRow("48-character compound") << LangesKompositum() << 1 << false;
        QTest::newRow("48-character compound after a short word, at the foot")
            << LangesKompositum() << 2 << true;
        QTest::newRow("300 characters without a blank after a short word")
            << QString(300, u'w') << 2 << false;
        QTest::newRow("3000 characters without a blank after a short word")
            << QString(3000, u'w') << 2 << true;
        QTest::newRow("80 characters after a short word") << saetze.left(80) << 2 << false;
        QTest::newRow("250 characters after a short word") << saetze.left(250) << 2 << false;
        QTest::newRow("250 characters after a short word, at the foot") << saetze.left(250) << 2 << true;
        QTest::newRow("1000 characters after a short word: wider") << saetze.left(1000) << 2 << false;
        QTest::newRow("3000 characters after a short word: the texts scroll") << saetze << 2 << false;
        QTest::newRow("3000 characters, at the foot") << saetze << 2 << true;
    }
    // However long a word's texts are, whichever word comes first and wherever the window stands, the
    // window stays on the screen, every control keeps the room it needs and none lies over another; the
    // texts take the lines they wrap to, and scroll where even the whole screen is not enough.
    void langesWort() {
        QFETCH(QString, text);
        QFETCH(int, stelle);
        QFETCH(bool, unten);
        QuizFixture f(2);
        f.texte(stelle, text);
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (unten)
            anDenFuss(w);
        for (int schritt = 1; schritt <= 2; ++schritt) {
            QApplication::processEvents();
            PruefeVokabelShowPlatz(w);
            if (QTest::currentTestFailed())
                return;
            if (schritt == stelle)
                QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Vokabeltext2"))->text(), text);
            knopf(w, QStringLiteral("cmdNext"))->click();
        }
    }

    // A long word that the screen has room for stands whole on its line: the window widens for it, as it
    // grows for a long text, within the screen; only where the screen is narrower does it break.
    void wortGanz_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("48-character compound: whole") << LangesKompositum() << true;
        QTest::newRow("twice that: broken") << LangesKompositum() + LangesKompositum() << false;
    }
    void wortGanz() {
        QFETCH(QString, wort);
        QFETCH(bool, ganz);
        QuizFixture f(2);
        f.texte(2, wort);
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        knopf(w, QStringLiteral("cmdNext"))->click();
        QApplication::processEvents();
        PruefeVokabelShowPlatz(w);
        auto* erster = w.findChild<UmbruchLabel*>(QStringLiteral("Vokabeltext1"));
        QCOMPARE(erster->zeilen().size() == 1, ganz);
        if (!ganz) // as wide as the screen allows
            QCOMPARE(w.frameGeometry().width(), w.screen()->availableGeometry().width());
    }

    // Where the window grew for a word, it goes back for a word that needs less to the size it had, and to
    // its place where it had to move; a size the user chose stays the user's.
    void zurueckNachLangemWort_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("nutzer"); // the size the user gives the window before the long word
        QTest::addColumn<bool>("unten");   // the window stands at the screen's foot
        const QString saetze = TextInWorten(1000);
        QTest::newRow("1000 characters in words") << saetze << QSize() << false;
        QTest::newRow("300 characters without a blank") << QString(300, u'w') << QSize() << false;
        QTest::newRow("a compound") << LangesKompositum() << QSize() << false;
        QTest::newRow("at the foot: back to its place") << saetze << QSize() << true;
        QTest::newRow("the user's size") << saetze << QSize(600, 520) << false;
        QTest::newRow("the user's size, at the foot") << QString(300, u'w') << QSize(500, 450) << true;
    }
    void zurueckNachLangemWort() {
        QFETCH(QString, lang);
        QFETCH(QSize, nutzer);
        QFETCH(bool, unten);
        QuizFixture f(3);
        f.texte(2, lang);
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (nutzer.isValid())
            w.resize(nutzer);
        if (unten)
            anDenFuss(w);
        QApplication::processEvents();
        const QRect vorher = w.frameGeometry();
        knopf(w, QStringLiteral("cmdNext"))->click();
        QApplication::processEvents();
        QVERIFY(w.frameGeometry() != vorher);
        knopf(w, QStringLiteral("cmdNext"))->click();
        QApplication::processEvents();
        QCOMPARE(w.frameGeometry(), vorher);
        PruefeVokabelShowPlatz(w);
    }

    // The texts that scroll show the focus on their frame as plainly as a button shows it.
    void fokusSichtbar() {
        QuizFixture f(1);
        f.texte(1, QString(3000, u'w'));
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* worte = w.findChild<QWidget*>(QStringLiteral("Worte"));
        QCOMPARE(worte->focusPolicy(), Qt::StrongFocus);
        knopf(w, QStringLiteral("Beenden"))->setFocus();
        QApplication::processEvents();
        const QImage ohne = worte->grab().toImage();
        // Reached by Tab from Exit, the last of the controls.
        QTest::keyClick(knopf(w, QStringLiteral("Beenden")), Qt::Key_Tab);
        QTRY_VERIFY(worte->hasFocus());
        const QImage mit = worte->grab().toImage();
        QCOMPARE(mit.size(), ohne.size());
        // The frame differs all round, not in a pixel or two.
        int anders = 0;
        for (int x = 0; x < mit.width(); ++x)
            anders += mit.pixel(x, 0) != ohne.pixel(x, 0);
        QVERIFY2(anders > mit.width() / 2, qPrintable(QString::number(anders)));
        knopf(w, QStringLiteral("Beenden"))->setFocus();
        QApplication::processEvents();
        QCOMPARE(worte->grab().toImage(), ohne);
    }

    // With text half as large again in a wider font, every control keeps the room it needs: the display
    // order's box shows its longest text whole.
    void grosseSchrift() {
        const QFont vorher = QApplication::font();
        QFont gross(QStringLiteral("DejaVu Sans"));
        gross.setPointSizeF(vorher.pointSizeF() * 1.5);
        QApplication::setFont(gross);
        // The later tests have the usual font again, however this one ends.
        const auto zurueck = qScopeGuard([vorher] { QApplication::setFont(vorher); });
        QuizFixture f(2);
        f.st.Vokabeln[2].Fremdwort = LangesKompositum();
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int schritt = 0; schritt < 2 && !QTest::currentTestFailed(); ++schritt) {
            QApplication::processEvents();
            PruefeVokabelShowPlatz(w);
            knopf(w, QStringLiteral("cmdNext"))->click();
        }
    }

    // A word that looks like markup is shown and tipped as written.
    void klartext() {
        QuizFixture f(2);
        f.st.Vokabeln[1].Fremdwort = QStringLiteral("<b>bold</b>");
        FrmVokabelShow w(f.st);
        auto* l = w.findChild<QLabel*>(QStringLiteral("Vokabeltext1"));
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->text(), QStringLiteral("<b>bold</b>"));
        QCOMPARE(l->toolTip(), KlartextTipp(QStringLiteral("<b>bold</b>")));
        QVERIFY(l->toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
    }

    void tipp_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<bool>("umbrochen"); // the tip takes more than one line
        const QString saetze = TextInWorten(300);
        QTest::newRow("a short word") << QStringLiteral("fw") << false;
        QTest::newRow("48-character compound") << LangesKompositum() << false;
        QTest::newRow("300 characters without a blank") << QString(300, u'w') << true;
        QTest::newRow("3000 characters without a blank") << QString(3000, u'w') << true;
        QTest::newRow("300 characters in words") << saetze << true;
        QTest::newRow("markup without a blank") << QStringLiteral("<b>") + QString(300, u'w') << true;
    }
    // A word's tool tip stays on the screen: a long one wraps, inside a word too; it reads as written.
    void tipp() {
        QFETCH(QString, wort);
        QFETCH(bool, umbrochen);
        QuizFixture f(1);
        f.st.Vokabeln[1].Deutschwort = wort;
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* l = w.findChild<QLabel*>(QStringLiteral("Vokabeltext2"));
        QCOMPARE(l->text(), wort);
        QToolTip::showText(l->mapToGlobal(l->rect().center()), l->toolTip(), l);
        QLabel* tipp = nullptr;
        QTRY_VERIFY((tipp = tippLabel()) && tipp->isVisible());
        const QRect schirm = l->screen()->geometry();
        QVERIFY2(schirm.contains(tipp->frameGeometry()),
                 qPrintable(vokabelShowLage(tipp->frameGeometry()) + QStringLiteral(" on ") +
                            vokabelShowLage(schirm)));
        QCOMPARE(tipp->height() > 2 * tipp->fontMetrics().lineSpacing(), umbrochen);
        // What the tip shows, its breaks aside, is the word.
        QTextDocument gezeigt;
        if (Qt::mightBeRichText(tipp->text()))
            gezeigt.setHtml(tipp->text());
        else
            gezeigt.setPlainText(tipp->text());
        QCOMPARE(gezeigt.toPlainText().remove(QChar(0x200B)), wort);
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestFrmVokabelShow)
#include "tst_frmvokabelshow.moc"
