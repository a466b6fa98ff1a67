#include "widgets/kontextmenuetaste.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A control that notes the context-menu events and keys it gets.
class Ziel : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QList<QContextMenuEvent::Reason> menues;
    QList<QPoint> orte;
    QList<int> tasten;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override {
        menues.append(e->reason());
        orte.append(e->globalPos());
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        tasten.append(e->key());
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

// Shift+F10 is the Menu key for whoever has no Menu key: the focused control gets the same event.
class TstKontextmenueTaste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        KontextmenueTasteEinrichten();
        KontextmenueTasteEinrichten(); // once is enough: a second call sends no second event
    }

    void tasten_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("menue");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+Shift+F10")
            << int(Qt::Key_F10) << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
        QTest::newRow("Shift+F9") << int(Qt::Key_F9) << int(Qt::ShiftModifier) << false;
    }
    void tasten() {
        QFETCH(int, taste);
        QFETCH(int, modifiers);
        QFETCH(bool, menue);
        QWidget fenster;
        auto* andere = new QLineEdit(&fenster);
        auto* ziel = new Ziel(&fenster);
        auto* l = new QVBoxLayout(&fenster);
        l->addWidget(andere);
        l->addWidget(ziel);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ziel->menues.size(), menue ? 1 : 0);
        // The key itself reaches the control only when it was no menu key.
        QCOMPARE(ziel->tasten.contains(taste), !menue);
        if (!menue)
            return;
        QCOMPARE(ziel->menues.first(), QContextMenuEvent::Keyboard);
        // Where the Menu key's event would be.
        const QPoint mitte = ziel->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QCOMPARE(ziel->orte.first(), ziel->mapToGlobal(mitte));
    }
};

QTEST_MAIN(TstKontextmenueTaste)
#include "tst_kontextmenuetaste.moc"
