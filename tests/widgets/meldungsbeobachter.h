#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

// Watches for the real message boxes a test makes, writes down where each stood and answers it with the
// button a rule picks for its text (Ok unless told otherwise). Each box is seen once, however long it stays
// up.
class MeldungsBeobachter {
public:
    struct Gesehen {
        QString text;
        // Addresses only, to compare with after the windows are gone.
        const QWidget* eltern = nullptr;                             // the box's parent widget
        const QWindow* vorgesetzt = nullptr;                         // the window the box is transient for
        QMessageBox::StandardButton vorgabe = QMessageBox::NoButton; // what Enter alone answers
    };

    // What to press for a text, the default button where the box has no such button; NoButton leaves the
    // box to the test; `Eingabetaste` answers with the Return key alone, as a user who only confirms.
    static constexpr QMessageBox::StandardButton Eingabetaste = QMessageBox::ButtonMask;
    using Regel = std::function<QMessageBox::StandardButton(const QString& text)>;

    explicit MeldungsBeobachter(Regel regel = [](const QString&) { return QMessageBox::Ok; })
        : regel_(std::move(regel)) {
        QObject::connect(&takt_, &QTimer::timeout, [this] { schauen(); });
        takt_.start(2);
    }

    QList<Gesehen> gesehen;

    QStringList texte() const {
        QStringList t;
        for (const Gesehen& g : gesehen)
            t.append(g.text);
        return t;
    }

private:
    void schauen() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || bekannt_.contains(box))
                continue;
            bekannt_.append(box);
            Gesehen g;
            g.text = box->text();
            g.eltern = box->parentWidget();
            g.vorgesetzt = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            g.vorgabe = box->standardButton(box->defaultButton());
            gesehen.append(g);
            QMessageBox::StandardButton knopf = regel_ ? regel_(g.text) : QMessageBox::NoButton;
            if (knopf == QMessageBox::NoButton)
                continue;
            if (knopf != Eingabetaste && !box->button(knopf))
                knopf = box->standardButton(box->defaultButton());
            if (knopf != Eingabetaste && !box->button(knopf))
                continue;
            // As under a window manager that activates the next window only later, no window is active
            // when the box has closed.
            QObject::connect(box, &QDialog::finished, box, [] { QApplication::setActiveWindow(nullptr); });
            QPointer<QMessageBox> b = box;
            QTimer::singleShot(0, b, [b, knopf] {
                if (knopf == Eingabetaste) // where the box has its focus, as when the user presses it
                    QTest::keyClick(b->focusWidget() ? b->focusWidget() : b.data(), Qt::Key_Return);
                else if (QAbstractButton* k = b->button(knopf))
                    k->click();
            });
        }
        // A box that closed may be made again at the same address.
        bekannt_.removeIf([](const QPointer<QMessageBox>& b) { return !b || !b->isVisible(); });
    }

    Regel regel_;
    QTimer takt_;
    QList<QPointer<QMessageBox>> bekannt_;
};
