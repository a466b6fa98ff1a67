#include "widgets/zugangsname.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

// A control's accessible name is the caption the user sees beside it, as the caption reads.
class TstZugangsname : public QObject {
    Q_OBJECT

    static QString name(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }

private slots:
    // A screen reader asks for the application first of all, so Qt makes its interface before ours.
    void initTestCase() { QVERIFY(QAccessible::queryAccessibleInterface(qApp)); }

    void beschriftung_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Available Units:"
                               << "Available Units:";
        QTest::newRow("a mnemonic") << "&Filename:"
                                    << "Filename:";
        QTest::newRow("a doubled ampersand") << "Salt && pepper:"
                                             << "Salt & pepper:";
        QTest::newRow("an ampersand at the end") << "Units&"
                                                 << "Units";
    }
    // A list takes no name from a buddy of its own accord; a label caption names it all the same.
    void beschriftung() {
        QFETCH(QString, text);
        QWidget fenster;
        auto* label = new QLabel(text, &fenster);
        auto* liste = new QListWidget(&fenster);
        NachBeschriftungBenennen(liste, label);
        QTEST(name(liste), "name");
        QCOMPARE(label->buddy(), liste);
    }

    // A text box used as a caption changes with the quiz's direction; the field's name follows it.
    void beschriftungsfeld() {
        QWidget fenster;
        auto* beschriftung = new QLineEdit(QStringLiteral("English:"), &fenster);
        auto* feld = new QLineEdit(&fenster);
        NachBeschriftungBenennen(feld, beschriftung);
        QCOMPARE(name(feld), QStringLiteral("English:"));
        beschriftung->setText(QStringLiteral("R&B:"));
        QCOMPARE(name(feld), QStringLiteral("R&B:"));
        delete feld; // a caption that outlives its field changes nothing
        beschriftung->setText(QStringLiteral("Suomi:"));
    }

    // A label that shows the quiz's word is called by its caption, and the word stays what it tells.
    void beschriftetesLabel() {
        QWidget fenster;
        auto* beschriftung = new QLineEdit(QStringLiteral("Deutsch:"), &fenster);
        auto* feld = new QLabel(&fenster);
        NachBeschriftungBenennen(feld, beschriftung);
        feld->setText(QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmütze"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Deutsch:"));
        QCOMPARE(zugang->text(QAccessible::Value), feld->text());
        QCOMPARE(zugang->text(QAccessible::Description), feld->text());
        QCOMPARE(zugang->role(), QAccessible::StaticText);
        // A label without a caption keeps Qt's own: its text is its name.
        QLabel allein(QStringLiteral("Haus"));
        QCOMPARE(name(&allein), QStringLiteral("Haus"));
    }

    // A combo box is called by its caption, not by its item, and tells the item as its value and its text.
    void liste_data() {
        QTest::addColumn<QString>("beschriftung"); // empty: named without a caption
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<bool>("frueherGefragt"); // its interface was asked for while it was being built
        QTest::newRow("caption") << "&Display order:" << QStringList{"Foreign language, English"} << false;
        QTest::newRow("caption, asked for before") << "Display order:" << QStringList{"Random!"} << true;
        QTest::newRow("no caption") << "" << QStringList{"Suomi", "Deutsch"} << false;
        QTest::newRow("no caption, empty") << "" << QStringList{} << true;
    }
    void liste() {
        QFETCH(QString, beschriftung);
        QFETCH(QStringList, eintraege);
        QFETCH(bool, frueherGefragt);
        QWidget fenster;
        // In a group, whose title Qt would give it as a second label.
        auto* gruppe = new QGroupBox(QStringLiteral("Fields:"), &fenster);
        auto* label = new QLabel(beschriftung, gruppe);
        auto* c = new QComboBox(gruppe);
        c->addItems(eintraege);
        if (frueherGefragt)
            QVERIFY(QAccessible::queryAccessibleInterface(c));
        if (beschriftung.isEmpty())
            OhneBeschriftungBenennen(c, QStringLiteral("Language"));
        else
            NachBeschriftungBenennen(c, label);
        const QString erwartet =
            beschriftung.isEmpty() ? QStringLiteral("Language") : QStringLiteral("Display order:");

        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(c);
        QCOMPARE(zugang->role(), QAccessible::ComboBox);
        QCOMPARE(zugang->text(QAccessible::Name), erwartet);
        QStringList labels;
        for (const auto& [andere, art] : zugang->relations(QAccessible::Label))
            labels << andere->text(QAccessible::Name);
        QCOMPARE(labels, beschriftung.isEmpty() ? QStringList{"Fields:"} : QStringList{erwartet});
        QCOMPARE(zugang->childCount(), 1); // the list that drops down
        QCOMPARE(zugang->child(0)->object(), c->view());
        for (int i = eintraege.size() - 1; i >= -1; --i) {
            c->setCurrentIndex(i);
            QAccessibleTextInterface* text = zugang->textInterface();
            QVERIFY(text);
            QCOMPARE(zugang->text(QAccessible::Value), c->currentText());
            QCOMPARE(text->text(0, text->characterCount()), c->currentText());
            QCOMPARE(zugang->text(QAccessible::Name), erwartet);
        }
    }

    // A caption box is static text that reads as it shows, after a change too.
    void beschriftungAlsText() {
        QLineEdit feld(QStringLiteral("English:"));
        feld.setReadOnly(true);
        AlsBeschriftungMelden(&feld);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&feld);
        QCOMPARE(zugang->role(), QAccessible::StaticText);
        feld.setText(QStringLiteral("Suomi:"));
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Suomi:"));
        QCOMPARE(zugang->textInterface()->text(0, 6), QStringLiteral("Suomi:"));
    }

    // The name follows the tooltip as the control's purpose changes.
    void tipp() {
        QToolButton knopf;
        knopf.setToolTip(QStringLiteral("Show peculiars"));
        NachTippBenennen(&knopf);
        QCOMPARE(name(&knopf), QStringLiteral("Show peculiars"));
        knopf.setToolTip(QStringLiteral("Hide peculiars"));
        QCOMPARE(name(&knopf), QStringLiteral("Hide peculiars"));
    }

    void fenster() {
        QWidget w(nullptr, Qt::Window);
        AlsFensterMelden(&w);
        w.setWindowTitle(QStringLiteral("Help"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
        QWidget andere(nullptr, Qt::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(&andere)->role(), QAccessible::Client);
        QWidget erklaerung(nullptr, Qt::Popup);
        AlsErklaerungMelden(&erklaerung);
        erklaerung.setAccessibleName(QStringLiteral("Quiz words"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&erklaerung)->role(), QAccessible::Notification);
        QCOMPARE(name(&erklaerung), QStringLiteral("Quiz words"));
    }

    // An explanation shown is the application's child after its windows, where a screen reader walking the
    // tree finds it, and is no more once hidden.
    void erklaerungImBaum() {
        QWidget fenster;
        fenster.show();
        QWidget erklaerung(nullptr, Qt::Popup);
        AlsErklaerungMelden(&erklaerung);
        // The children that know their place: the application is their parent and finds them where they are.
        const auto kinder = [] {
            QAccessibleInterface* anwendung = QAccessible::queryAccessibleInterface(qApp);
            QObjectList objekte;
            for (int k = 0; k < anwendung->childCount(); ++k) {
                QAccessibleInterface* kind = anwendung->child(k);
                if (kind && kind->parent() == anwendung && anwendung->indexOfChild(kind) == k)
                    objekte << kind->object();
            }
            return objekte;
        };
        QCOMPARE(kinder(), QObjectList{&fenster});
        erklaerung.show();
        QCOMPARE(kinder(), (QObjectList{&fenster, &erklaerung}));
        erklaerung.hide();
        QCOMPARE(kinder(), QObjectList{&fenster});
    }
};

QTEST_MAIN(TstZugangsname)
#include "tst_zugangsname.moc"
