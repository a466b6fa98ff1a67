#pragma once

#include <QMargins>
#include <QUrl>
#include <QWidget>

class AppState;
class QTextBrowser;

// The program's own help window: the help page in a text browser, so that help needs nothing else
// installed. Links within the page stay in it; web and mail links go to the desktop.
class HilfeFenster : public QWidget {
    Q_OBJECT
public:
    HilfeFenster(AppState& app, QWidget* parent);

    // Shows the page at the address (its fragment is the anchor), in front of everything.
    void zeigen(const QUrl& seite);
    // Moves the window to another owner; it closes when its owner closes.
    void besitzerSetzen(QWidget* besitzer);

    QTextBrowser* browser() const { return browser_; }
    AppState& app() const { return app_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void linkGeklickt(const QUrl& ziel);
    // Shows the address with its topic's heading at the top of the window.
    void seiteZeigen(const QUrl& seite);
    void randUnten();
    // The window manager's frame round the window: its own once it has been shown, else its owner's.
    // Beside its owner (a question or a dialog), else over its owner's or the screen's middle, for a frame
    // of these margins.
    void platzieren(const QMargins& raender);
    // The least size at which the help still reads well, its frame aside.
    QSize mindestgroesse() const;
    void rahmenPruefen();

    AppState& app_;
    QTextBrowser* browser_ = nullptr;
    QSize wunschgroesse_;
    QSize gesetzteGroesse_; // the size it was last placed with
    QMargins geplanteRaender_;
    bool rahmenOffen_ = false; // shown, and the window manager's frame not yet seen
};
