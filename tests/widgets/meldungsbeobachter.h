#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

// Watches for the real message boxes a test makes, writes down where each stood and answers it: with the
// answer a rule picks for its text, else with its default button. Each box is seen once, however long it
// stays up.
class MeldungsBeobachter {
public:
    struct Gesehen {
        QString text;
        QPointer<QWidget> eltern;     // the box's parent widget
        QPointer<QWindow> vorgesetzt; // the window the box is transient for
    };

    // What to press for a text; NoButton leaves the box to the test.
    using Regel = std::function<QMessageBox::StandardButton(const QString& text)>;

    explicit MeldungsBeobachter(Regel regel = {})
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
            gesehen.append(g);
            const QMessageBox::StandardButton knopf =
                regel_ ? regel_(g.text) : box->standardButton(box->defaultButton());
            if (knopf != QMessageBox::NoButton && box->button(knopf)) {
                QPointer<QAbstractButton> b = box->button(knopf);
                QTimer::singleShot(0, b, [b] { b->click(); });
            }
        }
        // A box that closed may be made again at the same address.
        bekannt_.removeIf([](const QPointer<QMessageBox>& b) { return !b || !b->isVisible(); });
    }

    Regel regel_;
    QTimer takt_;
    QList<QPointer<QMessageBox>> bekannt_;
};
