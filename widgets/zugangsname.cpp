#include "widgets/zugangsname.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

const char* const fensterMerkmal = "morvFenster";
const char* const erklaerungMerkmal = "morvErklaerung";
const char* const beschriftetMerkmal = "morvBeschriftet";
const char* const listeMerkmal = "morvListe";
const char* const beschriftungMerkmal = "morvBeschriftung";
const char* const tippMerkmal = "morvTippName";

// What sets the interfaces made here apart from Qt's own.
class EigenerZugang {
public:
    virtual ~EigenerZugang() = default;
};

// A widget reported under a role of the program's choice.
class Rolle : public QAccessibleWidget, public EigenerZugang {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

// A label that shows a word beside its caption is called by the caption; the word it shows is its value,
// and its description too, which screen readers read with the name.
class BeschriftetesLabel : public QAccessibleWidget, public EigenerZugang {
public:
    explicit BeschriftetesLabel(QLabel* l)
        : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A widget with a text a screen reader may read but not change, with neither caret nor selection; the
// whole text is also the one kind of text given (`ganzerTextAls`: the value, or the name).
class LesbaresWidget : public QAccessibleWidget, public QAccessibleTextInterface, public EigenerZugang {
public:
    LesbaresWidget(QWidget* w, QAccessible::Role rolle, QAccessible::Text ganzerTextAls)
        : QAccessibleWidget(w, rolle)
        , ganzerTextAls_(ganzerTextAls) {}
    virtual QString ganzerText() const = 0;

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == ganzerTextAls_ ? ganzerText() : QAccessibleWidget::text(t);
    }
    QString text(int start, int ende) const override { return ganzerText().mid(start, ende - start); }
    int characterCount() const override { return int(ganzerText().size()); }
    void selection(int, int* start, int* ende) const override { *start = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* ende) const override {
        *start = 0;
        *ende = characterCount();
        return {};
    }

private:
    const QAccessible::Text ganzerTextAls_;
};

// A combo box called by its caption (its accessible name, else its buddy's text), with its current item as
// its value and its text; the list that drops down stays its child, opened by its actions as in Qt's own.
class Liste : public LesbaresWidget {
public:
    explicit Liste(QComboBox* c)
        : LesbaresWidget(c, QAccessible::ComboBox, QAccessible::Value) {}

    QString ganzerText() const override { return liste()->currentText(); }

    // Labelled by its caption alone, not by the title of the group it stands in as well: a screen reader
    // reads every label it is given, and tells the group as the focus enters it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation art) const override {
        auto alle = QAccessibleWidget::relations(art);
        const auto istLabel = [](const QPair<QAccessibleInterface*, QAccessible::Relation>& r) {
            return r.second == QAccessible::Label && qobject_cast<QLabel*>(r.first->object());
        };
        if (std::any_of(alle.cbegin(), alle.cend(), istLabel))
            alle.removeIf([&](const auto& r) { return r.second == QAccessible::Label && !istLabel(r); });
        return alle;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && kind->object() == liste()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = liste()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& aktion) override {
        if (aktion != showMenuAction() && aktion != pressAction())
            QAccessibleWidget::doAction(aktion);
        else if (liste()->view()->isVisible())
            liste()->hidePopup();
        else
            liste()->showPopup();
    }

private:
    QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }
};

// A read-only box that serves as a caption: static text, called and read by what it shows.
class Beschriftung : public LesbaresWidget {
public:
    explicit Beschriftung(QLineEdit* e)
        : LesbaresWidget(e, QAccessible::StaticText, QAccessible::Name) {}

    QString ganzerText() const override { return static_cast<const QLineEdit*>(widget())->text(); }
};

bool markiert(const QObject* o, const char* merkmal) {
    return o->property(merkmal).toBool();
}

// The explanations shown: popups, which Qt leaves out of the application's windows.
QWidgetList gezeigteErklaerungen() {
    QWidgetList alle = QApplication::topLevelWidgets();
    alle.removeIf([](const QWidget* w) {
        return !w->isVisible() || w->windowType() != Qt::Popup || !markiert(w, erklaerungMerkmal);
    });
    return alle;
}

// The application with its windows as Qt gives them and after them the explanations shown, so that a screen
// reader that walks the tree from the application finds an explanation, as it would any window.
class Anwendung : public QAccessibleApplication, public EigenerZugang {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + int(gezeigteErklaerungen().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int fenster = QAccessibleApplication::childCount();
        if (index < fenster)
            return QAccessibleApplication::child(index);
        const QWidgetList erklaerungen = gezeigteErklaerungen();
        return index - fenster < erklaerungen.size()
                   ? QAccessible::queryAccessibleInterface(erklaerungen.at(index - fenster))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (const int i = QAccessibleApplication::indexOfChild(kind); i >= 0 || !kind)
            return i;
        const auto i = gezeigteErklaerungen().indexOf(qobject_cast<QWidget*>(kind->object()));
        return i < 0 ? -1 : QAccessibleApplication::childCount() + int(i);
    }
};

// Has a function called with every event a widget gets, before the widget itself.
class Folger : public QObject {
public:
    using Folge = void (*)(QWidget*, QEvent::Type);
    Folger(QWidget* w, Folge folge)
        : QObject(w)
        , folge_(folge) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        folge_(static_cast<QWidget*>(o), e->type());
        return false;
    }

private:
    Folge folge_;
};

// Keeps a control's name its tooltip's.
void tippFolgen(QWidget* w, QEvent::Type art) {
    if (art == QEvent::ToolTipChange)
        w->setAccessibleName(w->toolTip());
}

// An explanation shown joins the application's children and one hidden leaves them: a screen reader that
// keeps the tree learns it as of a child made or gone.
void erklaerungFolgen(QWidget* w, QEvent::Type art) {
    if (art != QEvent::Show && art != QEvent::Hide)
        return;
    QAccessibleEvent e(w, art == QEvent::Show ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&e);
}

// "&Filename:" reads "Filename:", "A && B" reads "A & B".
QString ohneKuerzel(const QString& text) {
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            aus += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            aus += u'&';
            ++i;
        }
    }
    return aus;
}

QAccessibleInterface* eigenerZugang(const QString&, QObject* o) {
    if (o && o == qApp)
        return new Anwendung;
    if (!o || !o->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (markiert(w, fensterMerkmal))
        return new Rolle(w, QAccessible::Window);
    if (markiert(w, erklaerungMerkmal))
        return new Rolle(w, QAccessible::Notification);
    if (auto* l = qobject_cast<QLabel*>(w); l && markiert(l, beschriftetMerkmal))
        return new BeschriftetesLabel(l);
    if (auto* c = qobject_cast<QComboBox*>(w); c && markiert(c, listeMerkmal) && !c->isEditable())
        return new Liste(c);
    if (auto* e = qobject_cast<QLineEdit*>(w); e && markiert(e, beschriftungMerkmal))
        return new Beschriftung(e);
    return nullptr;
}

// Qt keeps the first interface it made for an object, and one may have been asked for already: a widget's
// as it was being built (a combo box's as its items are added), the application's by a screen reader. That
// one goes, so that the next is made here.
void eigenenZugangSichern(QObject* o) {
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(o);
        alt && !dynamic_cast<EigenerZugang*>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

// Answers whether the widget is marked now, and was not before.
bool markieren(QWidget* w, const char* merkmal) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&eigenerZugang);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    if (markiert(w, merkmal))
        return false;
    w->setProperty(merkmal, true);
    eigenenZugangSichern(w);
    return true;
}

void benennen(QWidget* feld, const QString& name) {
    if (qobject_cast<QComboBox*>(feld))
        markieren(feld, listeMerkmal);
    feld->setAccessibleName(name);
}

} // namespace

void NachBeschriftungBenennen(QWidget* feld, QLabel* beschriftung) {
    beschriftung->setBuddy(feld);
    benennen(feld, ohneKuerzel(beschriftung->text()));
}

void NachBeschriftungBenennen(QWidget* feld, QLineEdit* beschriftung) {
    if (qobject_cast<QLabel*>(feld))
        markieren(feld, beschriftetMerkmal);
    benennen(feld, beschriftung->text());
    QObject::connect(beschriftung, &QLineEdit::textChanged, feld,
                     [feld](const QString& text) { feld->setAccessibleName(text); });
}

void OhneBeschriftungBenennen(QWidget* feld, const QString& name) {
    benennen(feld, name);
}

void NachTippBenennen(QWidget* feld) {
    feld->setAccessibleName(feld->toolTip());
    if (!markiert(feld, tippMerkmal)) {
        feld->setProperty(tippMerkmal, true);
        new Folger(feld, &tippFolgen);
    }
}

void AlsBeschriftungMelden(QLineEdit* feld) {
    markieren(feld, beschriftungMerkmal);
    // Its name is its text: a screen reader that keeps the name hears of the change.
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld] {
        QAccessibleEvent e(feld, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    });
}

void AlsFensterMelden(QWidget* fenster) {
    markieren(fenster, fensterMerkmal);
}

void AlsErklaerungMelden(QWidget* fenster) {
    if (markieren(fenster, erklaerungMerkmal)) {
        eigenenZugangSichern(qApp);
        new Folger(fenster, &erklaerungFolgen);
    }
}
