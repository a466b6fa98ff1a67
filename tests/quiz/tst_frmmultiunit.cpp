/*
 * Tests the FrmMultiUnit dialog, which copies unit names from an available list into a chosen list
 * and, on Continue, loads the chosen units' words into the fixture state. init gives each test a
 * fresh QuizFixture with five words and saves that current unit to its file, so leaving without a
 * quiz can be compared against the file. The helpers write unit files with anlegen, select rows,
 * and simulate drops carrying LektionenListe's MIME type. verschieben replays small step scripts
 * and checks the chosen list, the count label and the five buttons. Other cases cover a foreign
 * drag, the 150-unit limit, load order, failing Continue, the ways to cancel, and Enter.
 */
#include "quiz/frmmultiunit.h"
#include "quiz/lektionenliste.h"
#include "widgets/hilfe.h"

#include "../core/dateihilfen.h"
#include "quiztest.h"

#include <QLabel>
#include <QMimeData>
#include <QTest>

namespace {

const QString vorhandeneName = QStringLiteral("VorhandeneLektionen");
const QString gewaehlteName = QStringLiteral("Ausgew\u00E4hlteLektionen");

} // namespace

// The multi-unit selection as a widget over a temporary language folder "French.spr", whose current unit
// "Unit 1" holds five words "fw1".."fw5".
class TestFrmMultiUnit : public QObject {
    Q_OBJECT

    std::optional<QuizFixture> f_;

    // A unit's file is SprachePfad + name + ".lek" in the fixture's language folder.
    QString datei(const QString& name) const { return f_->st.SprachePfad + name + QStringLiteral(".lek"); }
    void anlegen(const QString& name, int worte) const {
        // The unit name goes into the file data; weiterLaedtInListenfolge shows unit "b c" loading
        // first word "b c0".
        dateiSchreiben(datei(name), einheitDaten(kopfV30, worte, name.toUtf8()));
    }

    static LektionenListe* liste(FrmMultiUnit& d, const QString& name) {
        return d.findChild<LektionenListe*>(name);
    }
    static QStringList eintraege(FrmMultiUnit& d, const QString& name) { return liste(d, name)->eintraege(); }
    static QPushButton* knopf(FrmMultiUnit& d, const QString& name) {
        return d.findChild<QPushButton*>(name);
    }
    static QString anzahl(FrmMultiUnit& d) {
        return d.findChild<QLabel*>(QStringLiteral("gew_Lektionen"))->text();
    }
    static void markieren(LektionenListe* l, const QList<int>& zeilen) {
        l->clearSelection();
        for (const int z : zeilen)
            l->item(z)->setSelected(true);
    }
    // Sends a drag-enter and then a drop at the widget's center. The tests select rows and call
    // ziehenBeginnt before this; the payload bytes are not checked by any assertion here.
    static void ablegen(QWidget* ziel) {
        QMimeData daten;
        daten.setData(LektionenListe::mimeTyp, "x");
        const QPoint mitte = ziel->rect().center();
        QDragEnterEvent rein(mitte, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &rein);
        QDropEvent ab(QPointF(mitte), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ab);
    }
    // The current unit's table as the main window has it.
    QStringList tabelle() const {
        QStringList l;
        // Words run from index 1 to VokabelAnzahl.
        for (int i = 1; i <= f_->st.VokabelAnzahl; ++i)
            l.append(f_->st.Vokabeln[std::size_t(i)].Fremdwort);
        return l;
    }

private slots:
    // LektionSpeichern must return 1 here, so the current unit's file exists for the tests that
    // expect it to be reloaded.
    void init() {
        f_.emplace(5);
        QCOMPARE(LektionSpeichern(f_->st), 1);
    }
    void cleanup() { f_.reset(); }

    void aufbau() {
        // The available list keeps the given order, with no sorting: "b c", "Ärger", "a".
        FrmMultiUnit d(f_->st, {QStringLiteral("b c"), QStringLiteral("\u00C4rger"), QStringLiteral("a")});
        QCOMPARE(d.windowTitle(), QStringLiteral("Multi Unit Selection - French"));
        QCOMPARE(eintraege(d, vorhandeneName),
                 (QStringList{QStringLiteral("b c"), QStringLiteral("\u00C4rger"), QStringLiteral("a")}));
        QVERIFY(eintraege(d, gewaehlteName).isEmpty());
        QCOMPARE(anzahl(d), QStringLiteral("0"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblInfo"))->text(),
                 QStringLiteral("Move the units you want to quiz into the right list"));
        QPushButton* weiter = knopf(d, QStringLiteral("Weiter"));
        QVERIFY(weiter->isDefault());
        QVERIFY(!weiter->isEnabled());
        QCOMPARE(weiter->text(), QStringLiteral("&Continue"));
        QCOMPARE(knopf(d, QStringLiteral("Hinzuf\u00FCgen"))->toolTip(), QStringLiteral("Add"));
        QCOMPARE(knopf(d, QStringLiteral("cmdAlleEnt"))->text(), QStringLiteral("<< All"));
        QVERIFY(knopf(d, QStringLiteral("cmdAlleHin"))->isEnabled());
        for (const QString& name :
             {QStringLiteral("Hinzuf\u00FCgen"), QStringLiteral("Entfernen"), QStringLiteral("cmdAlleEnt")})
            QVERIFY(!knopf(d, name)->isEnabled());
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("Bild")));

        QList<QUrl> hilfe;
        // The hook records help URLs instead of opening them.
        setzeHilfeOeffner([&hilfe](const QUrl& u) {
            hilfe.append(u);
            return true;
        });
        f_->st.HilfePfad = f_->env.pfad(QStringLiteral("Help.html"));
        dateiSchreiben(f_->st.HilfePfad, "<html></html>");
        knopf(d, QStringLiteral("cmdHelp"))->click();
        // The hook is cleared before the asserts, because a failing QCOMPARE returns early and
        // would leave it holding a reference to the local list.
        setzeHilfeOeffner({});
        QCOMPARE(hilfe.size(), 1);
        QCOMPARE(hilfe[0].fragment(), QStringLiteral("5"));
    }

    // Steps on the lists: "v:0,2" / "g:1" select rows of the available / chosen list, "add", "all", "rem",
    // "remall", "dblv:1" / "dblg:0" double-click a row, "drag:<from><to>" drags from v or g onto v, g, the
    // form (f) or the picture (b), "ctrlA:v", "ctrlShiftA:v", "klick" clicks the window's background.
    void verschieben_data() {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("gewaehlt");
        // Order: all >>, >>, << all, <<, Continue, matching the compare at the end of verschieben.
        QTest::addColumn<QList<bool>>("knoepfe"); // all >>, >>, << all, <<, continue

        // Rows 3 and 1 are selected, yet they arrive in list order: u1 then u3. All >> stays on
        // because u0 and u2 are not chosen yet.
        QTest::newRow("add selected in list order") << QStringList{"v:3,1", "add"} << QStringList{"u1", "u3"}
                                                    << QList<bool>{true, false, true, false, true};
        QTest::newRow("double click")
            << QStringList{"dblv:2"} << QStringList{"u2"} << QList<bool>{true, false, true, false, true};
        // With every unit chosen, all >> turns off.
        QTest::newRow("all") << QStringList{"all"} << QStringList{"u0", "u1", "u2", "u3"}
                             << QList<bool>{false, false, true, false, true};
        // Adding a unit that is already chosen is skipped, so u1 appears once.
        QTest::newRow("same unit twice")
            << QStringList{"v:1", "add", "v:1,2", "add", "dblv:1"} << QStringList{"u1", "u2"}
            << QList<bool>{true, false, true, false, true};
        QTest::newRow("remove keeps the order")
            << QStringList{"all", "g:1,2", "rem"} << QStringList{"u0", "u3"}
            << QList<bool>{true, false, true, false, true};
        QTest::newRow("remove all") << QStringList{"all", "remall"} << QStringList{}
                                    << QList<bool>{true, false, false, false, false};
        QTest::newRow("double click removes") << QStringList{"all", "dblg:0"} << QStringList{"u1", "u2", "u3"}
                                              << QList<bool>{true, false, true, false, true};
        QTest::newRow("add without selection")
            << QStringList{"add"} << QStringList{} << QList<bool>{true, false, false, false, false};
        QTest::newRow("drag onto the chosen list")
            << QStringList{"v:0,3", "drag:vg"} << QStringList{"u0", "u3"}
            << QList<bool>{true, false, true, false, true};
        // A drop inside the available list moves nothing. The selection remains, so >> is on.
        QTest::newRow("drag within the available list")
            << QStringList{"v:0", "drag:vv"} << QStringList{} << QList<bool>{true, true, false, false, false};
        QTest::newRow("drag back onto the available list")
            << QStringList{"all", "g:0", "drag:gv"} << QStringList{"u1", "u2", "u3"}
            << QList<bool>{true, false, true, false, true};
        // A drop inside the chosen list keeps its order and its selection, so << is on.
        QTest::newRow("drag within the chosen list")
            << QStringList{"all", "g:0", "drag:gg"} << QStringList{"u0", "u1", "u2", "u3"}
            << QList<bool>{false, false, true, true, true};
        // Dropping a chosen row on the window or on the picture removes it from the choice.
        QTest::newRow("drag onto the window")
            << QStringList{"all", "g:3", "drag:gf"} << QStringList{"u0", "u1", "u2"}
            << QList<bool>{true, false, true, false, true};
        QTest::newRow("drag onto the picture")
            << QStringList{"all", "g:1", "drag:gb"} << QStringList{"u0", "u2", "u3"}
            << QList<bool>{true, false, true, false, true};
        QTest::newRow("Ctrl+A selects all")
            << QStringList{"ctrlA:v", "add"} << QStringList{"u0", "u1", "u2", "u3"}
            << QList<bool>{false, false, true, false, true};
        QTest::newRow("Ctrl+Shift+A selects nothing")
            << QStringList{"ctrlShiftA:v"} << QStringList{} << QList<bool>{true, false, false, false, false};
        QTest::newRow("Ctrl+A in the chosen list")
            << QStringList{"v:0,1", "add", "ctrlA:g"} << QStringList{"u0", "u1"}
            << QList<bool>{true, false, true, true, true};
        // The background click clears both selections, which turns off >> and <<.
        QTest::newRow("background click deselects")
            << QStringList{"v:0", "add", "v:1", "g:0", "klick"} << QStringList{"u0"}
            << QList<bool>{true, false, true, false, true};
    }
    void verschieben() {
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, gewaehlt);
        QFETCH(QList<bool>, knoepfe);
        FrmMultiUnit d(f_->st, {"u0", "u1", "u2", "u3"});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        LektionenListe* v = liste(d, vorhandeneName);
        LektionenListe* g = liste(d, gewaehlteName);
        const auto zeilen = [](const QString& s) {
            QList<int> z;
            for (const QString& t : s.split(u','))
                z.append(t.toInt());
            return z;
        };
        for (const QString& schritt : schritte) {
            const QString art = schritt.section(u':', 0, 0);
            const QString wert = schritt.section(u':', 1);
            // Only the ctrlA steps use l: "g" means the chosen list, anything else the available
            // list.
            LektionenListe* l = wert == u"g" ? g : v;
            if (art == u"v" || art == u"g") {
                markieren(art == u"v" ? v : g, zeilen(wert));
            } else if (art == u"add" || art == u"all" || art == u"rem" || art == u"remall") {
                const QString name = art == u"add"   ? QStringLiteral("Hinzuf\u00FCgen")
                                     : art == u"all" ? QStringLiteral("cmdAlleHin")
                                     : art == u"rem" ? QStringLiteral("Entfernen")
                                                     : QStringLiteral("cmdAlleEnt");
                knopf(d, name)->click();
            } else if (art.startsWith(u"dbl")) {
                LektionenListe* ziel = art == u"dblv" ? v : g;
                QListWidgetItem* eintrag = ziel->item(wert.toInt());
                const QPoint p = ziel->visualItemRect(eintrag).center();
                // A plain click comes first so the double click lands on a row that is already
                // under the mouse, as a real double click does.
                QTest::mouseClick(ziel->viewport(), Qt::LeftButton, {}, p);
                QTest::mouseDClick(ziel->viewport(), Qt::LeftButton, {}, p);
            } else if (art == u"drag") {
                // true marks the drag as starting from the available list, false from the chosen
                // list.
                d.ziehenBeginnt(wert.at(0) == u'v');
                QWidget* ziel = wert.at(1) == u'v'   ? v->viewport()
                                : wert.at(1) == u'g' ? g->viewport()
                                : wert.at(1) == u'b' ? d.findChild<QWidget*>(QStringLiteral("Bild"))
                                                     : static_cast<QWidget*>(&d);
                ablegen(ziel);
            } else if (art == u"ctrlA" || art == u"ctrlShiftA") {
                l->setFocus();
                QTest::keyClick(l, Qt::Key_A,
                                art == u"ctrlA" ? Qt::ControlModifier
                                                : Qt::ControlModifier | Qt::ShiftModifier);
            } else if (art == u"klick") {
                // A point 3 pixels inside the bottom-right corner, which this test treats as the
                // window's background.
                QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(d.width() - 3, d.height() - 3));
            }
        }
        QCOMPARE(eintraege(d, gewaehlteName), gewaehlt);
        QCOMPARE(anzahl(d), QString::number(gewaehlt.size()));
        QCOMPARE((QList<bool>{knopf(d, QStringLiteral("cmdAlleHin"))->isEnabled(),
                              knopf(d, QStringLiteral("Hinzuf\u00FCgen"))->isEnabled(),
                              knopf(d, QStringLiteral("cmdAlleEnt"))->isEnabled(),
                              knopf(d, QStringLiteral("Entfernen"))->isEnabled(),
                              knopf(d, QStringLiteral("Weiter"))->isEnabled()}),
                 knoepfe);
        // The available list never changes; choosing copies names and does not move them.
        QVERIFY(eintraege(d, vorhandeneName) == (QStringList{"u0", "u1", "u2", "u3"}));
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // A drag from another program never moves a unit.
    void fremdesZiehen() {
        // A text drag with a copy action is refused on the chosen list, even with a row selected
        // and a drag begun.
        FrmMultiUnit d(f_->st, {"u0", "u1"});
        LektionenListe* v = liste(d, vorhandeneName);
        markieren(v, {0});
        d.ziehenBeginnt(true);
        QMimeData text;
        text.setText(QStringLiteral("u1"));
        QDropEvent ab(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(liste(d, gewaehlteName)->viewport(), &ab);
        QVERIFY(!ab.isAccepted());
        QVERIFY(eintraege(d, gewaehlteName).isEmpty());
    }

    void grenze() {
        QStringList namen;
        // Names are padded to three digits, e.g. 7 gives "u007".
        for (int i = 1; i <= 200; ++i)
            namen.append(QStringLiteral("u%1").arg(i, 3, 10, QLatin1Char('0')));
        FrmMultiUnit d(f_->st, namen);
        QPushButton* alle = knopf(d, QStringLiteral("cmdAlleHin"));
        // Only the first 150 are taken, with one warning of style 48. All >> stays on because 50
        // remain, and a second click warns again.
        alle->click();
        QCOMPARE(eintraege(d, gewaehlteName), namen.mid(0, 150));
        QCOMPARE(anzahl(d), QStringLiteral("150"));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("For the quiz not all the units could have been taken over. "
                                "Maximally you can quiz 150 units at once."));
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Multi Unit Quiz"));
        QCOMPARE(f_->ui.meldungen[0].stil, 48);
        QVERIFY(alle->isEnabled()); // 200 available, 150 chosen
        alle->click();
        QCOMPARE(f_->ui.meldungen.size(), 2);
        QCOMPARE(eintraege(d, gewaehlteName).size(), 150);

        // A chosen unit again: skipped without a word, even at the limit.
        markieren(liste(d, vorhandeneName), {0, 149});
        // Rows 0 and 149 are already chosen, so nothing happens and no message appears. Row 150
        // (u151) would be the 151st unit and is refused with a third message.
        knopf(d, QStringLiteral("Hinzuf\u00FCgen"))->click();
        QCOMPARE(f_->ui.meldungen.size(), 2);
        // The 151st is refused.
        markieren(liste(d, vorhandeneName), {150});
        knopf(d, QStringLiteral("Hinzuf\u00FCgen"))->click();
        QCOMPARE(f_->ui.meldungen.size(), 3);
        QCOMPARE(eintraege(d, gewaehlteName), namen.mid(0, 150));
    }

    void weiterLaedtInListenfolge() {
        // These write unit files with 6, 4 and 0 words.
        anlegen(QStringLiteral("b c"), 6);
        anlegen(QStringLiteral("\u00C4rger"), 4);
        anlegen(QStringLiteral("empty"), 0);
        FrmMultiUnit d(f_->st,
                       {QStringLiteral("\u00C4rger"), QStringLiteral("b c"), QStringLiteral("empty")});
        markieren(liste(d, vorhandeneName), {1});
        knopf(d, QStringLiteral("Hinzuf\u00FCgen"))->click();
        // Rows 2 and 0 arrive in list order, after "b c": Ärger, then empty.
        markieren(liste(d, vorhandeneName), {2, 0});
        knopf(d, QStringLiteral("Hinzuf\u00FCgen"))->click();
        QCOMPARE(eintraege(d, gewaehlteName),
                 (QStringList{QStringLiteral("b c"), QStringLiteral("\u00C4rger"), QStringLiteral("empty")}));
        knopf(d, QStringLiteral("Weiter"))->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.abgebrochen());
        QVERIFY(f_->st.MultiUnitAbfrage);
        // 6 + 4 + 0 = 10 words load in the chosen list's order: 1..6 from "b c", 7..10 from Ärger
        // with LektionNr 2. MultiLektionen counts from 1 and holds all three names, including the
        // empty unit.
        QCOMPARE(f_->st.VokabelAnzahl, 10);
        QCOMPARE(f_->st.Vokabeln[1].Fremdwort, QStringLiteral("b c0"));
        QCOMPARE(f_->st.Vokabeln[7].Fremdwort, QStringLiteral("\u00C4rger0"));
        QCOMPARE(f_->st.Vokabeln[7].LektionNr, 2);
        QCOMPARE(f_->st.MultiLektionenAnzahl, 3);
        QCOMPARE(f_->st.MultiLektionen[3].Name, QStringLiteral("empty"));
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // Continue that cannot go on: the message, the window stays open with the choice, and leaving it
    // brings back the current unit.
    void weiterScheitert_data() {
        // -1 means no file is written for that unit. The limits shown are at least 10 words (4 + 5
        // = 9 fails) and at most 6000 (3000 + 2999 + 2 = 6001 fails). multiGeladen records whether
        // the words were already loaded when the check failed.
        QTest::addColumn<QList<int>>("worte"); // one unit each, in this order
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("multiGeladen"); // the multi-unit words stay until the window is left
        QTest::newRow("nothing chosen") << QList<int>{} << "There must be at least one unit selected!"
                                        << "Multi Unit Quiz" << false;
        QTest::newRow("nine words") << QList<int>{4, 5}
                                    << "There must be at least 10 words selected for a quiz!"
                                    << "Multi Unit Quiz" << true;
        QTest::newRow("deleted units only")
            << QList<int>{-1, -1} << "There must be at least 10 words selected for a quiz!"
            << "Multi Unit Quiz" << true;
        QTest::newRow("over 6000 words") << QList<int>{3000, 2999, 2}
                                         << "The selected units may include maximally 6000words at all. Try "
                                            "again and choose fewer units."
                                         << "Multi Unit Quiz" << false;
    }
    void weiterScheitert() {
        QFETCH(QList<int>, worte);
        QFETCH(QString, meldung);
        QFETCH(QString, titel);
        QFETCH(bool, multiGeladen);
        QStringList namen;
        for (int i = 0; i < worte.size(); ++i) {
            namen.append(QStringLiteral("u%1").arg(i));
            if (worte[i] >= 0)
                anlegen(namen.last(), worte[i]);
        }
        // Snapshot of the current table, to compare after the dialog is left.
        const QStringList vorher = tabelle();
        {
            FrmMultiUnit d(f_->st, namen);
            d.show();
            if (!namen.isEmpty())
                knopf(d, QStringLiteral("cmdAlleHin"))->click();
            // Continue is called directly. On failure the dialog stays visible with the chosen
            // list intact and error style 16.
            d.Weiter_Click();
            QVERIFY(d.isVisible());
            QVERIFY(d.abgebrochen());
            QCOMPARE(f_->ui.meldungen.size(), 1);
            QCOMPARE(f_->ui.letzterText(), meldung);
            QCOMPARE(f_->ui.meldungen[0].titel, titel);
            QCOMPARE(f_->ui.meldungen[0].stil, 16);
            QCOMPARE(eintraege(d, gewaehlteName), namen);
            QCOMPARE(f_->st.MultiUnitAbfrage, multiGeladen);
            if (!multiGeladen)
                QCOMPARE(tabelle(), vorher);
            // Escape rejects the dialog.
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        QVERIFY(!f_->st.MultiUnitAbfrage);
        QCOMPARE(tabelle(), vorher);
        QCOMPARE(f_->ui.meldungen.size(), 1);
    }

    void abbrechenOhneLaden_data() {
        QTest::addColumn<QString>("weg");     // how the window is left
        QTest::addColumn<bool>("auswaehlen"); // units were chosen first
        // Each of the three ways of leaving is tested right after opening and after choosing.
        for (const char* weg : {"Cancel", "Escape", "close box"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 right after opening").arg(QLatin1String(weg))))
                << QString::fromLatin1(weg) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 after choosing").arg(QLatin1String(weg))))
                << QString::fromLatin1(weg) << true;
        }
    }
    // Leaving without a quiz reloads the current unit from its file even when no multi-unit words were
    // loaded: the table in memory gives way to the file.
    void abbrechenOhneLaden() {
        QFETCH(QString, weg);
        QFETCH(bool, auswaehlen);
        anlegen(QStringLiteral("u0"), 12);
        const QStringList datei = tabelle();
        // The in-memory edit must be replaced by the file content when the dialog is left.
        f_->st.Vokabeln[1].Fremdwort = QStringLiteral("edited");
        {
            FrmMultiUnit d(f_->st, {"u0"});
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            if (auswaehlen)
                knopf(d, QStringLiteral("cmdAlleHin"))->click();
            if (weg == u"Cancel")
                knopf(d, QStringLiteral("Abbrechen"))->click();
            else if (weg == u"Escape")
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QVERIFY(d.close());
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        QVERIFY(!f_->st.MultiUnitAbfrage);
        QCOMPARE(tabelle(), datei);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // Enter in a list continues through the default button.
    void enterWeiter() {
        anlegen(QStringLiteral("u0"), 12);
        FrmMultiUnit d(f_->st, {"u0"});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        knopf(d, QStringLiteral("cmdAlleHin"))->click();
        liste(d, gewaehlteName)->setFocus();
        QTest::keyClick(liste(d, gewaehlteName), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f_->st.VokabelAnzahl, 12);
    }
};

QTEST_MAIN(TestFrmMultiUnit)
#include "tst_frmmultiunit.moc"
