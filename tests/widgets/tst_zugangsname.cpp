#include "widgets/zugangsname.h"

#include <QAccessible>
#include <QApplication>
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

    void tipp() {
        QToolButton knopf;
        knopf.setToolTip(QStringLiteral("Select file name"));
        NachTippBenennen(&knopf);
        QCOMPARE(name(&knopf), QStringLiteral("Select file name"));
    }

    void fenster() {
        QWidget w(nullptr, Qt::Window);
        AlsFensterMelden(&w);
        w.setWindowTitle(QStringLiteral("Help"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
        QWidget andere(nullptr, Qt::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(&andere)->role(), QAccessible::Client);
    }
};

QTEST_MAIN(TstZugangsname)
#include "tst_zugangsname.moc"
