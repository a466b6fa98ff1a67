#pragma once

#include <QHash>
#include <QObject>
#include <array>
#include <functional>

class FrmVokabelTrainer;
class Hauptbefehle;
class QAction;
class QMenu;
class QToolBar;
struct MenueLage;

// The main window's menu bar, popup menu and toolbar, with their captions, shortcuts and pictures. Items
// are reached by their object names; a menu sets its items' enabled state each time it drops down.
class Hauptmenue : public QObject {
    Q_OBJECT
public:
    Hauptmenue(FrmVokabelTrainer& fenster, Hauptbefehle& befehle, std::function<MenueLage()> lage);

    QAction* aktion(const QString& name) const;
    QMenu* menue(const QString& name) const;
    QToolBar* toolbar() const { return toolbar_; }
    QAction* toolbarKnopf(int index) const; // 1..10; 3 and 8 are separators

    // What a menu does when it drops down.
    void freigeben(const QString& menue);
    void popupZeigen(const QPoint& global);

private:
    void menueleisteBauen();
    void popupBauen();
    void toolbarBauen();
    QAction* eintrag(QMenu* menue, const char* name, const QString& text, void (Hauptbefehle::*slot)(),
                     const QString& kuerzel = QString(), int bild = 0);

    FrmVokabelTrainer& fenster_;
    Hauptbefehle& befehle_;
    std::function<MenueLage()> lage_;
    QHash<QString, QAction*> aktionen_;
    QHash<QString, QMenu*> menues_;
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, 11> knoepfe_{};
};
